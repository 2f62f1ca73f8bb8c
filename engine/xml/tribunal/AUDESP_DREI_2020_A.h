#pragma once

// Binding classes of the investment return statement (root "DREI"); the table of its types and
// elements is AUDESP_DREI_2020_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_DREI_2020_A.def"

namespace audesp::AUDESP_DREI_2020_A {

XML_DECLARA_UNIDADE(XMLDREI)

}  // namespace audesp::AUDESP_DREI_2020_A
