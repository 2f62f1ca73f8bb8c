#pragma once

#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

struct FiltroGrupoEmpresas {
    std::string descricao;  // TABEMPGRUPO.DESCRICAO; empty for an unknown group
    std::string condicao;   // "(<campo> = 1 OR <campo> = 4)"; empty for a group without entities
};

// The description of an entity group and a condition in parentheses that ORs the field equal to each
// entity of the group (TABEMPREL), in entity order. `campo` is the program's own column name, never
// outside input; the group code is bound as a parameter and the entity codes are the integers read
// back. A group code that is not a number throws std::invalid_argument; database errors pass.
FiltroGrupoEmpresas MontaFiltroGrupoEmpresas(db::Connection& conexao, std::string_view campo, std::string_view grupo);

}  // namespace audesp
