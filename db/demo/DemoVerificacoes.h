#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The registration faults the consistency checks list in the demo town: the payment order 101 paid
// without a commitment, the commitment 190 of the extra-budget type on the cabinet's budget line 2,
// and the extra account 5001 (social-security withholdings) without a funding source.
// Throws db::DbError.
void PreencheVerificacoes(db::Connection& c, int exercicio);

}  // namespace audesp::demo
