#pragma once

#include <string>
#include <string_view>

#include "common/DataHora.h"
#include "common/Decimal.h"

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

// Parsing with explicit separators: optional blanks around, optional sign, digits, an optional
// decimal separator with digits, an optional exponent. No thousands separators.
// Throws ErroConversao ("'<text>' is not a valid floating point value").
double StrToFloat(std::string_view texto, FormatSettings definicoes = {});
bool TryStrToFloat(std::string_view texto, double& saida, FormatSettings definicoes = {});
// Exact: throws ErroConversao with the same message.
Decimal StrToDecimal(std::string_view texto, FormatSettings definicoes = {});

// Optional blanks around, optional sign, decimal digits, within the 32-bit range.
// Throws ErroConversao ("'<text>' is not a valid integer value").
int StrToInt(std::string_view texto);
bool TryStrToInt(std::string_view texto, int& saida);
int StrToIntDef(std::string_view texto, int padrao);

} // namespace audesp
