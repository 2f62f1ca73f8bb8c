#include "monthly/EtapasDoPrograma.h"

#include "monthly/CargaXmlAnoAnterior.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/CadastrosContabeis.h"
#include "monthly/conciliacao/ConciliacaoBancaria.h"
#include "monthly/contacontabil/GeracaoContasContabeis.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp {

EtapasMensais EtapasDoPrograma()
{
    // Each monthly document adds its generator here when it lands; the pension documents are not
    // built yet.
    EtapasMensais etapas;
    etapas.geradores[static_cast<std::size_t>(DocumentoMensal::Cadastros)] =
        [](TdmMensais& dm, const ContextoExecucao& contexto) { CadastrosContabeis().cadastros(dm, contexto, false); };
    etapas.reenvioCadastros = [](TdmMensais& dm, const ContextoExecucao& contexto) {
        CadastrosContabeis().cadastros(dm, contexto, true);
    };
    etapas.geradores[static_cast<std::size_t>(DocumentoMensal::ContaContabil)] = [](TdmMensais& dm,
                                                                                    const ContextoExecucao& contexto) {
        GeracaoContasContabeis().ContasContabeis(dm, contexto);
    };
    etapas.geradores[static_cast<std::size_t>(DocumentoMensal::ContaCorrente)] = [](TdmMensais& dm,
                                                                                    const ContextoExecucao& contexto) {
        contascorrentes::ContasCorrentes().contasCorrentes(dm, contexto);
    };
    etapas.geradores[static_cast<std::size_t>(DocumentoMensal::Conciliacao)] =
        [](TdmMensais& dm, const ContextoExecucao& contexto) { ConciliacaoBancaria().Conciliacao(dm, contexto); };
    etapas.cargaAnoAnterior = std::make_shared<CargaXmlAnoAnterior>();
    return etapas;
}

}  // namespace audesp
