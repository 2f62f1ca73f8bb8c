#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/IListaDeOpcoes.h"

namespace audesp {

// The tracking codes allowed with a funding source, worked out by the ordered rules of
// engine/rules/dados/pcasp_regras_complemento.txt (one evaluator for both loaders).

enum class CargaComplemento {
    ReceitaDespesa,  // by funding source and revenue or expense code
    Fonte            // by funding source and entity type
};

struct LancamentoComplemento {
    std::string fonte;   // the funding source; only its digits matter
    std::string tipo;    // "R" revenue, "D" expense
    std::string funcao;  // the budget function
    std::string codigo;  // the revenue or expense code
    int tipoEntidade = 0;
};

struct ItemComplemento {
    std::string texto;
    std::string codigo;
};

// The entries in order for the exercise `ano`, and whether a rule added a code other than "0".
struct ComplementosDaFonte {
    std::vector<ItemComplemento> itens;
    bool algumaRegra = false;
};
ComplementosDaFonte MontaComplementos(CargaComplemento carga, const LancamentoComplemento& lancamento, int ano);

// What the two loaders of the rules object do: nothing and false for a source without digits;
// otherwise the list is cleared and filled with the entries (before 2022 the loader by entity type
// leaves it empty) and the result says whether a rule added a code. Never throws: an exercise that
// is not an integer, or a failing list, gives false (the list untouched in the first case).
bool CarregaComplementos(CargaComplemento carga, IListaDeOpcoes* controle, const LancamentoComplemento& lancamento,
                         std::string_view exercicio) noexcept;

}  // namespace audesp
