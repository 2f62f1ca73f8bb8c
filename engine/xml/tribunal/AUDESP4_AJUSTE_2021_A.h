#pragma once

// Binding classes of the contract document (root "ns3:Ajuste"); the table of its types and elements is
// AUDESP4_AJUSTE_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.def"

namespace audesp::AUDESP4_AJUSTE_2021_A {

XML_DECLARA_UNIDADE(XMLAJU)

}  // namespace audesp::AUDESP4_AJUSTE_2021_A
