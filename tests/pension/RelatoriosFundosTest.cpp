/*
 * Checks the monthly report of fund movements and the printed list of funds against rows stored in
 * the database. SetUp stores two funds of two entities and three movements; the tests then let
 * TDM_ImpRIRPP filter a month or let cadastro() open the list, and read the dataset, the report
 * elements and the recorded dialogs. An empty result must return false and leave one message.
 */
#include <gtest/gtest.h>

#include "FundosTeste.h"
#include "pension/RelatoriosFundos.h"
#include "report/Paginador.h"

namespace audesp::teste {
namespace {

class RelatorioDeMovimentos : public FundosTeste {
protected:
    void SetUp() override
    {
        FundosTeste::SetUp();
        grava({.codfi = 1, .nome = "FUNDO DA PREFEITURA"});
        grava({.codfi = 2, .nome = "FUNDO DA CÂMARA", .empresa = 2, .cnpj = "22.333.444/0001-55"});
        // Two movements fall in month 03, one for each fund, and one in 04, so a filter by month
        // that covers both entities finds 2 and then 1.
        movimentoDe(1, "03", 1);
        movimentoDe(2, "03", 2);
        movimentoDe(1, "04", 3);
    }
};

TEST_F(RelatorioDeMovimentos, FiltraUmMesDeTodasAsEntidades)
{
    TDM_ImpRIRPP dm_(dm());
    ASSERT_TRUE(dm_.Imprimir("03 - MARÇO"));
    EXPECT_EQ(dm_.CDS.recordCount(), 2);
    EXPECT_EQ(dm_.RELATORIO.elemento("lbMes").texto, "MARÇO");
    ASSERT_TRUE(dm_.Imprimir("04 - ABRIL")) << "the same rows filtered again";
    EXPECT_EQ(dm_.CDS.recordCount(), 1);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(RelatorioDeMovimentos, MesVazioAvisaComONomeComoALista)
{
    TDM_ImpRIRPP dm_(dm());
    // The blank after JUNHO is part of the argument and comes back in the message, before its
    // exclamation mark.
    EXPECT_FALSE(dm_.Imprimir("06 - JUNHO "));
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Não existem movimentações no mês de JUNHO !"});
    EXPECT_EQ(dialogos().chamadas[0].tipo, TipoDialogo::mtWarning);
}

TEST_F(RelatorioDeMovimentos, FaixaVerdeEmLinhasAlternadas)
{
    TDM_ImpRIRPP dm_(dm());
    ASSERT_TRUE(dm_.Imprimir("03 - MARÇO"));
    relatorio::Dados dados = DadosDoRelatorio(dm(), PipelineMovimentos, dm_.CDS);
    std::vector<bool> faixas;
    for (int linha = 0; linha < 3; ++linha) {
        // A new copy of the band for each line keeps the visibility set for one line from reaching
        // the next.
        relatorio::Banda banda = dm_.RELATORIO.detalhe;
        dados.antesDeImprimir(banda, {"ppDetailBand1", linha, nullptr});
        faixas.push_back(banda.elementos.front().visivel);
    }
    EXPECT_EQ(faixas, (std::vector<bool>{true, false, true}));
}

TEST_F(RelatorioDeMovimentos, ListaDeFundosAvisaQuandoVazia)
{
    conexao().execute("DELETE FROM TABFUNDOINVESTMOV");
    conexao().execute("DELETE FROM TABFUNDOINVEST");
    EXPECT_FALSE(cadastro().AbreRelatorio());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Não há fundos de investimento cadastrados para imprimir!"});
}

TEST_F(RelatorioDeMovimentos, ListaDeFundosComOsTextosDoEnquadramento)
{
    ASSERT_TRUE(cadastro().AbreRelatorio());
    cadastro().CDSRelatorio.first();
    EXPECT_EQ(cadastro().CDSRelatorio.field("RENDAFIXA_DESC").asText(),
              "Renda Fixa: Fundos de Investimento Renda Fixa cond. Aberto - Art 7º, III \"a\"");
    EXPECT_EQ(cadastro().CDSRelatorio.field("TIPOENVIO_DESC").asText(), "INCLUSÃO");
}

}  // namespace
}  // namespace audesp::teste
