#pragma once

#include <optional>

#include "common/DataHora.h"
#include "run/Gerador.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

class TdmMensais;

// The entities whose rows the run's documents read, as the trial balance reads them: the isolated
// package's entity, or every entity of its AUDESP code in the by-code mode; every entity for the
// consolidated package or a run without an entity. Throws std::invalid_argument, in Portuguese,
// when the by-code mode has no AUDESP code of the entity.
EscopoBalancete EscopoDaExecucao(const ContextoExecucao& contexto);

// The closing date of months 13 and 14 for the run's entities (DataDoEncerramento over
// EscopoDaExecucao). Throws as EscopoDaExecucao does, and db::DbError.
std::optional<Date> EncerramentoDaExecucao(TdmMensais& dm, const ContextoExecucao& contexto);

}  // namespace audesp
