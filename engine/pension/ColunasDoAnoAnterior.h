#pragma once

#include <span>
#include <string>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp {

// The columns of one table that a copy from the previous exercise's database reads.
struct ColunasLidas {
    const char* tabela;
    std::vector<std::string> colunas;
};

// What of `lidas` the database lacks: "TABELA.COLUNA" for a missing column, the table's name for a
// missing table, in the order of `lidas`. Throws db::DbError.
std::vector<std::string> ColunasQueFaltam(db::Connection& banco, std::span<const ColunasLidas> lidas);

// The refusal of a copy whose previous database lacks `faltam`: "Banco do exercício anterior não esta
// atualizado!!!" and a line naming them.
std::string BancoAnteriorDesatualizado(const std::vector<std::string>& faltam);

}  // namespace audesp
