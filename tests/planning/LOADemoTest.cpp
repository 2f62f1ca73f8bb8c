/*
 * Loads the demo town and generates three budget law files for 2022: the initial one, then the
 * updates of the second and of the first four-month period. The entities and the town's data go in
 * through preencheCidade; the test then calls executa for each package and reads the XML back from
 * the output folder. It changes no database rows between the runs.
 */
#include <gtest/gtest.h>

#include "CidadeDemonstracao.h"
#include "LOATeste.h"

namespace audesp::teste {
namespace {

// The budget law files of the demo town of the exercise 2022.
class LOADemoTest : public PlanejamentoTeste {
protected:
    LOADemoTest() { exercicio = 2022; }
    void preencheCidade() override
    {
        for (const auto& [empresa, codigo] : {std::pair{1, 6291}, std::pair{2, 6292}, std::pair{3, 6293}})
            conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (:E, "
                              "'ENTIDADE', 1, :C, 'S')",
                              db::Params{{"E", std::int64_t{empresa}}, {"C", std::int64_t{codigo}}});
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
};

TEST_F(LOADemoTest, EscreveOsArquivosDaLoaComSuasLinhasDeMemo)
{
    // The initial package has no period, hence -1. In the updated package the second value counts
    // from zero: 1 gives 02QUAD and 0 gives 01QUAD.
    executa({0, -1, {3}});
    const auto inicial = pastaXml() / "AUDESP_LOA_INICIAL_2022_A.XML";
    ASSERT_TRUE(std::filesystem::exists(inicial)) << ::testing::PrintToString(tela.memo());
    LeituraXml loa(DocumentoGravado(inicial));
    EXPECT_EQ(loa.texto("LOAConteudo/Legislacao/aux:Numero"), "2.300/2021");
    EXPECT_NE(LeituraXml::filho(loa.caminho("LOAConteudo"), "ProgramaNaoContinuado"), nullptr);
    const auto& memo = tela.memo();
    // rfind at position 0 matches only the start of a line, and the blank after 7099 keeps a
    // longer number such as 70991 out.
    EXPECT_TRUE(std::any_of(memo.begin(), memo.end(), [](const std::string& l) {
        return l.rfind("ERRO: Funcional da Ficha: 7099 ", 0) == 0;
    })) << ::testing::PrintToString(memo);

    tela.dialogos.clear();
    executa({1, 1, {3}});
    const auto atualizado = pastaXml() / "AUDESP_LOA_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(atualizado)) << ::testing::PrintToString(tela.memo());
    LeituraXml atual(DocumentoGravado(atualizado));
    xmlNode* quadro = atual.caminho("LOAConteudoAtualizado/QuadroAnexo18");
    ASSERT_NE(quadro, nullptr);
    int decretos = 0;
    // Each comparison adds 1 or 0, so direct children with other names, such as the totals, do not
    // count.
    for (xmlNode* f : LeituraXml::filhos(quadro)) decretos += LeituraXml::nome(f) == "DemonstrativoAltOrcam";
    EXPECT_EQ(decretos, 3) << "the decrees of March, June and July";
    EXPECT_EQ(atual.texto("LOAConteudoAtualizado/QuadroAnexo18/TotalEspecialExcesso"), "90000.00");

    executa({1, 0, {3}});
    LeituraXml primeiro(DocumentoGravado(pastaXml() / "AUDESP_LOA_ATUALIZADO_2022_01QUAD_A.XML"));
    EXPECT_EQ(primeiro.texto("LOAConteudoAtualizado/QuadroAnexo18/TotalSuplementacaoAnulacao"), "51000.00");
}

}  // namespace
}  // namespace audesp::teste
