#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's price-registry adhesions ("carona") of the town hall (entity 1), all three closed
// and marked for the next file ('X'): a purchase of office paper (NUMLIC 1), a purchase of computers
// (NUMLIC 2, information technology) and a paving work judged globally (NUMLIC 3, funded by a state
// agreement), with their items, price quotations, bidders (companies and a person), the companies'
// partners and administrators and the final results. "Licitações", entity 1, row "REGISTRO DE PREÇO
// (APENAS CARONA / ADESÃO)" writes them as one lot. Bids use NUMLIC and NLICITACAO 1 to 99.
// Throws db::DbError.
void PreencheLicitacoes(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
