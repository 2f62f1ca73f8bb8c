#pragma once

// Binding classes of the works-requirements document (root "ns1:ExigenciasObras"); the table of its types and elements
// is AUDESP4_EXIGENCIASOBRAS_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_EXIGENCIASOBRAS_2021_A.def"

namespace audesp::AUDESP4_EXIGENCIASOBRAS_2021_A {

XML_DECLARA_UNIDADE(XMLEXO)

}  // namespace audesp::AUDESP4_EXIGENCIASOBRAS_2021_A
