#pragma once

#include "monthly/EtapasMensais.h"

namespace audesp {

// The generators of this program: every monthly document that is built registers its generator here,
// and the previous-year load is the loader window's hook (CargaXmlAnoAnterior). The one unit that
// knows every monthly generator; nothing below the run and its windows includes it.
EtapasMensais EtapasDoPrograma();

}  // namespace audesp
