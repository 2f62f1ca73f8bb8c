#pragma once

#include "db/Connection.h"

namespace audesp::demo {

// The demo town's direct contracting of the town hall (entity 1), all marked for the next file ('X'):
// a waiver of goods on article 24, ii of law 8.666 funded by the treasury and a state agreement
// (NUMLIC 200), a non-requirement of information-technology services on article 74, i of law 14.133
// (201) and an electronic waiver of works whose basis the court's table does not hold (202, code 903).
// Bids use NUMLIC and NLICITACAO 200 to 202, modalities CODMOD 2000 to 2002, the agreement ID 2000.
// Throws db::DbError.
void PreencheDispensas(db::Connection& conexao, int exercicio);

} // namespace audesp::demo
