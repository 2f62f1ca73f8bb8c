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

    // Runs `f(ITransaction*)` in the explicit transaction, or in one of its own that commits when
    // `f` returns and rolls back when it throws.
    template <class F>
    auto run(F&& f)
    {
        Firebird::IAttachment* att = attachment();
        if (transacao_) return f(transacao_.get());
        FbHandle<Firebird::ITransaction> propria = begin(att, Isolation::ReadCommitted);
        if constexpr (std::is_void_v<decltype(f(propria.get()))>) {
            f(propria.get());
            end(propria);
        } else {
            auto resultado = f(propria.get());
            end(propria);
            return resultado;
        }
    }

    // Prepared statements register here, so closing the attachment frees them first.
    void enlist(Statement::Impl* s) { preparados_.push_back(s); }
    void delist(Statement::Impl* s) noexcept;

    static FbHandle<Firebird::IAttachment> attach(const ConnectionParams& params, bool criar);

private:
    static FbHandle<Firebird::ITransaction> begin(Firebird::IAttachment* att, Isolation isolacao);
    static void end(FbHandle<Firebird::ITransaction>& transacao);

    FbHandle<Firebird::IAttachment> attachment_;
    FbHandle<Firebird::ITransaction> transacao_;
    std::vector<Statement::Impl*> preparados_;  // not owned
    std::uint64_t geracao_ = 0;
};

struct Connection::Impl {
    explicit Impl(ConnectionParams p) : session(std::move(p)) {}
    FbSession session;
};

struct Statement::Impl {
    FbSession* session = nullptr;  // null once the connection is gone
    std::string sql;
    FbStatement statement;
    std::uint64_t generation = 0;

    // Prepares again when the connection was closed and reopened since the last run.
    void ensurePrepared(Firebird::ITransaction* transaction);
};

} // namespace audesp::db
