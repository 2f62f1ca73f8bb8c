#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The town hall's instalment agreements in the previous exercise's database, as the registry's
// import reads them: one signed in 2019 and reported in the third four-month period of 2020, one
// signed in that exercise with its total value, and agreement 101, which the current year holds
// too. Throws db::DbError.
void PreencheParcelamentosDoAnoAnterior(db::Connection& anterior, int ano);

}  // namespace audesp::demo
