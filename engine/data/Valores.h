#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "common/Texto.h"
#include "dbclient/Connection.h"
#include "dbclient/Value.h"

namespace audesp::data {

// Reading database values the way the suite's fields read them: a NULL reads as an empty text or 0.
// The conversions themselves have one home each: the value's text is the dataset's
// (db::FieldConvert::toText), texts are read by the program's readers (common/Formatacao.h).

// The value as text: numbers in plain notation, dates "DD/MM/YYYY", times "HH:MM:SS".
std::string textoDe(const db::Value& valor);
// The value as an integer; a text is read by StrToInt64 (blanks around it allowed). Throws
// ErroConversao (a std::invalid_argument) "'<texto>' is not a valid integer value" for a text that
// is not one.
std::int64_t inteiroDe(const db::Value& valor);
// The value as an exact amount (a floating value rounded to six decimals); NULL, a text or another
// kind reads as 0.
Decimal decimalDe(const db::Value& valor);
// The value as a date; NULL gives no value.
std::optional<Date> dataDe(const db::Value& valor);

// The names the data modules use for the program's trim and upper case (Texto.h).
inline std::string apara(std::string_view texto) { return Trim(texto); }
inline std::string maiusculas(std::string_view texto) { return Maiusculas(texto); }

// The index of a column of a query result by name (case-insensitive), or -1.
int indiceColuna(const db::QueryResult& resultado, std::string_view nome);

}  // namespace audesp::data
