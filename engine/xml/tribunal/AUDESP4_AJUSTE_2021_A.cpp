/*
 * Expands XML_DEFINE_UNIDADE for XMLAJU, the table of the contract document.
 */
#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.h"

namespace audesp::AUDESP4_AJUSTE_2021_A {

XML_DEFINE_UNIDADE(XMLAJU)

}  // namespace audesp::AUDESP4_AJUSTE_2021_A
