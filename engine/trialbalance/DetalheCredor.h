#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/DataHora.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

// The current-account detail of the printed trial balance: the four queries over the diary of the
// accounts listed in BALANCETE_DETALHA (the current accounts of each account and unit, their
// opening balance, movement and final balance), each the union of the seven kinds of current
// account of the client's state (supplier, bank account, agreement, contract, revenue, extra-budget
// item, funding source). Pure text building; every value is a bound parameter.

// The period of the detail: the opening balance sums the entries dated before `inicio`, the
// movement those from `inicio` to `fim`, the final balance those up to `fim`; `lancamentos` the
// condition on the entry kinds (" AND IE<32 ").
struct PeriodoDetalhe {
    Date inicio;
    Date fim;
    std::string lancamentos;
};

// The units of the detail: the UG column of the rows (an expression over CONDIA_TCE, a bound value
// or 0) and the condition on the entries.
struct EscopoDetalhe {
    CondicaoSql colunaUG{"CONDIA_TCE.UG", {}};
    CondicaoSql entidade;
};

// One kind of current account: its description of an entry, the join that gives the description
// and the condition on the entry's current-account kind (TAG).
struct TipoDetalhe {
    std::string descricao;
    std::string juncao;
    std::string condicao;
};

// The seven kinds as the client's state (`estado`, two letters) and exercise describe them.
std::vector<TipoDetalhe> TiposDeDetalhe(std::string_view estado, int ano);

struct ConsultasDetalhe {
    CondicaoSql lista;         // BALCO, UG, ISF, CORRENTE: the distinct current accounts up to the end
    CondicaoSql saldoInicial;  // ... SALDO_INICIAL: debits less credits before the start
    CondicaoSql movimento;     // ... CREDI, DEBIT: from the start to the end
    CondicaoSql saldoFinal;    // ... SALDO_FINAL: debits less credits up to the end
};

// The four queries. `prefixoConta` (the typed account filter, may be empty) narrows them to the
// accounts beginning with it.
ConsultasDetalhe MontaConsultasDetalhe(std::string_view estado, int ano, const EscopoDetalhe& escopo,
                                       const PeriodoDetalhe& periodo, std::string_view prefixoConta);
// The same four queries selecting no row (the print without detail).
ConsultasDetalhe ConsultasDetalheVazias();

}  // namespace audesp
