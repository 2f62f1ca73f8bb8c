#pragma once

#include <span>

#include "procurement/TipoLicitacao.h"

namespace audesp {

// The table of the procurement kinds: the fourteen rows in the window's order (0 to 13). The one unit
// that knows every procurement generator (their fill hooks and main queries), as
// monthly/EtapasDoPrograma knows the monthly ones: the generators and their frame see only the row
// (TipoLicitacao.h), and only the run, its lot files, its stored files and the windows read the table.
std::span<const TipoLicitacao> TiposLicitacao();

}  // namespace audesp
