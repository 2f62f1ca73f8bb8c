#pragma once

// Binding classes of the trial-balance document (root "BalanceteContabilGeral"); the table of its types and
// elements is UContasContabeis.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/UContasContabeis.def"

namespace audesp::UContasContabeis {

XML_DECLARA_UNIDADE(XMLCB)

}  // namespace audesp::UContasContabeis
