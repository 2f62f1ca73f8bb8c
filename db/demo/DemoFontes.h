#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The funding-source tables of the demo town as an older AUDESP list left them, over the resource
// links of PreencheEstruturaOrcamentaria (which must run first): source groups 01 and 02 with the
// town's own names, the FUNDEB group 260 with its complement code 701 under its former name, and a
// budget sheet of the town hall that uses the code 220/001. The funding-source update of 2022 renames
// these rows to the current list and keeps their former names. Throws db::DbError.
void PreencheFontesDeRecurso(db::Connection& conexao);

}  // namespace audesp::demo
