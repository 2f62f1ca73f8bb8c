/*
 * Expands XML_DEFINE_UNIDADE for XMLEMP, the table of the commitment document.
 */
#include "xml/tribunal/AUDESP4_EMPENHO_2021_A.h"

namespace audesp::AUDESP4_EMPENHO_2021_A {

XML_DEFINE_UNIDADE(XMLEMP)

}  // namespace audesp::AUDESP4_EMPENHO_2021_A
