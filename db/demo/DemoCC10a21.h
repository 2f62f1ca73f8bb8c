#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The town hall's commitments, payables, daily collection and advances from January to April, in the
// accounts of current-account types 10 to 21 (one account per type, each posting against an account
// of no type, so every month still closes the trial balance): a reinforcement, an annulment, the
// month's disbursement schedule, a due date, payables registered, paid and cancelled, the day's
// collection of the property tax (with its collection in the revenue module) and an advance granted,
// accounted for and returned by an employee. The routine entries reach the end of April (TRAVA), so
// that the current-account document of January to April comes out of the demo database with items of
// those types. Runs after the other demo builders of the exercise database; the chart of accounts is
// completed again (completaPlanoDoBalancete). Throws db::DbError.
void PreencheContasCorrentes10a21(db::Connection& conexao, int exercicio);

// The revenue code of that collection in the chart-of-accounts database TCE_PCASP.
void PreenchePlanoContasCorrentes10a21(db::Connection& plano, int exercicio);

}  // namespace audesp::demo
