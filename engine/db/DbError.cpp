#include "db/DbError.h"

namespace audesp::db {

DbError::DbError(Category categoria, std::string textoServidor, std::int64_t gdsCode, int sqlCode)
    : std::runtime_error(textoServidor), categoria_(categoria), textoServidor_(std::move(textoServidor)),
      gdsCode_(gdsCode), sqlCode_(sqlCode)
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
    static_cast<std::runtime_error&>(*this) = std::runtime_error(mensagem_);
}

} // namespace audesp::db
