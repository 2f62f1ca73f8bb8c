#include "data/TTransacao.h"

namespace audesp {

TTransacao::~TTransacao() {
    try {
        Rollback();
    } catch (...) {
        // A destructor must not throw; the attachment discards an unfinished transaction anyway.
    }
}

void TTransacao::Inicia(db::Connection& conexao, db::Isolation isolacao) {
    if (!conexao.inTransaction()) conexao.startTransaction(isolacao);
    conexao_ = &conexao;
}

bool TTransacao::Ativa() const { return conexao_ != nullptr && conexao_->inTransaction(); }

void TTransacao::Commit() {
    db::Connection* conexao = conexao_;
    conexao_ = nullptr;
    if (conexao != nullptr && conexao->inTransaction()) conexao->commit();
}

void TTransacao::Rollback() {
    db::Connection* conexao = conexao_;
    conexao_ = nullptr;
    if (conexao != nullptr && conexao->inTransaction()) conexao->rollback();
}

} // namespace audesp
