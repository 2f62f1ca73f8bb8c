#pragma once

#include <string>

namespace audesp {

class TdmMensais;

// The one road from the monthly run to the trial-balance calculation: recalculates the balances of
// month `Mes` (1 to 14) for the scope `Tipo` (0 the entity, or every entity of its AUDESP code as the
// calculation decides; 1 every entity; 2 all entities summed) through a trial-balance module that
// lives only for this call, marked as called by the monthly run. The calculation's steps show in the
// run's status label, which gets its text back afterwards, and the run's screen keeps taking clicks.
// False when the calculation refused (its own message shown; the stored rows as they were). Throws
// what CALCULA_BALANCETE throws (std::invalid_argument, db::DbError), the rows then as they were.
bool abreFormBalancete(TdmMensais& dm, int Mes, int Tipo, const std::string& ENTIDADE);

}  // namespace audesp
