#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's registrations to resend: a supplier (a change) and a commitment (an inclusion) of the
// town hall marked for April, which April's monthly run then offers to send again; the consortium (entity 9, which does
// not write the court's files itself) with its registrations loaded from its March file, and booked in DESCRITOR as
// that load books them, several kinds marked for April and one for May, so that its April resend writes some records
// and not others. Throws db::DbError.
void PreencheReenvio(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
