#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's current accounts of types 2 to 9 in April of the exercise: the town hall's
// deposit of a supplier's guarantee in its bank account, the collection and the additional forecast
// of the property tax, a supplementary credit by decree and a commitment on it, each posting with
// the details its types read; the chart accounts of the types the demo's chart lacks, the revenue
// code and the expense category of those postings in the chart-of-accounts database (`plano`), and
// the routine entries of every entity locked at least up to the end of April. Reference rows are
// added only when missing; the court chart is completed for the trial balance afterwards. Throws
// db::DbError.
void PreencheContasCorrentes2a9(const db::ConnectionParams& exercicio, db::Connection& plano, int ano);

}  // namespace audesp::demo
