#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "monthly/contascorrentes/BrancosAoFim.h"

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

// True when `sql` names the table (as "TABLE." or as a whole word), case-insensitive.
bool NomeiaTabela(std::string_view sql, std::string_view tabela);

// The sums of a grouped query over the diary, after its select list.
inline constexpr std::string_view SomasDoDiario = ", SUM(CONDIA_TCE.CREDI) CREDI, SUM(CONDIA_TCE.DEBIT) DEBIT";
inline constexpr std::string_view VariantesEmBranco = "VARIANTES_EM_BRANCO";

// The diary's postings that meet `doDiario` summed by every diary column that `textos` name as
// CONDIA_TCE.<column>, and by the length of each (texts apart in their trailing blanks alone stay
// apart), as a derived table named CONDIA_TCE: those columns, CREDI and DEBIT (the sums) and
// LANCAMENTOS (how many postings). A grouped query that names no other diary column and reads CREDI
// and DEBIT only through SUM, its conditions included, has the same groups and sums over it as over
// the postings, with its joins and expressions worked out once per sum instead of once per posting.
// The columns of `semVariantes` are summed without their lengths. None when `textos` name CREDI,
// DEBIT or LANCAMENTOS, or no diary column.
std::optional<std::string> DiarioSomado(const std::string& textos, const std::string& doDiario,
                                        const ColunasSemVariantes& semVariantes = {});

// A group whose texts differ in their trailing blanks alone shows one of them, which over the sums
// need not be the one the query over the postings shows: the column VariantesEmBranco of this
// expression is 0 for a group whose every item of `colunas` has one length, and a reading with any
// other must be read over the postings. An item that is a plain diary column of `semVariantes` is
// not tested.
std::string VariantesDaSelecao(const std::string& colunas, const ColunasSemVariantes& semVariantes = {});

// The grouped query "SELECT <colunas><SomasDoDiario> FROM CONDIA_TCE <juncoes>WHERE <doPlano><doDiario>
// <resto>" (`doDiario` the conditions on the diary's own columns, `resto` its GROUP BY and ORDER BY)
// over the diary summed first (DiarioSomado), with the column VariantesEmBranco at the end.
std::optional<std::string> SomadaAntesDasJuncoes(const std::string& colunas, const std::string& juncoes,
                                                 const std::string& doPlano, const std::string& doDiario,
                                                 const std::string& resto,
                                                 const ColunasSemVariantes& semVariantes = {});

// One pass over the period read for several builders whose accounts meet (the same postings would be
// fetched and sorted once per builder): grouped by every column any of them selects, with these
// columns after the keys (K0, K1, ...): CREDI_TOTAL and DEBIT_TOTAL (the sums of the postings of the
// opening balances and the movement), CREDI and DEBIT (theirs from the first day on), NO_SALDO (how
// many such postings), NO_PERIODO (1 when one is of the period), per builder CONTA_<n> (1 for a row of
// its accounts) and VERIFICADAS_<n> (how many postings its check of missing details lists), and per
// key VARIANTES_K<k> (not 0 when the row holds texts apart in their trailing blanks alone).
// `parte` gives a builder's share as its own pass gives it: for each of its select items (`chaves`,
// indexes of the shared keys, named `nomes`) in that order, CREDI_TOTAL, DEBIT_TOTAL, CREDI, DEBIT and
// SEM_DETALHE, one row per group of its postings with one of the period, in the order of its items,
// as the server groups and orders them: NULL first, numbers by value, texts byte by byte without
// their trailing blanks. None when the builder's check lists a posting, a key is neither a number nor
// a plain ASCII text or a group holds texts apart in their trailing blanks alone: that builder then
// reads its own pass.
struct ParteDaLeituraConjunta {
    std::vector<std::size_t> chaves;
    std::vector<std::string> nomes;
    std::size_t parte = 0;
};
std::optional<db::QueryResult> ReagrupaLeituraConjunta(const db::QueryResult& conjunta,
                                                       const ParteDaLeituraConjunta& parte);

// A builder's pass in that reading: its select items (diary columns), the condition of its accounts
// and that of the postings its check lists.
struct PassoConjunto {
    std::vector<ItemDaSelecao> itens;
    std::string contas;
    std::string verificadas;
};
struct LeituraConjunta {
    std::string sql;
    std::vector<ParteDaLeituraConjunta> partes;
};
// The query of that reading and each pass's share of it: `saldo` is the condition of the opening
// balances and the movement, `movimento` that of the movement (the first day on), `doDiario` the
// other conditions of every pass (its date and entity). A key that is a plain diary column of
// `semVariantes` gets 0 for VARIANTES_K<k>.
LeituraConjunta ConsultaConjunta(const std::vector<PassoConjunto>& passos, const std::string& saldo,
                                 const std::string& movimento, const std::string& doDiario,
                                 const ColunasSemVariantes& semVariantes = {});

}  // namespace audesp::contascorrentes
