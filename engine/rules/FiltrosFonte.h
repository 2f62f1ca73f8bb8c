#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/IListaDeOpcoes.h"

namespace audesp {

// The funding-source conditions of the chart rules, read from the tables pcasp_filtros_fonte,
// pcasp_fragmentos_fonte, pcasp_legendas_filtro and pcasp_recurso_nao_vinculado of
// engine/rules/dados. The aliases are the calling code's own and go into the text unchanged (a blank
// alias leaves the columns unqualified). None of them throws for a state, year or option without a
// rule: the condition is then empty.

// The three option filters.
enum class FiltroDeFonte { CovidEmenda, AreaRecurso, TipoRecurso };

// The captions of the options of a filter, in option order.
std::vector<std::string> LegendasDoFiltro(FiltroDeFonte filtro);

// The condition of one option for the client state `estado` in the exercise `ano`: the part over the
// current rows `alias` when it is not blank, OR the part over the carried-over rows `aliasAnterior`
// when that is not blank (an option with a rule for both aliases given uses that rule alone). Empty
// for an option without a rule.
std::string CondicaoDaOpcao(FiltroDeFonte filtro, int opcao, std::string_view alias, std::string_view aliasAnterior,
                            std::string_view estado, int ano);

// The common frame of the option filters, with n options: `tipo` n + 1 fills `lista` with the
// captions (each with its option number) and returns an empty text; `tipo` n joins the conditions of
// the options ticked in `lista` with " OR "; another `tipo` is that single option. A joined text that
// is not blank comes back between parentheses. A missing list is left alone (an empty condition).
std::string MontaFiltroDeOpcoes(FiltroDeFonte filtro, int tipo, IListaDeOpcoes* lista, std::string_view alias,
                                std::string_view aliasAnterior, std::string_view estado, int ano);

// The condition of the resources not linked to a purpose for the client state, over `alias`; empty
// for a state without one.
std::string CondicaoRecursoNaoVinculado(std::string_view estado, std::string_view alias);

}  // namespace audesp
