#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's execution of the plan at the year end, over its plan and budget (PreenchePlanejamento,
// PreencheLOA): the keys that tie the budget units to their organs, the plan's programs and actions
// to the program register and the units, and the budget sheets of the exercise to them; the value
// realized of every goal in force on 31 December, and the quantity realized of the LDO actions,
// except the school's construction (action 6), which has no execution, so that the activity report
// comes with the memo lines of a missing execution. Throws db::DbError.
void PreencheRelatorioAtividades(db::Connection& conexao);

}  // namespace audesp::demo
