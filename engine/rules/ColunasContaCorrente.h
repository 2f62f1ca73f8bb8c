#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConjuntoDeColunas.h"
#include "rules/TabelaDeColunas.h"

namespace audesp {

// What the column sets read of the chart-of-accounts rules object (TPCASP): its plan state, the
// exercise as text, the client's and the revenue state, the MG funding-source expression, and the
// revenue-code level count, asked only by the one piece that needs it (so its failure reaches the
// caller of that piece alone).
struct EntradaColunas {
    std::string ufPlano;
    std::string exercicio;
    std::string estado;
    std::string ufReceita;
    std::string filtroFonte;
    std::function<int()> niveisReceita;
};

// A member of the current-account column sets, as colunas_cc_membros declares it: the plan state
// it serves (empty for the default set, which serves every state without a member of its own), its
// file colunas_cc_<membro>, how it reads the year, the tables besides CONDIA_TCE and CONPLA_TCE
// that its texts name (the query that embeds them must name those too) and whether it answers only
// when the plan state is its own, also when called past the dispatcher.
struct MembroColunas {
    std::string uf;
    std::string membro;
    LeituraDoAno leitura = LeituraDoAno::PorChave;
    std::vector<std::string> tabelas;
    bool soDoProprioEstado = false;

    std::string arquivo() const { return "colunas_cc_" + membro; }
    TabelaDeColunas tabela() const;
};

// Every declared member, in the order of its file. Throws std::logic_error for a malformed row.
std::vector<MembroColunas> MembrosColunas();
// The member that serves a plan state: its own, or the default set.
MembroColunas MembroDoPlano(std::string_view ufPlano);

// Which diary columns identify a current-account detail of type `tipo` in the plan state, in the
// column mode `modo` (compared exactly: "A" the key column names, "S" the select list over
// CONDIA_TCE and CONPLA_TCE, "G" the grouping text, and the modes of a member's own). Nothing when
// the member has no entry. Reads no database and keeps nothing. Throws ErroConversao when the
// member converts the exercise and it is no integer (only where the member's rows depend on the
// year, or on every call for a member that always converts it), and std::logic_error for a
// malformed data file.
// The key columns and the select list of a type need not name the same columns: each is exactly as
// the court's rules give it (CA_COMPLETO in SP's key lists only, the query that reads the list
// supplies it; NATCONTRAPARTIDA in two of SP's select lists only; the differences of MG's lists).
ConjuntoDeColunas MontaCamposContaCorrente(const EntradaColunas& entrada, unsigned tipo, std::string_view modo);
// The answer of one member, as the dispatcher asks it: nothing from a member that answers only its
// own plan state when the plan state is another. Throws what MontaCamposContaCorrente throws.
ConjuntoDeColunas MontaCamposDoMembro(const MembroColunas& membro, const EntradaColunas& entrada, unsigned tipo,
                                      std::string_view modo);

}  // namespace audesp
