#include "monthly/contacontabil/AbreFormBalancete.h"

#include "monthly/TdmMensais.h"
#include "run/RotuloTemporario.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp {

bool abreFormBalancete(TdmMensais& dm, int Mes, int Tipo, const std::string& ENTIDADE)
{
    RotuloTemporario rotulo(dm.ponte());
    TDmBalanceteAUDESP modulo(dm.DM());
    modulo.Tag = TDmBalanceteAUDESP::TagDoMensal;
    modulo.Andamento.etapa = [&dm](const std::string& texto) { dm.alteraLabel(texto); };
    modulo.Andamento.processaMensagens = [&dm] { dm.ProcessaMensagens(); };
    return modulo.CALCULA_BALANCETE(Mes, Tipo, ENTIDADE);
}

}  // namespace audesp
