/*
 * Expands XML_DEFINE_UNIDADE for XMLDRPR, the table of the pension revenue statement.
 */
#include "xml/tribunal/AUDESP_DRPR_2020_A.h"

namespace audesp::AUDESP_DRPR_2020_A {

XML_DEFINE_UNIDADE(XMLDRPR)

}  // namespace audesp::AUDESP_DRPR_2020_A
