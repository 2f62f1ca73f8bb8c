#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "dbclient/Connection.h"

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

// The same model evaluated here instead of by a sub-query per row: the laws that apply at a date and
// the entries of one kind excluded by them, each read once by a bound query. A NULL law or key is
// never in force nor excluded, as on the server.
class VigenciaEm {
public:
    VigenciaEm(db::Connection& conexao, EntradaPpa entrada, const db::Value& data);

    bool leiAplica(const db::Value& codlei) const;
    bool excluida(const db::Value& chave) const;
    // As EmVigor: `novaOuIncluida` is 1 for TIPO_LANC 'NV', 2 for 'IN' (compared by the server), else 0.
    bool emVigor(const db::Value& novaOuIncluida, const db::Value& codlei, const db::Value& chave) const;

private:
    std::unordered_set<std::int64_t> leis_, excluidas_;
};

// The column of a query over alias `alias` that VigenciaEm::emVigor reads as `novaOuIncluida`.
std::string NovaOuIncluida(std::string_view alias);

}  // namespace audesp::planejamento
