#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The works-requirements document (document type "EXIGENCIAS-OBRAS"): one
// "ns1:ArrayExigenciasObras" per work of the entity's sent contracts (and of the commitments of its
// sent commitment-note instruments) whose contract row is marked for sending in its works columns
// (ENVIOU_TCE_CADOBRA 'X'). The document does not tell one work of a contract from another: a
// contract with several works stops the run, to be reported by hand in the court's portal.

// The main selection, for the entity code as typed (std::invalid_argument for a code that is no
// integer).
ConsultaLicitacao SelecaoExigenciaObras(int entidade);

// The pass before the fill: one message for every contract of the selection with several works;
// false when there is any.
bool VerificaObrasPorContrato(PreenchimentoLicitacao& registro);

// Fills the current work of the main selection: its requirements ("NA" and a message for each one
// missing) and its environmental licences. Throws db::DbError for a failing sub-query and
// ErroConversao for a contract number (NUMAJUSTE) that is no integer.
void PreencheExigenciaObras(PreenchimentoLicitacao& registro);

}  // namespace audesp
