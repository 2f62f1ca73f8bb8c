/*
 * Checks states PB and PE, whose grouping mode gives one SQL expression that joins the parts of an
 * account code, and then the choice of a member by plan state. CodigoDoTipo compares those
 * expressions character by character, while ColunasDoTipo covers keys, selections and missing
 * answers. Constants hold the fragments that several expected codes share, and the cases join them
 * to the ending that fits their exercise. Many cases come in pairs of neighbouring years to mark
 * where a code changes. The last test fixes the order of the members and the default for states
 * without one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/ErroConversao.h"
#include "rules/ColunasContaCorrente.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// Has no alias, since it is joined into grouping codes; the selections that need the name add AS
// ISF themselves.
const std::string ISF = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)";

// The grouping texts are compared exactly, blanks included.
struct CasoDoCodigo {
    const char* uf;
    const char* exercicio;
    unsigned tipo;
    // Held as a std::string and not a pointer like the fields above, because many cases build it
    // from constants joined at run time.
    std::string codigo;
};

// Kept apart from ColunasDoTipo so that a grouping code is compared as it stands, with no blanks
// dropped.
class CodigoDoTipo : public testing::TestWithParam<CasoDoCodigo> {};

TEST_P(CodigoDoTipo, AgrupamentoExato)
{
    const CasoDoCodigo& c = GetParam();
    const ConjuntoDeColunas g = Monta(c.uf, c.exercicio, c.tipo, "G");
    // Stops the case when there is no text to read, so a missing code shows up with its state,
    // year and type.
    ASSERT_TRUE(g.ehTexto()) << c.uf << " " << c.exercicio << " tipo " << c.tipo;
    EXPECT_EQ(g.texto(), c.codigo) << c.uf << " " << c.exercicio << " tipo " << c.tipo;
}

// A CODRE that starts with 95 is looked up in RECORC_DEDUCOES by COD_TCE; others go through RECTAB
// and RECDIS, and where that finds nothing the code itself is used. The two cuts to 8 differ in
// order: the first drops the dots and then cuts, the last cuts and then drops them, so
// '1.1.1.2.00' is cut to '1.1.1.2.' and gives '1112'. The long runs of blanks are part of the
// expected text and must not be tidied up.
const std::string ReceitaPB =
    "case  when CONDIA_TCE.CODRE like '95%' then (select first 1                                        "
    "left(replace(D.CODRE, '.', ''), 8)                                         from RECORC_DEDUCOES D           "
    "                              where D.COD_TCE = CONDIA_TCE.CODRE)  else coalesce((select first 1 "
    "RECDIS.COD_TCE                 from RECDIS                 inner join RECTAB on RECDIS.CODRE = RECTAB.CODRE  "
    "               where RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), (replace(left(CONDIA_TCE.CODRE, 8), '.', ''))) end "
    "|| VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE";
// Opens a REPLACE that each case closes with its own category part and the arguments that remove
// the dots. CODLO is filled with zeros on the right, so '02' gives '02000', and a null one gives
// 'XXXXX'. The numbers that follow are filled on the left: CDFUNCAO '4' gives '04', and CDPROGRAMA
// '12' gives '0012'.
const std::string ProgramaPB =
    "REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE.CDFUNCAO,"
    "2)||RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||"
    "RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||";

// The pairs show two turning points: types 4, 5 and 6 change from 2016 to 2017, and type 3 from
// 2021 to 2022, where VINCODIGO_TCE gives way to FONCODIGO. In 2017 type 5 removes hyphens from
// the branch and account and adds a digit taken from BALCO_TCE: '111115002' gives 4, and a value
// not in the CASE gives 1. Some codes end in a blank and others don't, which the exact comparison
// notices.
INSTANTIATE_TEST_SUITE_P(
    PB, CodigoDoTipo,
    testing::Values(
        CasoDoCodigo{"PB", "2022", 0, "'Sem conta corrente'"}, CasoDoCodigo{"PB", "2022", 1, ISF},
        CasoDoCodigo{"PB", "2022", 2,
                     "COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('0000000'||CONDIA_TCE.NDOC,7)"},
        CasoDoCodigo{"PB", "2021", 3, "COALESCE(VINCODIGO.VINCODIGO_TCE, '00')"},
        CasoDoCodigo{"PB", "2022", 3, "CONDIA_TCE.FONCODIGO"},
        CasoDoCodigo{"PB", "2016", 4, "REPLACE(CONDIA_TCE.CODRE,'.','') "}, CasoDoCodigo{"PB", "2017", 4, ReceitaPB},
        CasoDoCodigo{"PB", "2016", 5, "RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||" + ISF + " "},
        CasoDoCodigo{
            "PB", "2017", 5,
            "DESCON.BANCO||RIGHT('000000'||replace(DESCON.AGENCIA, '-', ''),6)||RIGHT('0000000000000'||"
            "replace(CONDIA_TCE.CONTA, '-', ''),13)||CASE DESCON_DETALHE.BALCO_TCE WHEN '111115000' THEN 2 WHEN "
            "'111115001' THEN 3 WHEN '111115002' THEN 4 WHEN '111115003' THEN 5 WHEN '111115004' THEN 6 WHEN "
            "'111115099' THEN 7 ELSE 1 END|| " +
                ISF + " "},
        CasoDoCodigo{"PB", "2016", 6, ProgramaPB + "CONDIA_TCE.CDCATEC,'.','') "},
        CasoDoCodigo{"PB", "2017", 6, ProgramaPB + "LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE"},
        CasoDoCodigo{"PB", "2022", 7,
                     "COALESCE(RIGHT('00000000000000'||CONDIA_TCE.FORN_IDENT,14), '00000000000000')||" + ISF + " "},
        CasoDoCodigo{"PB", "2022", 8,
                     "CONDIA_TCE.ANO_DOC||COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('0000000'||"
                     "CONDIA_TCE.NDOC,7)||RIGHT('0000000'||CONDIA_TCE.NUMLIQ,7)||" +
                         ISF},
        CasoDoCodigo{"PB", "2022", 9,
                     "COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC "},
        CasoDoCodigo{"PB", "2022", 10, "CONDIA_TCE.EXERC_COMPET||CONDIA_TCE.CDPROGRAMA||CONDIA_TCE.CDPROJATIV "}));

// Keys and selection differ over ANO_DOC in both directions: type 2 has it as a key without
// selecting it, and type 8 selects it without having it as a key. Type 4 swaps its last column
// from 2021 to 2022, from VINCODIGO_TCE to FONCODIGO. That is a second turning point besides the
// one of its grouping code, so a change for one year has to look at both. Type 11 is the first
// without an answer.
INSTANTIATE_TEST_SUITE_P(
    PB, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "PB", "2022", 0, "A", Lista({"UG", "BALCO"})},
        CasoColunas{"Tipo2ChavesComAnoDoDocumento", "PB", "2022", 2, "A",
                    Lista({"UG", "BALCO", "CODLO", "NDOC", "ANO_DOC"})},
        CasoColunas{"Tipo2SelecaoSemAnoDoDocumento", "PB", "2022", 2, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.NDOC ")},
        CasoColunas{"Tipo4De2021", "PB", "2021", 4, "A", Lista({"UG", "BALCO", "CODRE", "VINCODIGO_TCE"})},
        CasoColunas{"Tipo4De2021Selecao", "PB", "2021", 4, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, VINCODIGO.VINCODIGO_TCE ")},
        CasoColunas{"Tipo4De2022", "PB", "2022", 4, "A", Lista({"UG", "BALCO", "CODRE", "FONCODIGO"})},
        CasoColunas{"Tipo4De2022Selecao", "PB", "2022", 4, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONCODIGO ")},
        CasoColunas{
            "Tipo6Selecao", "PB", "2016", 6, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                  "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC, VINCODIGO.VINCODIGO_TCE ")},
        CasoColunas{"Tipo8ChavesSemAnoDoDocumento", "PB", "2022", 8, "A",
                    Lista({"UG", "BALCO", "CODLO", "NDOC", "NUMLIQ", "ISF"})},
        CasoColunas{"Tipo8SelecaoComAnoDoDocumento", "PB", "2022", 8, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, "
                          "CONDIA_TCE.NUMLIQ, " +
                          ISF + " AS ISF ")},
        CasoColunas{"Tipo11Nada", "PB", "2022", 11, "G", Nada},
        CasoColunas{"ModoEmMinusculas", "PB", "2022", 1, "g", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

// The four listed types are those whose cases above change with the exercise. For the rest, a bad
// year has to go unnoticed.
TEST(ColunasPBTabela, AnoQueNaoENumeroSoFalhaNosTiposQueDependemDoAno) { AnoLidoSoPelosTipos("PB", {3, 4, 5, 6}, 11); }

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// Turns ISF into a code: 'F' gives '1', 'P' gives '2', and anything else, a null included, gives
// '99'. It is written out in full rather than built from ISF because its lower-case coalesce and
// its blanks count in the exact comparison.
const std::string Superavit =
    "CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1'   "
    "WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END";
// Source part of the codes in the 2014 cases.
const std::string FonteVinculo = "VINCODIGO.VINCODIGO_TCE";
// Source part from 2015 to 2020; the parentheses belong to the expected text.
const std::string FonteDiario = "(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)";
// Source part from 2021 on, when a single column replaces the pair VINGRUPO and VINCODIGO.
const std::string FonteFonro = "(CONDIA_TCE.FONRO)";
// Leaves two parentheses open, the one of REPLACE and the inner one, so each case has to add the
// source and then the ending that closes both.
const std::string Despesa =
    "REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||";
// Type 4 puts the year of the document in front of the function. Type 5 uses the plain Despesa and
// joins the year after the source instead.
const std::string DespesaComAno = "REPLACE((CONDIA_TCE.ANO_DOC||CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING("
                                  "CONDIA_TCE.CDCATEC from 1 for 9)||";
std::string receitaPE(const std::string& receita, const std::string& fonte)
{
    // Three zeros are added and the last 11 characters kept: the 8 characters '11125001' give
    // '11125001000' whole, while a code of 10 would lose its first two. Dots are removed after
    // that count, so they take up places in the 11.
    return "REPLACE((RIGHT(" + receita + "||'000',11)||" + fonte + "), '.', '')";
}

// The source part changes in 2015 and again in 2021 for the types that have one, and type 3
// changes in 2018 as well, when CODRE is cut to 8 characters. Types 0, 1 and 6 use Superavit and
// no source part. Codes of types 2, 4, 5, 6 and 7 end in a blank, those of types 0, 1 and 3 do
// not.
INSTANTIATE_TEST_SUITE_P(
    PE, CodigoDoTipo,
    testing::Values(CasoDoCodigo{"PE", "2022", 0, "CONDIA_TCE.UG||CONDIA_TCE.BALCO||" + Superavit},
                    CasoDoCodigo{"PE", "2010", 1, Superavit},
                    CasoDoCodigo{"PE", "2014", 2, Despesa + FonteVinculo + "),'.','') "},
                    CasoDoCodigo{"PE", "2015", 2, Despesa + FonteDiario + "),'.','') "},
                    CasoDoCodigo{"PE", "2020", 2, Despesa + FonteDiario + "),'.','') "},
                    CasoDoCodigo{"PE", "2021", 2, Despesa + FonteFonro + "),'.','') "},
                    CasoDoCodigo{"PE", "2014", 3, receitaPE("CONDIA_TCE.CODRE", FonteVinculo)},
                    CasoDoCodigo{"PE", "2015", 3, receitaPE("CONDIA_TCE.CODRE", FonteDiario)},
                    CasoDoCodigo{"PE", "2017", 3, receitaPE("CONDIA_TCE.CODRE", FonteDiario)},
                    CasoDoCodigo{"PE", "2018", 3, receitaPE("substring(CONDIA_TCE.CODRE from 1 for 8)", FonteDiario)},
                    CasoDoCodigo{"PE", "2020", 3, receitaPE("substring(CONDIA_TCE.CODRE from 1 for 8)", FonteDiario)},
                    CasoDoCodigo{"PE", "2021", 3, receitaPE("substring(CONDIA_TCE.CODRE from 1 for 8)", FonteFonro)},
                    CasoDoCodigo{"PE", "2014", 4, DespesaComAno + FonteVinculo + "),'.','') "},
                    CasoDoCodigo{"PE", "2021", 4, DespesaComAno + FonteFonro + "),'.','') "},
                    CasoDoCodigo{"PE", "2015", 5, Despesa + FonteDiario + "||CONDIA_TCE.ANO_DOC),'.','') "},
                    CasoDoCodigo{
                        "PE", "2022", 6,
                        "REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || "
                        "RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) ||  RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
                        "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || " +
                            Superavit + "),'.','') "},
                    CasoDoCodigo{"PE", "2014", 7, FonteVinculo + " "}, CasoDoCodigo{"PE", "2020", 7, FonteDiario + " "},
                    CasoDoCodigo{"PE", "2021", 7, FonteFonro + " "}));

// In 2021 the keys VINGRUPO and VINCODIGO become the single key FONRO, in step with the source
// part of the codes. The cut of CODRE stays in the grouping: type 3 still selects the full column
// in 2020 and 2021. Type 6 selects by ISF itself, not by the digit that Superavit makes of it.
INSTANTIATE_TEST_SUITE_P(
    PE, ColunasDoTipo,
    testing::Values(
        CasoColunas{"Tipo0Chaves", "PE", "2022", 0, "A", Lista({"UG", "BALCO", "ISF"})},
        CasoColunas{"Tipo1Selecao", "PE", "2022", 1, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, " + ISF + " AS ISF ")},
        CasoColunas{"Tipo2De2020", "PE", "2020", 2, "A",
                    Lista({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "VINGRUPO", "VINCODIGO"})},
        CasoColunas{"Tipo2De2021", "PE", "2021", 2, "A",
                    Lista({"UG", "BALCO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"})},
        CasoColunas{
            "Tipo3De2020Selecao", "PE", "2020", 3, "S",
            Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO ")},
        CasoColunas{"Tipo3De2021Selecao", "PE", "2021", 3, "S",
                    Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONRO ")},
        CasoColunas{"Tipo5De2021", "PE", "2021", 5, "A",
                    Lista({"UG", "BALCO", "ANO_DOC", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FONRO"})},
        CasoColunas{"Tipo6", "PE", "2022", 6, "A",
                    Lista({"UG", "BALCO", "BANCO", "AGENCIA", "DVAGENCIA", "CONTA_XML", "DVCONTA_XML", "ISF"})},
        CasoColunas{"Tipo7De2020", "PE", "2020", 7, "A", Lista({"UG", "BALCO", "VINGRUPO", "VINCODIGO"})},
        CasoColunas{"Tipo7De2021", "PE", "2021", 7, "S", Texto("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO ")},
        CasoColunas{"Tipo8Nada", "PE", "2022", 8, "A", Nada},
        CasoColunas{"ModoEmMinusculas", "PE", "2022", 6, "a", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ColunasPETabela, Tipo3TemQuatroCodigosEmSeisAnos)
{
    // The set drops repeated texts: 2015 equals 2017 and 2018 equals 2020, so six years leave four
    // codes, those of 2014, 2015 to 2017, 2018 to 2020, and 2021.
    std::set<std::string> codigos;
    for (const char* ano : {"2014", "2015", "2017", "2018", "2020", "2021"})
        codigos.insert(Monta("PE", ano, 3, "G").texto());
    EXPECT_EQ(codigos.size(), 4u);
}

TEST(ColunasPETabela, AnoQueNaoENumeroSoFalhaNosTiposQueDependemDoAno)
{
    // Types 0, 1 and 6 are not in the list, since their codes have no part that varies with the
    // exercise.
    AnoLidoSoPelosTipos("PE", {2, 3, 4, 5, 7}, 8);
}

// Asked past the dispatcher with another plan state, PE answers nothing and reads no year.
TEST(ColunasPETabela, SoRespondeAoProprioEstadoTambemForaDoDespacho)
{
    const MembroColunas pe = MembroDoPlano("PE");
    // Without the right member the loops below would prove nothing, so the test ends here if the
    // lookup gives another one.
    ASSERT_EQ(pe.membro, "pe");
    // The lower-case "pe" is among the foreign states: the member's name does not pass for its
    // state.
    for (const char* uf : {"SP", "PB", "pe", ""})
        for (unsigned tipo = 0; tipo <= 8; ++tipo)
            for (const char* modo : {"A", "S", "G"}) {
                // Adds state, type and mode to a failure message, which the two checks in this
                // innermost loop don't give themselves.
                SCOPED_TRACE(std::string(uf) + " tipo " + std::to_string(tipo) + " " + modo);
                EXPECT_EQ(MontaCamposDoMembro(pe, Entrada(uf, "2022"), tipo, modo), Nada);
                // "2o21" has a letter in place of the zero and would throw if it were converted.
                // Getting Nada shows that the state is compared before the year is read, also for
                // types 2 to 5 and 7.
                EXPECT_EQ(MontaCamposDoMembro(pe, Entrada(uf, "2o21"), tipo, modo), Nada);
            }
    // For its own state, the direct call and the dispatcher must agree, type 8 without an answer
    // included.
    for (unsigned tipo = 0; tipo <= 8; ++tipo)
        EXPECT_EQ(MontaCamposDoMembro(pe, Entrada("PE", "2022"), tipo, "G"), Monta("PE", "2022", tipo, "G")) << tipo;
    // The other members answer whoever asks them.
    EXPECT_EQ(MontaCamposDoMembro(MembroDoPlano("PB"), Entrada("SP", "2022"), 1, "A"), Monta("PB", "2022", 1, "A"));
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

// The dispatcher compares the plan state with the members in this order, then SP and GO, and
// gives every other state the default set.
TEST(ColunasContaCorrenteDespacho, CadaEstadoComSeuMembroNaOrdemDoDespacho)
{
    // The empty name at the end belongs to the default set; it has to stay last, as it stands for
    // the states that match nothing before it.
    const std::vector<std::string> ordem = {"AC", "AM", "BA", "MT", "MG", "PA", "PB", "PR",
                                            "PE", "PI", "RO", "RR", "SE", "SP", "GO", ""};
    std::vector<std::string> ufs;
    for (const MembroColunas& m : MembrosColunas()) ufs.push_back(m.uf);
    // Compares the whole sequence, so a member added, removed or moved makes the test fail, and
    // the list above must be changed with it.
    EXPECT_EQ(ufs, ordem);
    for (const char* uf : {"RO", "BA", "PA", "AC", "PI", "RR", "SE", "PR", "PB", "PE"}) {
        std::string membro(uf);
        // Shifts each letter from upper to lower case by its distance from 'A', so "RO" gives
        // "ro". This works for plain capitals only, which is what the list holds.
        for (char& c : membro) c = static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(MembroDoPlano(uf).membro, membro) << uf;
    }
    // Next to real states without a member there are two probes: "pe", as the comparison is case
    // sensitive, and "XX", which is no state. Both must get the default set rather than an error.
    for (const char* uf : {"AL", "AP", "CE", "DF", "ES", "MA", "MS", "RJ", "RN", "RS", "SC", "TO", "pe", "XX"})
        EXPECT_EQ(MembroDoPlano(uf).membro, "padrao") << uf;
}

}  // namespace
}  // namespace audesp::teste
