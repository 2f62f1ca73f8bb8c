#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/Connection.h"

namespace audesp::contascorrentes {

// The accounts of the chart that carry each current-account marker: for every type's marker ("(1)")
// the distinct BALCO of the CONPLA_TCE rows whose ESPECIFIC holds it, in BALCO order. A marker that
// no account carries has an empty list.
using ContasPorMarcador = std::map<std::string, std::vector<std::string>, std::less<>>;

// Reads the chart once for all types. Throws db::DbError.
ContasPorMarcador LeContasPorMarcador(db::Connection& conexao);

// The condition and parameters that narrow a builder's diary queries to the accounts of its marker,
// so that the database reads those accounts' postings through the diary's BALCO index instead of
// every posting of the period. It only ever repeats what the marker's join already demands: with the
// chart unchanged the rows selected are the same.
struct RestricaoDeContas {
    std::string condicao;  // " AND CONDIA_TCE.BALCO IN (:CONTA_MARCADA_1, ...) ", or empty
    db::Params parametros;
};

// The restriction for `contas`: an always-false condition for no account (the marker's join finds
// no row either), none for a list too long to bind (the marker's join alone then selects the rows).
RestricaoDeContas RestringeAsContas(const std::vector<std::string>& contas);

} // namespace audesp::contascorrentes
