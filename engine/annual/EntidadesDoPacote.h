#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dbclient/Connection.h"
#include "dbclient/Value.h"

namespace audesp {

// An accounting entity of an annual package.
struct EntidadePacote {
    int EMPRESA = 0;
    std::string NOME;
    std::optional<int> CODAUDESP;
};

// The entities of an annual package, by entity number: CONJUNTO every entity (in group mode every
// entity but those, other than the client's own, whose court code is the client's entity number),
// ISOLADO the chosen entity `entidade` (0: none, so no entity; in group mode every entity of its
// court code `codigo`).
std::vector<EntidadePacote> EntidadesDoPacote(db::Connection& conexao, bool conjunto, bool porCodigo, int entidade,
                                              std::optional<int> codigo);

// The court code the Descritor of a CONJUNTO package names outside group mode: the first entity (by
// number) that is the client's own, of TIPO 1 or generating AUDESP files; none when it has no code.
std::optional<int> CodigoDoConjunto(db::Connection& conexao);

// The court code the Descritor of an annual document names: in group mode the chosen entity's code
// `codigo`, else for CONJUNTO that of CodigoDoConjunto, else (ISOLADO) the chosen entity's code; 0
// when there is none.
int CodigoDoDescritor(db::Connection& conexao, bool conjunto, bool porCodigo, int entidade, std::optional<int> codigo);

// The entity condition of an annual document's statement over the entity table of alias `alias`,
// its value bound as CODAUDESP or EMPRESA in `p`: in group mode every entity of the court code
// `codigo`, otherwise the chosen entity `entidade` (0, none chosen: nothing matches).
std::string CondicaoDaEntidade(const std::string& alias, bool porCodigo, int entidade, std::optional<int> codigo,
                               db::Params& p);

}  // namespace audesp
