#include "xml/UContasContabeis.h"

namespace audesp::UContasContabeis {

XML_DEFINE_UNIDADE(CB_TIPOS)

} // namespace audesp::UContasContabeis
