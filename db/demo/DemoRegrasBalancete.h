#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's entity for the consistency rules of the trial balance: entity 5 (the water and
// sewage service, AUDESP code 6295) with its court chart accounts (added where the chart lacks
// them), its bank account and cash book, and a diary of the exercise year: the opening on
// 1 January and, in every month, the services received, the material liquidated and paid (the
// supplier's entries carry it as their current account, and its account is detailed in the printed
// trial balance), each with its control of the resources available by destination and its
// cash-book entry.
//
// February passes every rule. March breaks a few: a receipt booked in the diary without its
// control entry or cash-book entry (the financial surplus and the cash availability no longer
// agree) and a payment beyond what was liquidated (the liabilities carry a debit balance, against
// their nature, and no longer match the obligations). The chart accounts of the town that lack their
// levels get them, so that the town's trial balance can be calculated. Throws db::DbError.
void preencheRegrasBalancete(db::Connection& conexao, int exercicio);

// The entity of these rows.
inline constexpr int EntidadeRegrasBalancete = 5;

}  // namespace audesp::demo
