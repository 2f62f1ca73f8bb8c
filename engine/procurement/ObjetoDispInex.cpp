#include "procurement/GeraLicDispInex.h"
#include "procurement/SecoesObjeto.h"

namespace audesp {

// The object element of the bid's kind, in its place before the ratification, filled by the object
// sections the bid documents share: process data, publications, lots, items, quotations, works and
// technical visit.
void PreencheObjetoDispInex(PreenchimentoLicitacao& r, AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro,
                            ObjetoDispInex objeto)
{
    switch (objeto) {
    case ObjetoDispInex::ComprasServicos:
        GeraComprasServicos(r, registro->GetComprasServicos());
        break;
    case ObjetoDispInex::ComprasServicosTI:
        GeraComprasServicos(r, registro->GetComprasServicosTI());
        break;
    case ObjetoDispInex::Obras:
        GeraObrasServicosEngenharia(r, registro->GetObrasServicosEngenharia(), ParametrosObjeto{});
        break;
    }
}

}  // namespace audesp
