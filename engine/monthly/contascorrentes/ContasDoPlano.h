#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp::contascorrentes {

// A run of the chart's accounts, in the database's order of BALCO, from `primeira` to `ultima`.
struct FaixaDeContas {
    std::string primeira;
    std::string ultima;
    bool operator==(const FaixaDeContas&) const = default;
};

// The accounts of the chart that carry one current-account marker (BALCO of the CONPLA_TCE rows whose
// ESPECIFIC holds it, distinct, in the database's order), and the same as runs of consecutive
// accounts that no account without the marker interrupts, a synthetic account (TIPO "S" in every
// row) aside, since postings go to analytic accounts.
struct ContasDoMarcador {
    std::vector<std::string> contas;
    std::vector<FaixaDeContas> faixas;
    // Each of the accounts has one chart row with the marker and no two of them differ only in
    // trailing blanks: the chart's join then gives each of their postings once, as a test of the
    // account against `contas` does.
    bool umaLinhaPorConta = true;
};
// For every type's marker ("(1)"); a marker that no account carries has empty lists.
using ContasPorMarcador = std::map<std::string, ContasDoMarcador, std::less<>>;

// Reads the chart once for all types. Throws db::DbError.
ContasPorMarcador LeContasPorMarcador(db::Connection& conexao);

// The conditions and parameters that narrow a builder's diary queries to the accounts of its marker,
// so that the database reads those accounts' postings through the diary's BALCO index instead of
// every posting of the period. They never replace the marker's join: a posting they let through on
// an account without the marker (a synthetic account inside a run, an account missing from the
// chart) is still left out by it, so the rows selected are the same.
//
// Up to a thousand accounts are a list that the server intersects with the period's date index in
// every stage (a long list in chunks of consecutive accounts, each behind the test of its first and
// last, so that a posting is not compared with every account). A marker of many accounts in a few
// runs reads its opening balances, which cover the rest of the year, by the runs and without the
// date index (`semIndiceDeData`): the server would otherwise rebuild the date index's selection once
// per account.
struct RestricaoDeContas {
    std::string doPeriodo;         // " AND (CONDIA_TCE.BALCO IN (:CONTA_1, ...)) ", or empty
    std::string doSaldoAnterior;   // the list, or " AND (CONDIA_TCE.BALCO BETWEEN :CONTA_DE_1 AND ...) ", or empty
    bool semIndiceDeData = false;  // the opening balances' date test is written so as not to use the index
    db::Params parametros;
};

// The restriction for a marker's accounts: an always-false condition for no account (the marker's
// join finds no row either), none at all for too many accounts in too many runs.
RestricaoDeContas RestringeAsContas(const ContasDoMarcador& contas);

}  // namespace audesp::contascorrentes
