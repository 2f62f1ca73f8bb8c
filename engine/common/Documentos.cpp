/*
 * Validates CPF and CNPJ numbers through one shared routine that strips the mask, checks the
 * length and recomputes both check digits; the two public functions differ just in length and
 * weight tables.
 */
#include "common/Documentos.h"

#include <algorithm>
#include <optional>
#include <string>

namespace audesp {
namespace {

bool caractereDeMascara(char c) { return c == ' ' || c == '-' || c == '.' || c == '/' || c == '_'; }

// The digits of the text; nothing when a character other than a digit or a mask character appears.
std::optional<std::string> digitosPermitidos(std::string_view texto)
{
    // An empty string (no digits typed) and nullopt (a forbidden character) must stay distinct:
    // confere accepts the first and refuses the second.
    std::string digitos;
    for (char c : texto) {
        if (c >= '0' && c <= '9')
            digitos += c;
        else if (!caractereDeMascara(c))
            return std::nullopt;
    }
    return digitos;
}

// Modulo-11 check digit over the first `n` digits with the given weights.
int digitoVerificador(const std::string& digitos, const int* pesos, std::size_t n)
{
    int soma = 0;
    for (std::size_t i = 0; i < n; ++i) soma += (digitos[i] - '0') * pesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both map to 0.
    return resto < 2 ? 0 : 11 - resto;
}

bool todosIguais(const std::string& digitos)
{
    return std::all_of(digitos.begin(), digitos.end(), [&](char c) { return c == digitos.front(); });
}

bool confere(std::string_view texto, std::size_t tamanho, const int* pesos1, const int* pesos2)
{
    const auto digitos = digitosPermitidos(texto);
    if (!digitos) return false;
    if (digitos->empty()) return true;
    // Repeated digits need their own test because eleven 1s, for instance, satisfy both check
    // digits. The size test also keeps the indexing below in bounds.
    if (digitos->size() != tamanho || todosIguais(*digitos)) return false;
    const int primeiro = digitoVerificador(*digitos, pesos1, tamanho - 2);
    // Covers one digit more than the first sum: the first check digit as typed.
    const int segundo = digitoVerificador(*digitos, pesos2, tamanho - 1);
    return (*digitos)[tamanho - 2] - '0' == primeiro && (*digitos)[tamanho - 1] - '0' == segundo;
}

}  // namespace

bool cpfValido(std::string_view texto)
{
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return confere(texto, 11, pesos1, pesos2);
}

bool cnpjValido(std::string_view texto)
{
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return confere(texto, 14, pesos1, pesos2);
}

}  // namespace audesp
