// The monthly run context: the one place where the module's texts become the numbers and switches
// that the documents read.

#include "MensalTeste.h"

#include "common/ErroConversao.h"

namespace audesp::teste {
namespace {

using ContextoMensalTest = MensalTeste;

TEST_F(ContextoMensalTest, TextosDoModuloViramNumerosEChavesDoContexto)
{
    TdmMensais& m = mensais();
    m.Ano = " 2022 ";
    m.TCE = "6291";
    m.CODAUDESP = "77";
    m.SIAFI = "6291";
    m.CAM = "/saida/";
    m.ANOSCHEMA = "2022";
    m.GERA_CODIGO_AUDESP = true;
    m.CONSOLIDADO = true;
    m.VERIFICA_DETALHAMENTO = true;
    m.CARREGA_XML = true;
    m.ANULAREPNUM = true;
    m.CAMPO_ENTIDADE_AUDESP = " TABEMPRESA.CODAUDESP ";

    const ContextoExecucao c = m.Contexto();
    EXPECT_EQ(c.exercicio, 2022);
    EXPECT_EQ(c.entidade, 1);
    EXPECT_EQ(c.entidadeAudesp, 6291);
    EXPECT_EQ(c.municipio, "6291");
    EXPECT_EQ(c.mes, 5);
    EXPECT_EQ(c.periodo, "Maio");
    EXPECT_EQ(c.indicePacote, 0);
    EXPECT_EQ(c.pacote, "BALANCETE-ISOLADO");
    EXPECT_EQ(c.anoLayout, "2022");
    EXPECT_TRUE(c.porCodigoAudesp);
    EXPECT_FALSE(c.conjunto);
    EXPECT_EQ(c.pastaSaida, "/saida/");
    EXPECT_EQ(c.mensal.codigoAudesp, std::optional<std::int64_t>{77});
    EXPECT_TRUE(c.mensal.isolado);
    EXPECT_TRUE(c.mensal.somenteLeitura);
    EXPECT_TRUE(c.mensal.gravaTabelas);
    EXPECT_TRUE(c.mensal.verificaDetalhamento);
    EXPECT_TRUE(c.mensal.carregaXml);
    EXPECT_TRUE(c.mensal.anulacaoRepeteNumero);
    EXPECT_EQ(c.mensal.campoEntidadeAudesp, " TABEMPRESA.CODAUDESP ");
}

// What the checks have not worked out yet, or what is no number, reads as "none"; only a court
// code that is not a number fails, where the context is built.
TEST_F(ContextoMensalTest, ValoresAusentesOuQueNaoSaoNumeros)
{
    TdmMensais& m = mensais();
    m.ENTIDADE = "";
    m.CODAUDESP = "sem";
    m.CAMPO_ENTIDADE_AUDESP = "  ";
    const ContextoExecucao c = m.Contexto();
    EXPECT_EQ(c.entidade, 0) << "no entity";
    EXPECT_EQ(c.entidadeAudesp, 0) << "no court code worked out yet";
    EXPECT_EQ(c.exercicio, 0);
    EXPECT_EQ(c.mensal.codigoAudesp, std::nullopt);
    EXPECT_EQ(c.mensal.campoEntidadeAudesp, " CONDIA_TCE.UG ") << "the diary's own column by default";

    m.TCE = "TCE";
    EXPECT_THROW(m.Contexto(), ErroConversao);
}

}  // namespace
}  // namespace audesp::teste
