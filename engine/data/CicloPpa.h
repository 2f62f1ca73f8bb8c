#pragma once

#include "dbclient/Connection.h"

namespace audesp {

// The planning cycle (PPA) of an exercise year: 1 for 2006 to 2009, then one cycle per four years up
// to 5 for 2022 to 2025 (and 5 after); 0 for a year before 2006, which has no cycle.
int CicloPpaDoExercicio(int ano);

// Brings CADCLI.CICLO_PPA in line with the exercise year of the client record (CADCLI.MEXER). A year
// before 2006 (or a MEXER that is not a year) leaves the column as it is. True when the column was
// changed. Throws db::DbError.
bool AtualizaCicloPpa(db::Connection& conexao);

}  // namespace audesp
