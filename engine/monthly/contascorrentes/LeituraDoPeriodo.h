#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audesp::contascorrentes {

// The pieces of a builder's SQL fragments that its one pass over the period works with: the items of
// a select list, what a GROUP BY groups and the chart's join among the others. They read the
// program's own fragments (no user input); a fragment they do not recognise gives "no", and the
// builder then keeps its queries as they are.

// One item of a select list: its expression and its name in the result (the alias, or the column
// of a plain "TABLE.COLUMN"; empty for an expression without an alias).
struct ItemDaSelecao {
    std::string expressao;
    std::string nome;
};
// The items of a select list split at the commas outside parentheses and quotes, trimmed.
std::vector<ItemDaSelecao> ItensDaSelecao(std::string_view selecao);

// How many leading items of `selecao` the GROUP BY list `agrupamento` groups by, when it groups by
// exactly those: by their positions ("1,2,3") or by their expressions in the same order. None for any
// other list.
std::optional<std::size_t> ColunasAgrupadas(std::string_view selecao, std::string_view agrupamento);

// The joins with the chart's inner join (on the account, as the builders write it) taken apart from
// the others; `plano` is empty when the joins hold no such join.
struct JuncaoDoPlano {
    std::string plano;
    std::string outras;
};
JuncaoDoPlano SeparaJuncaoDoPlano(std::string_view juncoes);

// The inner join of the entities on the posting's unit, as the builders write it.
inline constexpr std::string_view JuncaoDasEntidades = "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";

// The text without the blanks at its end, as the database compares texts.
std::string SemBrancosAoFim(std::string_view texto);

// True when `sql` names the table (as "TABLE." or as a whole word), case-insensitive.
bool NomeiaTabela(std::string_view sql, std::string_view tabela);

}  // namespace audesp::contascorrentes
