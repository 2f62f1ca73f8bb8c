#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "dbclient/Connection.h"
#include "dbclient/DatasetRow.h"

namespace audesp::db {

class Dataset;
enum class UpdateKind;

// The write-back of a dataset's pending changes to one table (Dataset::applyUpdates).
//
// The table is the dataset's updateTableName, else the relation of its first column; rows are found
// by key only (the fields flagged key, else the table's primary key). An update sets only the changed
// fields whose update flag is on, an insert sends the non-NULL ones, a delete names only the key.
// Table and column names pass only as plain identifiers; every value is a bound parameter.
//
// The changes go in the order they were made, inside a db::TransactionScope: a transaction of its
// own when the connection has none, else the caller's, behind a savepoint. A row the database refuses
// (a DbError from its statement or from beforeUpdateRecord) goes to onUpdateError and
// onReconcileError and is counted; past maxErrors (when >= 0) the scope is rolled back. Any other
// exception, and anything afterUpdateRecord, onUpdateError or onReconcileError throw, rolls the scope
// back too and reaches the caller. Only when the scope was committed do the applied rows merge into
// the data; refused rows stay pending unless a reconcile handler cancelled them.
//
// Throws DbError (Usage) before sending anything when there is no table, or its name or a key
// column's name is not a plain identifier.
class UpdateResolver {
public:
    UpdateResolver(Dataset& conjunto, Connection& conexao);
    // The number of refused rows.
    int apply(int maxErrors);

private:
    std::string targetTable() const;
    std::vector<int> keyFields() const;
    std::string columnOf(int campo) const;
    bool sendable(int campo) const;
    UpdateKind kindOf(RowId r) const;
    // Runs beforeUpdateRecord and the row's statement; throws the refusal.
    void sendRow(RowId r, UpdateKind tipo);
    std::string whereOf(RowId r, Params& p) const;
    std::int64_t execute(const std::string& sql, const Params& p);

    Dataset& ds_;
    Connection& conexao_;
    std::string tabela_;
    std::vector<int> chave_;
    // Rows of one apply mostly share their statement text: each text is prepared once.
    std::unordered_map<std::string, Statement> preparados_;
};

}  // namespace audesp::db
