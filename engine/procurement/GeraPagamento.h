#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The payments of the chosen entity marked for sending (DESSUB.ENVIOU_TCE 'X') with a paid value,
// whose liquidation's fiscal document was sent (VIEWLIQ.ENVIOU_DOC_TCE 'S'), under sent commitments,
// contracts and bids: one row per note (NOTA) or other fiscal document (VIEWLIQ_DOCFISCAL) of the
// liquidation, by commitment and payment. Throws std::invalid_argument for an entity code that is
// not an integer.
ConsultaLicitacao ConsultaPagamento(int entidade);

// One "ns1:ArrayPagamento" of the current row: the contract's code and "ns1:Pagto" with the
// commitment, the fiscal document, the paid value and date and whether a social-security retention
// (a compensated retention of the payment on an extra-budgetary fiche of account 218830102) was
// withheld. A missing commitment, document or payment date is a memo line. Throws ErroConversao
// for a NUMAJUSTE that is not a whole number.
void PreenchePagamento(PreenchimentoLicitacao& registro);

}  // namespace audesp
