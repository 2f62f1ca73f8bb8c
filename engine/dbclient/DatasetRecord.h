#pragma once

#include <string>
#include <string_view>

#include "dbclient/DatasetRow.h"
#include "dbclient/Value.h"

namespace audesp::db {

class Dataset;

// Read access to one row of a dataset, as a filter predicate sees it. Calculated and lookup fields
// are worked out on read. Valid only during the call that hands it out.
class DatasetRecord {
public:
    DatasetRecord(const Dataset& conjunto, RowId linha) : conjunto_(conjunto), linha_(linha) {}

    const Dataset& dataset() const { return conjunto_; }
    RowId row() const { return linha_; }
    // Throws DbError "<dataset>: Field '<NAME>' not found".
    int fieldIndex(std::string_view nome) const;
    Value value(int campo) const;
    Value value(std::string_view nome) const { return value(fieldIndex(nome)); }
    std::string text(std::string_view nome) const;
    bool isNull(std::string_view nome) const;

private:
    const Dataset& conjunto_;
    RowId linha_;
};

// The name the filter builders take for the record type.
using Record = DatasetRecord;

}  // namespace audesp::db
