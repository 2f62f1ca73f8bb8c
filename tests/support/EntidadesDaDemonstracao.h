#pragma once

#include "dbclient/Connection.h"

namespace audesp::teste {

// The demo town's three entities (1, 2 and 3, court codes 6291, 6292 and 6293), each generating its
// documents, as the tests that fill the demo town on a test database need them first.
inline void InsereEntidadesDaDemonstracao(db::Connection& conexao)
{
    const char* const entidades[][2] = {{"1", "6291"}, {"2", "6292"}, {"3", "6293"}};
    for (const auto& [empresa, codigo] : entidades)
        conexao.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (:E, "
                        "'ENTIDADE ' || :E, 1, :C, 'S')",
                        db::Params{{"E", std::string(empresa)}, {"C", std::string(codigo)}});
}

}  // namespace audesp::teste
