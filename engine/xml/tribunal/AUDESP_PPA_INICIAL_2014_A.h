#pragma once

// Binding classes of the multi-year plan document (root "PPAInicial"); the table of its types and
// elements is AUDESP_PPA_INICIAL_2014_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_PPA_INICIAL_2014_A.def"

namespace audesp::AUDESP_PPA_INICIAL_2014_A {

XML_DECLARA_UNIDADE(XMLPPAI)

}  // namespace audesp::AUDESP_PPA_INICIAL_2014_A
