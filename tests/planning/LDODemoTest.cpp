/*
 * Generates both LDO files from the demo town and checks the laws, program counts, fiscal goals,
 * memo and final message against the figures that town holds. The fixture replaces the filling
 * steps of LDOTeste with the demo builder, so a change in the demo data can break the literals
 * here.
 */
#include "CidadeDemonstracao.h"
#include "LDOTeste.h"
#include "support/EntidadesDaDemonstracao.h"

namespace audesp::teste {
namespace {

// The demo town of the exercise 2022, as the demo builder fills it, with the suite's PPA/LDO module.
class LDODemoTest : public LDOTeste {
protected:
    void preencheCidade() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
    // Left empty on purpose: the laws come from the demo builder, and the files below carry its
    // 2180/2021 and 2233/2022.
    void leisDoPlano() override {}
};

TEST_F(LDODemoTest, EscreveOsDoisArquivosDaLdoComAsLinhasDaDividaFlutuanteZerada)
{
    const std::vector<std::string> flutuante{
        "", "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FLUTUANTE PARA O EXERCICIO ESTA ZERADO",
        "PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO AUDESP "};
    executa({0, -1, {2}});
    ASSERT_TRUE(std::filesystem::exists(xml(Inicial)));
    EXPECT_EQ(tela.memo(), flutuante);
    LeituraXml inicial(utf8(Inicial));
    EXPECT_EQ(inicial.texto("LDOConteudo/Legislacao/aux:Numero"), "2.180/2021");
    EXPECT_EQ(inicial.texto("LDOConteudo/SumarioLDO/QuantidadeProgramas"), "5")
        << "the plan's four programs and the budget's annual program 0060";
    EXPECT_EQ(inicial.texto("LDOConteudo/MetasFiscais/ResultadoPrimario"), "-170000.00");
    EXPECT_EQ(inicial.texto("LDOConteudo/MetasFiscais/MontanteDaDividaFundada"), "6250000.00");
    valida(Inicial, "LDOInicial.xsd");

    // Dialogs add up from run to run, so the initial package's are dropped here and the last check
    // sees those of the updated package alone.
    tela.dialogos.clear();
    executa({1, 1, {2}});
    const std::string segundo = "AUDESP_LDO_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(xml(segundo)));
    EXPECT_EQ(tela.memo(), flutuante);
    LeituraXml atualizado(utf8(segundo));
    EXPECT_EQ(atualizado.texto("LDOConteudoAtualizado/SumarioLDO/QuantidadeProgramas"), "6")
        << "and the program the amending law includes";
    EXPECT_EQ(numerosDasLeis(atualizado), (std::vector<std::string>{"2180/2021", "2233/2022"}));
    EXPECT_EQ(atualizado.texto("LDOConteudoAtualizado/MetasFiscais/MontanteDaDividaFlutuante"), "0.00");
    valida(segundo, "LDOAtualizada.xsd");
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"});
}

}  // namespace
}  // namespace audesp::teste
