#include "procurement/GeraLicDispInex.h"

namespace audesp {

// The object element of the bid's kind, in its place before the ratification; its content (process
// data, publications, lots, items, quotations, works and technical visit) is written by the object
// sections the bid documents share.
void PreencheObjetoDispInex(PreenchimentoLicitacao&, AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro,
                            ObjetoDispInex objeto)
{
    switch (objeto) {
    case ObjetoDispInex::ComprasServicos:
        registro->GetComprasServicos();
        break;
    case ObjetoDispInex::ComprasServicosTI:
        registro->GetComprasServicosTI();
        break;
    case ObjetoDispInex::Obras:
        registro->GetObrasServicosEngenharia();
        break;
    }
}

}  // namespace audesp
