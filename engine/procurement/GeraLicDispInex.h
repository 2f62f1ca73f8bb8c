#pragma once

#include <cstdint>

#include "xml/tribunal/AUDESP4_LIC_REG_NAO3_2018_A.h"

namespace audesp {

class PreenchimentoLicitacao;

// The legal-basis codes the court takes for a waiver or a non-requirement whose basis is not in its
// table.
inline constexpr std::int32_t CodigoFundamentoPadraoDispensa = 903;
inline constexpr std::int32_t CodigoFundamentoPadraoInexigibilidade = 904;

// The object of a direct contracting, from the bid's kind of object (COMPRA of the main query).
enum class ObjetoDispInex { ComprasServicos, ComprasServicosTI, Obras };

// Fills the object of the current bid of the main query into its entry: the goods-and-services,
// information-technology or works element of `registro`, which this creates first so that the
// document keeps its order. It runs inside the record's fill: it reads the bid row of the main query,
// may reopen both auxiliary queries (closed again on return) and logs through the record. Throws what
// its queries throw (db::DbError) and ErroConversao for a value the court's integers cannot hold.
void PreencheObjetoDispInex(PreenchimentoLicitacao& r, AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro,
                            ObjetoDispInex objeto);

using PreencheObjeto = void (*)(PreenchimentoLicitacao& r,
                                AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro, ObjetoDispInex objeto);

// The waivers and non-requirements: one "ns3:RegistroPrecosNao3" of the current bid of the main query,
// in the document's element order: its object (through `objeto`), the ratification, the funds with
// their agreements and financing, the fiscal-law kind, the opinion, the hearing, the modality and its
// legal basis, the justification, the declaration and the authorisations; every missing or invalid
// value a placeholder and a memo line. A legal basis of the other kind of direct contracting is a memo
// line. A value beyond the court's integers (ErroConversao) is a memo line that names it and the bid,
// the rest of that bid left unfilled. Throws what an auxiliary query throws (db::DbError).
void PreencheLicDispInexCom(PreenchimentoLicitacao& registro, PreencheObjeto objeto);
// The same with the object sections of the program.
void PreencheLicDispInex(PreenchimentoLicitacao& registro);

}  // namespace audesp
