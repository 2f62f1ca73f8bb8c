#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's direct contracting of the town hall (entity 1), all marked for the next file ('X'):
// a waiver of goods on article 24, ii of law 8.666 funded by the treasury and a state agreement
// (NUMLIC 200), a non-requirement of information-technology services on article 74, i of law 14.133
// (201) and an electronic waiver of works whose basis the court's table does not hold (202, code 903).
// Each has its object: the medicines two items judged by item, quoted by one or two suppliers; the
// licence one item quoted by the developer; the works one lot at the bridge (its kind and place)
// quoted as a whole by a person; a publication in the town's gazette each.
// Bids use NUMLIC and NLICITACAO 200 to 202, modalities CODMOD 2000 to 2002, the agreement ID 2000,
// suppliers CODIF 2001 to 2003, products DSP001 to DSP004, the budget line 2000 (DESDIS, TABCATEC),
// quotation requests ID_CADORC 2001 to 2021 and their suppliers PK_FCADORC 2503 and up.
// Throws db::DbError.
void PreencheDispensas(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
