#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's ended bids of every modality of the town hall (entity 1), all marked for the next
// file ('X'): a competition (NUMLIC 20), a price taking (21), an invitation (22), an in-person and an
// electronic reverse auction (23, 24), an auction of the other modalities (25) and a deserted price
// taking (26). Works, purchases and an IT purchase, judged globally, by lot and by item; each has two
// items quoted by two suppliers, the notice with its publication, treasury funding, the bid
// commission with its two members and its act, a liquidity index and the judging, publication and
// closing answers; the closed ones have three bidders (a person, companies with their partners, the
// invitation's three identifications, a foreign company). Bids use NUMLIC and NLICITACAO 20 to 26,
// modalities CODMOD 20 to 25, the commission CODCOMISS 20, suppliers CODIF 8201 to 8206, products
// MOD001 to MOD004, the budget line 9201, quotation requests 92201 to 92262. Throws db::DbError.
void PreencheLicitacoesModalidades(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
