#pragma once

// Binding classes of the updated budget-guidelines document (root "LDOAtualizada"); the table of its types and
// elements is AUDESP_LDO_ATUALIZADA_2011_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_LDO_ATUALIZADA_2011_A.def"

namespace audesp::AUDESP_LDO_ATUALIZADA_2011_A {

XML_DECLARA_UNIDADE(XMLLDOA)

}  // namespace audesp::AUDESP_LDO_ATUALIZADA_2011_A
