#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// What the revenue statement's import of June reads for the town hall (entity 1): budget revenue
// collected under each code prefix of the six kinds (the employer's contribution under two of its
// prefixes, a code outside every kind beside them) and the diary lines of the financial shortfall
// accounts (one of the two excluded accounts and a closing entry beside them). Imported in June the
// collected amounts are CPA 48.250,00, CSE 31.900,45, PAR 5.200,00, AEQ 12.000,00, ACO 14.500,00
// and CPR 1.830,27. Throws db::DbError.
void PreencheImportacaoDRPA(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
