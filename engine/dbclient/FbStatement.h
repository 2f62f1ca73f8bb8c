#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <firebird/Interface.h>

#include "dbclient/Connection.h"
#include "dbclient/FbHandle.h"
#include "dbclient/FbInput.h"
#include "dbclient/FbOutput.h"

namespace audesp::db {

// One prepared statement on an attachment, with its input and output messages.
//
// Errors carry the server's text and two context lines: "ao executar: <SQL>" and the parameters
// with their values (a parameter whose name looks like a password shows no value).
class FbStatement {
public:
    enum class Names { Translate, Literal };

    // Prepares the UTF-8 text in the transaction; `Names::Translate` turns ":NAME" into "?".
    void prepare(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::string_view sql,
                 Names nomes = Names::Translate);
    bool prepared() const { return static_cast<bool>(statement_); }
    // Frees the server's statement (before its attachment goes away).
    void release() noexcept;

    // The columns of the last preparation (kept after `release`).
    const std::vector<ColumnInfo>& columns() const { return colunas_; }
    const std::vector<std::string>& names() const { return nomes_; }
    bool isSelect() const;
    // A statement of data (query, insert, update, delete, procedure call) rather than DDL, a
    // savepoint or a transaction command: one that can be kept prepared and run again.
    bool isReusable() const;
    bool isDdl() const;

    // The value of each position, resolved from the named parameters; throws DbError (Usage)
    // naming a parameter that was not given.
    std::vector<const Value*> resolve(const Params& params) const;

    // Runs in the transaction. Rows go to `linhas` when given (at most `limite` of them); the
    // result is the count of rows changed, or of rows fetched for a query. Without `contaAlteradas`
    // the database is not asked how many rows a statement changed, and the result is 0 for it.
    std::int64_t run(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores, QueryResult* linhas,
                     std::size_t limite = std::numeric_limits<std::size_t>::max(), bool contaAlteradas = true);

    // Binds the values and opens the query's result in the transaction; each fetchNext of the result
    // set fills `output()`. Throws DbError (Usage) for a statement that is not a query.
    FbHandle<Firebird::IResultSet> openCursor(Firebird::ITransaction* transaction,
                                              const std::vector<const Value*>& valores);
    // A statement that is no query but gives one row (EXECUTE PROCEDURE with outputs): runs it, and
    // `output()` holds the row. Throws DbError (Usage) for a statement that gives no row, unrun.
    void executeIntoOutput(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores);
    const FbOutput& output() const { return saida_; }
    unsigned char* outputBuffer() { return saida_.buffer(); }
    Firebird::IAttachment* attachment() const { return attachment_; }
    const std::string& sql() const { return sql_; }
    Names namesMode() const { return modo_; }

private:
    void bindInput(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores);
    FbHandle<Firebird::IResultSet> openUnchecked(Firebird::ITransaction* transaction,
                                                 const std::vector<const Value*>& valores);
    std::int64_t runUnchecked(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores,
                              QueryResult* linhas, std::size_t limite, bool contaAlteradas);
    void addContext(DbError& erro, const std::vector<const Value*>& valores) const;

    Firebird::IAttachment* attachment_ = nullptr;  // owned by the session
    FbHandle<Firebird::IStatement> statement_;
    std::string sql_;
    Names modo_ = Names::Translate;
    std::vector<std::string> nomes_;
    unsigned tipo_ = 0;
    FbInput entrada_;
    FbOutput saida_;
    std::vector<ColumnInfo> colunas_;
};

}  // namespace audesp::db
