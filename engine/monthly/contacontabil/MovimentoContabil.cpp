/*
 * Turns one account's signed month into the texts that the document writes. The sign of a balance
 * leaves the amount and becomes its letter, and opening and closing balances go through the same
 * letter rule.
 */
#include "monthly/contacontabil/MovimentoContabil.h"

#include "common/Texto.h"
#include "monthly/TdmMensais.h"

namespace audesp {

namespace {

std::string valor(const Decimal& v) { return TdmMensais::FormataValor("0.00", v); }

}  // namespace

std::string NaturezaSaldoContabil(std::string_view natureza, std::string_view conta, const Decimal& valor)
{
    if (valor.sign() < 0) return "C";
    if (valor.sign() > 0) return "D";
    const std::string registrada = Trim(natureza);
    if (!registrada.empty()) return registrada;
    // An empty code becomes a null character here, because front() must not be called on it, and
    // so ends without a letter.
    switch (conta.empty() ? '\0' : conta.front()) {
    case '1':
    case '3':
    case '5':
        return "D";
    case '2':
    case '4':
    case '6':
        return "C";
    default:
        return {};
    }
}

ValoresMovimentoContabil MovimentoDaConta(std::string_view natureza, std::string_view conta,
                                          const Decimal& saldoInicial, const Decimal& credito, const Decimal& debito)
{
    // An opening 100.00 with debits of 30.00 and credits of 150.00 gives -20.00, written as
    // "20.00" with "C".
    const Decimal saldoFinal = saldoInicial + debito - credito;
    return {
        valor(saldoInicial.abs()), NaturezaSaldoContabil(natureza, conta, saldoInicial), valor(credito), valor(debito),
        valor(saldoFinal.abs()),   NaturezaSaldoContabil(natureza, conta, saldoFinal)};
}

}  // namespace audesp
