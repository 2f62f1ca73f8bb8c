#pragma once

#include <string>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp {

struct Sessao;

// The users of table SENHA whose ATIVO is 'S' or empty, by login. Throws db::DbError.
std::vector<std::string> LoginsAtivos(db::Connection& conexao);

// Makes the user of the login (compared in upper case) the user of `sessao`, which the start-up hands on: KOVA_Login,
// KOVA_Usuario (the name, or the login when SENHA has none) and KOVA_CPF. The suite's user MASTER is accepted without
// a row in SENHA. False, with the session unchanged, for any other login that SENHA does not have.
// Throws db::DbError.
bool DefineUsuarioDaSessao(Sessao& sessao, db::Connection& conexao, const std::string& login);

}  // namespace audesp
