#pragma once

// Binding classes of the pension fund registry (root "CadastrosFundosInvestimento"); the table of its types and
// elements is AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A.def"

namespace audesp::AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A {

XML_DECLARA_UNIDADE(XMLCFI)

}  // namespace audesp::AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A
