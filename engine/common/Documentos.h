#pragma once

#include <string_view>

namespace audesp {

// Check digits of the Brazilian taxpayer numbers, as the suite's CPF and CNPJ edits check them.
//
// Only digits and the characters blank, "-", ".", "/" and "_" may appear; a text without any digit
// counts as valid (an edit left empty); otherwise the number must have exactly 11 (CPF) or 14
// (CNPJ) digits, not all equal, with both check digits right. Never throws.
bool cpfValido(std::string_view texto);
bool cnpjValido(std::string_view texto);

}  // namespace audesp
