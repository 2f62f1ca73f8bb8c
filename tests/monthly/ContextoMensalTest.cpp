// The monthly run context: the request's choices, and what the run's checks work out written into it
// (never into fields of the module), as the documents read it.

#include "MensalTeste.h"

namespace audesp::teste {
namespace {

class ContextoMensalTest : public MensalTeste {
protected:
    // The context the registrations' step receives from a run of the request.
    std::optional<ContextoExecucao> contextoDaExecucao()
    {
        std::optional<ContextoExecucao> visto;
        etapas.aoChamar("cadastros", [&visto](TdmMensais&, const ContextoExecucao& contexto) { visto = contexto; });
        marca({DocumentoMensal::Cadastros});
        mensais().GerarXML(pedido);
        return visto;
    }
};

TEST_F(ContextoMensalTest, PedidoEVerificacoesFormamOContextoDosDocumentos)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G', CARREGA_XML = 'S', ANULAREPNUM = 'S'");
    marcaParte(2, false);

    const std::optional<ContextoExecucao> c = contextoDaExecucao();
    ASSERT_TRUE(c) << ::testing::PrintToString(dialogos());
    EXPECT_EQ(c->exercicio, 2022) << "CADCLI.MEXER, read once by the checks";
    EXPECT_EQ(c->entidade, 1);
    EXPECT_EQ(c->entidadeAudesp, 6291);
    EXPECT_EQ(c->municipio, "6291");
    EXPECT_EQ(c->mes, 5);
    EXPECT_EQ(c->periodo, "Maio");
    EXPECT_EQ(c->indicePacote, 0);
    EXPECT_EQ(c->pacote, "BALANCETE-ISOLADO");
    EXPECT_EQ(c->anoLayout, "2022");
    EXPECT_TRUE(c->porCodigoAudesp) << "CADCLI.ADP_TIPOBALANC \"G\"";
    EXPECT_FALSE(c->conjunto);
    EXPECT_EQ(c->pastaSaida, pastaXml().string() + "/");
    EXPECT_EQ(c->mensal.codigoAudesp, std::optional<std::int64_t>{6291});
    EXPECT_TRUE(c->mensal.isolado);
    EXPECT_FALSE(c->mensal.somenteLeitura);
    EXPECT_TRUE(c->mensal.gravaTabelas);
    EXPECT_FALSE(c->mensal.verificaDetalhamento) << "only the closings check their details";
    EXPECT_TRUE(c->mensal.carregaXml);
    EXPECT_TRUE(c->mensal.anulacaoRepeteNumero);
    EXPECT_EQ(c->mensal.campoEntidadeAudesp, " TABEMPRESA.CODAUDESP ");
    EXPECT_EQ(c->mensal.partes, (std::array<bool, 7>{true, false, true, true, true, true, true}));
    EXPECT_EQ(c->mensal.esquemas.CADASTROSCONTABEIS, "AUDESP_CADASTROSCONTABEIS_2022_A");
    EXPECT_EQ(c->hoje, sessao().Hoje());
}

// What the checks do not find reads as "none": an entity without a court code gives 0 as its
// Descritor's code and no code of the by-code mode; without the by-code mode the diary's own column.
TEST_F(ContextoMensalTest, CodigosQueAEntidadeNaoTemFicamSemValor)
{
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'SEM CODIGO', 3)");
    pedido.entidade = 3;
    std::optional<ContextoExecucao> c = contextoDaExecucao();
    ASSERT_TRUE(c) << ::testing::PrintToString(dialogos());
    EXPECT_EQ(c->entidade, 3);
    EXPECT_EQ(c->entidadeAudesp, 0);
    EXPECT_FALSE(c->porCodigoAudesp);
    EXPECT_EQ(c->mensal.codigoAudesp, std::nullopt);
    EXPECT_EQ(c->mensal.campoEntidadeAudesp, " CONDIA_TCE.UG ");
    EXPECT_FALSE(c->mensal.carregaXml);

    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    c = contextoDaExecucao();
    ASSERT_TRUE(c) << ::testing::PrintToString(dialogos());
    EXPECT_TRUE(c->porCodigoAudesp);
    EXPECT_EQ(c->mensal.codigoAudesp, std::nullopt) << "a NULL code is no code";
}

}  // namespace
}  // namespace audesp::teste
