#pragma once

// Binding classes of the direct-contracting document (root "ns3:Licitacao", schema licitacao3); the
// table of its types and elements is AUDESP4_LIC_REG_NAO3_2018_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO3_2018_A.def"

namespace audesp::AUDESP4_LIC_REG_NAO3_2018_A {

XML_DECLARA_UNIDADE(XMLLIC3)

}  // namespace audesp::AUDESP4_LIC_REG_NAO3_2018_A
