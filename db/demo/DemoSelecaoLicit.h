#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's procurement records for the selection workspace, entity 1 of the exercise:
// bids (keys 100 to 105) not sent, selected, sent in a lot of two, a revoked one with its
// publication and an open one the list leaves out; their Ajustes of both instruments, contracts,
// commitments, amendments, a work, executions, liquidations with a note and a rent receipt, a
// payment; the national and the year's holidays (FERIADO) and the UFESP values of the exercise
// and the next year in the chart-of-accounts database. Throws db::DbError.
void PreencheSelecaoLicit(db::Connection& conexao, db::Connection& plano, int exercicio);

// What the program's demonstration adds after PreencheSelecaoLicit, so every list of the selection
// workspace has records in each sending state (not sent, selected, sent): a selected amendment,
// execution, invoice and payment, sent and selected works of two commitment Ajustes (keys 103,
// 104) and a sent payment; the selected amendment and works with what their documents need.
// Throws db::DbError.
void CompletaSelecaoLicit(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
