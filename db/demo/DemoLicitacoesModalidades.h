#pragma once

#include "db/Connection.h"

namespace audesp::demo {

// The demo town's ended bids of every modality of the town hall (entity 1), all marked for the next
// file ('X'): a competition (NUMLIC 20), a price taking (21), an invitation (22), an in-person and an
// electronic reverse auction (23, 24), an auction of the other modalities (25) and a deserted price
// taking (26). Each has one item, treasury funding, the bid commission with its two members and its
// act, a liquidity index and the judging, publication and closing answers. Bids use NUMLIC and
// NLICITACAO 20 to 26, modalities CODMOD 20 to 25, the commission CODCOMISS 20. Throws db::DbError.
void PreencheLicitacoesModalidades(db::Connection& conexao, int exercicio);

} // namespace audesp::demo
