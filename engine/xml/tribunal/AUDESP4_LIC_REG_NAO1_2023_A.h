#pragma once

// Binding classes of the bid document of every modality (root "ns3:Licitacao"); the table of its types
// and elements is AUDESP4_LIC_REG_NAO1_2023_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.def"

namespace audesp::AUDESP4_LIC_REG_NAO1_2023_A {

XML_DECLARA_UNIDADE(XMLLIC1)

}  // namespace audesp::AUDESP4_LIC_REG_NAO1_2023_A
