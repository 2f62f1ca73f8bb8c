#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's bank conciliation: two bank accounts of the town hall (entity 1), 2001 at Banco do
// Brasil and 2002 at Caixa Econômica Federal, opened on 1 January, with their book movements, bank
// statements, a payment order and a transfer between them. At the end of January both conciliate
// (pending items of the four kinds: a cheque not yet cleared, a bank fee not yet booked, a transfer
// not yet credited); in February account 2001 does not (a bank fee of 12.35 booked as 12.34, a
// difference of -0.01). No account is chosen for a month yet: the user chooses them in the window
// "Conciliação Bancária". Throws db::DbError.
void PreencheConciliacao(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
