#pragma once

#include <string>
#include <string_view>

namespace audesp {

// A bank agency or account as the court's documents take it: the number and its check digit.
struct NumeroComDigito {
    std::string numero;
    std::string digito;
};

// The agency in the suite's own form (DESCON.AGENCIA, "1234-5"): the first four of its digits with
// zeros to five places, and its sixth digit, "0" when it has none.
NumeroComDigito AgenciaDaSuite(std::string_view agencia);

// The account in the suite's own form (DESCON.CONTA, "12345-6"): the digits of all but its last
// character, and that last character as the check digit.
NumeroComDigito ContaDaSuite(std::string_view conta);

}  // namespace audesp
