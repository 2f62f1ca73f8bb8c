#pragma once

// Binding classes of the pension revenue statement (root "DRPR", written "fi:DRPR"); the table of
// its types and elements is AUDESP_DRPR_2020_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_DRPR_2020_A.def"

namespace audesp::AUDESP_DRPR_2020_A {

XML_DECLARA_UNIDADE(XMLDRPR)

}  // namespace audesp::AUDESP_DRPR_2020_A
