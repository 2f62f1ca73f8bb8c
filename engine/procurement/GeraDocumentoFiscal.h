#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The liquidations of the chosen entity whose fiscal document is marked for sending
// (VIEWLIQ.ENVIOU_DOC_TCE 'X'), under sent commitments, contracts and bids: one row per note (NOTA)
// or other fiscal document (VIEWLIQ_DOCFISCAL) of the liquidation, in NUMAJUSTE order. Throws
// std::invalid_argument for an entity code that is not an integer.
ConsultaLicitacao ConsultaDocumentoFiscal(int entidade);

// One "ns1:ArrayDocumentoFiscal" of the current row: the contract's code and the fiscal document with
// its commitment and measurement. A missing commitment or document date is a memo line. Throws
// ErroConversao for a NUMAJUSTE that is not a whole number.
void PreencheDocumentoFiscal(PreenchimentoLicitacao& registro);

}  // namespace audesp
