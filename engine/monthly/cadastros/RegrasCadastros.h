#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace audesp {

// The value rules of the registrations document that depend on nothing but their arguments. None
// throws unless said otherwise.

// The state of a supplier: upper-cased and trimmed, an empty one becomes "SP"; true when it is one
// of the 27 state codes (a whole code: a fragment of the list such as "C " or "-" is not a state).
bool VALIDA_UF(std::string& E);

// A postal code of exactly 8 digits becomes "NNNNN-NNN" and true; any other is left as it was and
// false.
bool Valida_CEP(std::string& CEP);

// The stored form of a supplier document for the January correction: 11 digits masked as a CPF
// ("000.000.000-00"), 14 or more as a CNPJ of the first 14 digits ("00.000.000/0000-00"); none for
// any other count (the stored document is then left unchanged).
std::optional<std::string> FormataCpfCnpj(std::string_view documento);

// A number with its year in the court's "number/year" form, for the exercise `ano`:
//   no digit at all                      "0/0000"
//   the digits the text begins with (N), then by the last two characters of the text:
//     holding a digit, read as a number  N + "/19" + the two when above 30, else N + "/20" + the two
//     holding no digit                   N + "/" + ano, or "0/0000" when there is no N
// A text of a single character has no year of its own ("7" gives "7/" + ano).
// 123/2024 gives 123/2024, 45/98 gives 45/1998, 12 gives 12/2012, "12 A" gives 12/ + ano.
std::string FormataNumeroAno(std::string_view texto, std::string_view ano);

// The number of an agreement as the court receives it: its digits (or, without any digit, the number
// as stored); as stored when `comoGravado`.
std::string NumeroDoConvenio(std::string_view numero, bool comoGravado);

// The number of a contract of the suite's code "number/year" (0012/24, 3001/2022): the part before
// the first "/", trimmed (the whole code, trimmed, when it has no "/"). `naForma` tells whether the
// code has that shape with a number the court's contract number takes (NumeroContratoAceito).
struct NumeroDeContrato {
    std::string numero;
    bool naForma = false;
};
NumeroDeContrato NumeroDoCodigoDeContrato(std::string_view codigo);

// What the registrations document adds to a contract code's line in the error log when the code is
// not in that shape.
inline constexpr const char* ForaDaFormaDoContrato =
    " FORA DO FORMATO NÚMERO/ANO (O NÚMERO DEVE TER DE 1 A 12 LETRAS, DÍGITOS OU HÍFENS)";

// Whether the court's contract number (NumeroContrato_t) takes `numero`: 1 to 12 of the letters A to
// Z (either case), the digits and "-".
bool NumeroContratoAceito(std::string_view numero);

// Whether the court's number of a special identification takes `numero`: 1 to 20 digits.
bool NumeroEspecialAceito(std::string_view numero);

// The end of the error log's line of a foreign document that the court's special identification
// does not take.
inline constexpr const char* SoDigitosNoDocumentoEstrangeiro = " - O TRIBUNAL SÓ ACEITA DE 1 A 20 DÍGITOS";

// The court's modality code of a contract from its modality text (case-insensitive): empty 9,
// dispensa 5, inexigibilidade 6, outro 9, concurso 1, convite 2, tomada de preços 3, concorrência
// 4, pregão 7, BEC 8, leilão 11, anything else 0.
int CodigoModalidade(std::string_view modalidade);

// The court's account type from the first four characters of the account class: 3111 gives 4,
// 3112, 3113 and 3115 give 1, 3114 gives 3, 3121 gives 2, any other number 1. Throws ErroConversao
// when they are not a number.
int TipoContaCorrente(std::string_view balco);

}  // namespace audesp
