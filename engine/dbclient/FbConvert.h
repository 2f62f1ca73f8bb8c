#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <firebird/Interface.h>

#include "dbclient/Value.h"

namespace audesp::db {

// Conversions between the program's values and Firebird's wire forms.
class FbConvert {
public:
    // ISC_DATE counts days from 17/11/1858; our dates count from 30/12/1899.
    static constexpr std::int32_t DiasAteDataZero = 15018;

    static ISC_DATE iscDate(const Date& d) { return d.serial() + DiasAteDataZero; }
    static Date date(ISC_DATE d) { return Date::fromSerial(d - DiasAteDataZero); }
    // Both count 1/10000 second from midnight.
    static ISC_TIME iscTime(const Time& t) { return static_cast<ISC_TIME>(t.units()); }
    static Time time(ISC_TIME t) { return Time::fromUnits(t); }

    // WIN1252 -> UTF-8, with no work for plain ASCII.
    static std::string toUtf8(std::string_view win1252);
    // UTF-8 -> WIN1252 for what must reach the database unchanged (parameter values, statement
    // texts): a character that WIN1252 lacks would become '?', and a '?' matches other rows. Throws
    // DbError (Conversion) "<onde> tem o caractere ..." naming the character instead.
    static std::string toWin1252Exact(std::string_view utf8, std::string_view onde);

    // The text of a value for a text parameter or text blob, in UTF-8: numbers as plain digits,
    // dates as "YYYY-MM-DD" (which Firebird reads in casts), booleans as TRUE/FALSE.
    static std::string textOf(const Value& v);
    // A short printable form of a value for error texts.
    static std::string describe(const Value& v);

    // Whole blob contents; throw DbError with the server's text.
    static std::string readBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, ISC_QUAD id);
    static ISC_QUAD writeBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                              std::string_view dados);
};

}  // namespace audesp::db
