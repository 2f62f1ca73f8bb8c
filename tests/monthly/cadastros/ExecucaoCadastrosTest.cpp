// The registrations document inside a whole monthly run with the program's own steps, and on the
// demo town's registrations of April.

#include "CadastrosTeste.h"

#include "DemoCadastros.h"
#include "DemoMensal.h"
#include "EstruturaOrcamentaria.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"

namespace audesp::teste {
namespace {

// These tests go through GerarXML or the demo data instead of single hand-made rows, so they also
// cover what surrounds the document: the dialogs, the DESCRITOR record and the resend question.
class ExecucaoCadastrosTest : public CadastrosTeste {
protected:
    // The run's engine with the program's own steps, for the registrations document.
    TdmMensais& programa()
    {
        TdmMensais& m = mensais();
        // The steps are set anew on each call, so a test may run the month twice; marking the
        // registrations alone keeps other documents out of the run.
        m.Etapas = EtapasDoPrograma();
        marca({DocumentoMensal::Cadastros});
        return m;
    }
    std::int64_t descritores()
    {
        // The month is stored as two characters, so '05' is compared as text and '5' would find
        // nothing.
        return conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CADASTRO' AND MES = '05'");
    }
};

TEST_F(ExecucaoCadastrosTest, ExecucaoMensalGravaODocumentoERegistraNoDescritor)
{
    cadastraUmDeCada();
    programa().GerarXML(pedido);
    // An empty memo is what lets the month be recorded; the next test shows the same run with one
    // line in it.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(itens(*le(), "CodigoAplicacao").size(), 1u);
    EXPECT_EQ(descritores(), 1);
    EXPECT_EQ(ultimoDialogo(), "Arquivos gerados com sucesso!");
}

TEST_F(ExecucaoCadastrosTest, InconsistenciaDoCadastroDeixaODocumentoSemDescritor)
{
    cadastraUmDeCada();
    // Ten digits are one short of a CPF, which gives exactly one memo line and leaves the rest of
    // the registrations valid.
    conexao().execute("UPDATE DESFOR SET INSMF = '1234567890' WHERE CODIF = 501");
    programa().GerarXML(pedido);
    EXPECT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(arquivo())) << "the document is written";
    EXPECT_EQ(descritores(), 0) << "but not recorded";
    EXPECT_EQ(ultimoDialogo(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
}

TEST_F(ExecucaoCadastrosTest, ReenvioDoMesSoComSim)
{
    cadastraUmDeCada();
    // REENVIO holds the month to resend, here May, and TIPOREENVIO comes out as OperacaoCadastro
    // in the resend file.
    conexao().execute("UPDATE DESFOR SET REENVIO = '5', TIPOREENVIO = 'ALTERACAO' WHERE CODIF = 502");
    const std::string pergunta = "Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de Maio?";

    // The answer is queued before the run, because the question is asked while GerarXML is
    // working.
    tela.responde(ResultadoModal::mrNo);
    programa().GerarXML(pedido);
    EXPECT_EQ(tela.textosDosDialogos().front(), pergunta);
    EXPECT_FALSE(std::filesystem::exists(arquivo(true)));

    // Without this, front() would still return the question of the first run and the check below
    // would prove nothing.
    tela.dialogos.clear();
    tela.responde(ResultadoModal::mrYes);
    programa().GerarXML(pedido);
    EXPECT_EQ(tela.textosDosDialogos().front(), pergunta);
    const auto reenvio = le(true);
    EXPECT_EQ(em(unico(*reenvio, "CredorFornecedorDevedor"), "OperacaoCadastro"), "ALTERACAO");
    // Two runs and one resend still leave a single record for the month.
    EXPECT_EQ(descritores(), 1);
}

// The demo town's April, with the program's own registration rules.
TEST_F(ExecucaoCadastrosTest, AbrilDaCidadeDeDemonstracaoTemItensELinhasNoMemo)
{
    demo::PreencheEstruturaOrcamentaria(conexao());
    PreencheMovimentoMensal(conexao(), 2022);
    demo::PreencheCadastros(conexao(), 2022);
    mes(4);
    // Replaces the checks the fixture works with, so the memo lines below come from the program's
    // own rules.
    mensais().Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
    tela.responde(ResultadoModal::mrYes);  // delete the supplier without a name
    gera();

    const auto doc = le();
    // Type and count are joined in one text, so a failure names the type whose number changed.
    std::vector<std::string> quantos;
    for (const char* tipo : {"CodigoAplicacao", "DomicilioBancario", "CredorFornecedorDevedor", "HistoricoEmpenho",
                             "ConvenioInicial", "ContratoInicial", "TermosAditivosConvenio", "TermosAditivosContrato"})
        quantos.push_back(std::string(tipo) + " " + std::to_string(itens(*doc, tipo).size()));
    EXPECT_EQ(quantos,
              (std::vector<std::string>{"CodigoAplicacao 3", "DomicilioBancario 4", "CredorFornecedorDevedor 6",
                                        "HistoricoEmpenho 4", "ConvenioInicial 2", "ContratoInicial 2",
                                        "TermosAditivosConvenio 2", "TermosAditivosContrato 1"}));
    const auto& memo = tela.memo();

    // Only these lines are required; the memo may hold others from the demo data, so it is
    // searched and not compared whole.
    const auto tem = [&](const std::string& linha) { return std::find(memo.begin(), memo.end(), linha) != memo.end(); };
    EXPECT_TRUE(tem("ERRO:CONTA BANCARIA DUPLICADA - CONTA:23456 DV:7"));
    EXPECT_TRUE(tem("ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(1234567890) COD:7003 NOME:JOSÉ PEREIRA"));
    EXPECT_TRUE(tem("ERRO:CADASTRO DE CONTRATOS - COD:0702/2022 SEM INFORMAÇÃO DO NÚMERO DE LICITAÇÃO"));
    EXPECT_EQ(em(itens(*doc, "HistoricoEmpenho")[1], "NumeroEmpenho/gen:Numero"), "102DV2");
    // Supplier 7099 is the one without a name, deleted because of the Yes queued above.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESFOR WHERE CODIF = 7099"), 0);
}

}  // namespace
}  // namespace audesp::teste
