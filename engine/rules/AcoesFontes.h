#pragma once

#include <string>

namespace audesp {

class TVerificacoesCadastro;

// The operations of the funding-source update that no step kind covers, called by name from a step
// of `fontes_etapas` (PASSO ACAO, the name in TEXTO). They run on the instance's connection, inside
// the transaction of their block. Throws std::logic_error for an unknown name and what the
// operation's statements throw (db::DbError, ErroConversao).
void ExecutaAcaoDeFonte(const std::string& nome, TVerificacoesCadastro& verificacoes);

} // namespace audesp
