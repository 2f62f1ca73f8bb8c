#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "trialbalance/ContextoRegras.h"

namespace audesp {

// The consistency rules that carry the numbers of the court's validation catalogue (the series 47.4
// and 9.5) and the account alerts beside them. Most of them share one of three shapes, declared
// once per rule below and run by one mechanism; the others are routines of their own. Every one
// throws db::DbError from the database.

using CondicaoRegra = bool (*)(const ContextoRegras&);

// The column of every listed account must be zero (VERIFICA_VALOR_ZERO), or, with `naoZero`, must
// not be (VERIFICA_VALOR_NAO_ZERO). `contas`: codes joined by commas.
struct RegraValor {
    CondicaoRegra quando;
    std::string_view contas, coluna, cabecalho, mensagem;
    bool naoZero = false;
};
// The final balances of the listed accounts must be identical (COMPARA_SALDOS_IDENTICOS).
struct RegraIdenticos {
    CondicaoRegra quando;
    std::string_view contas, titulo;
};
// Group 1 less its deduction must equal group 2 less its deduction (COMPARA_GRUPOS_CONTAS). The
// groups are codes joined by commas; `citadas` shows them quoted in the messages (the court writes
// the others bare). Both columns are SALDO_FINAL unless given.
struct RegraGrupos {
    CondicaoRegra quando;
    std::string_view grupo1, deducao1, grupo2, deducao2, cabecalho;
    bool citadas = false;
    std::string_view coluna1 = "SALDO_FINAL", coluna2 = "SALDO_FINAL";
};
using RegraDeclarada = std::variant<RegraValor, RegraIdenticos, RegraGrupos>;

// Runs the declared rules whose condition holds, in their order.
void ExecutaRegras(ContextoRegras& c, const std::vector<RegraDeclarada>& regras);

// The movement and balance rules "47.4.6", "47.4.7", "47.4.12", "47.4.13" and "47.4.14".
void MovimentosESaldos(ContextoRegras& c);
// The commitments of another year "47.4.21" and "47.4.22".
void EmpenhosDeOutroAno(ContextoRegras& c);
// The account matches "47.4.23" to "47.4.34".
void ContasCorrespondentes(ContextoRegras& c);
// The January rules "47.4.39" and "47.4.40", the payables groups "47.4.42" and "47.4.44", "47.4.45".
void JaneiroERestosAPagar(ContextoRegras& c);
// The retained extra-budget payments "47.4.52", "APLIC: DES 36-05" and "47.4.56" to "47.4.60".
void RetencoesEExecucao(ContextoRegras& c);
// The opening and closing checks "9.5.17" and "9.5.14".
void AberturaEEncerramento(ContextoRegras& c);
// The inverted payables balances and their current-account details ("47.4.1.a").
void RestosAPagarInvertidos(ContextoRegras& c);
// The inverted balances "47.4.1", indicative and impeditive, with their hints.
void SaldosInvertidos(ContextoRegras& c);
// The hints of an account with inverted balance.
void DICAS_SALDO_INVERTIDO(ContextoRegras& c, const std::string& balco, const std::string& titco);
// The advances that should be settled by the end of the exercise.
void AlertaAdiantamentos(ContextoRegras& c);
// The closing movements "9.5.35".
void MovimentosDoEncerramento(ContextoRegras& c);

}  // namespace audesp
