#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::db {

// The content of a binary blob (dataset packets, PDF files); text blobs are plain strings.
struct Bytes {
    std::string data;
    friend bool operator==(const Bytes&, const Bytes&) = default;
};

// One database or dataset value. std::monostate is SQL NULL. Every string is UTF-8.
using Value =
    std::variant<std::monostate, bool, std::int64_t, double, Decimal, Date, Time, DateTime, std::string, Bytes>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

// The declared kind of a column or field.
enum class FieldType {
    Text,       // VARCHAR
    FixedText,  // CHAR
    Boolean,
    Int16,
    Int32,
    Int64,
    Float,    // FLOAT / DOUBLE PRECISION
    Decimal,  // NUMERIC / DECIMAL (precision, scale)
    Date,
    Time,
    DateTime,  // TIMESTAMP
    Memo,      // text blob
    Blob,      // binary blob
};

// What a query tells of one of its columns.
struct ColumnInfo {
    std::string name;      // the alias as written in the SELECT, upper-cased by the server
    std::string field;     // the underlying column name, empty for an expression
    std::string relation;  // the table or view the column comes from, empty for an expression
    FieldType type = FieldType::Text;
    int size = 0;       // characters for texts
    int precision = 0;  // digits for decimals
    int scale = 0;      // decimals for decimals
    bool nullable = true;
};

}  // namespace audesp::db
