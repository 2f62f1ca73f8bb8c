#pragma once

// Binding classes of the amendment document (root "ns3:TermoAditivo"); the table of its types and elements is
// AUDESP4_TERMOADITIVO_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_TERMOADITIVO_2021_A.def"

namespace audesp::AUDESP4_TERMOADITIVO_2021_A {

XML_DECLARA_UNIDADE(XMLTAD)

}  // namespace audesp::AUDESP4_TERMOADITIVO_2021_A
