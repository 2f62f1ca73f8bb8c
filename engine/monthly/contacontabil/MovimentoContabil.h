#pragma once

#include <string>
#include <string_view>

#include "common/Decimal.h"

namespace audesp {

// The nature letter of a trial-balance amount: "C" for a negative amount, "D" for a positive one.
// For zero the account's registered nature when it has one (blanks do not count), otherwise the
// class of the account decides by its first digit: 1, 3 and 5 "D", 2, 4 and 6 "C"; any other code
// gets no letter (empty). Throws nothing.
std::string NaturezaSaldoContabil(std::string_view natureza, std::string_view conta, const Decimal& valor);

// The six values of one account's "MovimentoContabil" in the trial-balance document, as written:
// amounts with two decimals and a point, balances as absolute values with their nature letters.
struct ValoresMovimentoContabil {
    std::string SaldoInicial;
    std::string NatInicial;
    std::string MovimentoCredito;
    std::string MovimentoDebito;
    std::string SaldoFinal;
    std::string NatFinal;
    friend bool operator==(const ValoresMovimentoContabil&, const ValoresMovimentoContabil&) = default;
};

// The values of an account (code `conta`, registered nature `natureza`) from its opening balance
// (debit positive), credits and debits of the month. The closing balance is the opening balance
// plus the debits less the credits, whatever balance the trial balance stored. Throws nothing.
ValoresMovimentoContabil MovimentoDaConta(std::string_view natureza, std::string_view conta,
                                          const Decimal& saldoInicial, const Decimal& credito, const Decimal& debito);

}  // namespace audesp
