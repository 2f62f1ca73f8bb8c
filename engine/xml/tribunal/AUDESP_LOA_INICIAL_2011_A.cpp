/*
 * Expands XML_DEFINE_UNIDADE for XMLLOAI inside the unit's own namespace.
 */
#include "xml/tribunal/AUDESP_LOA_INICIAL_2011_A.h"

namespace audesp::AUDESP_LOA_INICIAL_2011_A {

XML_DEFINE_UNIDADE(XMLLOAI)

}  // namespace audesp::AUDESP_LOA_INICIAL_2011_A
