#pragma once

#include <functional>
#include <string_view>

namespace audesp {

// The evaluator of the per-state and per-year rules of the parts of a funding source (the table
// fontes_regras of rules/dados, whose header describes the columns).

// What a rule reads of the keeper of the registration rules: the client's state, the exercise year
// (read only when the state has rules), the MG exception and the standard-chart flag (read only
// where a rule names them).
struct ContextoRegraDeFonte {
    std::string_view uf;
    std::function<int()> ano;
    std::function<bool()> excecaoMG;
    bool planoPadrao = false;
};

// Whether `x` is acceptable for the part `metodo` (FONRO, IDUSO, GRUPO or CODIGO) in the context.
// Throws ErroConversao when the rule converts a text that is not an integer (or the year is not
// one), std::logic_error when the data has rows for the state but none for the year, and what the
// context's functions throw.
bool AvaliaRegraDeFonte(std::string_view metodo, const ContextoRegraDeFonte& contexto, std::string_view x);

}  // namespace audesp
