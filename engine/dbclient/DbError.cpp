/*
 * Keeps the server's text apart from the message what() returns, which gains a line per added
 * context.
 */
#include "dbclient/DbError.h"

namespace audesp::db {

DbError::DbError(Category categoria, std::string textoServidor, std::int64_t gdsCode, int sqlCode)
    : std::runtime_error(textoServidor), categoria_(categoria), textoServidor_(std::move(textoServidor)),
      gdsCode_(gdsCode), sqlCode_(sqlCode)
{
    // A zero code leaves the list empty.
    if (gdsCode != 0) gdsCodes_.push_back(gdsCode);
}

// Members initialise in declaration order, so gdsCode_ takes the first code before gdsCodes_ moves
// the list away.
DbError::DbError(Category categoria, std::string textoServidor, std::vector<std::int64_t> gdsCodes,
                 std::vector<int> systemErrors, int sqlCode)
    : std::runtime_error(textoServidor), categoria_(categoria), textoServidor_(std::move(textoServidor)),
      gdsCode_(gdsCodes.empty() ? 0 : gdsCodes.front()), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)),
      errosSistema_(std::move(systemErrors))
{
}

void DbError::addContext(std::string linha)
{
    contexto_.push_back(std::move(linha));
    refazMensagem();
}

void DbError::refazMensagem()
{
    mensagem_ = textoServidor_;
    for (const auto& linha : contexto_) mensagem_ += "\n" + linha;
    // what() reads the base's own copy, so the base is reassigned; pointers from an earlier what()
    // become invalid.
    static_cast<std::runtime_error&>(*this) = std::runtime_error(mensagem_);
}

}  // namespace audesp::db
