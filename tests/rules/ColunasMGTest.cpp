/*
 * Pins down the column sets that MontaCamposContaCorrente gives for state MG, by account type,
 * exercise and mode. The answers to "A" and "AP" are lists of key names, those to "S", "G", "TCES"
 * and "TCEG" are SQL fragments, and Nada stands for no answer. Requests go through mg(); texto()
 * and terminaCom() then drop blanks, so most text checks ignore spacing. Several tests ask for two
 * neighbouring exercises to fix the year in which a table changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErroConversao.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Default source expression for requests that don't test the expression itself; the 2020 text of
// type 12 repeats it to find where it was inserted.
const std::string Filtro = FiltrosFonte[1];

ConjuntoDeColunas mg(const std::string& ano, unsigned tipo, const char* modo, const std::string& filtro = Filtro)
{
    return MontaCamposContaCorrente(Entrada("MG", ano, filtro), tipo, modo);
}

// Only for modes that answer with a text; the expected side has to go through SemBrancos too, or
// the two never match.
std::string texto(const std::string& ano, unsigned tipo, const char* modo)
{
    return SemBrancos(mg(ano, tipo, modo).texto());
}

bool terminaCom(const std::string& texto, const std::string& fim)
{
    // Both sides lose their blanks, so an expected ending may be spaced differently from the
    // answer.
    const std::string t = SemBrancos(texto), f = SemBrancos(fim);
    // The size test must come first: the sizes are unsigned, so subtracting a longer ending from a
    // shorter text would wrap to a huge position and compare would throw.
    return t.size() >= f.size() && t.compare(t.size() - f.size(), f.size(), f) == 0;
}

const char* const Modos[] = {"A", "AP", "S", "G", "TCES", "TCEG"};
const char* const AnosDosPeriodos[] = {"2020", "2021", "2022", "2023", "2024", "2025"};

TEST(ColunasMG, TiposSemEntradaNaoDaoNada)
{
    for (const char* ano : AnosDosPeriodos)
        for (const char* modo : Modos) {
            // The type is streamed into the message because one EXPECT covers ten types, six modes
            // and six exercises.
            for (unsigned tipo = 1; tipo <= 10; ++tipo) EXPECT_EQ(mg(ano, tipo, modo), Nada) << ano << modo << tipo;
            EXPECT_EQ(mg(ano, 33, modo), Nada) << ano << modo;
        }
    for (const char* modo : Modos) {
        // Types 29 and 30 have no answer in 2020, and type 32 has none in 2022.
        EXPECT_EQ(mg("2020", 29, modo), Nada) << modo;
        EXPECT_EQ(mg("2020", 30, modo), Nada) << modo;
        EXPECT_EQ(mg("2022", 32, modo), Nada) << modo;
    }
    // Counterpart of the checks above: type 29 answers in 2021 and type 32 in 2023, so an empty
    // table can't pass this test.
    EXPECT_NE(mg("2021", 29, "A"), Nada);
    EXPECT_NE(mg("2023", 32, "A"), Nada);
}

TEST(ColunasMG, Tipo0SoChavesESelecao)
{
    EXPECT_EQ(mg("2022", 0, "A"), Lista({"UG", "BALCO", "ISF"}));
    // The selection falls back to the plan's ISF when the account has none, and the alias keeps
    // the key name ISF for the resulting column.
    EXPECT_EQ(
        texto("2022", 0, "S"),
        SemBrancos(
            "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF "));
    // Type 0 answers just "A" and "S"; the grouping and the other modes get Nada, not an empty
    // text.
    for (const char* modo : {"G", "TCES", "TCEG", "AP"}) EXPECT_EQ(mg("2022", 0, modo), Nada) << modo;
}

TEST(ColunasMG, ChavesCurtasSoDoTipo17Desde2023)
{
    EXPECT_EQ(mg("2022", 17, "AP"), Nada);
    const ConjuntoDeColunas ap = mg("2023", 17, "AP");
    EXPECT_EQ(ap, Lista({"UG", "BALCO", "ISF", "CONTA"}));
    // Four keys less one gives 3, the index of the last key, CONTA.
    EXPECT_EQ(ap.lista().size() - 1, 3u);
    EXPECT_EQ(mg("2025", 16, "AP"), Nada);
    // Modes are case sensitive: "ap" is an unknown mode even where "AP" has an answer.
    EXPECT_EQ(mg("2023", 17, "ap"), Nada);
}

TEST(ColunasMG, ChavesPorPeriodo)
{
    // Twelve keys in 2022 become fifteen in 2023: FONINDUSO and FONGRUPO enter before FONCODIGO,
    // and FONRO after it. List order matters, since the comparison is element by element.
    EXPECT_EQ(mg("2022", 11, "A"), Lista({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                                          "CDPROJATIV", "CDACAO", "FONCODIGO", "VINGRUPO", "VINCODIGO"}));
    EXPECT_EQ(mg("2023", 11, "A"),
              Lista({"UG", "BALCO", "CDCATEC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDACAO",
                     "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"}));
    // From 2022 to 2023 type 20 grows by four keys, from 15 to 19, with TIPO_RECURSO as the last
    // one.
    EXPECT_EQ(mg("2022", 20, "A").lista().size(), 15u);
    EXPECT_EQ(mg("2023", 20, "A").lista().size(), 19u);
    EXPECT_EQ(mg("2023", 20, "A").lista().back(), "TIPO_RECURSO");
    EXPECT_EQ(mg("2021", 21, "A"), Lista({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "FORN_IDENT", "FORN_TIPO"}));
    EXPECT_EQ(mg("2024", 29, "A"), Lista({"UG", "BALCO", "DIVIDACONSOLIDADA", "FONINDUSO", "FONGRUPO", "FONCODIGO",
                                          "FONRO", "VINGRUPO", "ISF"}));
}

TEST(ColunasMG, SelecaoDoTipo17ComContaSoForaDe2021E2022)
{
    // CONTA closes the selection in 2020, is gone in 2021 and 2022, and comes back in 2023.
    EXPECT_TRUE(terminaCom(mg("2020", 17, "S").texto(), "CONDIA_TCE.CONTA"));
    EXPECT_EQ(mg("2021", 17, "S").texto().find("CONTA,"), std::string::npos);
    EXPECT_FALSE(terminaCom(mg("2022", 17, "S").texto(), "CONDIA_TCE.CONTA"));
    EXPECT_TRUE(terminaCom(mg("2023", 17, "S").texto(), "CONDIA_TCE.CONTA"));
}

TEST(ColunasMG, TextosDoTipo12)
{
    // Type 12 shows the source in two shapes: separate columns for "S" and "G", and one inserted
    // expression named FONTERECURSO for "TCES".
    EXPECT_EQ(texto("2022", 12, "S"), SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, "
                                                 "CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO "));
    EXPECT_EQ(texto("2020", 12, "TCES"),
              SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, " + Filtro + " AS FONTERECURSO "));
    // Since 2023 the grouping wraps FONRO in COALESCE with 0, so a null and a zero fall into the
    // same group.
    EXPECT_EQ(
        texto("2023", 12, "G"),
        SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                   "CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0), CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO"));
}

TEST(ColunasMG, AgrupamentosQueMudamAOrdem)
{
    // Selection and grouping of type 16 name the same columns in different orders: VINGRUPO,
    // VINCODIGO, FONCODIGO here, and FONCODIGO, VINCODIGO, VINGRUPO in the grouping. Neither text
    // can be derived from the other, and the grouping also leaves out the alias.
    EXPECT_EQ(texto("2022", 16, "S"), SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                                                 "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, CONDIA_TCE.VINGRUPO, "
                                                 "CONDIA_TCE.VINCODIGO, CONDIA_TCE.FONCODIGO"));
    EXPECT_EQ(texto("2022", 16, "G"), SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                                                 "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), CONDIA_TCE.FONCODIGO, "
                                                 "CONDIA_TCE.VINCODIGO, CONDIA_TCE.VINGRUPO"));
    EXPECT_EQ(texto("2021", 14, "G"),
              SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                         "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, "
                         "COALESCE(CONDIA_TCE.CDACAO, '0000'), CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
                         "CONDIA_TCE.FONCODIGO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC"));
    EXPECT_EQ(texto("2021", 21, "S"), SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, "
                                                 "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINGRUPO"));
    EXPECT_EQ(texto("2024", 15, "G"), SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                                                 "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), CONDIA_TCE.IE"));
    // Type 30 reads TIPO_MOV but hands it out under the name TIPOEMP_RPPS.
    EXPECT_EQ(texto("2021", 30, "S").find("TIPO_MOV AS TIPOEMP_RPPS") != std::string::npos, true);
}

TEST(ColunasMG, TipoDoRecursoDoTipo20)
{
    // An ANO_DOC that is null or equal to the first CADCLI.MEXER gives '10000'; another year is
    // put after a '2', so 2019 gives '22019' when MEXER holds 2022.
    const std::string calculado =
        "CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR "
        "(CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END AS  TIPORECURSO";
    // The "TCES" ending is the calculated expression in 2020 and 2023, and the stored TIPO_RECURSO
    // column in 2024. The "TCEG" ending is ANO_DOC in 2022 and gains TIPO_RECURSO from 2023.
    EXPECT_TRUE(terminaCom(mg("2020", 20, "TCES").texto(), calculado));
    EXPECT_TRUE(terminaCom(mg("2022", 20, "TCEG").texto(), "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.ANO_DOC"));
    EXPECT_TRUE(terminaCom(mg("2023", 20, "TCES").texto(), "CONDIA_TCE.ANO_DOC, " + calculado));
    EXPECT_TRUE(terminaCom(mg("2023", 20, "TCEG").texto(), "CONDIA_TCE.ANO_DOC, CONDIA_TCE.TIPO_RECURSO"));
    EXPECT_TRUE(terminaCom(mg("2024", 20, "TCES").texto(), "CONDIA_TCE.TIPO_RECURSO TIPORECURSO"));
    EXPECT_TRUE(terminaCom(mg("2024", 20, "TCEG").texto(), "CONDIA_TCE.ANO_DOC, CONDIA_TCE.TIPO_RECURSO"));
    EXPECT_NE(mg("2021", 20, "S").texto().find("NULLIF(CONDIA_TCE.CDACAO, '')"), std::string::npos);
    EXPECT_EQ(mg("2020", 20, "S").texto().find("NULLIF"), std::string::npos);
}

TEST(ColunasMG, FiltroDoRecursoDesde2025)
{
    // The longer list adds codes between those of the shorter one, such as 3111 after 3110.
    // Neither text therefore contains the other, and a find() tells the two apart.
    const std::string seis = "not IN (3110,3120,3210,3220,7000,7001)";
    const std::string doze = "not IN (3110,3111,3120,3121,3210,3211,3220,3221,7000,7001,7002,7003)";
    for (unsigned tipo : {16u, 17u, 31u}) {
        EXPECT_NE(mg("2024", tipo, "TCES").texto().find(seis), std::string::npos) << tipo;
        EXPECT_NE(mg("2025", tipo, "TCES").texto().find(doze), std::string::npos) << tipo;
    }
    // Type 27 has no filter at all in 2024 and starts with the long list in 2025, while type 32
    // still has the short list in 2025.
    EXPECT_EQ(mg("2024", 27, "TCES").texto().find("not IN"), std::string::npos);
    EXPECT_NE(mg("2025", 27, "TCEG").texto().find(doze), std::string::npos);
    EXPECT_NE(mg("2025", 32, "TCES").texto().find(seis), std::string::npos);
    EXPECT_EQ(mg("2025", 32, "TCES").texto().find(doze), std::string::npos);
}

TEST(ColunasMG, PeriodosMudamNosSeusLimites)
{
    // Tells whether type 16 inserts the source expression only where ISF is 'F', by looking for
    // that CASE branch.
    const auto soOndeFinanceiro = [](const char* ano) {
        return mg(ano, 16, "TCES").texto().find("= 'F' THEN") != std::string::npos;
    };
    EXPECT_FALSE(soOndeFinanceiro("2020"));
    EXPECT_TRUE(soOndeFinanceiro("2021"));
    EXPECT_TRUE(soOndeFinanceiro("2025"));
    EXPECT_EQ(mg("2022", 18, "A").lista().size(), 5u);
    EXPECT_EQ(mg("2023", 18, "A").lista().size(), 8u);
    EXPECT_EQ(mg("2024", 31, "TCES"), mg("2023", 31, "TCES"));
    EXPECT_NE(mg("2025", 31, "TCES"), mg("2024", 31, "TCES"));
    EXPECT_NE(mg("2020", 28, "S").texto().find("CONTA"), std::string::npos);
    EXPECT_EQ(mg("2021", 28, "S").texto().find("CONTA"), std::string::npos);
}

TEST(ColunasMG, CodigoDaUnidadeNosTipos11E30)
{
    EXPECT_NE(mg("2022", 11, "TCES").texto().find("TABUNIDADE.CODTCE"), std::string::npos);
    EXPECT_NE(mg("2023", 30, "TCEG").texto().find("TABUNIDADE.CODTCE"), std::string::npos);
    EXPECT_EQ(mg("2023", 30, "TCEG").texto().find("CODLO"), std::string::npos);
}

// The placeholder takes each of the rules object's three expressions verbatim, in both forms.
class MarcadorDaFonteMG : public testing::TestWithParam<const char*> {};

TEST_P(MarcadorDaFonteMG, EntraComoEsta)
{
    const std::string filtro = GetParam();
    // Compared with its blanks, so a change of spacing inside the inserted expression would fail
    // here.
    EXPECT_EQ(mg("2021", 18, "TCEG", filtro).texto(), "CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + filtro);
    EXPECT_EQ(SemBrancos(mg("2021", 18, "TCEG", filtro).texto()),
              SemBrancos("CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + filtro));
    EXPECT_EQ(
        SemBrancos(mg("2022", 16, "TCES", filtro).texto()),
        SemBrancos("CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) "
                   "AS ISF, CASE   WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN " +
                   filtro + " ELSE NULL END AS FONTERECURSO"));
    // No opening brace may be left, which would mean that a placeholder was not replaced.
    EXPECT_EQ(mg("2023", 31, "TCES", filtro).texto().find("{"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TresExpressoes, MarcadorDaFonteMG, testing::ValuesIn(FiltrosFonte));

TEST(ColunasMG, AnoQueNaoENumeroFalhaEmTodoTipo)
{
    // Types 5 and 33 have no entry and still throw, so the year is converted before it matters
    // whether the type has an answer.
    for (unsigned tipo : {0u, 5u, 13u, 33u}) EXPECT_THROW(mg("20x1", tipo, "A"), ErroConversao) << tipo;
}

}  // namespace
}  // namespace audesp::teste
