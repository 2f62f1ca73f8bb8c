/*
 * Settles the run's entity scope first and then looks up the closing date within that scope.
 */
#include "monthly/EncerramentoDaExecucao.h"

#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/contacontabil/PacoteContasContabeis.h"
#include "trialbalance/DataDoEncerramento.h"

namespace audesp {

EscopoBalancete EscopoDaExecucao(const ContextoExecucao& contexto)
{
    // Entity 0 returns here, so the package is built from the context only when an entity is set.
    if (contexto.entidade == 0) return EscopoBalancete::DeTodas();
    return PacoteContasContabeis::DaExecucao(contexto).escopo();
}

std::optional<Date> EncerramentoDaExecucao(TdmMensais& dm, const ContextoExecucao& contexto)
{
    return DataDoEncerramento(dm.Conexao(), EscopoDaExecucao(contexto), dm.DM().CADCLI());
}

}  // namespace audesp
