/*
 * Checks which columns MontaCamposContaCorrente gives for a plan state, year, account type and
 * mode. Mode A is expected as a list of key names, mode S as the text of a select list and mode G
 * as a grouping text, while a combination that is not served is expected as Nada. A table of cases
 * feeds the parameterised test at the end, which compares both sides after Normalizado. The other
 * tests go through monta and cover dispatch by state, equality between states, details of single
 * types and years that cannot be converted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ErroConversao.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Mode S of the default set. COALESCE takes the chart's IDENTIFICADOR_SUP_FINAN where the diary's
// ISF is null, and the alias gives the result column the name ISF that the key list uses.
const std::string SelecaoPadrao =
    "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ";
// Mode G of the same set: one concatenated expression instead of a list, and without the alias,
// which GROUP BY does not take.
const std::string AgrupamentoPadrao =
    "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";

// The year travels as text, so a test can hand over "20x2" or an empty year and see whether the
// rules try to convert it. The whole ConjuntoDeColunas comes back, so a list, a text and Nada can
// be compared with the same operator.
ConjuntoDeColunas monta(const char* uf, const char* exercicio, unsigned tipo, const char* modo)
{
    return MontaCamposContaCorrente(Entrada(uf, exercicio), tipo, modo);
}

// Keys of type 2 up to 2017, and the base from which the longer list of 2018 is built; a change
// here changes both expectations.
const std::vector<std::string> DomicilioAte2017 = {"UG",        "BALCO",     "BANCO",      "AGENCIA",
                                                   "DVAGENCIA", "CONTA_XML", "DVCONTA_XML"};
// Appends to a copy, so the constant keeps its 7 names for the 2017 case while the result has 7 +
// 4 = 11. The SP and GO cases of 2018 share it.
std::vector<std::string> domicilioDesde2018()
{
    auto v = DomicilioAte2017;
    v.insert(v.end(), {"FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO"});
    return v;
}
// Keys of type 8 from 2014: the 14 names of 2013 plus CA_COMPLETO, NUMEROATO and TIPOATO, 17 in
// total. CA_COMPLETO stands before VINCODIGO here, whereas the lists of types 1 and 2 have it
// after.
const std::vector<std::string> Alteracao2014 = {"UG",        "BALCO",    "CDCATEC",     "CODLO",      "UO",
                                                "UE",        "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                                                "FONGRUPO",  "VINGRUPO", "CA_COMPLETO", "VINCODIGO",  "DATA_XML",
                                                "NUMEROATO", "TIPOATO"};
const std::vector<std::string> Alteracao2013 = {"UG",       "BALCO",    "CDCATEC",     "CODLO",      "UO",
                                                "UE",       "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV",
                                                "FONGRUPO", "VINGRUPO", "VINCODIGO",   "DATA_XML"};
// Expected for type 22 in 2020, the last year before the four grouping and link columns enter the
// set.
const std::vector<std::string> Convenios2020 = {"UG",       "BALCO",     "ANO_CONV",  "NUMCONV",
                                                "DATA_XML", "FORN_TIPO", "FORN_IDENT"};
// Expected for type 24 in 2021: FONGRUPO, VINGRUPO, VINCODIGO and CA_COMPLETO come in between
// NUMCONV and DATA_XML, which makes 11 names out of 7.
const std::vector<std::string> Convenios2021 = {"UG",       "BALCO",     "ANO_CONV",  "NUMCONV",
                                                "FONGRUPO", "VINGRUPO",  "VINCODIGO", "CA_COMPLETO",
                                                "DATA_XML", "FORN_TIPO", "FORN_IDENT"};

// Rows hold case name, state, year, type, mode and expected set. Year changes are pinned from both
// sides, as with type 2 in 2017 and 2018 or type 8 in 2013 and 2014. Mode S can differ from the
// keys: type 1 lists CA_COMPLETO in mode A but leaves it out of the select text, and type 30 does
// the reverse with NATCONTRAPARTIDA. Modes are case sensitive, so "a" gives Nada. The lambda turns
// the case name into the test name, so it must be unique and hold just letters and digits, as in
// SP/ColunasDoTipo.DaOConjuntoDoTipo/Tipo36.
INSTANTIATE_TEST_SUITE_P(
    SP, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "SP", "2022", 0, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{"Tipo0Selecao", "SP", "2022", 0, "S", Texto(SelecaoPadrao)},
        CasoColunas{"Tipo1ChavesComCaCompleto", "SP", "2022", 1, "A",
                    Lista({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "CA_COMPLETO"})},
        CasoColunas{"Tipo1SelecaoSemCaCompleto", "SP", "2022", 1, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                          "CONDIA_TCE.VINCODIGO ")},
        CasoColunas{"Tipo2Ate2017", "SP", "2017", 2, "A", Lista(DomicilioAte2017)},
        CasoColunas{"Tipo2Desde2018", "SP", "2018", 2, "A", Lista(domicilioDesde2018())},
        CasoColunas{
            "Tipo2SelecaoDesde2018", "SP", "2018", 2, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
                  "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                  "CONDIA_TCE.VINCODIGO ")},
        CasoColunas{"Tipo4SelecaoSemBrancoFinal", "SP", "2022", 4, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE")},
        CasoColunas{"Tipo8Ate2013", "SP", "2013", 8, "A", Lista(Alteracao2013)},
        CasoColunas{"Tipo8Desde2014CaCompletoEntreVinculos", "SP", "2014", 8, "A", Lista(Alteracao2014)},
        CasoColunas{"Tipo9Ate2019", "SP", "2019", 9, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC,CONDIA_TCE.CODLO,CONDIA_TCE.UO,"
                          "CONDIA_TCE.UE,CONDIA_TCE.CDFUNCAO,CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA,"
                          "CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO,"
                          "CONDIA_TCE.DATA_XML, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC,CONDIA_TCE.TPEM_NDOC, "
                          "CONDIA_TCE.LICIT,CONDIA_TCE.NUMLIC,CONDIA_TCE.REGIMEDESPESA,CONDIA_TCE.FORN_TIPO,"
                          "CONDIA_TCE.FORN_IDENT ")},
        CasoColunas{"Tipo9Desde2020", "SP", "2020", 9, "A",
                    Lista({"UG",
                           "BALCO",
                           "CDCATEC",
                           "CODLO",
                           "UO",
                           "UE",
                           "CDFUNCAO",
                           "CDSUBFUNCAO",
                           "CDPROGRAMA",
                           "CDPROJATIV",
                           "FONGRUPO",
                           "VINGRUPO",
                           "VINCODIGO",
                           "CA_COMPLETO",
                           "DATA_XML",
                           "ANO_DOC",
                           "NDOC",
                           "TPEM_NDOC",
                           "LICIT",
                           "NUMLIC",
                           "REGIMEDESPESA",
                           "CONVENIO_TIPO",
                           "CONTRATO_TIPO",
                           "FORN_TIPO",
                           "FORN_IDENT"})},
        CasoColunas{"Tipo10Empenhos", "SP", "2022", 10, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"})},
        CasoColunas{"Tipo29ComoTipo10", "SP", "2022", 29, "A",
                    Lista({"UG", "BALCO", "CODLO", "UO", "UE", "DATA_XML", "ANO_DOC", "NDOC"})},
        CasoColunas{"Tipo13SoAConta", "SP", "2022", 13, "S", Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO ")},
        CasoColunas{"Tipo22Ate2020", "SP", "2020", 22, "A", Lista(Convenios2020)},
        CasoColunas{"Tipo24Desde2021", "SP", "2021", 24, "A", Lista(Convenios2021)},
        CasoColunas{"Tipo27Ate2019", "SP", "2019", 27, "S",
                    Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CDCATEC,CONDIA_TCE.CODLO,CONDIA_TCE.UO,"
                          "CONDIA_TCE.UE,CONDIA_TCE.CDFUNCAO,CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,"
                          "CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO ")},
        CasoColunas{"Tipo27Desde2020", "SP", "2020", 27, "S",
                    Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO,CONDIA_TCE.CDCATEC,CONDIA_TCE.CODLO,CONDIA_TCE.UO,"
                          "CONDIA_TCE.UE,CONDIA_TCE.CDFUNCAO,CONDIA_TCE.CDSUBFUNCAO,CONDIA_TCE.CDPROGRAMA,"
                          "CONDIA_TCE.CDPROJATIV,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO, "
                          "CONDIA_TCE.CONVENIO_TIPO ")},
        CasoColunas{"Tipo30Ate2019", "SP", "2019", 30, "A", Lista({"UG", "BALCO", "ORGAORECEBEDOR"})},
        CasoColunas{"Tipo30Desde2020SelecaoComNatContrapartida", "SP", "2020", 30, "S",
                    Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCOC, "
                          "CONDIA_TCE.NATCONTRAPARTIDA, CONDIA_TCE.DATA_XML ")},
        CasoColunas{"Tipo30Desde2020ChavesSemNatContrapartida", "SP", "2020", 30, "A",
                    Lista({"UG", "BALCO", "ORGAORECEBEDOR", "BALCOC", "DATA_XML"})},
        CasoColunas{"Tipo36", "SP", "2022", 36, "A", Lista({"UG", "BALCO", "BALCOC", "DATA_XML"})},
        CasoColunas{"Tipo38", "SP", "2022", 38, "S",
                    Texto("CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                          "CONDIA_TCE.CONTR_GESTAO, CONDIA_TCE.ANO_CONTR_GESTAO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                          "CONDIA_TCE.DATA_XML ")},
        CasoColunas{"Tipo39SemChaves", "SP", "2022", 39, "A", Nada},
        CasoColunas{"Tipo39SemSelecao", "SP", "2022", 39, "S", Nada},
        CasoColunas{"AgrupamentoNenhum", "SP", "2022", 1, "G", Nada},
        CasoColunas{"ModoEmMinusculas", "SP", "2022", 1, "a", Nada},
        CasoColunas{"ModoDesconhecido", "SP", "2022", 1, "TCES", Nada},
        CasoColunas{"GOComoSP", "GO", "2018", 2, "A", Lista(domicilioDesde2018())}),
    [](const auto& info) { return std::string(info.param.nome); });

// Every plan state without a member of its own gets the account alone, whatever the type; the
// states with a member get their own.
TEST(ColunasContaCorrente, DespachoPeloEstadoDoPlano)
{
    // The 27 Brazilian federative units, then "XX", which is none of them, and an empty state; the
    // last two must also end in a usable set.
    const char* const estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA",
                                   "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN",
                                   "RO", "RR", "RS", "SC", "SE", "SP", "TO", "XX", ""};
    // Taking the declared members instead of a fixed list lets a state change branch below by
    // itself when it gains a member.
    const std::vector<MembroColunas> membros = MembrosColunas();
    for (const char* uf : estados) {
        SCOPED_TRACE(std::string("estado '") + uf + "'");
        // The default member has an empty state. Without the test for empty, the "" entry would
        // match it, count as a state with a member of its own and skip the comparison with the
        // default set.
        const bool temMembro = std::any_of(membros.begin(), membros.end(),
                                           [&](const MembroColunas& m) { return !m.uf.empty() && m.uf == uf; });
        if (temMembro) {
            // Type 999 shows the dispatch: the default set answers it with UG, BALCO and ISF, so a
            // different answer means that the state did not fall back to the default.
            EXPECT_NE(monta(uf, "2022", 999, "A"), Lista({"UG", "BALCO", "ISF"}));
            continue;
        }
        // Types that have sets of their own in SP are mixed with 999, since here the type must
        // make no difference.
        for (unsigned tipo : {0u, 1u, 9u, 38u, 999u}) {
            SCOPED_TRACE("tipo " + std::to_string(tipo));
            EXPECT_EQ(monta(uf, "2022", tipo, "A"), Lista({"UG", "BALCO", "ISF"}));
            EXPECT_EQ(Normalizado(monta(uf, "2022", tipo, "S")), Normalizado(Texto(SelecaoPadrao)));
            EXPECT_EQ(Normalizado(monta(uf, "2022", tipo, "G")), Normalizado(Texto(AgrupamentoPadrao)));
            // The default set serves modes A, S and G; the mode TCES and a small "g" give Nada and
            // raise no error.
            EXPECT_EQ(monta(uf, "2022", tipo, "TCES"), Nada);
            EXPECT_EQ(monta(uf, "2022", tipo, "g"), Nada);
        }
    }
    // Fixed names are needed beside the loop. If a state vanished from the declared members,
    // temMembro would turn false and the loop would accept the default set for it; these lines
    // would still fail.
    for (const char* uf : {"SP", "GO", "MG", "MT", "AM"}) EXPECT_NE(MembroDoPlano(uf).membro, "padrao") << uf;
    EXPECT_EQ(MembroDoPlano("MA").membro, "padrao");
    EXPECT_EQ(MembroDoPlano("RJ").membro, "padrao");
}

TEST(ColunasContaCorrente, GODaExatamenteOsConjuntosDeSP)
{
    // The years lie on both sides of the changes seen in the SP cases, plus a late one. With 41
    // types and 3 modes this makes 8 x 41 x 3 = 984 comparisons, done without Normalizado, so the
    // sets have to be equal as they come.
    for (const char* ano : {"2013", "2014", "2017", "2018", "2019", "2020", "2021", "2025"})
        for (unsigned tipo = 0; tipo <= 40; ++tipo)
            for (const char* modo : {"A", "S", "G"}) {
                SCOPED_TRACE(std::string(ano) + " tipo " + std::to_string(tipo) + " " + modo);
                EXPECT_EQ(monta("GO", ano, tipo, modo), monta("SP", ano, tipo, modo));
            }
}

TEST(ColunasContaCorrente, Tipo0DeSPIgualAoConjuntoPadrao)
{
    // MA and RJ stand for the default set here; the dispatch test above pins both to the member
    // "padrao".
    EXPECT_EQ(monta("SP", "2022", 0, "A"), monta("MA", "2022", 0, "A"));
    EXPECT_EQ(Normalizado(monta("SP", "2022", 0, "S")), Normalizado(monta("RJ", "2022", 0, "S")));
}

TEST(ColunasContaCorrente, Tipo10TemLimiteInferiorZeroESuperiorSete)
{
    const ConjuntoDeColunas c = monta("SP", "2022", 10, "A");
    // The assertions stop the test before the list is indexed: reading position 7 of a list
    // shorter than 8 would be undefined behaviour.
    ASSERT_TRUE(c.ehLista());
    ASSERT_EQ(c.lista().size(), 8u);
    EXPECT_EQ(c.lista().front(), "UG");
    EXPECT_EQ(c.lista()[7], "NDOC");
}

TEST(ColunasContaCorrente, SelecaoDoTipo38NomeiaAnoDocUmaVez)
{
    const std::string s = monta("SP", "2022", 38, "S").texto();
    // First and last position coincide when the name occurs once, but also when it is missing,
    // because both searches then return npos. The next check rules that out. ANO_CONTR_GESTAO does
    // not contain ANO_DOC and so does not disturb the count.
    EXPECT_EQ(s.find("ANO_DOC"), s.rfind("ANO_DOC"));
    EXPECT_NE(s.find("ANO_DOC"), std::string::npos);
}

// The year is converted only for the types that depend on it, and then whatever the mode.
TEST(ColunasContaCorrente, AnoQueNaoENumeroSoFalhaNosTiposQueDependemDoAno)
{
    // SP types whose set depends on the year. Mode G throws as well as A, so the conversion comes
    // before the mode can settle the result. A year that merely begins with digits, like "20x2",
    // must not pass as 20.
    for (unsigned tipo : {2u, 8u, 9u, 22u, 23u, 24u, 27u, 30u}) {
        SCOPED_TRACE("tipo " + std::to_string(tipo));
        EXPECT_THROW(monta("SP", "20x2", tipo, "A"), ErroConversao);
        EXPECT_THROW(monta("SP", "20x2", tipo, "G"), ErroConversao);
    }
    // Types 1 and 39 of SP and the default set ignore the year. The last line uses type 2, which
    // throws in SP with a bad year but must work in MA.
    EXPECT_EQ(monta("SP", "20x2", 1, "A"), monta("SP", "2022", 1, "A"));
    EXPECT_EQ(monta("SP", "", 39, "A"), Nada);
    EXPECT_EQ(monta("MA", "abc", 2, "A"), Lista({"UG", "BALCO", "ISF"}));
}

}  // namespace

// Runs once for each row of the table above. Calling Entrada with the row's own fields keeps
// state, year, type and mode visible in one expression, and Nada takes the same path as lists and
// texts.
TEST_P(ColunasDoTipo, DaOConjuntoDoTipo)
{
    const CasoColunas& c = GetParam();
    EXPECT_EQ(Normalizado(MontaCamposContaCorrente(Entrada(c.uf, c.exercicio), c.tipo, c.modo)),
              Normalizado(c.esperado));
}

}  // namespace audesp::teste
