/*
 * Expands XML_DEFINE_UNIDADE for XMLCB, the table of the trial-balance document.
 */
#include "xml/tribunal/UContasContabeis.h"

namespace audesp::UContasContabeis {

XML_DEFINE_UNIDADE(XMLCB)

}  // namespace audesp::UContasContabeis
