#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's contract phase after the bid, entity 1 of the exercise: three sent bids
// (NUMLIC 300 goods and services, 301 of information technology, 302 works) with their sent
// contracts and commitments, one execution of each kind marked for sending (receivers, inspectors
// of a measurement, the works' technical staff), liquidations with two notes of one commitment on
// one day, another note and an electricity bill marked for the invoice document, and two payments
// marked for sending, one with a compensated social-security retention. Keys 4000 to 4999.
// Throws db::DbError.
void PreencheExecucoes(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
