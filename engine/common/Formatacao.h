#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "common/ErroConversao.h"

namespace audesp {

// Separators of a formatting call. The default is the run's convention: point for decimals, comma
// for thousands. Passed by value: nothing process-wide, no locale.
struct FormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';
};

// The Brazilian display convention ("1.234,56", "31/12/2024").
FormatSettings FormatoBrasileiro();

// Number formats with the Delphi semantics the program uses:
//   "0"  a digit, shown even when it is a leading or trailing zero;
//   "#"  a digit, left out when it is a leading or trailing zero;
//   "."  the place of the decimal separator (the first one counts);
//   ","  anywhere in the integer part: group the thousands;
//   '..' or ".." literal text; any other character is literal too (placed before the digits when it
//        stands before them, after them otherwise);
//   ";"  sections: positive;negative;zero. The negative section is written without a sign; a value
//        that rounds to zero takes the zero section (or the first one, never with a minus).
// Rounding is half away from zero on the decimal digits (a double is first taken with 18
// significant digits, as the suite did). An empty format gives the general format.
std::string FormatFloat(std::string_view formato, double valor, FormatSettings definicoes = {});
// The same over an exact amount: no binary rounding at all.
std::string FormatDecimal(std::string_view formato, const Decimal& valor, FormatSettings definicoes = {});

// The general format: the shortest text with up to 15 significant digits; scientific ("1E15",
// "1.5E-5") outside 1E-4 .. 1E15.
std::string FloatToStr(double valor, FormatSettings definicoes = {});

// Date and time formats, case-insensitive: d dd m mm yy yyyy h hh n nn s ss zzz; m and mm right after
// an hour mean minutes; "/" and ":" are replaced by the separators of `definicoes`; quoted text is
// literal; every other character is copied.
std::string FormatDateTime(std::string_view formato, const DateTime& valor, FormatSettings definicoes = {});
std::string FormatDateTime(std::string_view formato, const Date& valor, FormatSettings definicoes = {});

// Parsing. Every reader of this file takes blanks and control characters around the value as
// nothing and fails with the one error type ErroConversao, whose messages are the ones the users
// see: "'<text>' is not a valid floating point value", "'<text>' is not a valid integer value".

// Optional sign, digits, an optional decimal separator with digits, an optional exponent; no
// thousands separators.
double StrToFloat(std::string_view texto, FormatSettings definicoes = {});
bool TryStrToFloat(std::string_view texto, double& saida, FormatSettings definicoes = {});
// A double as the C locale writes it, whatever the process locale: what strtod reads there (an
// optional sign, digits, a point, an exponent, "inf", "nan").
bool TryLeDoubleDoC(std::string_view texto, double& saida);
// Exact, the same grammar without the exponent.
Decimal StrToDecimal(std::string_view texto, FormatSettings definicoes = {});

// An amount as it is shown to the user, back to its value: the Brazilian "1.234,56" by default.
// The thousands separator of `definicoes` may group the integer digits (one to three digits first,
// then groups of exactly three); the decimal separator is the one given. "1.234,56", "1234,5" and
// "-0,50" read; "1.23,4" and "1,234.5" do not.
Decimal TextoParaValor(std::string_view texto, FormatSettings definicoes = FormatoBrasileiro());
bool TryTextoParaValor(std::string_view texto, Decimal& saida, FormatSettings definicoes = FormatoBrasileiro());

// The one integer reader of the program: optional sign, decimal digits. StrToInt and its relatives
// keep to the 32-bit range, the Int64 forms to the 64-bit one.
int StrToInt(std::string_view texto);
bool TryStrToInt(std::string_view texto, int& saida);
int StrToIntDef(std::string_view texto, int padrao);
std::int64_t StrToInt64(std::string_view texto);
bool TryStrToInt64(std::string_view texto, std::int64_t& saida);

}  // namespace audesp
