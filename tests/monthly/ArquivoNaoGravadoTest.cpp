#include "MensalTeste.h"

#include "common/ErroArquivo.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp::teste {
namespace {

// A run books a kind only when its generator reported its file written: a generator that stops with
// its message writes nothing, so nothing is booked, the lock stays and the success text is not shown.
class ArquivoNaoGravadoTest : public MensalTeste {
protected:
    std::string trava() { return texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"); }
    bool mostrou(const std::string& texto) const
    {
        const auto textos = dialogos();
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
    bool disseSucesso() const { return mostrou("Arquivos gerados com sucesso!"); }
    // The program's own generator of the kind, then the run of that kind alone.
    void geraComOGeradorDoPrograma(DocumentoMensal documento)
    {
        mensais().Etapas.usa(documento, EtapasDoPrograma());
        marca({documento});
        mensais().GerarXML();
    }
};

TEST_F(ArquivoNaoGravadoTest, DuasPartesMarcadasNaoContamComoContaCorrenteGravada)
{
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = '2022-05-31' WHERE EMPRESA = 1");  // the diary reaches May's end
    tela.marcaParte(1);
    tela.marcaParte(2);
    geraComOGeradorDoPrograma(DocumentoMensal::ContaCorrente);

    EXPECT_TRUE(mostrou("Marcar apenas 1 parte por vez!")) << ::testing::PrintToString(tela.memo());
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CORRENTE!");
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ArquivoNaoGravadoTest, SemMesDeReferenciaNaoRegistraOMes00)
{
    mensais().ComboMesIndex = -1;
    mensais().ComboMesText.clear();
    geraComOGeradorDoPrograma(DocumentoMensal::Cadastros);

    EXPECT_TRUE(mostrou("Informe o mês de referência!"));
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "no row of month 00";
}

TEST_F(ArquivoNaoGravadoTest, EncerramentoSemLancamentosDeEncerramentoNaoRegistraNemMoveATrava)
{
    mes(13);
    registraRotina("13", "FINAL", 2600);
    geraComOGeradorDoPrograma(DocumentoMensal::ContaContabil);

    EXPECT_TRUE(mostrou("Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
                        "balancete!"));
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CONTABIL!");
    EXPECT_FALSE(disseSucesso());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(trava(), "30/04/2022");
}

// The earlier booking of a month, with the mark that the court already has its files.
class ReexecucaoTest : public ArquivoNaoGravadoTest {
protected:
    void SetUp() override
    {
        ArquivoNaoGravadoTest::SetUp();
        for (const char* tipo : {"CONTABIL", "CORRENTE"})
            conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
                              "VALUES (-1, 1, '05', '2022', :TIPO, 'S')",
                              db::Params{{"TIPO", std::string(tipo)}});
        marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
        tela.responde(ResultadoModal::mrYes);  // "O Mês selecionado esta com o audesp armazenado, deseja continuar?"
    }
    std::int64_t armazenados() { return conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '05' AND ARMAZENADO = 'S'"); }
};

TEST_F(ReexecucaoTest, ReexecucaoCanceladaMantemORegistroAnteriorEATrava)
{
    etapas.aoChamar("ContasContabeis", [this](TdmMensais& dm) {
        tela.pedeCancelamento();
        EXPECT_FALSE(dm.CONTINUA());
    });
    etapas.naoGrava("ContasContabeis");
    tela.responde(ResultadoModal::mrYes);  // "Cancelar?"
    mensais().GerarXML();

    EXPECT_EQ(ultimoDialogo(), "Operação cancelada pelo usuário!");
    EXPECT_EQ(armazenados(), 2) << "the month stays booked as the court has it";
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ReexecucaoTest, ReexecucaoNumaPastaQueNaoAceitaOArquivoMantemORegistroAnterior)
{
    etapas.aoChamar("ContasContabeis", [](TdmMensais&) { throw ErroArquivo("Não foi possível gravar o arquivo.", "/sem/permissao.XML"); });
    EXPECT_THROW(mensais().GerarXML(), ErroArquivo);
    EXPECT_EQ(armazenados(), 2);
    EXPECT_EQ(trava(), "30/04/2022");
    EXPECT_TRUE(tela.botaoGerarVisivel);
}

TEST_F(ReexecucaoTest, SoOTipoGravadoSubstituiSeuRegistroAnterior)
{
    etapas.naoGrava("contasCorrentes");
    mensais().GerarXML();

    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CORRENTE!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONTABIL'"), 0)
        << "the new trial balance is on disk: its earlier booking no longer describes it";
    EXPECT_EQ(texto("SELECT ARMAZENADO FROM DESCRITOR WHERE TIPO = 'CORRENTE'"), "S")
        << "the current accounts were not rewritten: their booking stays";
    EXPECT_EQ(trava(), "30/04/2022");
}

TEST_F(ArquivoNaoGravadoTest, CodigoDoMunicipioQueNaoTemQuatroDigitosParaAExecucaoComSuaMensagem)
{
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() + "/\r\nSIAFI_CODIGO=" +
                     std::string(29, '0') + "62A1\r\n");
    marca({DocumentoMensal::ContaContabil});
    EXPECT_NO_THROW(mensais().GerarXML());

    EXPECT_TRUE(etapas.chamadas().empty());
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_NE(tela.dialogos[0].texto.find("SIAFI_CODIGO"), std::string::npos) << tela.dialogos[0].texto;
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_TRUE(tela.botaoGerarVisivel);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

} // namespace
} // namespace audesp::teste
