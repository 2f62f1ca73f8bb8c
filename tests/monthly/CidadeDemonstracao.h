#pragma once

#include "db/Connection.h"

namespace audesp::teste {

// The demo town as audesp_demo fills its exercise and chart-of-accounts databases (the exercise
// 2022), on the town of the monthly tests: `exercicio` is the open exercise database, `parametros`
// its connection parameters, `plano` the chart-of-accounts database.
void PreencheCidadeDemonstracao(db::Connection& exercicio, const db::ConnectionParams& parametros, db::Connection& plano);

} // namespace audesp::teste
