#pragma once

// Binding classes of the annual balance-sheet document (root "bal:Balancos"); the table of its types
// and elements is AUDESP_BALANCOS_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_BALANCOS_A.def"

namespace audesp::AUDESP_BALANCOS_A {

XML_DECLARA_UNIDADE(XMLBAL)

}  // namespace audesp::AUDESP_BALANCOS_A
