#pragma once

#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// The query of one suite parameter, for readers that run it on a road of their own.
struct ConsultaParametro {
    std::string sql;
    db::Params params;
};
ConsultaParametro ConsultaParametroKova(int db, std::string_view modulo, std::string_view parametro);

// The trimmed VALOR of the suite parameter (table CONFIG_KOVA) of the module and parameter, limited to
// the database number `db` (no limit when it is below 0); empty when there is none. The first row
// counts. Database errors pass to the caller.
std::string ParametroKova(db::Connection& conexao, int db, std::string_view modulo, std::string_view parametro);

}  // namespace audesp
