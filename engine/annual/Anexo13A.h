#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Decimal.h"
#include "dbclient/Connection.h"

namespace audesp {

// One row of the annex 13A: the account levels N1, N2 and N3 of its lines, their credits and debits,
// the revenue or expense they make up, and whether an adjustment recomputed them ('S') or not ('N').
struct LinhaAnexo13A {
    char CALCULADO = 'N';
    std::string N1, N2, N3;
    Decimal CREDI, DEBIT, RECEITA, DESPESA;
};

// The entity an annex is computed for, given explicitly: its number and its court code.
struct EntidadeAnexo {
    int EMPRESA = 0;
    std::optional<int> CODAUDESP;
};

// The annex 13A of the financial balance: the revenue and expense accounts that make up "Diversas
// Contas", for one entity of the year's diary (or, in group mode, every entity of its court code),
// the restos a pagar balances and the reference totals of classes 3 and 4 taken off as the annex
// prescribes. Everything is computed on construction; a database error passes on.
class Anexo13A {
public:
    Anexo13A(db::Connection& conexao, int ano, bool porCodigoAudesp, const EntidadeAnexo& entidade);

    // The rows in N3 order, adjusted.
    const std::vector<LinhaAnexo13A>& linhas() const { return linhas_; }
    Decimal receitas() const;
    Decimal despesas() const;

    // The reference totals "C38", "D39" and "D40" (none when no line of theirs was found) and the
    // restos a pagar balance of an expense group and account (exact key; none when not found).
    std::optional<Decimal> referencia(const std::string& campo) const;
    std::optional<Decimal> saldoFinal(const std::string& grupo, const std::string& balco) const;

    // The clause on the accounts 114 of the exercise `ano` (empty from 2019 on).
    static std::string Clausula114(int ano);

private:
    void leReferencias(db::Connection& conexao, const db::Params& p);
    void leSaldosFinais(db::Connection& conexao, const db::Params& p);
    void leLinhas(db::Connection& conexao, const db::Params& p, int ano);
    void ajusta();

    std::string restricao_;
    std::vector<std::pair<std::string, Decimal>> referencias_;
    std::vector<std::pair<std::pair<std::string, std::string>, Decimal>> saldosFinais_;
    std::vector<LinhaAnexo13A> linhas_;
};

}  // namespace audesp
