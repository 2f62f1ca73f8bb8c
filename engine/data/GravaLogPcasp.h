#pragma once

#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// Appends one row to PCASP_LOG on the main connection (inside the transaction active there, if any):
// PK_PCASP_LOG -1 and SEQ 0 (the database numbers both), REF (the month as two digits), TIPO_LANC
// ("XML_CORRENTE" or "XML_CONTABIL"), VRS_EVENTO (the event version of the chart-of-accounts
// database, read on `conexaoPcasp`), VRS_EXE (the program's version text) and USUARIO (the login).
// Any failure is swallowed: the log never stops a run.
void GravaLogPcasp(db::Connection& conexao, db::Connection& conexaoPcasp, std::string_view ref,
                   std::string_view tipoLanc, std::string_view versaoPrograma, std::string_view usuario) noexcept;

}  // namespace audesp
