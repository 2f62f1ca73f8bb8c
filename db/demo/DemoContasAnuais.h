#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's year end: December entries of the town hall and the chamber (revenue and expense,
// classes 3 and 4, restos a pagar, cash) and the diary closed on 31 December (entries of kind 34),
// so that the annual run writes the balance sheets. The budget is the one the other fillers write
// (its revenue lines carry no forecast, which the balance sheets report as missing).
void PreencheContasAnuais(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
