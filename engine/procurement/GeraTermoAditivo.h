#pragma once

#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;
struct LinhaEnvio;

// The amendment document (document type "TERMOADITIVO"): one "ns3:ArrayTermoAditivo" per amendment
// of the entity's sent contracts of sent bids, of the exercise year (CADCLI.MEXER), marked for
// sending ('X'). An amendment without a court code gets the next of the entity's layout year: the
// year followed by a nine-digit sequence, one above the highest code given (the first is
// <year>000000001); the codes are stored with the sending marks.

// The main selection, for the entity code as typed (std::invalid_argument for a code that is no
// integer).
ConsultaLicitacao SelecaoTermoAditivo(int entidade);

// Fills the current amendment of the main selection: its code, number, kind, dates, commitment
// notes (queueing their sending rows), publications and signers, with the six checks and the
// amendment's sending rows and archive row (CHAVE2 its date as DD.MM.YYYY, CHAVE3 its term).
// Throws db::DbError for a failing sub-query and ErroConversao for a contract number or a stored
// court code that is no integer: the run ends with nothing stored and the window reports it.
void PreencheTermoAditivo(PreenchimentoLicitacao& registro);

// Inside the marking transaction: refuses (RecusaDoEnvio) a court code the run gives that another
// amendment holds by now (a run of another user that marked first).
void ConfereCodigosDosAditivos(db::Connection& conexao, const std::vector<LinhaEnvio>& linhas);

}  // namespace audesp
