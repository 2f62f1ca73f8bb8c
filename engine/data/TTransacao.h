#pragma once

#include "db/Connection.h"

namespace audesp {

// A transaction handle of a connection, as the data modules keep one (`TransacaoGlobal` of the main
// data module, `TD` of the task modules): begun explicitly, ended with commit or rollback, each of
// which releases the handle. A handle still holding its transaction when it is destroyed rolls it
// back, so an exception never leaves a transaction open.
//
// A connection has one explicit transaction at a time: `Inicia` on a connection that is already in a
// transaction joins it, and the handle then ends that transaction when committed or rolled back.
class TTransacao {
public:
    TTransacao() = default;
    ~TTransacao();
    TTransacao(const TTransacao&) = delete;
    TTransacao& operator=(const TTransacao&) = delete;

    // Begins a transaction on the connection unless one is active there. Throws db::DbError.
    void Inicia(db::Connection& conexao, db::Isolation isolacao = db::Isolation::ReadCommitted);
    // Whether the handle holds a transaction that is still active on its connection.
    bool Ativa() const;
    // Commit and release. Nothing happens on a released handle. Throws db::DbError (the handle is
    // released all the same).
    void Commit();
    // Rollback and release. Nothing happens on a released handle. Throws db::DbError.
    void Rollback();

private:
    db::Connection* conexao_ = nullptr;
};

} // namespace audesp
