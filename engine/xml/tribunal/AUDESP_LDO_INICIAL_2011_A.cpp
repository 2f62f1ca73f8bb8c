/*
 * Expands XML_DEFINE_UNIDADE for XMLLDOI, the table of the initial budget-guidelines document.
 */
#include "xml/tribunal/AUDESP_LDO_INICIAL_2011_A.h"

namespace audesp::AUDESP_LDO_INICIAL_2011_A {

XML_DEFINE_UNIDADE(XMLLDOI)

}  // namespace audesp::AUDESP_LDO_INICIAL_2011_A
