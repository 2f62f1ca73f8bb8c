#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's budget law for the exercise `ano` over its plan (PreenchePlanejamento first): the
// budget law 2.300 with 15% of supplementation; the initial budget of the plan's actions of the
// first plan (one sheet per action, its first-year cost as allocation) with their functions, plus an
// annual program 0060 (carried into the LDO only) and a sheet whose classification the LDO lacks,
// so the initial LOA file comes with a memo line; the budget of the exercise with the same sheets
// and a special sheet of the included program 0005; decrees of March (supplementary credit by
// cancellation), June (special credit by excess revenue) and July (supplementary credit by surplus)
// and a change without decree; budget revenue with a change in May. Throws db::DbError.
void PreencheLOA(db::Connection& conexao, int ano);

}  // namespace audesp::demo
