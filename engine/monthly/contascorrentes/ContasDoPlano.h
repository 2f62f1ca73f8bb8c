#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/Connection.h"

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
// A few accounts are a list that the server intersects with the period's date index: every stage
// is narrowed. Many accounts would cost a test of the whole list on every posting read, and their
// runs read through the BALCO index would make the server rebuild the date index's selection once
// per account: the stages of the period then keep the date index alone (the month is the smaller
// part), while the opening balances, which cover the rest of the year, read the runs' postings
// without the date index (`semIndiceDeData`).
struct RestricaoDeContas {
    std::string doPeriodo;         // " AND CONDIA_TCE.BALCO IN (:CONTA_1, ...) ", or empty
    std::string doSaldoAnterior;   // the list, or " AND (CONDIA_TCE.BALCO BETWEEN :CONTA_DE_1 AND ...) ", or empty
    bool semIndiceDeData = false;  // the opening balances' date test is written so as not to use the index
    db::Params parametros;
};

// The restriction for a marker's accounts: an always-false condition for no account (the marker's
// join finds no row either), none at all for too many runs.
RestricaoDeContas RestringeAsContas(const ContasDoMarcador& contas);

} // namespace audesp::contascorrentes
