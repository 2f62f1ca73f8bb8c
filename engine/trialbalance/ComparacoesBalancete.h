#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "trialbalance/ContextoRegras.h"

namespace audesp {

// The comparisons between the month's balances of accounts of the court's chart that the
// consistency rules share, and the rules that are pure balance identities. Each reads
// CONPLA_TCE_MES (alias A) joined to CONPLA_TCE (alias B) for the run's month and unit filter,
// and records a finding by setting the run's flag and writing its lines to the memo. Every one
// throws db::DbError from the database.

// A list of accounts of a rule: the text its messages show ("'a','b'" or, for the lists the court
// writes without quotes, "a,b") and the list the query selects (always quoted and completed).
struct ListaDeContas {
    std::string texto;
    std::string sql;
    // Completed and quoted, shown so.
    static ListaDeContas Citada(std::initializer_list<std::string_view> contas);
    // Codes joined by commas, shown as written; completed and quoted for the query.
    static ListaDeContas Nua(std::string_view codigos);
    bool vazia() const { return sql.empty(); }
};

// The absolute value of an amount.
Decimal ValorAbsoluto(const Decimal& valor);

// The final balances of the listed accounts must be equal in absolute value (rounded to two
// decimals); a list with fewer than two rows has no finding.
void COMPARA_SALDOS_IDENTICOS(ContextoRegras& c, const std::string& lista, const std::string& titulo,
                              const std::string& solucao);
// The column (SALDO_INICIAL, CREDITO, DEBITO or SALDO_FINAL) of every listed account must be zero
// (rounded); accounts without rows have no finding.
void VERIFICA_VALOR_ZERO(ContextoRegras& c, const std::string& lista, const std::string& cabecalho,
                         const std::string& coluna, const std::string& mensagem);
// The column of the listed accounts must not be zero: an empty result or an exact zero is a finding.
void VERIFICA_VALOR_NAO_ZERO(ContextoRegras& c, const std::string& lista, const std::string& cabecalho,
                             const std::string& coluna, const std::string& mensagem);
// column1 summed over group1 (less deduction1) must equal column2 summed over group2 (less
// deduction2) in absolute value; a deduction may be empty. The columns are those of the group sum:
// SALDO_INICIAL, CREDITO, DEBITO, SALDO_FINAL or SALDO_FINAL2 (credits less debits).
void COMPARA_GRUPOS_CONTAS(ContextoRegras& c, const ListaDeContas& grupo1, const std::string& coluna1,
                           const ListaDeContas& deducao1, const ListaDeContas& grupo2, const std::string& coluna2,
                           const ListaDeContas& deducao2, const std::string& cabecalho);
// The financial-asset identities of the courts of MT and TO (nothing for other states).
void CONFERE_ATIVO_FINANCEIRO(ContextoRegras& c);

// The totals of the shown trial balance: opening and final balances zero, credits equal debits.
void ConfereTotais(ContextoRegras& c);
// The pairs of accounts whose final balances must be identical ("47.4.3").
void SaldosIdenticos47_4_3(ContextoRegras& c);
// The sums of the compensated and budget systems ("9.5.5" to "9.5.11").
void SomasDosSistemas(ContextoRegras& c);
// The patrimonial identity (1 + 3) = (2 + 4) and the pairs of classes 5/6 and 7/8.
void IdentidadesPcasp(ContextoRegras& c);

}  // namespace audesp
