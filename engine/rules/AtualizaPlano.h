#pragma once

namespace audesp {

class TVerificacoesCadastro;

// Whether the court chart of accounts of the database (CONPLA_TCE) must be brought up to date for
// the instance's state and exercise: the marker accounts of engine/rules/dados/plano_marcadores, each
// a query on the instance's Qrx with no database filter, evaluated in the order of the file (an empty
// chart always answers true). Reads only. The instance's connections are closed before it returns,
// whatever the answer.
// Throws ErroConversao when a row with a year bound runs and Mexer is not an integer, db::DbError
// when a query fails (a missing column or table); the connections are closed then too.
bool VerificaSeAtualizaPlano(TVerificacoesCadastro& verificacoes);

}  // namespace audesp
