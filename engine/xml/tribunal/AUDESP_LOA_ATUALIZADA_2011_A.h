#pragma once

// Binding classes of the annual budget law document (root "LOAAtualizada"); the table of its types and
// elements is AUDESP_LOA_ATUALIZADA_2011_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_LOA_ATUALIZADA_2011_A.def"

namespace audesp::AUDESP_LOA_ATUALIZADA_2011_A {

XML_DECLARA_UNIDADE(XMLLOAA)

}  // namespace audesp::AUDESP_LOA_ATUALIZADA_2011_A
