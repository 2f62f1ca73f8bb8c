#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's pension funds of the current exercise, due in May: for the town hall (entity 1)
// an inclusion of a fund by CNPJ with its six parties (the distributor without a document), the
// alteration of a public bond by its SELIC code and the inclusion of a fund framed abroad (315) with
// its currency and a redemption term of 1500 years, out of range; for the pension institute (entity
// 3) one inclusion. The movements of May: the CNPJ fund, the bond (framed without risk figures) and
// the fund abroad without its quota holders; June has none. A run of May for the town hall writes
// both fund documents, each with a memo line. Throws db::DbError.
void PreencheFundos(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
