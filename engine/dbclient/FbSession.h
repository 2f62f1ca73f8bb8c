#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <firebird/Interface.h>

#include "dbclient/Connection.h"
#include "dbclient/FbHandle.h"
#include "dbclient/FbStatement.h"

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

// The statements a session keeps prepared between runs, by their text, so that a statement run again
// (in a loop, or on each call of a routine) is prepared once. A statement is taken out while it runs,
// so one run while another of the same text is still open gets a statement of its own, and it goes
// back only when it ran cleanly: one that failed is freed. Only statements of data are kept (no DDL,
// savepoint or transaction command); the cache is emptied before DDL runs (a kept statement holds
// the tables it names), after DDL of any connection of the program was committed, and before the
// attachment closes. When full, the statement unused longest goes.
class ComandosPreparados {
public:
    static constexpr std::size_t Capacidade = 256;

    // A prepared statement of `sql`: the kept one (`guardado` then true), or one prepared now in
    // `transacao`. Throws DbError as FbStatement::prepare; DDL empties the cache before it is
    // handed out.
    std::unique_ptr<FbStatement> toma(Firebird::IAttachment* anexo, Firebird::ITransaction* transacao,
                                      std::string_view sql, FbStatement::Names nomes = FbStatement::Names::Translate,
                                      bool* guardado = nullptr);
    // Keeps a statement that ran cleanly for the next run of its text.
    void devolve(std::unique_ptr<FbStatement> comando) noexcept;
    // Whether a kept statement that failed so is to be prepared anew and run once more: another
    // attachment may have changed the structure it was prepared for (an index made inactive, a
    // column dropped), which the server reports in many ways. A failure of the data (a key, a
    // check, a conversion), a lock conflict or a cancel is the statement's own and is not repeated.
    static bool repeteDepoisDe(const DbError& erro);
    void esvazia() noexcept;
    std::size_t size() const { return guardados_.size(); }
    // The session's transaction ended: when DDL ran in it, every connection of the program prepares
    // its statements anew (a kept statement of another attachment would go on seeing the old
    // structure, a dropped column among its columns).
    void transacaoEncerrada() noexcept;

private:
    static std::string chave(std::string_view sql, FbStatement::Names nomes);
    struct Guardado {
        std::string chave;
        std::unique_ptr<FbStatement> comando;
    };
    std::list<Guardado> guardados_;  // the most recently used first
    std::uint64_t estrutura_ = 0;    // the program's structure count the kept statements were prepared under
    bool ddl_ = false;               // DDL ran in the session's current transaction
    std::unordered_map<std::string, std::list<Guardado>::iterator> porChave_;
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
            comandos_.transacaoEncerrada();
        } else {
            auto resultado = f(propria.get());
            end(propria);
            comandos_.transacaoEncerrada();
            return resultado;
        }
    }

    // The statements kept prepared for the connection's execute, query and scalar and its cursors.
    ComandosPreparados& comandos() { return comandos_; }

    // Runs `f(FbStatement&, ITransaction*)` (which returns a value) on a prepared statement of `sql`
    // from the cache, as `run` does; the statement goes back to the cache when `f` returns, and is
    // freed when it throws. A kept statement that fails as ComandosPreparados::repeteDepoisDe says
    // is prepared anew and run once more.
    template <class F>
    auto runCached(std::string_view sql, FbStatement::Names nomes, F&& f)
    {
        return run([&](Firebird::ITransaction* t) {
            bool guardado = false;
            std::unique_ptr<FbStatement> comando = comandos_.toma(attachment(), t, sql, nomes, &guardado);
            try {
                auto resultado = f(*comando, t);
                comandos_.devolve(std::move(comando));
                return resultado;
            } catch (const DbError& erro) {
                if (!guardado || !ComandosPreparados::repeteDepoisDe(erro)) throw;
            }
            comando = comandos_.toma(attachment(), t, sql, nomes);
            auto resultado = f(*comando, t);
            comandos_.devolve(std::move(comando));
            return resultado;
        });
    }

    // Prepared statements and cursors register here, so closing the attachment or ending the
    // transaction frees their handles first.
    void enlist(FbSessionUser* u);
    void delist(FbSessionUser* u) noexcept;

    // Attaches to (or creates) the database. SIGINT and SIGTERM keep the handlers they had before,
    // whatever the client installs while it attaches, and wait until it has returned.
    static FbHandle<Firebird::IAttachment> attach(const ConnectionParams& params, bool criar);
    static FbHandle<Firebird::ITransaction> begin(Firebird::IAttachment* att, Isolation isolacao, int esperaBloqueio);
    // Commits and releases the handle; throws DbError (Transaction).
    static void end(FbHandle<Firebird::ITransaction>& transacao);

private:
    void endingTransaction() noexcept;

    FbHandle<Firebird::IAttachment> attachment_;
    ComandosPreparados comandos_;  // freed before the attachment goes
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
