#pragma once

#include <string>
#include <string_view>

#include "data/ConjuntoDeColunas.h"
#include "rules/ColunasContaCorrente.h"

namespace audesp {

// The pieces a balances-matrix (MSC) query inserts to produce the complementary information of an
// information set (0 to 9): mode "S" a select piece (" <expr> <alias>, ... , "), "L" a join piece
// (" LEFT JOIN ... "), "G" a grouping piece (" ,<expr>, ... "); set 0 gives the empty text. The
// query provides A (the balances rows), X and B (the account's chart rows) and puts each piece where
// it belongs; the pieces bring C, D, E, F and RE. Nothing when the set, mode or year has no entry.

// The funding source of the STN columns; the year groups are "2018", "2019", "2020" or "2021", and
// any other text (earlier or later years, or no number at all), compared as text. Set 6 in mode "L"
// asks the revenue-code level count (8 to 11 levels give the revenue join) and passes its failure on.
// The consolidated-debt piece of the other years reads the exercise from the first CADCLI row it
// meets, whichever that is where CADCLI holds a row per database number, as the court's rules have it.
ConjuntoDeColunas MontaCamposMSC(const EntradaColunas& entrada, unsigned conjunto, std::string_view modo);
// From the exercise 2022 on, the balances that hold the funding source as FONRO; mode "A" also
// answers the key columns. Throws ErroConversao when the exercise is no integer, on every call.
ConjuntoDeColunas MontaCamposMSCFonro(const EntradaColunas& entrada, unsigned conjunto, std::string_view modo);

// The year groups of the matrix's revenue join.
enum class GrupoAnoMSC { Ano2018, Ano2019, Anos2020e2021, Outros };
// The revenue join of set 6: the RECTAB row D of the balance's revenue code A.CODRE, through an
// intermediate row F with 9 to 11 levels; the key by the level count, the year group, the revenue
// state (PB) and the client's state (PA, MS). Empty for a level count outside 8 to 11.
std::string JuncaoReceitaMSC(GrupoAnoMSC grupo, int niveis, std::string_view ufReceita, std::string_view estado);

// The table of one function ("MSC", "MSCFONRO") of colunas_msc.
TabelaDeColunas TabelaMSC(std::string_view funcao);

}  // namespace audesp
