#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The contract document (document type "AJUSTE"), one "ns3:ArrayAjuste" per instrument of the
// entity marked for sending ('X') whose bid was sent: kind "CONTRATO", the contract instruments
// (INSTRUMENTO 'C') with their contracts; kind "EMPENHO", the instruments made of commitment notes
// (INSTRUMENTO 'E') with their notes. Every missing value is a placeholder and a memo line (some
// with their "Solução:" line).

// The main selections, for the entity code as typed (std::invalid_argument for a code that is no
// integer).
ConsultaLicitacao SelecaoAjusteContrato(int entidade);
ConsultaLicitacao SelecaoAjusteEmpenho(int entidade);

// Fills the current instrument of the main selection: its bid, then its contracts (queueing the
// sending rows of their commitments) or its commitment notes (queueing the rows and the archive row
// of every note). Throw db::DbError for a failing sub-query and ErroConversao for a court number
// (CODTCE, NUMAJUSTE) that is no integer: the run ends with nothing stored and the window reports it.
void PreencheAjusteContrato(PreenchimentoLicitacao& registro);
void PreencheAjusteEmpenho(PreenchimentoLicitacao& registro);

}  // namespace audesp
