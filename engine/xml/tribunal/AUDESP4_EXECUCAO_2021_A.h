#pragma once

// Binding classes of the execution document (root "ns3:Execucao"); the table of its types and
// elements is AUDESP4_EXECUCAO_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_EXECUCAO_2021_A.def"

namespace audesp::AUDESP4_EXECUCAO_2021_A {

XML_DECLARA_UNIDADE(XMLEXEC)

}  // namespace audesp::AUDESP4_EXECUCAO_2021_A
