/*
 * Checks the column sets of states PA and AC, neither of which depends on the exercise. Tables of
 * cases for the ColunasDoTipo suite fix single answers, and the loops below them fix rules over a
 * range of types, such as which key lists end in EVTCE and HISTOTCE. PA has keys and selections
 * but no grouping; in AC types 1 to 9 group by the very text they select. Nada, an empty text and
 * an empty key name are three different things here, and the tests keep them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Carries its alias, as it is used in selections only; type 9 has it at the end of the text, after
// the source columns.
const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF";
// Here the alias is part of the constant, since types 4 and 13 both want it. Type 8 selects plain
// CDCATEC instead, without the subdivision.
const std::string Categoria = "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') AS CDCATEC";

// Type 7 must keep its two empty names at the end: the list has six entries, and dropping the
// blanks would change its size. Type 6 has the same four names and stops there. Type 13 has
// CDCATEC and SUBDESDOBRO as two keys, while its selection joins them into one column. EVTCE and
// HISTOTCE are keys of type 0 that its selection leaves out.
INSTANTIATE_TEST_SUITE_P(
    PA, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "PA", "2022", 0, "A", Lista({"UG", "BALCO", "EVTCE", "HISTOTCE"})},
        CasoColunas{"Tipo0SelecaoSemEventoNemHistorico", "PA", "2022", 0, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO")},
        CasoColunas{"Tipo1Selecao", "PA", "2022", 1, "S", Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO, " + ISF + " ")},
        CasoColunas{
            "Tipo2Selecao", "PA", "2022", 2, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA_XML ")},
        CasoColunas{"Tipo4SelecaoComCategoria", "PA", "2022", 4, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, "
                          "CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                          Categoria + ", CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO ")},
        CasoColunas{"Tipo6SemEventoNemHistorico", "PA", "2022", 6, "A",
                    Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"})},
        CasoColunas{"Tipo7SeisEntradasDuasVazias", "PA", "2022", 7, "A",
                    Lista({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "", ""})},
        CasoColunas{"Tipo7SelecaoSemTipoDoFornecedor", "PA", "2022", 7, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT")},
        CasoColunas{"Tipo9ISFNoMeio", "PA", "2022", 9, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                          "CONDIA_TCE.FONCODIGO, " +
                          ISF)},
        CasoColunas{
            "Tipo13ChavesComCategoriaESubdesdobro", "PA", "2022", 13, "A",
            Lista({"UG", "BALCO", "MES", "EXERC_COMPET", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                   "CDCATEC", "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "EVTCE", "HISTOTCE"})},
        CasoColunas{
            "Tipo13SelecaoComCategoria", "PA", "2022", 13, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.MES, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.CODLO, "
                  "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, " +
                  Categoria + ", CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO")},
        CasoColunas{"Tipo8CategoriaSemSubdesdobro", "PA", "2022", 8, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, "
                          "CONDIA_TCE.UE, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, "
                          "CONDIA_TCE.CDPROJATIV, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                          "CONDIA_TCE.DATA_XML, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.TPEM_NDOC, "
                          "CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, CONDIA_TCE.REGIMEDESPESA, CONDIA_TCE.FORN_TIPO, "
                          "CONDIA_TCE.FORN_IDENT ")},
        CasoColunas{"Tipo15", "PA", "2022", 15, "A", Lista({"UG", "BALCO", "ISF", "EVTCE", "HISTOTCE"})},
        CasoColunas{"Tipo17", "PA", "2022", 17, "A", Lista({"UG", "BALCO", "ISF", "EVTCE", "HISTOTCE"})},
        CasoColunas{"Tipo19Nada", "PA", "2022", 19, "A", Nada},
        CasoColunas{"SelecaoEmMinusculas", "PA", "2022", 2, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ColunasPATabela, Tipo16SemEntradaESemAgrupamento)
{
    // Type 16 is a gap between types that do answer, 15 and 17, and needs its own check in the
    // three modes.
    for (const char* modo : {"A", "S", "G"}) EXPECT_EQ(Monta("PA", "2022", 16, modo), Nada) << modo;
    for (unsigned tipo = 0; tipo <= 19; ++tipo) EXPECT_EQ(Monta("PA", "2022", tipo, "G"), Nada) << tipo;
}

TEST(ColunasPATabela, ChavesTerminamComEventoEHistoricoMenosNos6E7)
{
    for (unsigned tipo = 0; tipo <= 18; ++tipo) {
        // Skipped because type 16 answers Nada, so it has no keys to look at.
        if (tipo == 16) continue;
        const std::vector<std::string> c = Monta("PA", "2022", tipo, "A").lista();
        // The size is tested first, since c.size() - 2 would wrap around on a list of fewer than
        // two keys.
        const bool termina = c.size() >= 2 && c[c.size() - 2] == "EVTCE" && c.back() == "HISTOTCE";
        // An equality, so it works both ways: types 6 and 7 must not end in the pair, and the
        // others must. Type 7 ends in two empty names and type 6 in FORN_IDENT.
        EXPECT_EQ(termina, tipo != 6 && tipo != 7) << tipo;
        // The two keys may not turn up anywhere in the selection, whatever the list of keys says.
        const std::string s = Monta("PA", "2022", tipo, "S").texto();
        EXPECT_EQ(s.find("EVTCE"), std::string::npos) << tipo;
        EXPECT_EQ(s.find("HISTOTCE"), std::string::npos) << tipo;
    }
}

// The year is never read: any exercise, a text that is no number too, gives the same sets.
TEST(ColunasPATabela, OMesmoEmTodoExercicio)
{
    for (unsigned tipo = 0; tipo <= 19; ++tipo)
        for (const char* modo : {"A", "S", "G"})
            for (const char* ano : {"2010", "2030", "abc", ""})
                EXPECT_EQ(Monta("PA", ano, tipo, modo), Monta("PA", "2022", tipo, modo))
                    << tipo << " " << modo << " " << ano;
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// Shared by the selection and the grouping of type 5, which shows that the two are the same text.
const std::string ContasAC = "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, "
                             "CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, "
                             "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO ";

// Type 4 puts the supplier last and with FORN_IDENT before FORN_TIPO, the reverse of the order in
// PA. Type 10 is the first without an answer, and a lower-case "g" gets Nada as in the other
// states.
INSTANTIATE_TEST_SUITE_P(
    AC, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "AC", "2022", 0, "A", Lista({"UG", "BALCO"})},
        CasoColunas{"Tipo2Selecao", "AC", "2022", 2, "S", Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo2Agrupamento", "AC", "2022", 2, "G", Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo5Selecao", "AC", "2022", 5, "S", Texto(ContasAC)},
        CasoColunas{"Tipo5Agrupamento", "AC", "2022", 5, "G", Texto(ContasAC)},
        CasoColunas{"Tipo4FornecedorNoFim", "AC", "2022", 4, "A",
                    Lista({"UG", "BALCO", "NDOC", "ANO_DOC", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA",
                           "CDPROJATIV", "CDCATEC", "FONGRUPO", "FORN_IDENT", "FORN_TIPO"})},
        CasoColunas{"Tipo8Chaves", "AC", "2022", 8, "A", Lista({"UG", "BALCO", "CONTRATO", "ANO_CONTRATO"})},
        CasoColunas{"Tipo10Nada", "AC", "2022", 10, "A", Nada},
        CasoColunas{"AgrupamentoEmMinusculas", "AC", "2022", 2, "g", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// The empty text of type 0 is an answer of length 0, not the absence of one.
TEST(ColunasACTabela, Tipo0SelecionaEAgrupaOTextoVazio)
{
    for (const char* modo : {"S", "G"}) {
        const ConjuntoDeColunas c = Monta("AC", "2022", 0, modo);
        // ASSERT, so that texto() is only read from an answer that really is a text.
        ASSERT_TRUE(c.ehTexto()) << modo;
        EXPECT_EQ(c.texto(), "") << modo;
        // Guards the difference between an empty text and no answer; code that tested only the
        // length would mix them up.
        EXPECT_NE(c, Nada);
    }
}

TEST(ColunasACTabela, TiposIguaisSelecaoIgualAoAgrupamentoETipo10Vazio)
{
    for (const char* modo : {"A", "S", "G"}) {
        // Types 4 and 7 share one set, as do 8 and 9, in the three modes.
        EXPECT_EQ(Monta("AC", "2022", 4, modo), Monta("AC", "2022", 7, modo)) << modo;
        EXPECT_EQ(Monta("AC", "2022", 8, modo), Monta("AC", "2022", 9, modo)) << modo;
        EXPECT_EQ(Monta("AC", "2022", 10, modo), Nada) << modo;
    }
    // Starts at 1 because the empty texts of type 0 have their own test above.
    for (unsigned tipo = 1; tipo <= 9; ++tipo) {
        EXPECT_EQ(Monta("AC", "2022", tipo, "S"), Monta("AC", "2022", tipo, "G")) << tipo;
        // No AC selection from type 1 to 9 reads ISF, under its own name or within an expression.
        EXPECT_EQ(Monta("AC", "2022", tipo, "S").texto().find("ISF"), std::string::npos) << tipo;
    }
}

TEST(ColunasACTabela, OMesmoEmTodoExercicio)
{
    // Runs to type 10, so a type without an answer must stay without one in other years as well.
    for (unsigned tipo = 0; tipo <= 10; ++tipo)
        for (const char* modo : {"A", "S", "G"})
            for (const char* ano : {"2010", "2030", "abc"})
                EXPECT_EQ(Monta("AC", ano, tipo, modo), Monta("AC", "2022", tipo, modo))
                    << tipo << " " << modo << " " << ano;
}

}  // namespace
}  // namespace audesp::teste
