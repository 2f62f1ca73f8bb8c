/*
 * Expands XML_DEFINE_UNIDADE for XMLDREI, the table of the investment return statement.
 */
#include "xml/tribunal/AUDESP_DREI_2020_A.h"

namespace audesp::AUDESP_DREI_2020_A {

XML_DEFINE_UNIDADE(XMLDREI)

}  // namespace audesp::AUDESP_DREI_2020_A
