/*
 * Expands XML_DEFINE_UNIDADE for XMLEXEC, the table of the execution document.
 */
#include "xml/tribunal/AUDESP4_EXECUCAO_2021_A.h"

namespace audesp::AUDESP4_EXECUCAO_2021_A {

XML_DEFINE_UNIDADE(XMLEXEC)

}  // namespace audesp::AUDESP4_EXECUCAO_2021_A
