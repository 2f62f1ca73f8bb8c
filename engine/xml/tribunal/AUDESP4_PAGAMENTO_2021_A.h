#pragma once

// Binding classes of the payment document (root "ns1:Pagamento"); the table of its types and elements is
// AUDESP4_PAGAMENTO_2021_A.def, the notation in XmlBinding.h.

#include "xml/XmlBinding.h"
#include "xml/tribunal/AUDESP4_PAGAMENTO_2021_A.def"

namespace audesp::AUDESP4_PAGAMENTO_2021_A {

XML_DECLARA_UNIDADE(XMLPAG)

}  // namespace audesp::AUDESP4_PAGAMENTO_2021_A
