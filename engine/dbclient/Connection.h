#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dbclient/DbError.h"
#include "dbclient/Value.h"

namespace audesp::db {

// Where and how to attach. A plain file path opens through the embedded engine; "host:path" or
// "host/port:path" reaches a Firebird server.
struct ConnectionParams {
    std::string database;
    std::string user = "SYSDBA";
    std::string password;  // never logged
    std::string role;
    std::string charset = "WIN1252";
    // Seconds a statement waits for a row another attachment holds before it fails with a lock
    // time-out (Firebird's isc_lock_timeout); 0 or less waits without end.
    int lockTimeout = 60;
};

enum class Isolation { ReadCommitted, Snapshot };

// Named parameters of a statement (":NAME" in the text, case-insensitive, a name may repeat).
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<std::string, Value>> valores);
    Params& set(std::string_view nome, Value valor);
    // nullptr when the name was never set.
    const Value* find(std::string_view nome) const;
    const std::vector<std::pair<std::string, Value>>& items() const { return itens_; }

private:
    std::vector<std::pair<std::string, Value>> itens_;
};

// The whole result of a query, fetched into memory.
struct QueryResult {
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;
};

class Statement;

// One attachment to a Firebird database.
//
// Behaves as the suite's connections do: a statement run while no explicit transaction is active
// commits by itself; `startTransaction` begins the one explicit transaction that every later
// statement joins until `commit` or `rollback`. A closed connection with known parameters is
// reopened by the next statement. Texts cross this boundary as UTF-8; the attachment itself speaks
// the configured character set (WIN1252), also for columns declared NONE.
//
// Every failure throws DbError with the server's text, the GDS code and SQLCODE, and the SQL as
// context; no call crashes on a closed attachment or a wrong path.
//
// SIGINT and SIGTERM stay the program's: after every attach (also a failed one) their handlers are
// those they had before it, and a signal that came during it reaches them once it has returned. The
// Firebird client would otherwise put a handler in front of them that shuts its engine down.
class Connection {
public:
    Connection();
    explicit Connection(ConnectionParams params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    // Closes the attachment; the next statement opens the new database.
    void setParams(ConnectionParams params);
    const ConnectionParams& params() const;
    void open();
    // Rolls back the explicit transaction, frees the prepared statements' server handles (they
    // prepare again on their next run) and detaches. Never throws.
    void close();
    bool isOpen() const;

    // Creates a new database file (page size 8192, default character set of the params).
    static Connection createDatabase(ConnectionParams params);
    static void dropDatabase(ConnectionParams params);

    // The explicit transaction, as the suite's data modules drive it. Starting one while one is
    // active is a Usage error; commit and rollback without one do nothing.
    void startTransaction(Isolation isolacao = Isolation::ReadCommitted);
    void commit();
    void rollback();
    bool inTransaction() const;
    // Tells the explicit transactions apart: a new number at each start, 0 while none is active.
    std::uint64_t transactionSerial() const;

    // Runs a statement that returns no rows; the count of rows changed.
    std::int64_t execute(std::string_view sql, const Params& params = {});
    // Runs a query and fetches every row.
    QueryResult query(std::string_view sql, const Params& params = {});
    // The first column of the first row, or NULL when there is none.
    Value scalar(std::string_view sql, const Params& params = {});
    // EXECUTE PROCEDURE with its output row (empty when the procedure returns nothing).
    std::vector<Value> executeProcedure(std::string_view nome, const std::vector<Value>& argumentos);
    // GEN_ID(nome, passo).
    std::int64_t genId(std::string_view gerador, std::int64_t passo = 1);
    // A prepared statement for repeated execution (bulk inserts).
    Statement prepare(std::string_view sql);

    // The primary-key columns of a table (from the system tables), in their order.
    std::vector<std::string> primaryKey(std::string_view tabela);
    // Whether a table or view exists.
    bool relationExists(std::string_view nome);

    // Runs a script of DDL and DML statements separated by ";" (SET TERM is understood), each
    // committed by itself (inside an active explicit transaction they join it instead). The text
    // is sent as written: ":NAME" there is PSQL, not a parameter.
    void executeScript(std::string_view script);

    struct Impl;
    Impl& impl();

private:
    std::unique_ptr<Impl> impl_;
};

// A prepared statement; it runs inside the connection's explicit transaction when one is active.
class Statement {
public:
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    std::int64_t execute(const Params& params = {});
    // Runs with one value per parameter, in the order the parameters stand in the text (no look-up
    // by name). Throws DbError (Usage) when the count differs from the statement's.
    std::int64_t execute(std::span<const Value> valores);
    // The same, for a statement run once per row where nobody reads how many rows it changed: the
    // database is not asked for the count (a query still runs whole). Throws as `execute`.
    void executeUncounted(std::span<const Value> valores);
    QueryResult query(const Params& params = {});
    const std::vector<ColumnInfo>& columns() const;

    struct Impl;

private:
    friend class Connection;
    explicit Statement(std::unique_ptr<Impl> impl);
    std::int64_t executaPorPosicao(std::span<const Value> valores, bool contaAlteradas);
    std::unique_ptr<Impl> impl_;
};

// Scope guard over a savepoint of the connection's explicit transaction: marks one when built;
// `release` keeps what was done since, `rollback` (or leaving the scope without either) undoes what
// was done since and drops the savepoint. The transaction itself goes on either way. Once the
// transaction has ended under it, `rollback` does nothing and `release` throws DbError (Transaction).
// Throws DbError (Usage) when no explicit transaction is active, and the server's DbError.
class SavepointGuard {
public:
    explicit SavepointGuard(Connection& conexao);
    ~SavepointGuard();
    SavepointGuard(const SavepointGuard&) = delete;
    SavepointGuard& operator=(const SavepointGuard&) = delete;
    void release();
    void rollback();

private:
    Connection& conexao_;
    std::string nome_;
    std::uint64_t transacao_ = 0;
    bool aberto_ = true;
};

// Scope guard over the connection's explicit transaction, and the one rule by which a piece of work
// takes part in a transaction (TTransacao follows it too):
// - when no transaction is active it starts one and owns it: `commit` commits it, `rollback` (or
//   leaving the scope without either) rolls it back;
// - when one is active it joins it, not nested: its work goes into that transaction, behind a
//   savepoint; `commit` leaves the transaction to whoever began it, `rollback` (or leaving the scope
//   without either) undoes this scope's own work only, and the transaction goes on.
// A scope whose transaction was ended by someone else meanwhile ends nothing else: `commit` throws
// DbError (Transaction), since its work was not saved as one, and `rollback` does nothing.
class TransactionScope {
public:
    explicit TransactionScope(Connection& conexao, Isolation isolacao = Isolation::ReadCommitted);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    void commit();
    void rollback();
    bool owns() const { return dono_; }
    // Neither committed nor rolled back, and its transaction still the connection's active one.
    bool active() const;

private:
    Connection& conexao_;
    std::uint64_t transacao_ = 0;
    std::unique_ptr<SavepointGuard> ponto_;  // when joined
    bool dono_ = false;
    bool aberto_ = true;
};

}  // namespace audesp::db
