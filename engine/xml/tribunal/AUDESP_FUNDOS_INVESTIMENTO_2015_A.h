#pragma once

// Binding classes of the pension fund movements (root "FundosInvestimento"); the table of its types and elements is
// AUDESP_FUNDOS_INVESTIMENTO_2015_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_FUNDOS_INVESTIMENTO_2015_A.def"

namespace audesp::AUDESP_FUNDOS_INVESTIMENTO_2015_A {

XML_DECLARA_UNIDADE(XMLFIM)

}  // namespace audesp::AUDESP_FUNDOS_INVESTIMENTO_2015_A
