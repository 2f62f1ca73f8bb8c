#pragma once

#include <string>
#include <string_view>

namespace audesp {

// The one form of "the entity, or every entity of its AUDESP code" in SQL. `coluna` is the column
// that holds an entity (TABEMPRESA.EMPRESA); `entidade` and `codigo` are SQL expressions the caller
// binds, a parameter (":ENTIDADE") or a subquery. The conditions come without a leading AND.

// `coluna` = `entidade`.
std::string NaEntidade(std::string_view coluna, std::string_view entidade);

// `coluna` is an entity whose TABEMPRESA.CODAUDESP is `codigo`.
std::string NasEntidadesDoCodigo(std::string_view coluna, std::string_view codigo);

// NasEntidadesDoCodigo when `porCodigo`, NaEntidade otherwise.
std::string NaEntidadeOuNoCodigo(bool porCodigo, std::string_view coluna, std::string_view entidade,
                                 std::string_view codigo);

}  // namespace audesp
