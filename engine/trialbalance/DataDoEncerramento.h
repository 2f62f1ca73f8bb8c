#pragma once

#include <optional>

#include "common/DataHora.h"
#include "data/TCadCli.h"
#include "dbclient/Connection.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

// The closing date of months 13 and 14: the date of the latest final closing entry (IE 34) of the
// entities of the scope, in the client's database; none when they have no such entry. Every
// document of a closing month takes its period from here. Throws db::DbError.
std::optional<Date> DataDoEncerramento(db::Connection& conexao, const EscopoBalancete& escopo, const TCadCli& cliente);

}  // namespace audesp
