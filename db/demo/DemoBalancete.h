#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's trial-balance entity: entity 4 (the municipal health fund, AUDESP code 6294), the
// court chart accounts its diary uses (added only where the chart lacks them, so a chart made by
// another part of the demo stays as it is) and a balanced diary of the exercise year: the opening
// on 1 January and, in every month, a transfer received, the payroll and its payment. Every month 0
// to 14 of the entity calculates to a trial balance whose totals are zero. Throws db::DbError.
void preencheBalancete(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
