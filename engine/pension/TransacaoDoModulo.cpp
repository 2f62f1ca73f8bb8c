#include "pension/TransacaoDoModulo.h"

namespace audesp {

void TransacaoDoModulo::inicia()
{
    if (!dm_.TransacaoGlobal.Ativa()) dm_.TransacaoGlobal.Inicia(dm_.Conexao, db::Isolation::ReadCommitted);
}

void TransacaoDoModulo::confirma() { dm_.TransacaoGlobal.Commit(); }

void TransacaoDoModulo::desfaz() { dm_.TransacaoGlobal.Rollback(); }

void TransacaoDoModulo::abandona() noexcept
{
    try {
        desfaz();
    } catch (...) {
        // Nothing to report from a scope that ends; the attachment discards the transaction.
    }
}

}  // namespace audesp
