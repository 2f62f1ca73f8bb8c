#pragma once

// Binding classes of the price-registry bid document (root "ns3:Licitacao"); the table of its types
// and elements is AUDESP4_LIC_REG_SIM_2017_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_LIC_REG_SIM_2017_A.def"

namespace audesp::AUDESP4_LIC_REG_SIM_2017_A {

XML_DECLARA_UNIDADE(XMLLIC0)

}  // namespace audesp::AUDESP4_LIC_REG_SIM_2017_A
