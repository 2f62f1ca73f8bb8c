#pragma once

#include <string>
#include <string_view>

namespace audesp::planejamento {

// The kinds of entry of the plan that amending laws include and exclude: programs, actions and goals.
enum class EntradaPpa { Programa, Acao, Meta };

// The SQL conditions of the plan's amendment model, written once for every query that asks which
// entries are in force at a date. The date is always the DATE parameter `parametro` (":DATA" by
// default) that the caller binds; no value enters the text. `alias` is the alias of the entry's
// table (PPA_PROGRAMA, PPA_ACOES or PPA_METAS) in the caller's query.
//
// A law applies at the date when its PPA_CADASTRO row has DTINIALT on or before it (with
// `soAlteracao`, only amending laws, TIPO_LANC 'AL').
std::string LeiEmVigor(std::string_view colunaLei, std::string_view parametro = "DATA", bool soAlteracao = false);
// The entry has no exclusion (SITUACAO 'EX' in its amendment table) whose law applies at the date.
std::string NaoExcluida(EntradaPpa entrada, std::string_view alias, std::string_view parametro = "DATA");
// The entry is in force at the date: of the first plan ('NV'), or included ('IN') by a law that
// applies at the date; and not excluded at the date.
std::string EmVigor(EntradaPpa entrada, std::string_view alias, std::string_view parametro = "DATA");

}  // namespace audesp::planejamento
