#pragma once

#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.h"

namespace audesp {

class PreenchimentoLicitacao;

// The modality element of a bid of every modality, by the bid's MODLICITACAO: "Concorrencia"
// (also for the other modalities, auctions and contests) with the number 1, its nature and no
// pre-qualification; "TomadaPrecos" 3; "Convite" 4 with the invitation's bidders; "PregaoEletronico"
// 5 and "PregaoPresencial" 6 with their nature; each with the bid's bidders. A nature code without
// digits, or one that does not fit, is 0 and a memo line. Nothing for another or an empty modality
// (the record reports it). Throws what a query throws (db::DbError).
void GeraModalidade(PreenchimentoLicitacao& r, AUDESP4_LIC_REG_NAO1_2023_A::IXMLRegistroPrecosNao1_t registro);

}  // namespace audesp
