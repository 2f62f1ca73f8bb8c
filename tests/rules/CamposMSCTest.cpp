/*
 * Checks the SQL fragments that MontaCamposMSC and MontaCamposMSCFonro return for a set number, a
 * mode and a fiscal year. Mode S gives a piece for a select list, G one for a group by, L the
 * joins, and A, which the Fonro variant alone answers, a list of column names. The result has
 * three forms that the tests keep apart: Texto, Lista and Nada, where an empty Texto is not the
 * same as Nada. The expected SQL is put together from shared constants and from padrao, so a
 * change to one of them moves many cases at once. Set 6 in mode L gets its own suite, because its
 * join also depends on the number of revenue levels and on the state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/ErroConversao.h"
#include "rules/CamposMSC.h"
#include "rules/ColunasTestSupport.h"

namespace audesp::teste {
namespace {

// PO carries its alias, while FP and CF are bare expressions: select cases append " FP" or " CF"
// to them and grouping cases use them as they are.
const std::string PO = "C.CONTA_MATRIZ AS PO";
const std::string FP = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                       "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end";
const std::string CF = "CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END";
// The company join opens the expected join text of the sets checked here, and other joins are
// appended after it.
const std::string Empresa = " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ";

// The defaults suit the cases that do not depend on levels or state, so those need to pass the
// year alone.
EntradaColunas entrada(const char* exercicio, int niveis = 8, const char* ufReceita = "SP", const char* estado = "SP")
{
    EntradaColunas e = Entrada("SP", exercicio);
    e.ufReceita = ufReceita;
    e.estado = estado;
    // The level count is handed over as a function, not a number, so code under test can skip the
    // query; niveis is captured by value because the lambda outlives this call.
    e.niveisReceita = [niveis] { return niveis; };
    return e;
}

// conjunto and modo choose the piece, and exercicio stays text because MontaCamposMSC also takes
// years that are not numbers.
struct CasoMSC {
    const char* nome;
    const char* exercicio;
    unsigned conjunto;
    const char* modo;
    ConjuntoDeColunas esperado;
};

class PecasMSC : public testing::TestWithParam<CasoMSC> {};

TEST_P(PecasMSC, DaAPecaDoConjunto)
{
    const CasoMSC& c = GetParam();
    // Both sides go through Normalizado, so the spacing of the expected text does not decide the
    // result: some cases have several blanks after CASE where CF has one.
    EXPECT_EQ(Normalizado(MontaCamposMSC(entrada(c.exercicio), c.conjunto, c.modo)), Normalizado(c.esperado));
}

// Select pieces end with a comma and grouping pieces begin with one, so they fit in front of or
// behind a caller's own columns. Grouping drops aliases and constants: for set 3 in 2018 the
// select piece has '0' DC and the grouping piece does not. A set that has no piece for a year,
// such as 9 in 2018, gives Nada, and so do set 10, mode A and a lowercase mode.
INSTANTIATE_TEST_SUITE_P(
    Casos, PecasMSC,
    testing::Values(
        CasoMSC{"Conjunto1Selecao", "2022", 1, "S", Texto(" C.CONTA_MATRIZ AS PO, ")},
        CasoMSC{"Conjunto1Agrupamento", "2022", 1, "G", Texto(" ,C.CONTA_MATRIZ ")},
        CasoMSC{"Conjunto1Juncao", "2019", 1, "L", Texto(Empresa)},
        CasoMSC{
            "Conjunto5OutrosAnosAntes", "2017", 5, "S",
            Texto(" C.CONTA_MATRIZ AS PO, A.FONTE_STN FR, CASE   WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = "
                  "0 THEN NULL   ELSE A.COMPFR_STN END CF, ")},
        CasoMSC{
            "Conjunto5OutrosAnosDepois", "2025", 5, "G",
            Texto(" ,C.CONTA_MATRIZ, A.FONTE_STN, CASE   WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN "
                  "NULL   ELSE A.COMPFR_STN END ")},
        CasoMSC{"Conjunto5AnoQueNaoENumeroEOutroAno", "abc", 5, "G",
                Texto(" ,C.CONTA_MATRIZ, A.FONTE_STN, " + CF + " ")},
        CasoMSC{"Conjunto3De2018ComConstante", "2018", 3, "S", Texto(" " + PO + ", " + FP + " FP, '0' DC, ")},
        CasoMSC{"Conjunto3De2018AgrupaSemConstante", "2018", 3, "G",
                Texto(" ," + std::string("C.CONTA_MATRIZ, ") + FP + " ")},
        CasoMSC{"Conjunto3OutrosAnosAgrupaSemDividaConsolidada", "2023", 3, "G",
                Texto(" ,C.CONTA_MATRIZ, " + FP + " ")},
        CasoMSC{"Conjunto4De2019SemComplemento", "2019", 4, "S", Texto(" " + PO + ", " + FP + " FP, A.FONTE_STN FR, ")},
        CasoMSC{"Conjunto4De2017ComComplemento", "2017", 4, "S",
                Texto(" " + PO + ", " + FP + " FP, A.FONTE_STN FR, " + CF + " CF, ")},
        CasoMSC{"Conjunto7De2018", "2018", 7, "S",
                Texto(" " + PO + ", E.CONTA_MATRIZ FS, A.FONTE_STN FR, SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8) ND, ")},
        CasoMSC{"Conjunto7JuncaoDe2018", "2018", 7, "L",
                Texto(Empresa + " LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC  LEFT JOIN TABFUNCAOSUBFUNCAO E ON "
                                "E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO ")},
        CasoMSC{"Conjunto7JuncaoDe2021", "2021", 7, "L",
                Texto(Empresa +
                      " LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO ")},
        CasoMSC{"Conjunto8De2020", "2020", 8, "G",
                Texto(" ,C.CONTA_MATRIZ, " + FP +
                      ", A.FONTE_STN, case when B.CONTA_MATRIZ like '21%' THEN '1' when "
                      "B.CONTA_MATRIZ like '22%' AND coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else "
                      "null end ")},
        CasoMSC{"Conjunto9De2018Nada", "2018", 9, "S", Nada},
        CasoMSC{"Conjunto9JuncaoDe2018Nada", "2018", 9, "L", Nada},
        CasoMSC{"Conjunto9De2019", "2019", 9, "S",
                Texto(" " + PO +
                      ", E.CONTA_MATRIZ FS, A.FONTE_STN FR, A.CDCATEC_STN ND, CASE WHEN A.TIPO_MSC = 'ED' "
                      "THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END ES, A.ANO_DOC AI, ")},
        CasoMSC{"Conjunto10Nada", "2022", 10, "S", Nada}, CasoMSC{"ModoDeChavesNada", "2022", 1, "A", Nada},
        CasoMSC{"ModoEmMinusculasNada", "2022", 1, "s", Nada}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CamposMSC, Conjunto0DaOTextoVazioEmTodoGrupo)
{
    // Set 0 is a known set with nothing to add, so the three modes give an empty text in each
    // year, even for a year that is not a number.
    for (const char* ano : {"2017", "2018", "2019", "2020", "2021", "2022", "x"})
        for (const char* modo : {"S", "L", "G"}) {
            // Names the year and mode in the failure message, since the assertion itself shows
            // neither.
            SCOPED_TRACE(std::string(ano) + " " + modo);
            EXPECT_EQ(MontaCamposMSC(entrada(ano), 0, modo), Texto(""));
        }
    // Mode A is outside what this function accepts, and that outranks the empty text of set 0.
    EXPECT_EQ(MontaCamposMSC(entrada("2022"), 0, "A"), Nada);
}

// The year groups switch exactly at their bounds, read as text.
TEST(CamposMSC, GruposDoAnoNosLimites)
{
    // The complement column in set 4 serves as a probe for the year group: it is absent from 2018
    // to 2021 and present before and after.
    const auto temComplemento = [](const char* ano) {
        return MontaCamposMSC(entrada(ano), 4, "S").texto().find("COMPFR_STN") != std::string::npos;
    };
    EXPECT_TRUE(temComplemento("2017"));
    EXPECT_FALSE(temComplemento("2018"));
    EXPECT_FALSE(temComplemento("2021"));
    EXPECT_TRUE(temComplemento("2022"));
    // As text, "20222" sorts after "2021" because the fourth characters are 2 and 1, so it falls
    // into the last group.
    EXPECT_TRUE(temComplemento("20222"));
    // For set 9, 2020 and 2021 share one form, and 2019 has another.
    EXPECT_EQ(MontaCamposMSC(entrada("2020"), 9, "S"), MontaCamposMSC(entrada("2021"), 9, "S"));
    EXPECT_NE(MontaCamposMSC(entrada("2019"), 9, "S"), MontaCamposMSC(entrada("2020"), 9, "S"));
}

// The level count picks the join, the year adds conditions to it, and the state can replace parts
// of it.
struct CasoReceita {
    const char* nome;
    const char* exercicio;
    int niveis;
    const char* ufReceita;
    const char* estado;
    // A std::string, unlike its neighbours, because the cases build it by concatenation.
    std::string juncaoReceita;  // what follows the TABEMPRESA join
};

// Three states have forms of their own among these cases. PB takes its deductions from
// RECORC_DEDUCOES. PA with nine levels in 2021 reads ten digits plus '00' in the last branch, but
// has the common form in 2019. MS with ten levels also checks the code's length: in 2021 a
// deduction of ten characters or more gives twelve digits plus '00', from 2022 ten digits plus
// '0000', and a shorter one gets '000000'. In 2019 MS has the common form too.
class JuncaoReceita : public testing::TestWithParam<CasoReceita> {};

TEST_P(JuncaoReceita, DoConjunto6)
{
    const CasoReceita& c = GetParam();
    // The company join is expected in front of every case, so a case states just what the levels,
    // year and state add.
    EXPECT_EQ(Normalizado(MontaCamposMSC(entrada(c.exercicio, c.niveis, c.ufReceita, c.estado), 6, "L")),
              Normalizado(Texto(Empresa + c.juncaoReceita)));
}

// Builds the common CASE that turns a revenue code into the number stored in RECTAB. n is how many
// digits are kept, and sufixo is an SQL literal with its own quotes. With n = 8 and '00', the code
// 911280011 loses its leading 9 and becomes 1128001100. The '97%' test must come first, because
// those codes also match '9%'; there every 9 turns into 1, not just the first.
std::string padrao(int n, const char* sufixo, const std::string& outro = {})
{
    const std::string corte = std::to_string(n);
    return std::string("CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1')||") + sufixo +
           " WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN substring(A.CODRE from 2 for " + corte + ")||" +
           sufixo + " WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0' ELSE " +
           (outro.empty() ? "substring(A.CODRE from 1 for " + corte + ")||" + sufixo : outro) + " END";
}

// With nine to eleven levels the code is matched in F and this join leads from there to its origin
// in D. With eight levels D is matched directly, so later SQL finds the same alias either way.
const std::string Intermediaria = " LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ";
// Expected for the years outside 2018 to 2021, in these cases 2017 and from 2022 on.
const std::string Origem = " LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ";
// The PB form looks a deduction up by COD_TCE instead of cutting its digits. The dots are removed
// and eight digits kept, so 1.1.1.2.50.01 gives 1112500100. FIRST 1 holds the subselect to one
// row, which a scalar subselect needs. There is no '97%' branch, so those codes are looked up like
// other deductions.
const std::string Deducoes = "CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN (SELECT FIRST 1 "
                             "SUBSTRING(REPLACE(Z.CODRE, '.', '') FROM 1 FOR 8)||'00' FROM RECORC_DEDUCOES Z WHERE "
                             "Z.COD_TCE = A.CODRE ) WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0' ELSE substring(A.CODRE "
                             "from 1 for 8)||'00' END";

// In 2018 the join compares a plain cut of the code: 8, 10, 12 or 14 digits for 8 to 11 levels,
// plus '00'. From 2019 the CASE takes over and VALIDO = 'S' is required; from 2020 CONTA_MATRIZ
// must also be filled. Nine levels keep 8 digits plus '0000' in the CASE form, which is as long as
// the 10 plus '00' of 2018. With eight levels from 2022, outside PB, a 999 code is resolved
// through its origin in RECTAB.
INSTANTIATE_TEST_SUITE_P(
    Casos, JuncaoReceita,
    testing::Values(
        CasoReceita{"Niveis7SemJuncao2018", "2018", 7, "SP", "SP", ""},
        CasoReceita{"Niveis7SemJuncaoOutrosAnos", "2017", 7, "SP", "CE", Origem},
        CasoReceita{"Niveis8De2018", "2018", 8, "SP", "SP",
                    " LEFT JOIN RECTAB D ON D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00' "},
        CasoReceita{"Niveis9De2018", "2018", 9, "SP", "SP",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE FROM 1 FOR 10)||'00'" + Intermediaria},
        CasoReceita{"Niveis10De2018", "2018", 10, "BA", "BA",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE FROM 1 FOR 12)||'00'" + Intermediaria},
        CasoReceita{"Niveis11De2018", "2018", 11, "RS", "RS",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE FROM 1 FOR 14)||'00'" + Intermediaria},
        CasoReceita{"Niveis8De2019", "2019", 8, "GO", "GO",
                    " LEFT JOIN RECTAB D ON D.CODRENUMERO = " + padrao(8, "'00'") + " AND D.VALIDO = 'S' "},
        CasoReceita{"Niveis9De2019", "2019", 9, "SP", "SP",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(8, "'0000'") + " AND F.VALIDO = 'S'" +
                        Intermediaria},
        CasoReceita{"Niveis10De2020", "2020", 10, "BA", "BA",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(12, "'00'") +
                        " AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" + Intermediaria},
        CasoReceita{"Niveis11OutrosAnos", "2023", 11, "RS", "RS",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(14, "'00'") +
                        " AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" + Intermediaria + Origem},
        CasoReceita{
            "Niveis9PAEm2021", "2021", 9, "PA", "PA",
            " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(8, "'0000'", "substring(A.CODRE from 1 for 10)||'00'") +
                " AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" + Intermediaria},
        CasoReceita{"Niveis9PAEm2019Padrao", "2019", 9, "PA", "PA",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(8, "'0000'") + " AND F.VALIDO = 'S'" +
                        Intermediaria},
        CasoReceita{"Niveis9SPEm2021", "2021", 9, "SP", "SP",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(8, "'0000'") +
                        " AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" + Intermediaria},
        CasoReceita{"Niveis8PBEm2019", "2019", 8, "PB", "PB",
                    " LEFT JOIN RECTAB D ON D.CODRENUMERO = " + Deducoes + " AND D.VALIDO = 'S' "},
        CasoReceita{"Niveis8PBOutrosAnos", "2024", 8, "PB", "PB",
                    " LEFT JOIN RECTAB D ON D.CODRENUMERO = " + Deducoes +
                        " AND D.VALIDO = 'S' AND D.CONTA_MATRIZ IS NOT NULL" + Origem},
        CasoReceita{
            "Niveis8OutrosAnosSemPB", "2022", 8, "SP", "GO",
            " LEFT JOIN RECTAB D ON D.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', "
            "'1')||'00' WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN substring(A.CODRE from 2 for "
            "8)||'00' WHEN A.CODRE LIKE '999%' THEN (SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) H) "
            "FROM RECTAB Y WHERE Y.CODRENUMERO = A.CODRE) ELSE substring(A.CODRE from 1 for 8)||'00' END AND "
            "D.VALIDO = 'S' AND D.CONTA_MATRIZ IS NOT NULL" +
                Origem},
        CasoReceita{"Niveis10MSEm2021", "2021", 10, "MS", "MS",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', "
                    "'1')||'00' WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN CASE WHEN CHAR_LENGTH(A.CODRE) "
                    ">= 10 THEN substring(A.CODRE from 2 for 12) ||'00' ELSE substring(A.CODRE from 2 for 12) "
                    "||'000000' END WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0' ELSE substring(A.CODRE from 1 for "
                    "12)||'00' END AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" +
                        Intermediaria},
        CasoReceita{"Niveis10MSOutrosAnos", "2022", 10, "MS", "MS",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', "
                    "'1')||'00' WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN CASE WHEN CHAR_LENGTH(A.CODRE) "
                    ">= 10 THEN substring(A.CODRE from 2 for 10) ||'0000' ELSE substring(A.CODRE from 2 for 12) "
                    "||'000000' END WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0' ELSE substring(A.CODRE from 1 for "
                    "12)||'00' END AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL" +
                        Intermediaria + Origem},
        CasoReceita{"Niveis10MSEm2019Padrao", "2019", 10, "MS", "MS",
                    " LEFT JOIN RECTAB F ON F.CODRENUMERO = " + padrao(12, "'00'") + " AND F.VALIDO = 'S'" +
                        Intermediaria},
        CasoReceita{"Niveis12SemJuncao", "2019", 12, "SP", "SP", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Only the join of set 6 asks the level count; its failure reaches the caller there alone.
TEST(CamposMSC, FalhaDosNiveisSoNaJuncaoDoConjunto6)
{
    EntradaColunas e = entrada("2022");
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a function that yields int.
    e.niveisReceita = []() -> int { throw std::runtime_error("sem níveis"); };
    EXPECT_THROW(MontaCamposMSC(e, 6, "L"), std::runtime_error);
    // No exception means the function was not called at all, so these pieces can be built even
    // when the levels cannot be read.
    EXPECT_NO_THROW(MontaCamposMSC(e, 6, "S"));
    EXPECT_NO_THROW(MontaCamposMSC(e, 6, "G"));
    EXPECT_NO_THROW(MontaCamposMSC(e, 7, "L"));
}

TEST(CamposMSCFonro, NadaAntesDe2022EmTodoModo)
{
    // Before 2022 even set 0 gives Nada here, whereas MontaCamposMSC answers it with an empty
    // text.
    for (unsigned conjunto = 0; conjunto <= 9; ++conjunto)
        for (const char* modo : {"A", "S", "L", "G"})
            EXPECT_EQ(MontaCamposMSCFonro(entrada("2021"), conjunto, modo), Nada) << conjunto << " " << modo;
}

TEST(CamposMSCFonro, Desde2022)
{
    // Normalises the result for the year 2022, the first one with content; it serves lists as well
    // as texts.
    const auto fonro = [](unsigned conjunto, const char* modo) {
        return Normalizado(MontaCamposMSCFonro(entrada("2022"), conjunto, modo));
    };
    // Mode A returns column names instead of SQL, and set 0 already has the two that the other
    // lists shown here begin with.
    EXPECT_EQ(fonro(0, "A"), Lista({"UG", "BALCO"}));
    for (const char* modo : {"S", "L", "G"}) EXPECT_EQ(fonro(0, modo), Texto("")) << modo;
    // PO is derived from the company's TIPO here, not read from CONTA_MATRIZ. A TIPO other than 1,
    // 2 or 8 gets the same '10131' as TIPO 1.
    EXPECT_EQ(fonro(1, "S"), Normalizado(Texto(" CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN "
                                               "C.TIPO = 8 THEN '10132' ELSE '10131' END AS PO, ")));
    EXPECT_EQ(fonro(9, "A"), Lista({"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO", "ANO_DOC", "NDOC"}));
    EXPECT_EQ(fonro(5, "L"), Normalizado(Texto(Empresa)));
    const std::string s7 = fonro(7, "S").texto(), g7 = fonro(7, "G").texto();
    // The selection joins function and subfunction into one column FS, while the grouping names
    // the two separately. That is valid SQL, since the joined value is built only from grouped
    // columns.
    EXPECT_NE(s7.find("A.CDFUNCAO||A.CDSUBFUNCAO FS"), std::string::npos) << s7;
    EXPECT_NE(g7.find("A.CDFUNCAO,A.CDSUBFUNCAO"), std::string::npos) << g7;
    // The fallback for isf comes from alias B here, where MontaCamposMSC uses X, so the two
    // functions expect different aliases in the surrounding query. The constants PO and FP cannot
    // be reused for that reason.
    EXPECT_EQ(fonro(3, "G"),
              Normalizado(Texto(" ,CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN "
                                "C.TIPO = 8 THEN '10132' ELSE '10131' END, case when (a.balco like '1%' "
                                "or a.balco like '2%') then (case coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) "
                                "when 'F' then '1' else '2' end) else null end ")));
    // An unknown set and an unknown mode both end in Nada rather than an exception.
    EXPECT_EQ(fonro(10, "S"), Nada);
    EXPECT_EQ(fonro(1, "X"), Nada);
    // The year has a lower bound only: 2030 gives the same kind of list as 2022.
    EXPECT_EQ(MontaCamposMSCFonro(entrada("2030"), 4, "A"), Lista({"UG", "BALCO", "ISF", "FONRO"}));
}

TEST(CamposMSCFonro, AnoQueNaoENumeroFalhaEmTodaChamada)
{
    EXPECT_THROW(MontaCamposMSCFonro(entrada("20x2"), 1, "S"), ErroConversao);
    // Set 99 and mode Q would give Nada for a valid year. The exception shows that the year is
    // converted before either of them is looked at.
    EXPECT_THROW(MontaCamposMSCFonro(entrada("20x2"), 99, "Q"), ErroConversao);
    // MontaCamposMSC compares the year as text, so the same value does not fail there.
    EXPECT_NO_THROW(MontaCamposMSC(entrada("20x2"), 1, "S"));
}

}  // namespace
}  // namespace audesp::teste
