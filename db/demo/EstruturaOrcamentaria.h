#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The budget structure of the demo town's three entities (1 the town hall, 2 the council, 3 the
// pension institute): organs and units keyed by power, organ and unit with their court codes, the
// budget sheets that make the entities active, resource-link groups and codes, and bank accounts.
// The demo builder and the window tests fill their databases with it. Throws db::DbError.
void PreencheEstruturaOrcamentaria(db::Connection& conexao);

}  // namespace audesp::demo
