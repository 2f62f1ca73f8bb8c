/*
 * Runs the LDO queries of ConsultasLDO over a small plan whose laws fall on either side of the
 * exercise's first day, and compares rows, order, counts and totals. SetUp fills the tables
 * through the helpers of LDOTeste; a test then builds a ConsultasLDO over inicial() and calls a
 * query by name. Results come back in two places: program rows, goal rows and the summary sit in
 * inicial(), while the action lists belong to the query object, which must still be alive when
 * they are checked. The tests share one set of amounts, so a change in SetUp shifts the expected
 * values of several of them.
 */
#include "LDOTeste.h"
#include "planning/ConsultasLDO.h"

namespace audesp::teste {
namespace {

Decimal D(const char* texto) { return Decimal::parse(texto); }

// The LDO of 2022 in the plan's first year (ANO1). Laws: 3 applies from 01.01.2022 (in force on the
// exercise's start), 4 from 02.01.2022 (not). Programs: 0001 new with actions 100 (1000 + 25 of an
// amendment of law 3, + 999 of law 4 not counted), 101 (excluded by law 3) and 102 (included by law
// 3, 50), and 103 of the classification of 100 (10); 0002 new of annual type; 0003 included by law 3;
// 0004 included by law 4; 0005 new, excluded by law 3; 0006 not of the LDO.
class LDOConsultasTest : public LDOTeste {
protected:
    void SetUp() override
    {
        LDOTeste::SetUp();
        lei(3, "ALT", "AL", "400", Date(2021, 12, 15), Date(2022, 1, 1));
        lei(4, "ALT", "AL", "401", Date(2021, 12, 20), Date(2022, 1, 2));
        programa(10, "0001", "NV", 1, "P", "GESTÃO");
        programa(20, "0002", "NV", 1, "A", "ANUAL");
        programa(30, "0003", "IN", 3, "P", "INCLUÍDO EM 1º DE JANEIRO");
        programa(40, "0004", "IN", 4, "P", "INCLUÍDO EM 2 DE JANEIRO");
        programa(50, "0005", "NV", 1, "P", "EXCLUÍDO");
        programa(60, "0006", "NV", 1, "P", "SÓ DO PPA");
        // The flag alone takes 0006 out of the LDO. Its law is in force and its action 600 carries
        // 95, so a query that ignores the flag shows up as 95 too much in a total.
        conexao().execute("UPDATE PPA_PROGRAMA SET LDO = 'N' WHERE CODPROG = 60");
        alteracaoPrograma(1, 50, 3, "EX");
        acao({.codacao = 100,
              .codprog = 10,
              .codlei = 1,
              .metas = {"10", "1", "0", "0"},
              .anos = {"1000", "5", "0", "0"}});
        acao({.codacao = 101, .codprog = 10, .projativ = "2002", .codlei = 1, .anos = {"200", "0", "0", "0"}});
        acao({.codacao = 102,
              .codprog = 10,
              .projativ = "1003",
              .tipoLanc = "IN",
              .codlei = 3,
              .anos = {"50", "0", "0", "0"}});
        // Like action 100, this one names no projativ, so both take the helper's default and end
        // up as 2001 of program 0001. That makes the two rows which the functional query must add
        // together.
        acao(
            {.codacao = 103, .codprog = 10, .codlei = 1, .metas = {"2", "0", "0", "0"}, .anos = {"10", "0", "0", "0"}});
        acao({.codacao = 300,
              .codprog = 30,
              .projativ = "2001",
              .tipoLanc = "IN",
              .codlei = 3,
              .anos = {"70", "0", "0", "0"}});
        acao({.codacao = 400,
              .codprog = 40,
              .projativ = "2004",
              .tipoLanc = "IN",
              .codlei = 4,
              .anos = {"80", "0", "0", "0"}});
        acao({.codacao = 500, .codprog = 50, .projativ = "2005", .codlei = 1, .anos = {"90", "0", "0", "0"}});
        acao({.codacao = 600, .codprog = 60, .projativ = "2006", .codlei = 1, .anos = {"95", "0", "0", "0"}});
        // Runs after the last acao() because it classifies the rows that exist at that moment; an
        // action inserted below it would miss the 04.122 expected in the functional keys.
        conexao().execute("UPDATE PPA_ACOES SET FUNCAO = '04', SUBFUNCAO = '122'");
        // The amounts of an amendment are differences, not new values: goal 10 + 1 and first year
        // 1000 + 25. The next line has the same shape under law 4, and its 999 must not appear
        // anywhere.
        alteracaoAcao(1, 100, 10, 3, "AL", {"1", "0", "0", "0"}, {"25", "0", "0", "0"});
        alteracaoAcao(2, 100, 10, 4, "AL", {"0", "0", "0", "0"}, {"999", "0", "0", "0"});
        alteracaoAcao(3, 101, 10, 3, "EX");
    }

    ConsultasLDO consultas() { return ConsultasLDO(inicial()); }
};

TEST_F(LDOConsultasTest, ProgramasDaLdoEmVigorNoInicioDoExercicio)
{
    // The summary belongs to inicial(), not to the query object, so it is emptied first and the
    // count and total below can come from this call alone.
    inicial().Sumario = SumarioPPA{};
    ConsultasLDO c(inicial());
    c.RETORNA_LDOINICIAL();
    std::vector<std::string> programas;
    for (const ProgramaPPA& p : inicial().CdsPrograma)
        programas.push_back(p.PROGRAMA + " " + p.NOMEPROGRAMA + " " + p.TOTALPROG.toString(2));
    EXPECT_EQ(programas, (std::vector<std::string>{"0001 GESTÃO 1085.00", "0003 INCLUÍDO EM 1º DE JANEIRO 70.00",
                                                   "0002 ANUAL 0.00"}))
        << "type descending, then number; 0001: 1000 + 25 + 50 + 10, the excluded action and the law of 2 January "
           "left out";
    EXPECT_EQ(inicial().CdsPrograma[0].OBJETIVO, "OBJETIVO 0001");
    EXPECT_EQ(inicial().CdsPrograma[0].JUSTIFICATIVA, "JUSTIFICATIVA 0001");
    EXPECT_EQ(inicial().Sumario.QTDPROGRAMAS, 3);
    // 1085 of program 0001 + 70 of 0003 + 0 of 0002, which has no action.
    EXPECT_EQ(inicial().Sumario.TOTALPROGRAMA, D("1155"));
}

TEST_F(LDOConsultasTest, SemLeiDoPlanoNenhumValorDoAnoEContagensCertas)
{
    // Without the plan's law there is no plan year to match the exercise with, and CAMPO_LDO
    // answers "0000". The queries must still find the same programs and actions, with zero
    // amounts, instead of failing or returning no rows.
    conexao().execute("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'");
    ASSERT_EQ(inicial().CAMPO_LDO("CAMPO"), "0000");
    ConsultasLDO c(inicial());
    c.RETORNA_LDOINICIAL();
    ASSERT_EQ(inicial().CdsPrograma.size(), 3u);
    for (const ProgramaPPA& p : inicial().CdsPrograma) EXPECT_TRUE(p.TOTALPROG.isZero()) << p.PROGRAMA;
    EXPECT_EQ(inicial().Sumario.QTDPROGRAMAS, 3);
    EXPECT_TRUE(inicial().Sumario.TOTALPROGRAMA.isZero());
    c.RETORNA_DADOSACOESLDOINICIAL();
    EXPECT_EQ(inicial().Sumario.QTDDADOSACAO, 4);
    EXPECT_TRUE(inicial().Sumario.TOTALACAO.isZero());
}

// Rows with the same functional key are joined into one, goals and yearly values added; the number
// of joined rows is what the summary counts.
TEST_F(LDOConsultasTest, DuasLinhasDeUmaFuncionalSomamNumRegistro)
{
    ConsultasLDO c(inicial());
    c.RETORNA_DADOSACOESLDOINICIAL();
    std::vector<std::string> linhas;
    for (const DadosAcaoLDO& d : c.CdsDadosAcao)
        linhas.push_back(d.FUNCIONAL + " " + d.UNIDORC + " " + d.META[0].toString() + " " + d.VALOR[0].toString(2) +
                         " " + d.VALOR[1].toString(2));
    // Row 2001 of program 0001 joins actions 100 and 103: goal 10 + 1 + 2 = 13, first year 1000 +
    // 25 + 10 = 1035, second year 5. Program 0003 also has a 2001, but its key differs and it
    // keeps its own row.
    EXPECT_EQ(linhas, (std::vector<std::string>{"1.020101.04.122.0001.1003 020101 0 50.00 0.00",
                                                "1.020101.04.122.0001.2001 020101 13 1035.00 5.00",
                                                "1.020101.04.122.0003.2001 020101 0 70.00 0.00",
                                                "1.020101.04.122.0005.2005 020101 0 90.00 0.00"}))
        << "an action counts by its own exclusions, not by its program's";
    EXPECT_EQ(inicial().Sumario.QTDDADOSACAO, 4);
    // 50 + 1035 + 70 + 90. This is 90 above the 1155 of the program query, because action 500
    // counts here although its program 0005 is excluded.
    EXPECT_EQ(inicial().Sumario.TOTALACAO, D("1245"));
}

TEST_F(LDOConsultasTest, UmaAcaoPorProjetoAtividade)
{
    ConsultasLDO c(inicial());
    c.RETORNA_ACOESLDOINICIAL();
    std::vector<std::string> acoes;
    for (const AcaoLDO& a : c.CdsAcao) acoes.push_back(a.PROJATIV + " " + a.NOME);
    EXPECT_EQ(acoes, (std::vector<std::string>{"1003 AÇÃO 1003", "2001 AÇÃO 2001", "2005 AÇÃO 2005"}))
        << "2001 of programs 0001 (twice) and 0003 once; 2002 excluded; 2004 and 2006 not in force or not of the LDO";
    EXPECT_EQ(inicial().Sumario.QTDACAO, 3);
}

TEST_F(LDOConsultasTest, MetasDeUmProgramaComAsAlteracoesEmVigor)
{
    // The yearly amounts begin at the third of the six values: 10, plus the 5 in the same place of
    // the amendment, gives the 15 expected in ANO[0].
    meta(1, 10, 11, "NV", 1, {"1", "2", "10", "20", "30", "40"});
    meta(2, 10, 12, "IN", 4);
    alteracaoMeta(1, 1, 3, "AL", {"0", "0", "5", "0", "0", "0"});
    ConsultasLDO c(inicial());
    c.RETORNA_METASLDOINICIAL("10");
    ASSERT_EQ(inicial().CdsMetasPPA.size(), 1u) << "the goal included by the law of 2 January is left out";
    EXPECT_EQ(inicial().CdsMetasPPA[0].codtce, 11);
    EXPECT_EQ(inicial().CdsMetasPPA[0].ANO[0], D("15"));
    // The same object is asked again for a program that does not exist: the goal found by the
    // first call must be gone from the list.
    c.RETORNA_METASLDOINICIAL("999");
    EXPECT_TRUE(inicial().CdsMetasPPA.empty());
}

}  // namespace
}  // namespace audesp::teste
