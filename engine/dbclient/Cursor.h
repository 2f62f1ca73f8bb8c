#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "dbclient/DatasetRow.h"

namespace audesp::db {

class RowStore;

// A forward-only cursor over the result of one query, for runs that read hundreds of thousands of
// rows once: only the current row is held, never the whole result. An EXECUTE PROCEDURE that returns
// values gives its one row the same way (it runs when the cursor is built).
//
// The cursor runs inside the connection's explicit transaction when one is active, else inside a
// read-committed transaction of its own, which ends when the last row has been read or the cursor
// goes. `next` moves to the following row (the first call gives the first row) and is false once
// the rows are over. The current row's columns are read by position (0-based) or by name
// (case-insensitive, the alias as the query gives it): integers; NUMERIC/DECIMAL exactly as Decimal;
// floats; DATE, TIME and TIMESTAMP; booleans; texts converted from the database's WIN1252 to UTF-8
// (CHAR without its trailing blanks), text blobs likewise; binary blobs as bytes. A NULL column reads
// as "", 0, a zero Decimal, the zero date 30/12/1899 or false, as a dataset field does; a value is
// converted as a dataset field converts it (a NUMERIC read as an integer rounds half to even).
//
// Throws DbError:
// - Statement, with the server's text and the SQL as context, when the query or a fetch fails;
// - Usage for a column that does not exist, a read with no current row, a statement that returns no
//   row (it is not run), and a cursor whose connection was closed or whose transaction ended while
//   it was reading;
// - Conversion for a value with no such reading (a text that is not a number read as one).
// A cursor that failed is closed: its transaction of its own is rolled back.
//
// Movable, not copyable. The destructor closes the result and never throws.
class Cursor {
public:
    Cursor(Connection& conexao, std::string_view sql, const Params& params = {});
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool next();
    // Lets go of the result before its end (the destructor does it too).
    void close() noexcept;
    // The rows read so far.
    std::int64_t rowCount() const;

    const std::vector<ColumnInfo>& columns() const;
    int columnCount() const { return static_cast<int>(columns().size()); }
    // -1 when the result has no such column.
    int columnIndex(std::string_view nome) const;

    bool isNull(int coluna) const;
    std::int64_t asInt64(int coluna) const;
    int asInteger(int coluna) const { return static_cast<int>(asInt64(coluna)); }
    double asFloat(int coluna) const;
    Decimal asDecimal(int coluna) const;
    Date asDate(int coluna) const;
    Time asTime(int coluna) const;
    DateTime asDateTime(int coluna) const;
    bool asBoolean(int coluna) const;
    std::string asText(int coluna) const { return std::string(textView(coluna)); }
    // The column's text without a copy, valid until the next `next` or the next textView of the
    // same column.
    std::string_view textView(int coluna) const;
    Value value(int coluna) const;
    // For the dataset, which keeps the rows itself: the current row, column by column, into row
    // `linha` of the store (texts converted, blobs read).
    void copyInto(RowStore& linhas, RowId linha) const;

    bool isNull(std::string_view nome) const { return isNull(indexOf(nome)); }
    std::int64_t asInt64(std::string_view nome) const { return asInt64(indexOf(nome)); }
    int asInteger(std::string_view nome) const { return asInteger(indexOf(nome)); }
    double asFloat(std::string_view nome) const { return asFloat(indexOf(nome)); }
    Decimal asDecimal(std::string_view nome) const { return asDecimal(indexOf(nome)); }
    Date asDate(std::string_view nome) const { return asDate(indexOf(nome)); }
    Time asTime(std::string_view nome) const { return asTime(indexOf(nome)); }
    DateTime asDateTime(std::string_view nome) const { return asDateTime(indexOf(nome)); }
    bool asBoolean(std::string_view nome) const { return asBoolean(indexOf(nome)); }
    std::string asText(std::string_view nome) const { return asText(indexOf(nome)); }
    std::string_view textView(std::string_view nome) const { return textView(indexOf(nome)); }
    Value value(std::string_view nome) const { return value(indexOf(nome)); }

    struct Impl;

private:
    // The position of a named column; throws DbError (Usage) naming it when missing.
    int indexOf(std::string_view nome) const;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace audesp::db
