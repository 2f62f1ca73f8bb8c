#pragma once

namespace audesp {

class PreenchimentoLicitacao;

// The price-registry adhesion bids ("carona", closed bids with CARONA 'S'): one
// "ns3:RegistroPrecosSim" of the current bid of the main query, in the document's element order,
// every missing or invalid value a placeholder and a memo line.
void PreencheLicRegSim(PreenchimentoLicitacao& registro);

}  // namespace audesp
