#pragma once

// Binding classes of the annual concession contracts document (root "cont:ContratosConcessao"); the
// table of its types and elements is AUDESP_CONTRATOSCONCESSAO_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP_CONTRATOSCONCESSAO_A.def"

namespace audesp::AUDESP_CONTRATOSCONCESSAO_A {

XML_DECLARA_UNIDADE(XMLCONT)

}  // namespace audesp::AUDESP_CONTRATOSCONCESSAO_A
