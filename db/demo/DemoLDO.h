#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's budget guidelines (LDO) of the exercise `ano`, over its plan (PreenchePlanejamento:
// the LDO law 2.180 in force from 1 January, the amending law 2.233 of the second four-month period,
// the LDO programs): twelve fiscal-goal rows (codes 1, 9, 16 and 19 among them) and the two debts,
// the floating one projected at zero, so that the LDO files come with the memo lines of a zero
// floating debt. Throws db::DbError.
void PreencheLDO(db::Connection& conexao, int ano);

}  // namespace audesp::demo
