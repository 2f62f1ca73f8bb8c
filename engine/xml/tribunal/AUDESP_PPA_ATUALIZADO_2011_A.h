#pragma once

// Binding classes of the multi-year plan document (root "PPAAtualizado"); the table of its types and
// elements is AUDESP_PPA_ATUALIZADO_2011_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_PPA_ATUALIZADO_2011_A.def"

namespace audesp::AUDESP_PPA_ATUALIZADO_2011_A {

XML_DECLARA_UNIDADE(XMLPPAA)

}  // namespace audesp::AUDESP_PPA_ATUALIZADO_2011_A
