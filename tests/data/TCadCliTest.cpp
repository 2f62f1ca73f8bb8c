/*
 * Checks the client context read from the CADCLI row and the functions that decide from it: the
 * database filter, parameters, PPA cycle, agreement codes, state tests and the filter of a company
 * group. Tests that use the context shape the row with SQL first and build a TCadCli afterwards,
 * because it takes its values at construction and holds them until Carrega runs again. The
 * table-driven suites hand one case struct at a time to a shared body. The closing tests turn to
 * the database's own rule on how many client rows may exist.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/CicloPpa.h"
#include "data/FiltroGrupoEmpresas.h"
#include "data/TCadCli.h"
#include "data/Valores.h"
#include "data/VerificaEstado.h"
#include "support/BancoDeTeste.h"

namespace audesp {
namespace {

class TCadCliTest : public teste::BancoDeTeste {
protected:
    // The UPDATE has no WHERE clause, as the test database starts with a single client row.
    // Leaving out numeroDb writes NULL, which also clears a number set earlier. A context that is
    // already built does not notice the change until Carrega.
    void cliente(const char* est, const char* mexer, db::Value numeroDb = {})
    {
        conexao().execute("UPDATE CADCLI SET EST = :EST, MEXER = :MEXER, DB = :DB",
                          db::Params{{"EST", std::string(est)}, {"MEXER", std::string(mexer)}, {"DB", numeroDb}});
    }
};

TEST_F(TCadCliTest, LeOClienteEOsDadosDoContexto)
{
    // The lower-case state with a trailing blank has to come out as "SP", so Estado trims and
    // upper-cases. The numeric EMPRESA comes out as text.
    conexao().execute("UPDATE CADCLI SET EST = 'sp ', MEXER = '2022', EMPRESA = 7, CGC = '46.351.026/0001-85'");
    TCadCli c(conexao());
    EXPECT_EQ(c.Exercicio(), "2022");
    EXPECT_EQ(c.Estado(), "SP");
    EXPECT_EQ(c.Empresa(), "7");
    EXPECT_EQ(c.CGC(), "46.351.026/0001-85");
    EXPECT_EQ(c.DB(), -1) << "no database number in CADCLI.DB";
    conexao().execute("UPDATE CADCLI SET DB = 2, MEXER = '2023'");
    EXPECT_EQ(c.Exercicio(), "2022") << "the context keeps what it read";
    c.Carrega();
    EXPECT_EQ(c.Exercicio(), "2023");
    EXPECT_EQ(c.DB(), 2);
}

TEST_F(TCadCliTest, ClienteAusenteEhUmErroClaro)
{
    conexao().execute("DELETE FROM CADCLI");
    try {
        TCadCli c(conexao());
        FAIL() << "an empty CADCLI must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "O registro do cliente (CADCLI) não foi encontrado!");
    }
}

struct CasoFiltro {
    // Becomes part of the test's name, so it must be unique within its suite and made of plain
    // letters and digits.
    const char* nome;
    // A negative number is a marker for NULL in CADCLI.DB and is not itself stored.
    int db;
    const char* alias;
    const char* conector;
    const char* esperado;
};

// WithParamInterface adds just GetParam to a fixture that already is a gtest Test; TestWithParam
// would bring in a second Test base.
class FiltraDBTest : public TCadCliTest, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltraDBTest, MontaACondicao)
{
    const CasoFiltro& caso = GetParam();
    cliente("SP", "2022", caso.db < 0 ? db::Value{} : db::Value{std::int64_t{caso.db}});
    TCadCli c(conexao());
    EXPECT_EQ(c.FiltraDB(caso.alias, caso.conector), caso.esperado);
}

// Blanks are compared too: number 3 with alias D and connector WHERE gives two blanks, the
// connector, one blank, D.DB = 3 and a closing blank. Number 0 still produces a condition, unlike
// NULL. Blanks around the alias and connector are dropped, but their letter case is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltraDBTest,
    ::testing::Values(CasoFiltro{"SemEstrutura", -1, "D", "AND", ""}, CasoFiltro{"SoNumero", 3, "", "", " DB = 3 "},
                      CasoFiltro{"ComAlias", 3, "D", "", " D.DB = 3 "},
                      CasoFiltro{"ComConector", 3, "", "AND", "  AND DB = 3 "},
                      CasoFiltro{"ComAliasEConector", 3, "D", "WHERE", "  WHERE D.DB = 3 "},
                      CasoFiltro{"BrancosContamComoVazio", 0, "  ", "  ", " DB = 0 "},
                      CasoFiltro{"AliasEConectorAparados", 12, " X ", " and ", "  and X.DB = 12 "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TCadCliTest, ParametroDevolveOValorAparadoOuVazio)
{
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR) "
                      "VALUES (-1, 'CONTAS', 'PAG_RET_EXTRA', '  S  ')");
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR) "
                      "VALUES (-1, 'CONTAS', 'VAZIO', NULL)");
    TCadCli c(conexao());
    EXPECT_EQ(c.Parametro("CONTAS", "PAG_RET_EXTRA"), "S");
    // Callers cannot tell a stored NULL from a parameter that does not exist: both give an empty
    // string.
    EXPECT_EQ(c.Parametro("CONTAS", "VAZIO"), "");
    EXPECT_EQ(c.Parametro("CONTAS", "NAO_EXISTE"), "");
    EXPECT_EQ(c.Parametro("CONTAS' OR '1'='1", "PAG_RET_EXTRA"), "") << "the names are values, not SQL";
}

TEST_F(TCadCliTest, ParametroSegueONumeroDoBanco)
{
    // The two rows differ in DB and VALOR alone, so client number 2 must select "S"; a lookup that
    // ignored the number could return "N".
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR, DB) "
                      "VALUES (-1, 'CONTAS', 'CONTROLE_EXTRA', 'N', 1)");
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR, DB) "
                      "VALUES (-1, 'CONTAS', 'CONTROLE_EXTRA', 'S', 2)");
    cliente("SP", "2022", std::int64_t{2});
    TCadCli c(conexao());
    EXPECT_EQ(c.Parametro("CONTAS", "CONTROLE_EXTRA"), "S");
}

struct CasoCiclo {
    const char* nome;
    int ano;
    int ciclo;
};

class CicloPpaTest : public ::testing::TestWithParam<CasoCiclo> {};

TEST_P(CicloPpaTest, CicloDoExercicio) { EXPECT_EQ(CicloPpaDoExercicio(GetParam().ano), GetParam().ciclo); }

// The years sit on the edges of four-year blocks counted from 2006: 2018 gives (2018 - 2006) / 4 +
// 1 = 4. The result stops at 5, where 2030 would otherwise give 7, and a year before 2006 gives 0.
INSTANTIATE_TEST_SUITE_P(Anos, CicloPpaTest,
                         ::testing::Values(CasoCiclo{"Ano2005SemCiclo", 2005, 0}, CasoCiclo{"Ano2006", 2006, 1},
                                           CasoCiclo{"Ano2009", 2009, 1}, CasoCiclo{"Ano2010", 2010, 2},
                                           CasoCiclo{"Ano2013", 2013, 2}, CasoCiclo{"Ano2014", 2014, 3},
                                           CasoCiclo{"Ano2018", 2018, 4}, CasoCiclo{"Ano2021", 2021, 4},
                                           CasoCiclo{"Ano2022", 2022, 5}, CasoCiclo{"Ano2025", 2025, 5},
                                           CasoCiclo{"Ano2030FicaNoUltimo", 2030, 5}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TCadCliTest, AtualizaCicloPpaDoRegistroDoCliente)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2019', CICLO_PPA = 1");
    EXPECT_TRUE(AtualizaCicloPpa(conexao()));
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT CICLO_PPA FROM CADCLI")), 4);
    EXPECT_FALSE(AtualizaCicloPpa(conexao())) << "already in line";

    // 2005 has cycle 0, so the stored 9 stays. A false result therefore means that nothing was
    // written, not that the column agrees with the year.
    conexao().execute("UPDATE CADCLI SET MEXER = '2005', CICLO_PPA = 9");
    EXPECT_FALSE(AtualizaCicloPpa(conexao()));
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT CICLO_PPA FROM CADCLI")), 9);
}

struct CasoConvenio {
    const char* nome;
    const char* est;
    const char* mexer;
    const char* tipo;
    const char* esperado;
};

class ConverteTipoConvenioTest : public TCadCliTest, public ::testing::WithParamInterface<CasoConvenio> {};

TEST_P(ConverteTipoConvenioTest, Converte)
{
    const CasoConvenio& caso = GetParam();
    cliente(caso.est, caso.mexer);
    TCadCli c(conexao());
    EXPECT_EQ(ConverteTipoConvenio(c, caso.tipo), caso.esperado);
}

// Codes 0 and 6 are padded to two digits, while 7 and 8 both become "09", so the original cannot
// be recovered from the result. A number without a counterpart, such as 15, gives an empty string.
// For SP the conversion applies in 2020 but not in 2019, where "7" comes back without padding.
INSTANTIATE_TEST_SUITE_P(Casos, ConverteTipoConvenioTest,
                         ::testing::Values(CasoConvenio{"Zero", "SP", "2020", "0", "00"},
                                           CasoConvenio{"Seis", "SP", "2020", "6", "06"},
                                           CasoConvenio{"SeteViraNove", "SP", "2022", "7", "09"},
                                           CasoConvenio{"OitoViraNove", "SP", "2022", " 8 ", "09"},
                                           CasoConvenio{"NoveViraOito", "SP", "2022", "9", "08"},
                                           CasoConvenio{"DezViraSete", "SP", "2022", "10", "07"},
                                           CasoConvenio{"QuatorzeViraDoze", "SP", "2022", "14", "12"},
                                           CasoConvenio{"QuinzeSemValor", "SP", "2022", "15", ""},
                                           CasoConvenio{"NegativoSemValor", "SP", "2022", "-1", ""},
                                           CasoConvenio{"VazioSemValor", "SP", "2022", "", ""},
                                           CasoConvenio{"SpAntesDe2020Inalterado", "SP", "2019", "7", "7"},
                                           CasoConvenio{"OutroEstadoInalterado", "MG", "2022", "7", "7"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TCadCliTest, ConverteTipoConvenioRecusaCodigoQueNaoEhNumero)
{
    cliente("SP", "2022");
    TCadCli c(conexao());
    // The code is parsed as a number when the conversion applies. For MG the text is returned as
    // it came, so the same "A" passes.
    EXPECT_THROW(ConverteTipoConvenio(c, "A"), std::invalid_argument);
    cliente("MG", "2022");
    c.Carrega();
    EXPECT_EQ(ConverteTipoConvenio(c, "A"), "A");
}

TEST_F(TCadCliTest, TestesDeEstado)
{
    cliente("SP", "2006");
    // One context serves all the states below, so each change of the row needs a Carrega before
    // the next checks; otherwise they would still judge the previous state.
    TCadCli c(conexao());
    EXPECT_TRUE(Verifica_AUDESP(c));
    EXPECT_FALSE(Verifica_SICOM_MG(c));
    cliente("SP", "2005");
    c.Carrega();
    EXPECT_FALSE(Verifica_AUDESP(c)) << "AUDESP begins in 2006";
    cliente("mg", "2022");
    c.Carrega();
    EXPECT_FALSE(Verifica_AUDESP(c));
    EXPECT_TRUE(Verifica_SICOM_MG(c));
    cliente("RJ", "2022");
    c.Carrega();
    EXPECT_TRUE(Verifica_SIGFIS(c));
    EXPECT_TRUE(EstadoRJ(c));
    EXPECT_FALSE(EstadoBA(c));
}

TEST_F(TCadCliTest, FiltroDeGrupoDeEmpresas)
{
    auto& c = conexao();
    for (int e : {1, 2, 3})
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:E, 'X')", db::Params{{"E", std::int64_t{e}}});
    c.execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (1, 'CONSOLIDADO')");
    c.execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (2, 'VAZIO')");
    // Company 3 is linked before company 1, yet the condition must list 1 first. Company 2 exists
    // without a link and must stay out.
    c.execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 3)");
    c.execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 1)");

    const FiltroGrupoEmpresas cheio = MontaFiltroGrupoEmpresas(c, "UG", "1");
    EXPECT_EQ(cheio.descricao, "CONSOLIDADO");
    EXPECT_EQ(cheio.condicao, "(UG = 1 OR UG = 3)");

    const FiltroGrupoEmpresas vazio = MontaFiltroGrupoEmpresas(c, "UG", "2");
    EXPECT_EQ(vazio.descricao, "VAZIO");
    // A group without companies gives no condition at all, so a caller has to test for empty text
    // before joining it with AND.
    EXPECT_EQ(vazio.condicao, "");

    // The text begins with a valid digit, so the group number must be checked to its end and not
    // just up to the first other character.
    EXPECT_THROW(MontaFiltroGrupoEmpresas(c, "UG", "1) OR (1=1"), std::invalid_argument);
}

}  // namespace
}  // namespace audesp

namespace audesp {
namespace {

// A database with entity groups keeps one client row per database number; the rules of the chart
// and of the registration checks pick theirs with CADCLI.DB.
TEST_F(TCadCliTest, CadcliRefusedASecondRowAlthoughEachDatabaseNumberHasItsOwn)
{
    conexao().execute("UPDATE CADCLI SET DB = 1, MEXER = '2022', EST = 'SP'");
    conexao().execute("INSERT INTO CADCLI (CODIGO, MEXER, EST, DB) VALUES (2, '2022', 'MG', 2)");
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT EST FROM CADCLI WHERE DB = 2")), "MG");

    // Number 2 is duplicated by a new row, then number 1 by moving an existing row onto it, so the
    // rule has to cover both INSERT and UPDATE.
    for (const char* repetida : {"INSERT INTO CADCLI (CODIGO, MEXER, DB) VALUES (3, '2022', 2)",
                                 "UPDATE CADCLI SET DB = 1 WHERE CODIGO = 2"}) {
        try {
            conexao().execute(repetida);
            // ADD_FAILURE lets the loop go on, so the second statement is tried even if the first
            // was accepted.
            ADD_FAILURE() << "accepted: " << repetida;
        } catch (const db::DbError& e) {
            // Looking for the rule's own wording shows that this rule refused the row, not some
            // other constraint.
            EXPECT_NE(e.serverText().find("uma linha por banco"), std::string::npos) << e.serverText();
        }
    }
    conexao().execute("UPDATE CADCLI SET EST = 'RJ' WHERE CODIGO = 2");  // its own row stays editable
    TCadCli c(conexao());
    EXPECT_EQ(c.Estado(), "SP") << "the context reads the row of the lowest code";
    EXPECT_EQ(c.DB(), 1);
}

TEST_F(TCadCliTest, CadcliWithoutDatabaseNumberKeepsItsSingleRow)
{
    // Neither row has a number here, and the second is refused even though its code and year
    // differ. The count confirms that the original row remains alone.
    EXPECT_THROW(conexao().execute("INSERT INTO CADCLI (CODIGO, MEXER) VALUES (2, '2023')"), db::DbError);
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT COUNT(*) FROM CADCLI")), 1);
}

}  // namespace
}  // namespace audesp
