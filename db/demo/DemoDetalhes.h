#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The details that the suite's registers would have put on the demo's postings: each builder of the
// demo town wrote the postings its own documents read, and an account marked for a current-account
// type later also needs that type's details on the postings other builders made on it (the bank
// domicile of the bank account, the creditor of the payables, the revenue code of the revenue
// forecast, the budget classification of the appropriations, the date of the revenue realised).
// Fills, after every builder ran, each such detail that a posting lacks with the values the demo's
// own postings of that type use. Throws db::DbError.
void CompletaDetalhesDoDiario(db::Connection& c);

}  // namespace audesp::demo
