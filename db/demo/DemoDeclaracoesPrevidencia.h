#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's pension statements for the town hall (entity 1): the revenue statement (ADP_DRPA)
// of January to May, February without an employer's contribution expected (its DRPR run shows the
// memo line), March with a remark; June has none. The investment return statement (ADP_DREI) of the
// first quarter, stored under March. Throws db::DbError.
void PreencheDeclaracoesPrevidencia(db::Connection& conexao);

}  // namespace audesp::demo
