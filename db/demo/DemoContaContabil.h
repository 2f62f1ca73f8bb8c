#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// Makes the demo town's court chart one the trial-balance calculation takes, after the other demo
// builders added their accounts, so that every month of their diaries gives a trial balance whose
// totals are zero and the monthly run writes its CONTA-CONTABIL document:
//   - an account without levels gets N1 to N6 from its code by the mask 9.9.9.99.99.99 (NULL below
//     its own level);
//   - a level that the chart lacks becomes a synthetic account, with the nature of its class;
//   - an analytic account with accounts below it becomes synthetic, as in the court's chart, and the
//     diary entries posted on it move to a new analytic account just below it (its code with "99" at
//     the next level) with the same title, nature and indicator, so each amount still counts once
//     among the analytic accounts.
// One transaction. Throws db::DbError.
void completaPlanoDoBalancete(db::Connection& conexao);

}  // namespace audesp::demo
