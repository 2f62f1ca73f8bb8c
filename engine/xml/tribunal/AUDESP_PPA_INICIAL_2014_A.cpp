/*
 * Expands XML_DEFINE_UNIDADE for XMLPPAI, the multi-year plan table with root "PPAInicial".
 */
#include "xml/tribunal/AUDESP_PPA_INICIAL_2014_A.h"

namespace audesp::AUDESP_PPA_INICIAL_2014_A {

XML_DEFINE_UNIDADE(XMLPPAI)

}  // namespace audesp::AUDESP_PPA_INICIAL_2014_A
