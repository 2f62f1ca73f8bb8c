#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's instalment agreements with its pension scheme, both sent in the first four-month
// period of the exercise, for the town hall (entity 1): one signed in an earlier year (no total
// value) and one new of the exercise with its value. The movements of April: the earlier agreement
// with four paid instalments, the new one, whose first instalment falls due in May, without any;
// August has no movement. An April run for the town hall writes both instalment documents with no
// memo line; an August run writes the movement's negative declaration. Throws db::DbError.
void PreencheParcelamentos(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
