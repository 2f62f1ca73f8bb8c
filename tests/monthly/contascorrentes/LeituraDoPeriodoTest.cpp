// What the builders' one pass over the period reads of their own SQL fragments: a wrong "yes" would
// drop a join the rows need or take a group's opening sums for another's, so every unclear fragment
// must give "no".

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/Texto.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"

namespace audesp::contascorrentes {
namespace {

TEST(LeituraDoPeriodoTest, ItensDaSelecaoComSeusNomesForaDosParentesesEDasAspas)
{
    // Commas inside parentheses or quotes must not cut an item: the COALESCE with '0,0' is one
    // item, not three. The name is what follows AS or a bare blank, and a plain column takes the
    // part after its dot, so CONDIA_TCE.BALCO is named BALCO. The AS inside CAST stands in
    // parentheses and is no alias, which leaves the last item with an empty name.
    const std::vector<ItemDaSelecao> itens = ItensDaSelecao(
        "CONDIA_TCE.BALCO, CONDIA_TCE.UG  AS UG,CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
        "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, SUBSTRING(CONDIA_TCE.CODRE FROM 1 FOR 10) CODRE, "
        "COALESCE(CONDIA_TCE.VINGRUPO, '0,0') AS VINGRUPO, CAST(CONDIA_TCE.MES AS INTEGER)");
    std::vector<std::pair<std::string, std::string>> lidos;
    // Copied into pairs because GoogleTest can compare and print those without operators for
    // ItemDaSelecao.
    for (const ItemDaSelecao& i : itens) lidos.emplace_back(i.expressao, i.nome);
    EXPECT_EQ(lidos,
              (std::vector<std::pair<std::string, std::string>>{{"CONDIA_TCE.BALCO", "BALCO"},
                                                                {"CONDIA_TCE.UG", "UG"},
                                                                {"CONDIA_TCE.VINCODIGO_DET", "VINCODIGO"},
                                                                {"COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP)", "UO"},
                                                                {"SUBSTRING(CONDIA_TCE.CODRE FROM 1 FOR 10)", "CODRE"},
                                                                {"COALESCE(CONDIA_TCE.VINGRUPO, '0,0')", "VINGRUPO"},
                                                                {"CAST(CONDIA_TCE.MES AS INTEGER)", ""}}));
}

struct CasoAgrupamento {
    const char* nome;
    const char* selecao;
    const char* agrupamento;
    // How many leading columns of the selection the grouping covers, or nullopt when the two
    // fragments do not line up.
    std::optional<std::size_t> agrupadas;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const CasoAgrupamento& c, std::ostream* saida) { *saida << c.nome; }

class ColunasAgrupadasTest : public testing::TestWithParam<CasoAgrupamento> {};

TEST_P(ColunasAgrupadasTest, SoAsPrimeirasColunasPelasPosicoesOuPelasMesmasExpressoes)
{
    EXPECT_EQ(ColunasAgrupadas(GetParam().selecao, GetParam().agrupamento), GetParam().agrupadas);
}

// "2,1" names two existing columns and still gives nullopt, because positions must run 1, 2 and so
// on from the first column. In the second case the alias and the blanks do not count:
// "CONDIA_TCE.UG  AS UG" matches "CONDIA_TCE.UG ", giving 3. Each name becomes part of a test
// name, so it must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, ColunasAgrupadasTest,
                         testing::Values(CasoAgrupamento{"Posicoes", "A.X, A.Y AS Y, A.Z", "1,2", 2},
                                         CasoAgrupamento{"MesmasExpressoesComOutrosBrancos",
                                                         "CONDIA_TCE.BALCO, CONDIA_TCE.UG  AS UG,CONDIA_TCE.FONGRUPO",
                                                         "CONDIA_TCE.BALCO, CONDIA_TCE.UG ,CONDIA_TCE.FONGRUPO", 3},
                                         CasoAgrupamento{"PosicoesForaDeOrdem", "A.X, A.Y, A.Z", "2,1", std::nullopt},
                                         CasoAgrupamento{"OutraExpressao", "A.X, A.Y", "A.X, A.Z", std::nullopt},
                                         CasoAgrupamento{"MaisGruposQueColunas", "A.X", "1,2", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(LeituraDoPeriodoTest, AJuncaoDoPlanoSeparadaDasOutrasComoOsTiposAEscrevem)
{
    const JuncaoDoPlano padrao = SeparaJuncaoDoPlano(
        "INNER JOIN CONPLA_TCE ON CONDIA_TCE.BALCO=CONPLA_TCE.BALCO INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = "
        "CONDIA_TCE.UG ");
    EXPECT_EQ(padrao.plano, "INNER JOIN CONPLA_TCE ON CONDIA_TCE.BALCO=CONPLA_TCE.BALCO ");
    // The remainder has to equal the shared constant character for character, trailing blank
    // included.
    EXPECT_EQ(padrao.outras, JuncaoDasEntidades);

    const JuncaoDoPlano unidades = SeparaJuncaoDoPlano(
        "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = "
        "CONDIA_TCE.UG ");
    EXPECT_EQ(unidades.outras, "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ")
        << "a left join is no inner join of the entities";

    // BALCOC begins with BALCO, so a comparison by prefix would take this join for the chart's.
    // When the condition is not recognised, the whole text stays in outras and no join is lost.
    const JuncaoDoPlano outroPlano =
        SeparaJuncaoDoPlano("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCOC ");
    EXPECT_TRUE(outroPlano.plano.empty()) << "a join on another account is not the posting's chart";
    EXPECT_EQ(outroPlano.outras, "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCOC ");
}

TEST(LeituraDoPeriodoTest, UmaTabelaNomeadaSoComoPalavraInteira)
{
    EXPECT_TRUE(NomeiaTabela("CONPLA_TCE.D_C, CONDIA_TCE.BALCO", "CONPLA_TCE"));
    EXPECT_TRUE(NomeiaTabela("x, conpla_tce.d_c", "CONPLA_TCE")) << "whatever the case";
    // An underscore continues a word, so TABEMPRESA_X is another table; the next check covers
    // extra letters in front.
    EXPECT_FALSE(NomeiaTabela("CONDIA_TCE.BALCO, TABEMPRESA_X.Y", "TABEMPRESA"));
    EXPECT_FALSE(NomeiaTabela("XTABEMPRESA.Y", "TABEMPRESA"));
    EXPECT_EQ(SemBrancosAoFim("111110100  "), "111110100");
    // Only the end is trimmed; the leading blank stays.
    EXPECT_EQ(SemBrancosAoFim(" 1 "), " 1");
}

}  // namespace
}  // namespace audesp::contascorrentes
