#pragma once

#include <string>
#include <vector>

namespace audesp {

class ConfiguracaoSuite;
class TVerificacoesCadastro;

// The consistency checks of the registrations that the court documents cannot carry, over the
// exercise database of the instance, in their fixed order, each finding one line (empty lines are
// separators; an empty list: nothing found). The repair of the commitments carried over from the
// previous exercise on extra-budget lines runs once per exercise (CADCLI.CORR_EXTRA), with the
// previous exercise's database taken from the suite settings (BANCO<year - 1>); without one the
// repair is skipped with a finding, and a repair with refused rows is undone, its mark restored and
// a finding added. Every value is bound, never pasted into the SQL texts.
// The instance's connections are closed before it returns, also when it fails.
// Throws ErroConversao when Mexer is not an integer and db::DbError when a check's query fails
// (the repair catches its own failures and reports them as a line).
std::vector<std::string> VerificacoesComErro(TVerificacoesCadastro& v, const ConfiguracaoSuite& suite);

}  // namespace audesp
