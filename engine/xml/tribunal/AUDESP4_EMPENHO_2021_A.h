#pragma once

// Binding classes of the commitment document (root "ns3:Empenho"); the table of its types and elements is
// AUDESP4_EMPENHO_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_EMPENHO_2021_A.def"

namespace audesp::AUDESP4_EMPENHO_2021_A {

XML_DECLARA_UNIDADE(XMLEMP)

}  // namespace audesp::AUDESP4_EMPENHO_2021_A
