#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's federal funding sources as an older suite left them: FONTE_STN holding the 2021
// list (codes g.bbb.dddd), two of whose codes the town hall's budget sheets (DESORC and DESDIS)
// still carry, so that the STN step of the registration rules on the demo database (SP 2022)
// writes the 2022 list and keeps what is referenced. Also the demo town's coordinate range in
// TABMUNICIPIO (IBGE code DemoCodigoIbge). Run after PreencheEstruturaOrcamentaria. Throws
// db::DbError.
void PreencheFontesStn(db::Connection& conexao);

// The demo town's IBGE code.
inline constexpr const char* DemoCodigoIbge = "3599999";

}  // namespace audesp::demo
