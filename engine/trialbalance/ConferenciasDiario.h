#pragma once

#include <stdexcept>

#include "trialbalance/ContextoRegras.h"

namespace audesp {

// The consistency rules that compare the diary and the trial balance with the budget-execution
// module (commitments, revenue, payments, cash book, extra-budget fiches) and the alerts that tell
// the user where to correct the data. Every one throws db::DbError from the database.

// A database failure while the queries of the payables per commitment open: the run shows
// "O seguinte erro ocorreu:" with the text and ends.
class ErroConsultaRestos : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The diary's payables, revenue, liquidations and payments against the budget-execution module (one
// entity, months 0 to 12); sets ERRO_SALDO_RESTOS when the payables differ.
void CONFERE_CONTAS_DIARIO(ContextoRegras& c);
// The financial liabilities against the obligations ("LIQUIDAÇÃO X OBRIGAÇÃO") with the listing of
// the commitments that create none, and the financial surplus of account 821110000 (not in
// month 13).
void ObrigacoesESuperavit(ContextoRegras& c);
// The cash and investments of the diary against the cash book of the module.
void DisponibilidadeDeCaixa(ContextoRegras& c);
// The payables of each commitment, diary against module (SP, months 0 and 1, after a payables
// difference). Throws ErroConsultaRestos.
void RestosAPagarPorEmpenho(ContextoRegras& c);
// The budget schedule, the opening balances of the extra-budget accounts 1138 and 2188 and the
// ten-day transfer estimate.
void CronogramaExtrasERepasse(ContextoRegras& c);
// The balances of the extra-budget fiches 2188_01 against the retentions they are made of (SP).
void ANALISA_ORIGEM_EXTRA(ContextoRegras& c);
// The bank details of the refundable values (SP after 2021).
void DomiciliosDosRestituiveis(ContextoRegras& c);

}  // namespace audesp
