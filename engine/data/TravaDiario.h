#pragma once

#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// The lock bracket of the diary: the lock dates of table TABEMPRESA are lifted before a run changes
// diary data and put back afterwards.
//
// Kind "TDO" works on column TRAVADIARIO, "TRA" on column TRAVA; any other kind throws
// std::invalid_argument. `empresa` is the entity code as text; a code that is not a number throws
// std::invalid_argument. With `conjunto` the set of entities is every entity with GERA_AUDESP 'S'
// plus the client's own entity (CADCLI.EMPRESA); without it, the entity `empresa` alone. Lock dates
// travel as text "DD/MM/YYYY" (empty: no date). Database errors (db::DbError) pass to the caller.
// The statements run in the transaction active on the connection, or commit one by one.

// Empties `trava`, then reads the lock date (with `conjunto` the latest over the set) into it and,
// when there was one, sets the column to NULL for the same entities.
void DestravaDiario(db::Connection& conexao, std::string_view tipo, std::string_view empresa, bool conjunto,
                    std::string& trava);

// Puts a saved lock date back: when `trava` is not empty and not earlier than the date now stored
// (with `conjunto` the latest over the set; an empty column counts as the earliest), writes it into
// the column of the same entities; otherwise changes nothing, so a later lock date set meanwhile
// stays in force. A `trava` that is not a date throws std::invalid_argument.
void TravaDiario(db::Connection& conexao, std::string_view tipo, std::string_view empresa, std::string_view trava,
                 bool conjunto);

}  // namespace audesp
