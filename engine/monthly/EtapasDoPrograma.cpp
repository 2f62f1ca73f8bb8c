/*
 * Builds the set of generators that a monthly run calls, by filling the slots of an EtapasMensais
 * and returning it by value. The slots are indexed by the enum values, so the order of the
 * assignments does not matter. Nothing is generated here: the work starts when the run calls a
 * slot with its module and context.
 */
#include "monthly/EtapasDoPrograma.h"

#include "monthly/CargaXmlAnoAnterior.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/CadastrosContabeis.h"
#include "monthly/conciliacao/ConciliacaoBancaria.h"
#include "monthly/contacontabil/GeracaoContasContabeis.h"
#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/previdencia/CadastroFundos.h"
#include "monthly/previdencia/CadastroParcelamentos.h"
#include "monthly/previdencia/EtapaPrevidencia.h"
#include "monthly/previdencia/MovimentoFundos.h"
#include "monthly/previdencia/MovimentoParcelamentos.h"
#include "monthly/previdencia/ReceitasPrevidenciarias.h"
#include "monthly/previdencia/Rentabilidade.h"

namespace audesp {

EtapasMensais EtapasDoPrograma()
{
    // Each monthly document adds its generator here when it lands; all six pension documents are
    // built.
    EtapasMensais etapas;
    // The lambda captures nothing and creates its generator object at the call, so that object
    // carries no state from one call to the next.
    etapas.geradores[static_cast<std::size_t>(DocumentoMensal::Cadastros)] =
        [](TdmMensais& dm, const ContextoExecucao& contexto) { CadastrosContabeis().cadastros(dm, contexto, false); };
    // The resend uses the same generator with its last argument true. It has a slot of its own
    // because the run calls it separately, after asking the user.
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
    // The pension kind has no entry in geradores; its generators go to these six slots, which is
    // where disponivel looks for that kind. An entry left out here would make the run pass over
    // that document without an error.
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::FundoInvestCad)] =
        previdencia::Etapa<previdencia::GeradorCadastroFundos>();
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::FundoInvestMov)] =
        previdencia::Etapa<previdencia::GeradorMovimentoFundos>();
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::RecFundoInvest)] =
        previdencia::Etapa<previdencia::GeradorReceitasPrevidenciarias>();
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::Rentabilidade)] =
        previdencia::Etapa<previdencia::GeradorRentabilidade>();
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::CadParcRPPS)] =
        previdencia::Etapa<previdencia::GeradorCadastroParcelamentos>();
    etapas.previdencia[static_cast<std::size_t>(DocumentoPrevidencia::MovParcRPPS)] =
        previdencia::Etapa<previdencia::GeradorMovimentoParcelamentos>();
    // Held by shared pointer, so copies of the returned structure use the same loader object.
    etapas.cargaAnoAnterior = std::make_shared<CargaXmlAnoAnterior>();
    return etapas;
}

}  // namespace audesp
