// The demo town's pension statements in whole monthly runs of the town hall: March writes the
// revenue statement and the quarter's return statement; February's revenue statement, without an
// employer's contribution expected, is written with its memo line; June has neither.

#include <gmock/gmock.h>

#include "monthly/DemoMensalTeste.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/previdencia/PrevidenciaTeste.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DemonstrativosDaDemonstracaoTest : public DemoMensalTeste {
protected:
    // A run of the month with only the two statements ticked under "INSTIT. PREVIDÊNCIA" (the return
    // statement in the quarter's months only, as the window allows).
    void executa(int numeroDoMes)
    {
        TdmMensais& m = mensaisCom({});
        m.Etapas = EtapasDoPrograma();
        mes(numeroDoMes);
        marca(DocumentoMensal::Previdencia, true);
        marca(DocumentoPrevidencia::RecFundoInvest);
        marca(DocumentoPrevidencia::Rentabilidade, numeroDoMes % 3 == 0);
        tela.limpaMemo();
        m.GerarXML(pedido);
    }
    std::filesystem::path arquivo(const std::string& sigla, const std::string& mes) const
    {
        return pastaXml() / ("DEMONSTRATIVO_" + sigla + "_2022_" + mes + "_ENT_1.XML");
    }
    std::vector<std::string> memo() const { return {tela.memo().begin(), tela.memo().end()}; }
};

TEST_F(DemonstrativosDaDemonstracaoTest, MarcoEscreveOsDoisDemonstrativos)
{
    executa(3);

    EXPECT_THAT(memo(), IsEmpty());
    const LeituraXml drpr(DocumentoGravado(arquivo("DRPA", "03")));
    ASSERT_NE(drpr.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(drpr.raiz()), "fi:DRPR");
    EXPECT_EQ(drpr.texto("ReceitasPrevidenciarias/ContribuicoesPatronais/ValorTotalPrevisto"), "415230.40");
    EXPECT_EQ(drpr.texto("ReceitasPrevidenciarias/Parcelamentos/ValorTotalRecebido"), "36500.00");
    EXPECT_EQ(drpr.texto("ReceitasPrevidenciarias/Observacao"), "Parcela do acordo de fevereiro recebida em março.");
    EXPECT_THAT(ErrosDeValidacaoPrevidencia(arquivo("DRPA", "03"), "DRPR.xsd"), IsEmpty());

    const LeituraXml drei(DocumentoGravado(arquivo("DREI", "03")));
    ASSERT_NE(drei.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(drei.raiz()), "DREI");
    EXPECT_EQ(drei.texto("Descritor/gen:MesExercicio"), "3");
    EXPECT_EQ(drei.texto("RentabilidadeEvolucao/RentabilidadeAcumuladaAteoTrimestre"), "2.37");
    EXPECT_EQ(drei.texto("RentabilidadeEvolucao/DataUltimaAvaliacaoAtuarial"), "2021-12-31");
    EXPECT_EQ(drei.caminho("RentabilidadeEvolucao/Observacao"), nullptr);
    EXPECT_THAT(ErrosDeValidacaoPrevidencia(arquivo("DREI", "03"), "DREI.xsd"), IsEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV' AND MES = '03'"), 1);
}

TEST_F(DemonstrativosDaDemonstracaoTest, FevereiroSemContribuicaoPatronalEJunhoSemDemonstrativos)
{
    executa(2);
    EXPECT_THAT(memo(), ElementsAre("Valor Previsto da Contribuição Patronal deve ser maior que zero"));
    EXPECT_TRUE(std::filesystem::exists(arquivo("DRPA", "02")));

    executa(6);
    EXPECT_THAT(memo(), ElementsAre("Valores do DRPA não foram definidos para o Mês 06, clique no botão "
                                    "\"Previdência\" > \"Receitas Previdênciarias (DRPA)\" e informe",
                                    "Valores do DREI não foram definidos para o 2º Trimestre, clique no botão "
                                    "\"Previdência\" > \"Rentabilidade de Investimentos (DREI)\" e informe"));
    EXPECT_FALSE(std::filesystem::exists(arquivo("DRPA", "06")));
    EXPECT_FALSE(std::filesystem::exists(arquivo("DREI", "06")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'"), 0);
}

}  // namespace
}  // namespace audesp::teste
