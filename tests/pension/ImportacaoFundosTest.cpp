/*
 * Checks the import that copies the previous exercise's funds and their parties into the current
 * database. A test fills bancoAnterior(), changes its tables if the case needs it, calls
 * publicaAnterior() and then runs cadastro().Importa(); without the publishing step the import
 * reports that it cannot connect. Imported funds get new codes but keep their old keys, so several
 * tests follow the sequences afterwards to see that no kept key is drawn again. An import that
 * fails must leave no imported row and no open transaction.
 */
#include <gtest/gtest.h>

#include "FundosTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

// The previous year holds two funds of the town hall, each with its custodian, one with a manager
// too, and a fund of the chamber with the court code of the first.
class ImportacaoFundos : public FundosTeste {
protected:
    // Fills the previous year's database only, so it goes before publicaAnterior(). The planted
    // keys are ten times the fund's code (11 gives 110, 12 gives 120), which the tests below use
    // as fixed values.
    void anoAnteriorComTresFundos()
    {
        db::Connection& c = bancoAnterior();
        grava(c, {.codfi = 11, .nome = "FUNDO ANTERIOR A", .rendafixa = 305, .codTce = 100});
        grava(
            c,
            {.codfi = 12, .nome = "FUNDO NO EXTERIOR", .rendafixa = 316, .codTce = 101, .cnpj = "22.333.444/0001-55"});
        // Has the court code of fund 11 but another entity and another CNPJ, so an import that
        // matched on the court code alone would lose it.
        grava(c, {.codfi = 13,
                  .nome = "FUNDO DA CÂMARA",
                  .rendafixa = 207,
                  .empresa = 2,
                  .codTce = 100,
                  .cnpj = "33.444.555/0001-66"});
        custodiante(c, 1, 11, 110, "CUSTÓDIA DO A");
        custodiante(c, 2, 12, 120, "CUSTÓDIA DO EXTERIOR");
        // The manager refers to fund 11 by code and by key 110, while its own key, 115, falls
        // between the keys of two funds.
        c.execute("INSERT INTO TABFUNDOINVGESTOR (CODFIGESTOR, CODFI, PK_TABFUNDOINVGESTOR, DB, FK_TABFUNDOINVEST, "
                  "NOMEGESTOR, CODTIP, CPFCNPJ, TOTPATRIMGESTOR, TEMPOATUACAO) VALUES (1, 11, 115, 1, 110, "
                  "'GESTOR DO A', '02', '123.456.789-09', 5000, 24)");
    }
    // Takes the connection as a parameter because one test plants a custodian in the current
    // year's database instead. The fund's key is worked out as codfi * 10 and the fund is not
    // looked up, so the row can also name a fund that does not exist.
    static void custodiante(db::Connection& c, int codigo, int codfi, int pk, const std::string& nome)
    {
        c.execute("INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, PK_TABFUNDOINVCUSTOD, DB, FK_TABFUNDOINVEST, "
                  "NOMECUSTODIANTE, CNPJ, TEMPOATUACAO) VALUES (:COD, :CODFI, :PK, 1, :FK, :NOME, "
                  "'44.555.666/0001-77', 60)",
                  db::Params{{"COD", std::int64_t{codigo}},
                             {"CODFI", std::int64_t{codfi}},
                             {"PK", std::int64_t{pk}},
                             {"FK", std::int64_t{codfi * 10}},
                             {"NOME", nome}});
    }
    // Reads the first value of a query as text, so codes, keys and counts are compared as strings
    // such as "110" or "1,2,3".
    std::string texto(const std::string& sql) { return data::textoDe(conexao().scalar(sql)); }
};

// The full course of an import into an empty registry, then a new fund typed by the user, then a
// second import that must add nothing.
TEST_F(ImportacaoFundos, RegistroVazioRecebeCadaFundoComSuasPartes)
{
    anoAnteriorComTresFundos();
    publicaAnterior();
    ASSERT_TRUE(cadastro().Importa()) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Importação efetuada com Sucesso!!!"});
    EXPECT_EQ(dialogos().chamadas.back().titulo, "Atenção");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 3);
    // New codes, the previous keys kept, the currency of the fund abroad copied.
    EXPECT_EQ(texto("SELECT LIST(CODFI) FROM (SELECT CODFI FROM TABFUNDOINVEST ORDER BY CODFI)"), "1,2,3");
    EXPECT_EQ(texto("SELECT PK_TABFUNDOINVEST FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'FUNDO ANTERIOR A'"), "110");
    EXPECT_EQ(texto("SELECT MOEDA FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'FUNDO NO EXTERIOR'"), "DÓLAR");
    EXPECT_EQ(texto("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'FUNDO ANTERIOR A'"), "305");
    // In this exercise the framing is copied to the same column. The 2022 test below has it moved
    // to RENDAFIXA_ANT.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE RENDAFIXA_ANT IS NOT NULL"), "0");
    // Each fund keeps its own parties.
    EXPECT_EQ(texto("SELECT F.NOMEFUNDO FROM TABFUNDOINVCUSTOD C JOIN TABFUNDOINVEST F ON F.CODFI = C.CODFI AND "
                    "F.PK_TABFUNDOINVEST = C.FK_TABFUNDOINVEST WHERE C.NOMECUSTODIANTE = 'CUSTÓDIA DO EXTERIOR'"),
              "FUNDO NO EXTERIOR");
    // The join goes through CODFI, so it finds the fund only if the manager's code was renumbered
    // together with it, from 11 to the fund's new code.
    EXPECT_EQ(texto("SELECT F.NOMEFUNDO FROM TABFUNDOINVGESTOR G JOIN TABFUNDOINVEST F ON F.CODFI = G.CODFI WHERE "
                    "G.PK_TABFUNDOINVGESTOR = 115 AND G.CODTIP = '02' AND G.CPFCNPJ = '123.456.789-09'"),
              "FUNDO ANTERIOR A");
    // The previous year has two custodians, and the import must bring those two and make up none
    // for the third fund.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD WHERE CODFICUSTOD > 0"), 2);
    EXPECT_EQ(linhasDeLog("TABFUNDOINVEST", "INCLUIU"), 3);
    EXPECT_EQ(cadastro().CdsLista.recordCount(), 3) << "the list is reopened";

    // The next new fund's code is one above the highest imported.
    cadastro().Inclui();
    preencheFundo("C", "55.666.777/0001-88");
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(texto("SELECT MAX(CODFI) FROM TABFUNDOINVEST"), "4");

    // Cleared so that the comparison below sees the second import's message alone.
    limpaMensagens();
    ASSERT_TRUE(cadastro().Importa()) << "a second import finds every fund";
    // Three imported funds and the typed one. Finding nothing new still counts as a success and
    // shows the same message.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 4);
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Importação efetuada com Sucesso!!!"});
}

// A fund is recognised by court code and entity together. Of the three previous funds only the one
// matching both is skipped.
TEST_F(ImportacaoFundos, ParDeCodigoEEntidadeJaPresenteNaoEImportado)
{
    anoAnteriorComTresFundos();
    publicaAnterior();
    // The name and the framing differ from those of fund 11 on purpose; the pair 100 and entity 1
    // is what must identify it.
    grava({.codfi = 7, .nome = "OUTRO NOME", .rendafixa = 302, .codTce = 100});
    ASSERT_TRUE(cadastro().Importa());
    // Fund 7, which was already here, plus previous funds 12 and 13.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE COD_TCE = 100 AND EMPRESA = 1"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE COD_TCE = 100 AND EMPRESA = 2"), 1)
        << "the same court code under another entity is imported";
    EXPECT_EQ(texto("SELECT MIN(CODFI) FROM TABFUNDOINVEST WHERE CODFI <> 7"), "8")
        << "the codes continue above the stored ones";
}

TEST_F(ImportacaoFundos, Em2022OEnquadramentoVaiParaOAnterior)
{
    // Set before the databases and the module are first used, so that all of them work in this
    // exercise.
    exercicio = 2022;
    anoAnteriorComTresFundos();
    publicaAnterior();
    ASSERT_TRUE(cadastro().Importa()) << ::testing::PrintToString(mensagens());
    // RENDAFIXA is left NULL in all three funds, so each needs a new framing, and the old one is
    // kept for reference: 207 for the chamber's fund.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE RENDAFIXA IS NULL"), 3);
    EXPECT_EQ(texto("SELECT RENDAFIXA_ANT FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'FUNDO DA CÂMARA'"), "207");
}

// When there is no previous database the import must give up before it touches anything, the
// sequences included.
TEST_F(ImportacaoFundos, SemBancoAnteriorNadaMuda)
{
    // With no funds stored, an adjustment would bring the sequence down to 0. Starting from 50
    // makes such a change visible.
    conexao().execute("ALTER SEQUENCE GEN_TABFUNDOINVEST RESTART WITH 50");
    EXPECT_FALSE(cadastro().Importa());
    EXPECT_EQ(mensagens(),
              std::vector<std::string>{"Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!"});
    // An increment of 0 reads the sequence without advancing it.
    EXPECT_EQ(conexao().genId("GEN_TABFUNDOINVEST", 0), 50) << "the sequences are left alone";
}

// A missing COD_TCE gets the short message, without the list of missing names that other columns
// get in ColunaAusenteTest.
TEST_F(ImportacaoFundos, BancoAnteriorSemCodigoDoTribunal)
{
    bancoAnterior().execute("ALTER TABLE TABFUNDOINVEST DROP COD_TCE");
    publicaAnterior();
    EXPECT_FALSE(cadastro().Importa());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Banco do exercício anterior não esta atualizado!!!"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 0);
}

// Regression: the imported rows kept keys that GEN_PK could give again, so that the next new fund
// was refused with "Registro já cadastrado!".
TEST_F(ImportacaoFundos, ChavesImportadasNaoVoltamNoProximoFundo)
{
    anoAnteriorComTresFundos();
    publicaAnterior();
    // The next key GEN_PK gives is the first imported fund's (110).
    conexao().genId("GEN_PK_GERAL", 109 - conexao().genId("GEN_PK_GERAL", 0));
    ASSERT_TRUE(cadastro().Importa()) << ::testing::PrintToString(mensagens());
    // The import's message is removed so that the save's own message can be compared as a whole.
    limpaMensagens();

    cadastro().Inclui();
    preencheFundo("C", "55.666.777/0001-88");
    preencheParte(Parte::Custodiante, "CUSTÓDIA NOVA", "66.777.888/0001-99");
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
    // conta returns the number a query gives, so it serves here to read a key and not only to
    // count rows.
    EXPECT_GT(conta("SELECT PK_TABFUNDOINVEST FROM TABFUNDOINVEST WHERE CNPJ = '55.666.777/0001-88'"), 120)
        << "above every imported key, the parties' included";
    EXPECT_GT(conta("SELECT PK_TABFUNDOINVCUSTOD FROM TABFUNDOINVCUSTOD WHERE NOMECUSTODIANTE = 'CUSTÓDIA NOVA'"), 120);
    // The clash is avoided by moving the sequence forward, never by renumbering an imported row,
    // since the parties refer to that key.
    EXPECT_EQ(texto("SELECT PK_TABFUNDOINVEST FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'FUNDO ANTERIOR A'"), "110")
        << "the imported fund keeps its key";
}

// The keys drawn after the import pass the parties' imported keys too, when one of those is the
// highest of all: it would be drawn again for a new party, which its table refuses.
TEST_F(ImportacaoFundos, ChaveDeParteAcimaDasDosFundosNaoVoltaNoProximoFundo)
{
    anoAnteriorComTresFundos();
    // Gives the chamber's fund a custodian whose key, 500, is far above every fund's, so a
    // sequence adjusted by the funds' table alone would stop too low.
    custodiante(bancoAnterior(), 3, 13, 500, "CUSTÓDIA DA CÂMARA");  // the funds' keys are 110 to 130
    publicaAnterior();
    ASSERT_TRUE(cadastro().Importa()) << ::testing::PrintToString(mensagens());
    // Checked as a minimum: the sequence may stand higher, but at 499 the next key drawn would be
    // 500 again.
    EXPECT_GE(conexao().genId("GEN_PK_GERAL", 0), 500);
    limpaMensagens();

    cadastro().Inclui();
    preencheFundo("C", "55.666.777/0001-88");
    preencheParte(Parte::Custodiante, "CUSTÓDIA NOVA", "66.777.888/0001-99");
    ASSERT_TRUE(cadastro().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_GT(conta("SELECT PK_TABFUNDOINVEST FROM TABFUNDOINVEST WHERE CNPJ = '55.666.777/0001-88'"), 500);
    // The new custodian draws from the same sequence as the fund, so its key has to clear 500 as
    // well.
    EXPECT_GT(conta("SELECT PK_TABFUNDOINVCUSTOD FROM TABFUNDOINVCUSTOD WHERE NOMECUSTODIANTE = 'CUSTÓDIA NOVA'"), 500);
    EXPECT_EQ(conta("SELECT PK_TABFUNDOINVCUSTOD FROM TABFUNDOINVCUSTOD WHERE NOMECUSTODIANTE = 'CUSTÓDIA DA CÂMARA'"),
              500)
        << "the imported party keeps its key";
}

// A sequence already past the imported keys is not brought back.
TEST_F(ImportacaoFundos, SequenciaDasChavesNuncaVolta)
{
    anoAnteriorComTresFundos();
    publicaAnterior();
    // genId adds its argument, so the step is the distance from the current value to the target:
    // from 0 it adds 5000, from 20 it adds 4980.
    conexao().genId("GEN_PK_GERAL", 5000 - conexao().genId("GEN_PK_GERAL", 0));
    ASSERT_TRUE(cadastro().Importa());
    // The equality shows two things: the sequence was not lowered to the highest imported key, and
    // the import left it exactly where it stood.
    EXPECT_EQ(conexao().genId("GEN_PK_GERAL", 0), 5000);
}

// A column the copy reads that the previous database lacks, by the case's statement.
struct CasoColunaAusente {
    const char* nome;
    // Run in order on the previous database, after its funds are planted.
    std::vector<std::string> sql;
    // The names expected after the colon in the message, without the final period: TABLE.COLUMN
    // for a column, the table alone when the whole table is missing, separated by a comma and a
    // space.
    const char* falta;
};

// Built on ImportacaoFundos to reuse its three funds, so there is something to copy and the counts
// of 0 mean that the import held back.
class ColunaAusenteTest : public ImportacaoFundos, public ::testing::WithParamInterface<CasoColunaAusente> {};

// Regression: the import reported "Importação efetuada com Sucesso!!!" and brought the funds
// without the values of the column the previous database lacked.
TEST_P(ColunaAusenteTest, ImportavaSemAColunaEDiziaSucesso)
{
    const CasoColunaAusente& c = GetParam();
    anoAnteriorComTresFundos();
    // The tables are changed only after the rows are in, because the inserts name some of the
    // dropped columns, and before the database is published.
    for (const std::string& sql : c.sql) bancoAnterior().execute(sql);
    publicaAnterior();
    EXPECT_FALSE(cadastro().Importa());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Banco do exercício anterior não esta atualizado!!!\r"
                                                    "Faltam no banco do exercício anterior: " +
                                                    std::string(c.falta) + "."});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 0) << "nothing is copied";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD"), 0);
    // The missing names are reported with no transaction left behind, so the user can go on
    // working in the registry.
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
}

// DuasColunas expects both names in one message, the fund's table first, so the import must
// collect everything that is missing and not stop at the first column.
INSTANTIATE_TEST_SUITE_P(
    Casos, ColunaAusenteTest,
    ::testing::Values(
        CasoColunaAusente{"NomeDoFundo", {"ALTER TABLE TABFUNDOINVEST DROP NOMEFUNDO"}, "TABFUNDOINVEST.NOMEFUNDO"},
        CasoColunaAusente{"DuasColunas",
                          {"ALTER TABLE TABFUNDOINVEST DROP MOEDA", "ALTER TABLE TABFUNDOINVGESTOR DROP CODTIP"},
                          "TABFUNDOINVEST.MOEDA, TABFUNDOINVGESTOR.CODTIP"},
        CasoColunaAusente{"TabelaDaCorretora", {"DROP TABLE TABFUNDOINVCORRET"}, "TABFUNDOINVCORRET"}),
    [](const ::testing::TestParamInfo<CasoColunaAusente>& info) { return std::string(info.param.nome); });

// A party key that the current year already holds is refused: nothing of the import stays.
TEST_F(ImportacaoFundos, LinhaRecusadaDesfazAImportacaoInteira)
{
    anoAnteriorComTresFundos();
    publicaAnterior();
    // Key 120 is also the key of the previous year's second custodian. The code 9 and the fund 900
    // match nothing in the import, so the key alone causes the refusal.
    custodiante(conexao(), 9, 900, 120, "CUSTÓDIA DESTE ANO");
    EXPECT_FALSE(cadastro().Importa());
    ASSERT_FALSE(mensagens().empty());
    // rfind with position 0 tests that the message starts with this text; the database's reason
    // comes after it.
    EXPECT_EQ(mensagens().back().rfind("Erro ao Efetuar a Importação!!!", 0), 0u) << mensagens().back();
    EXPECT_NE(mensagens().back().find("duplicidade"), std::string::npos) << "the refusal is named";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 0);
    // The one row left is the custodian planted above, so the imported custodian that fitted
    // before the refusal was undone too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVCUSTOD"), 1);
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
}

// The next code drawn is the highest stored plus one, on a sequence behind and one ahead alike.
TEST_F(ImportacaoFundos, SequenciasFicamUmAbaixoDoProximoCodigo)
{
    grava({.codfi = 7, .nome = "FUNDO SETE"});
    movimentoDe(7, "01", 30);
    // Puts this sequence ahead of the data: the highest movement stored is 30. The funds' sequence
    // is behind, since fund 7 was planted without drawing a code.
    conexao().execute("ALTER SEQUENCE GEN_TABFUNDOINVESTMOV RESTART WITH 500");
    cadastro().AjustaSequencias();
    // Called without a step, genId advances by one and returns the new value: the sequence was set
    // to 7 and gives 8.
    EXPECT_EQ(conexao().genId("GEN_TABFUNDOINVEST"), 8);
    // The sequence of codes came down from 500 to 30, whereas GEN_PK_GERAL is never lowered.
    EXPECT_EQ(conexao().genId("GEN_TABFUNDOINVESTMOV"), 31);
    // With an empty table the sequence goes to 0 and the first code is 1.
    EXPECT_EQ(conexao().genId("GEN_TABFUNDOINVCORRET"), 1);
}

}  // namespace
}  // namespace audesp::teste
