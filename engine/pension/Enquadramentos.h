#pragma once

#include <span>
#include <string>

namespace audesp {

// One framing code of the pension scheme's investments and its text.
struct Enquadramento {
    int codigo;
    const char* texto;
};

// The framing codes of Resolution 4963/2021 (column RENDAFIXA, 301 to 326), in code order.
std::span<const Enquadramento> EnquadramentosResolucao4963();
// The codes of Resolution 4695/2018 (column RENDAFIXA_ANT, 201 to 230), in the order the fund
// window's list shows them.
std::span<const Enquadramento> EnquadramentosResolucao4695();
// The codes of the funds before the reclassification of 2018 (1 to 22).
std::span<const Enquadramento> EnquadramentosAnteriores2018();
// The framing list of exercise 2018 (Resolution 4.604/2017, 101 to 125), offered by the
// reclassification window's code lookup.
std::span<const Enquadramento> EnquadramentosResolucao4604();

// The text of `codigo` in `tabela`; empty when the table does not hold it.
std::string TextoDoEnquadramento(std::span<const Enquadramento> tabela, int codigo);

// The investments abroad (315 to 318): only they carry a currency.
bool EnquadramentoNoExterior(int codigo);
// The codes for which the monthly movement carries no risk figures (VaR and volatility).
bool EnquadramentoSemRisco(int codigo);
// The codes the reclassification of 2018 accepts (101 to 125).
bool EnquadramentoDe2018(int codigo);

}  // namespace audesp
