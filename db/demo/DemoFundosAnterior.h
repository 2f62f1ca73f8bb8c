#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's previous exercise (its own database, "KOVA" + year + ".FDB" beside the current
// one), as the fund import reads it: the town hall's fund of court code 1001, which the current
// year holds too, and two funds the current year lacks (court codes 2001 and 2002), framed under the
// rules of that year (Resolution 4695/2018), with their custodians, administrators, managers and a
// distributor; their movements of October to December. Throws db::DbError.
void PreencheFundosDoAnoAnterior(db::Connection& anterior, int ano);

}  // namespace audesp::demo
