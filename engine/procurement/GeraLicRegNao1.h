#pragma once

namespace audesp {

class PreenchimentoLicitacao;

// The ended bids of every modality but international bids and direct contracting: one
// "ns3:RegistroPrecosNao1" of the current bid of the main query, the stretches the run fills itself
// (identification, object and funding; fiscal law, dates, commission, certificates, indexes and
// taxes; judging, appeals and closing) in the document's element order, every missing or invalid
// value a placeholder and a memo line. Throws what an auxiliary query throws (db::DbError).
void PreencheLicRegNao1(PreenchimentoLicitacao& registro);

}  // namespace audesp
