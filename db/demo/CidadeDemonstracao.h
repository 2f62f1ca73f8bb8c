#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// Every row of the demo town's exercise `ano` as the demo builder fills it, after the client record
// and the entities: the budget structure, the monthly bookkeeping, the registrations, the current
// accounts of every kind, the trial-balance rules and the conciliation, and the chart-of-accounts
// rows the current accounts need. `exercicio` is the exercise database (its parameters serve the
// builders that open connections of their own). Throws db::DbError.
void PreencheCidadeDeDemonstracao(db::Connection& exercicio, const db::ConnectionParams& parametros,
                                  db::Connection& plano, int ano);

}  // namespace audesp::demo
