#include "monthly/EncerramentoDaExecucao.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/contacontabil/PacoteContasContabeis.h"
#include "trialbalance/DataDoEncerramento.h"

namespace audesp {

EscopoBalancete EscopoDaExecucao(const TdmMensais& dm)
{
    std::int64_t entidade = 0;
    if (!TryStrToInt64(Trim(dm.ENTIDADE), entidade)) return EscopoBalancete::DeTodas();
    return PacoteContasContabeis::DaExecucao(dm).escopo();
}

std::optional<Date> EncerramentoDaExecucao(TdmMensais& dm)
{
    return DataDoEncerramento(dm.Conexao(), EscopoDaExecucao(dm), dm.DM().CADCLI());
}

}  // namespace audesp
