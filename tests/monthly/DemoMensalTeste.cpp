/*
 * Prepares the demo town on top of the monthly fixture and runs one document at a time through the
 * program's steps. Answers to the run's questions are queued before it starts, and the files are
 * then read back from the output folder.
 */
#include "DemoMensalTeste.h"

#include "CidadeDemonstracao.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "support/ArquivosRevisados.h"

namespace audesp::teste {

void DemoMensalTeste::SetUp()
{
    MensalTeste::SetUp();
    sessao().Relogio = [] { return DateTime{Date(2022, 5, 9), Time(10, 0, 0)}; };
    conexao().execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
    demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), 2022);
}

// The answers are queued in the order the run asks. For registrations with a resend accepted that
// is No, Yes, No; without a resend answer only the first No is queued.
void DemoMensalTeste::gera(DocumentoMensal documento, int numeroDoMes, std::optional<ResultadoModal> reenvio)
{
    TdmMensais& m = mensaisCom({});
    m.Etapas = EtapasDoPrograma();
    m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
    mes(numeroDoMes);
    marca({documento});
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
    if (documento == DocumentoMensal::Cadastros)
        tela.responde(ResultadoModal::mrNo);  // keep the demo's supplier without a name
    if (reenvio) tela.responde(*reenvio);
    if (reenvio == ResultadoModal::mrYes) tela.responde(ResultadoModal::mrNo);  // the resend asks it again
    if (documento == DocumentoMensal::ContaContabil)
        tela.responde(ResultadoModal::mrYes);  // recalculate the month's balances the run before stored
    // The memo is emptied just before the run, so it holds nothing from an earlier one.
    tela.limpaMemo();
    m.GerarXML(pedido);
}

std::map<std::string, std::string> DemoMensalTeste::documentosGerados() const { return ArquivosDaPasta(pastaXml()); }

}  // namespace audesp::teste
