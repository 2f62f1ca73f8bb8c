#pragma once

// Binding classes of the ODS registry document (root "CadastroPlanejamento"); the table of its types
// and elements is AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.def"

namespace audesp::AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A {

XML_DECLARA_UNIDADE(XMLCODS)

}  // namespace audesp::AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A
