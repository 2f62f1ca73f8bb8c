#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/FieldDef.h"
#include "dbclient/Value.h"

namespace audesp::db {

// Conversions between values and field types, the value order of indexes and the value hash of
// lookup indexes. Pure functions.
class FieldConvert {
public:
    // The value in the stored form of the field's type: integers as int64, floats as double, decimals
    // as Decimal, texts as UTF-8 strings cut to the field size (in characters), blobs as Bytes.
    // An empty text given to a non-text field becomes NULL.
    // Throws DbError (Conversion) for a value the type cannot take; an integer text that does not
    // convert (also one outside the field's range) gives "'<text>' is not a valid integer value".
    static Value toFieldType(const Value& valor, const FieldDef& def);

    // Reads of a stored value; NULL gives "", 0, zero date. Throw DbError (Conversion) when the
    // value has no such reading (a text that is not a number read as an integer).
    static std::string toText(const Value& valor);
    static std::int64_t toInt64(const Value& valor);
    static double toDouble(const Value& valor);
    static Decimal toDecimal(const Value& valor);
    static DateTime toDateTime(const Value& valor);
    static bool toBool(const Value& valor);

    // Index order: NULL before every value; values of one type by their natural order.
    static int compare(const Value& a, const Value& b);
    static std::size_t hash(const Value& valor);

    static std::string upper(std::string_view texto);
    static bool sameName(std::string_view a, std::string_view b);
    // "A;B;C;" -> {"A","B","C"}; blanks around names dropped, empty items ignored.
    static std::vector<std::string> splitFieldList(std::string_view lista);
    // The first `maximo` characters (code points) of a UTF-8 text.
    static std::string cutToChars(std::string texto, int maximo);
    static bool isTextType(FieldType tipo);
    static bool isIntegerType(FieldType tipo);
};

}  // namespace audesp::db
