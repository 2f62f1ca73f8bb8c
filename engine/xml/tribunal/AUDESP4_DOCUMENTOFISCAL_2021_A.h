#pragma once

// Binding classes of the invoice document (root "ns1:DocumentoFiscal"); the table of its types and elements is
// AUDESP4_DOCUMENTOFISCAL_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_DOCUMENTOFISCAL_2021_A.def"

namespace audesp::AUDESP4_DOCUMENTOFISCAL_2021_A {

XML_DECLARA_UNIDADE(XMLDOCFIS)

}  // namespace audesp::AUDESP4_DOCUMENTOFISCAL_2021_A
