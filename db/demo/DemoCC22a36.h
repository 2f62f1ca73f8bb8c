#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's postings of the current-account types 22 to 31 and 33 to 36: for each type one
// control account marked with the type and its counterpart, an entry of March and one of April of
// the town hall with the type's details, so that the current-account document of April holds items
// of each of these types with their opening balances. The court chart is completed again for the new
// accounts, and the town hall's routine entries count as done up to the end of April (TRAVA, when it
// has none). Throws db::DbError.
void PreencheContasCorrentes22a36(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
