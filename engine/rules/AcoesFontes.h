#pragma once

#include <string>

namespace audesp {

class TVerificacoesCadastro;

// The operations of the funding-source update that no step kind covers, called by name from a step
// of `fontes_etapas` (PASSO ACAO, the name in TEXTO, then its arguments separated by blanks). They
// run on the instance's connection, inside the transaction of their block. `APAGA_SEM_USO <table>
// [<list>]` deletes the codes of a one-column code table that no other table of the database holds
// (read from the catalog), sparing the codes that the state's list writes in the exercise year;
// `RENUMERA_FONGRUPO [1|2|3]` writes the groups with that many digits (three when not given) together
// with the columns that use them; `APAGA_VINCODIGO_TROCA <group>` deletes the unused application
// codes, every one when the group has codes, else the standard ones; `REPARA_DESCON_PELO_DETALHE`
// gives an extra account the source of its first detail line where none of its lines holds its own. Throws
// std::logic_error for an unknown name and what the operation's statements throw (db::DbError, ErroConversao).
void ExecutaAcaoDeFonte(const std::string& nome, TVerificacoesCadastro& verificacoes);

}  // namespace audesp
