#pragma once

// Binding classes of the initial budget-guidelines document (root "LDOInicial"); the table of its types and
// elements is AUDESP_LDO_INICIAL_2011_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_LDO_INICIAL_2011_A.def"

namespace audesp::AUDESP_LDO_INICIAL_2011_A {

XML_DECLARA_UNIDADE(XMLLDOI)

}  // namespace audesp::AUDESP_LDO_INICIAL_2011_A
