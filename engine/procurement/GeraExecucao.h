#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The executions marked for sending ('X') of the chosen entity's sent contracts of sent bids, with
// every column of AJUSTE_AUDESP_EXECUCAO, the contract's NUMAJUSTE, the bid's PROCLIC and CODTCE
// (CodigoLicitacao) and the kind of object TIPOOBJETOTCE of its purchasing record, in ID order.
// Throws std::invalid_argument for an entity code that is not an integer.
ConsultaLicitacao ConsultaExecucao(int entidade);

// One "ns3:ArrayExecucao" of the current execution: the contract's code and the section of the bid's
// kind of object (goods and services, of information technology, works) with the common block, the
// liquidations merged per commitment and dates (each liquidation row queued for its marks), and the
// kind's own elements and persons. A kind that is empty or none of the three texts, or a date the
// court requires that is missing, is a memo line. Throws ErroConversao for a NUMAJUSTE, commitment
// number or integer column that is not a whole number.
void PreencheExecucao(PreenchimentoLicitacao& registro);

}  // namespace audesp
