#pragma once

#include "trialbalance/ContextoRegras.h"

namespace audesp {

// The body of a consistency-rule run, after the state "checking" is shown: the totals of the shown
// trial balance, the run-wide values (the commitment-number expression, the unit filters of the
// kind of trial balance, the payables variant of GO), then the 21 rule groups in the court's
// order. A trial balance of one entity without an entity shows "Informe a Entidade!" after the
// totals and runs no group. The findings are in the memo and in `c.InconsistenciaEncontrada`.
//
// Throws ErroConsultaRestos from the payables per commitment, std::runtime_error naming the rule
// group for any other failure of a group (a database error) and std::invalid_argument for an
// ENTIDADE that is not a number; what was written stays written.
void ExecutaRegrasDoBalancete(ContextoRegras& c);

}  // namespace audesp
