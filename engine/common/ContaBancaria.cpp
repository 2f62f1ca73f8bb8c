/*
 * Splits agency and account texts into number and check digit by character position.
 */
#include "common/ContaBancaria.h"

#include "common/Texto.h"

namespace audesp {

NumeroComDigito AgenciaDaSuite(std::string_view agencia)
{
    const std::string digitos = SoNumeros(agencia);
    return {PreencheZeros(5, digitos.substr(0, 4)), digitos.size() >= 6 ? digitos.substr(5, 1) : std::string("0")};
}

NumeroComDigito ContaDaSuite(std::string_view conta)
{
    const std::size_t caracteres = ContaCaracteres(conta);
    // For an empty account the test keeps the unsigned subtraction from wrapping round.
    return {SoNumeros(PrimeirosCaracteres(conta, caracteres > 0 ? caracteres - 1 : 0)), UltimoCaractere(conta)};
}

}  // namespace audesp
