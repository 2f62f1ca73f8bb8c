/*
 * Keeps at most one transaction scope; a null pointer is the released state, which ending calls
 * ignore.
 */
#include "data/TTransacao.h"

namespace audesp {

TTransacao::~TTransacao()
{
    try {
        Rollback();
    } catch (...) {
        // A destructor must not throw; the attachment discards an unfinished transaction anyway.
    }
}

void TTransacao::Inicia(db::Connection& conexao, db::Isolation isolacao)
{
    if (Ativa()) return;
    // Destroys an ended scope before its replacement is constructed; assignment alone would
    // overlap them.
    escopo_.reset();
    escopo_ = std::make_unique<db::TransactionScope>(conexao, isolacao);
}

bool TTransacao::Ativa() const { return escopo_ && escopo_->active(); }

void TTransacao::Commit()
{
    // Emptying the member first keeps the handle released even if the commit throws.
    const std::unique_ptr<db::TransactionScope> escopo = std::move(escopo_);
    if (escopo) escopo->commit();
}

void TTransacao::Rollback()
{
    const std::unique_ptr<db::TransactionScope> escopo = std::move(escopo_);
    if (escopo) escopo->rollback();
}

}  // namespace audesp
