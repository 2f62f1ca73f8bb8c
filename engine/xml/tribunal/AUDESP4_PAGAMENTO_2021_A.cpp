/*
 * Expands XML_DEFINE_UNIDADE for XMLPAG, the table of the payment document.
 */
#include "xml/tribunal/AUDESP4_PAGAMENTO_2021_A.h"

namespace audesp::AUDESP4_PAGAMENTO_2021_A {

XML_DEFINE_UNIDADE(XMLPAG)

}  // namespace audesp::AUDESP4_PAGAMENTO_2021_A
