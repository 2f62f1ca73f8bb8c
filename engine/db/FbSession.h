#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <firebird/Interface.h>

#include "db/Connection.h"
#include "db/FbHandle.h"
#include "db/FbStatement.h"

namespace audesp::db {

class FbSession;

// What holds server handles of a session (prepared statements, open cursors): told to free them
// before the attachment goes away and before the explicit transaction ends.
class FbSessionUser {
public:
    FbSession* session = nullptr;  // null once the session is gone
    virtual void attachmentClosing() noexcept = 0;
    virtual void transactionEnding() noexcept {}

protected:
    ~FbSessionUser() = default;
};

// The state behind a Connection: the attachment, the explicit transaction and the prepared
// statements that must be freed before the attachment goes away.
//
// Every method throws DbError; the destructor and `close` never throw.
class FbSession {
public:
    explicit FbSession(ConnectionParams params = {});
    ~FbSession();
    FbSession(const FbSession&) = delete;
    FbSession& operator=(const FbSession&) = delete;

    ConnectionParams params;

    void open();
    void close() noexcept;
    bool isOpen() const { return static_cast<bool>(attachment_); }
    // The open attachment, opening it when closed; throws DbError (Usage) without a database path.
    Firebird::IAttachment* attachment();
    // Changes each time the attachment is opened anew (prepared statements then prepare again).
    std::uint64_t generation() const { return geracao_; }

    void startTransaction(Isolation isolacao);
    void commit();
    void rollback();
    bool inTransaction() const { return static_cast<bool>(transacao_); }
    // The explicit transaction's number in this session (each start gives a new one); 0 when none.
    std::uint64_t transactionSerial() const { return transacao_ ? serialTransacao_ : 0; }
    Firebird::ITransaction* explicitTransaction() const { return transacao_.get(); }
    // A savepoint name not used before in this session.
    std::string nextSavepointName() { return "SP_AUDESP_" + std::to_string(++savepoints_); }

    // Runs `f(ITransaction*)` in the explicit transaction, or in one of its own that commits when
    // `f` returns and rolls back when it throws.
    template <class F>
    auto run(F&& f)
    {
        Firebird::IAttachment* att = attachment();
        if (transacao_) return f(transacao_.get());
        FbHandle<Firebird::ITransaction> propria = begin(att, Isolation::ReadCommitted, params.lockTimeout);
        if constexpr (std::is_void_v<decltype(f(propria.get()))>) {
            f(propria.get());
            end(propria);
        } else {
            auto resultado = f(propria.get());
            end(propria);
            return resultado;
        }
    }

    // Prepared statements and cursors register here, so closing the attachment or ending the
    // transaction frees their handles first.
    void enlist(FbSessionUser* u);
    void delist(FbSessionUser* u) noexcept;

    static FbHandle<Firebird::IAttachment> attach(const ConnectionParams& params, bool criar);
    static FbHandle<Firebird::ITransaction> begin(Firebird::IAttachment* att, Isolation isolacao, int esperaBloqueio);
    // Commits and releases the handle; throws DbError (Transaction).
    static void end(FbHandle<Firebird::ITransaction>& transacao);

private:
    void endingTransaction() noexcept;

    FbHandle<Firebird::IAttachment> attachment_;
    FbHandle<Firebird::ITransaction> transacao_;
    std::uint64_t serialTransacao_ = 0;
    std::uint64_t savepoints_ = 0;
    std::vector<FbSessionUser*> usuarios_;  // not owned
    std::uint64_t geracao_ = 0;
};

struct Connection::Impl {
    explicit Impl(ConnectionParams p) : session(std::move(p)) {}
    FbSession session;
};

struct Statement::Impl : FbSessionUser {
    std::string sql;
    FbStatement statement;
    std::uint64_t generation = 0;

    // Prepares again when the connection was closed and reopened since the last run.
    void ensurePrepared(Firebird::ITransaction* transaction);
    void attachmentClosing() noexcept override { statement.release(); }
};

}  // namespace audesp::db
