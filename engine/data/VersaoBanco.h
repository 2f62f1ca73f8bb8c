#pragma once

#include <optional>
#include <string>

#include "dbclient/Connection.h"
#include "services/TrataErro.h"

namespace audesp {

// The database versions this module needs: the suite's script number (table VERSAO of the exercise
// database) and the event version of the chart-of-accounts database (VERSAO.NROVERSAOEVENTO of
// TCE_PCASP).
inline constexpr int VersaoMinimaBanco = 15663;
inline constexpr int VersaoMinimaPlano = 2469;

// The greatest script number of table VERSAO; 0 when the table has no row. Throws db::DbError.
int VersaoScriptBanco(db::Connection& conexao);
// The event version of the chart-of-accounts database; 0 when its table VERSAO has no row. Throws
// db::DbError.
int GetNroVersaoEvento(db::Connection& conexaoPcasp);

// The start-up check of both versions. Nothing when both are recent enough; otherwise the Portuguese
// text that tells which database is out of date and what to do, or which could not be read and why
// (DescreveErro: the cause in Portuguese where it is known, the technical one as the detail).
// Throws nothing but std::bad_alloc.
std::optional<ErroDescrito> VerificaVersaoBanco(db::Connection& conexao, db::Connection& conexaoPcasp);

}  // namespace audesp
