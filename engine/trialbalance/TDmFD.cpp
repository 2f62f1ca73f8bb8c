#include "trialbalance/TDmFD.h"

#include <utility>

namespace audesp {

TDmFD::TDmFD(db::ConnectionParams parametrosDaConexaoPrincipal) : FDCnx(std::move(parametrosDaConexaoPrincipal))
{
    qryAux.setConnection(&FDCnx);
}

}  // namespace audesp
