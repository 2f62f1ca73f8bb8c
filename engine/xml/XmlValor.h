#pragma once

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "xml/XmlTipo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace audesp {

// A value handed to the generic access of a binding class (a dataset's field, a constant of a load
// map): none, a text, an integer, an amount or a date. A text is only viewed: it must outlive the call.
using XmlValor = std::variant<std::monostate, std::string_view, std::int64_t, Decimal, Date>;

// The text an element or attribute of that kind holds for the value:
//   - none: the empty text, for every kind (the element is there and holds nothing);
//   - text, attribute, list of texts: a text unchanged, an integer in plain digits, an amount in its
//     shortest exact form, a date as YYYY-MM-DD;
//   - integer (element, attribute, list of integers): plain decimal digits of a 32-bit value, from an
//     integer, a whole amount or a text that reads as one; a 64-bit integer element alike;
//   - amount: two decimals after a point, rounded half away from zero, from an amount, an integer or
//     a text that reads as a number (point or comma);
//   - date: YYYY-MM-DD, from a date or a text that reads as one (DD/MM/YYYY, DD.MM.YYYY, YYYY-MM-DD).
// Throws ErroConversao ("'<text>' is not a valid integer value", "... floating point value", "... date")
// for a value the kind cannot take. Complex elements and lists hold no value: the caller checks.
std::string TextoDoValor(XmlEspecie especie, const XmlValor& valor);

// A text read as a 32-bit decimal integer (an optional sign, digits, nothing else); throws
// ErroConversao ("'<text>' is not a valid integer value").
std::int32_t InteiroDoTexto(std::string_view texto);
// The same for a 64-bit integer.
std::int64_t Inteiro64DoTexto(std::string_view texto);
// Plain decimal digits, a leading minus for negative values.
std::string TextoDoInteiro(std::int64_t valor);

}  // namespace audesp
