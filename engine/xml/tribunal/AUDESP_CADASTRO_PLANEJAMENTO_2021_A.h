#pragma once

// Binding classes of the planning registry document (root "CadastroPlanejamento"); the table of its
// types and elements is AUDESP_CADASTRO_PLANEJAMENTO_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_2021_A.def"

namespace audesp::AUDESP_CADASTRO_PLANEJAMENTO_2021_A {

XML_DECLARA_UNIDADE(XMLCADP)

}  // namespace audesp::AUDESP_CADASTRO_PLANEJAMENTO_2021_A
