#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// What the demo town's planning registry needs besides its plan (PreenchePlanejamento, which must
// run first): the budget law of the exercise `ano` (PARAMORC, when it has no row yet), the
// supplementary law 2.210 with two decrees in the first four-month period, the classification of
// the programs (0004 left without one) and the kind, indicator and unit of the actions (2005 with an
// indicator under five characters), ODS goals for programs 0001 and 0003, the goal of the amending
// law without its court code, and the records marked for the resend: the law 2.210, the goal of
// program 0005 and the action 2006. Throws db::DbError.
void PreencheCadastroPlanejamento(db::Connection& conexao, int ano);

}  // namespace audesp::demo
