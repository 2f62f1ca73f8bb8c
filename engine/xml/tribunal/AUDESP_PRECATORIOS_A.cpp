/*
 * Expands XML_DEFINE_UNIDADE for XMLPREC, the table of the court-ordered debts map.
 */
#include "xml/tribunal/AUDESP_PRECATORIOS_A.h"

namespace audesp::AUDESP_PRECATORIOS_A {

XML_DEFINE_UNIDADE(XMLPREC)

}  // namespace audesp::AUDESP_PRECATORIOS_A
