#pragma once

#include <string>
#include <vector>

namespace audesp {

class TVerificacoesCadastro;

// The funding-source checks of the extra accounts, the revenue and expense lines and the bank-account
// detail rows of the instance's database: first the gaps of an extra account are filled from the
// lines linked to it (revenue lines, then, only when those filled something to read, expense lines),
// FONRO of accounts and lines is kept in step in RO or under the suite parameter CONTAS /
// HABIL_FONRO "S", then every line or account that still lacks a source or disagrees with its
// account is listed, each group under its header, with the advice that tells which screen fixes it.
// Every value read from a row is bound when it goes back to the database. Each repair commits by
// itself. The instance's connections are closed before it returns, also when it fails.
// Throws ErroConversao when Mexer is not an integer and db::DbError when a query fails.
std::vector<std::string> VerificacoesDesconDetalhe(TVerificacoesCadastro& v);

}  // namespace audesp
