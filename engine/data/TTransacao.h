#pragma once

#include <memory>

#include "dbclient/Connection.h"

namespace audesp {

// A transaction handle of a connection, as the data modules keep one (`TransacaoGlobal` of the main
// data module, `TD` of the task modules): begun explicitly, ended with commit or rollback, each of
// which releases the handle. A handle still holding its transaction when it is destroyed rolls it
// back, so an exception never leaves a transaction open.
//
// It takes part in a transaction by the rule of db::TransactionScope: `Inicia` begins a transaction
// when none is active on the connection and the handle then owns it; when one is active the handle
// joins it, not nested, and then leaves its end to whoever began it: its commit keeps its work in
// that transaction, its rollback undoes only its own work.
class TTransacao {
public:
    TTransacao() = default;
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    // Begins or joins a transaction on the connection; a handle still active keeps the one it holds.
    // Throws db::DbError.
    void Inicia(db::Connection& conexao, db::Isolation isolacao = db::Isolation::ReadCommitted);
    // Whether the handle holds a transaction that is still active on its connection.
    bool Ativa() const;
    // Commit and release. Nothing happens on a released handle. Throws db::DbError (the handle is
    // released all the same, and what it could not commit is rolled back).
    void Commit();
    // Rollback and release. Nothing happens on a released handle. Throws db::DbError.
    void Rollback();

private:
    std::unique_ptr<db::TransactionScope> escopo_;
};

}  // namespace audesp
