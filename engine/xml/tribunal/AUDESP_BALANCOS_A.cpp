/*
 * Expands XML_DEFINE_UNIDADE for XMLBAL, the table of the annual balance-sheet document.
 */
#include "xml/tribunal/AUDESP_BALANCOS_A.h"

namespace audesp::AUDESP_BALANCOS_A {

XML_DEFINE_UNIDADE(XMLBAL)

}  // namespace audesp::AUDESP_BALANCOS_A
