/*
 * Checks how a SQL script is cut into statements and what is left in the database after it runs.
 * The table of cases calls SqlScript::split alone and compares the kind, text and line of each
 * piece, with no database involved. The run tests each open their own TestDatabase, go through
 * Connection::executeScript or ExecutaScriptsDaPasta, and then query what was kept. The last test
 * reads a file's raw bytes and checks the error for a missing one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>

#include "common/ErroArquivo.h"
#include "common/LeituraArquivo.h"
#include "dbclient/Connection.h"
#include "dbclient/DbError.h"
#include "dbclient/FieldConvert.h"
#include "dbclient/ScriptsDaPasta.h"
#include "dbclient/SqlScript.h"
#include "support/PastaTemporaria.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::TestDatabase;

namespace {

using Kind = SqlScript::Kind;

struct Esperado {
    Kind kind;
    std::string sql;
    int line;
};

struct CasoScript {
    const char* nome;
    const char* script;
    std::vector<Esperado> comandos;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of the struct.
void PrintTo(const CasoScript& caso, std::ostream* os) { *os << caso.nome; }

class ScriptSplit : public ::testing::TestWithParam<CasoScript> {};

}  // namespace

TEST_P(ScriptSplit, FindsEachStatement)
{
    const auto comandos = SqlScript::split(GetParam().script);
    // A wrong count has to end the test here, because the loop indexes the expected list by the
    // size of the split one.
    ASSERT_EQ(comandos.size(), GetParam().comandos.size());
    for (size_t i = 0; i < comandos.size(); ++i) {
        EXPECT_EQ(comandos[i].kind, GetParam().comandos[i].kind) << i;
        EXPECT_EQ(comandos[i].sql, GetParam().comandos[i].sql) << i;
        EXPECT_EQ(comandos[i].line, GetParam().comandos[i].line) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptSplit,
    ::testing::Values(
        CasoScript{
            "simples",
            "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);\n",
            {{Kind::Statement, "CREATE TABLE A (X INTEGER)", 1}, {Kind::Statement, "INSERT INTO A VALUES (1)", 2}}},
        CasoScript{"sem_terminador_no_fim",
                   "SELECT 1 FROM A;  \n\n  SELECT 2 FROM A",
                   {{Kind::Statement, "SELECT 1 FROM A", 1}, {Kind::Statement, "SELECT 2 FROM A", 3}}},
        CasoScript{"terminador_em_textos_e_comentarios",
                   "INSERT INTO A VALUES ('a;b', 'it''s;');\n-- linha; comentada\nSELECT \"X;Y\" /* ; */ FROM A;",
                   {{Kind::Statement, "INSERT INTO A VALUES ('a;b', 'it''s;')", 1},
                    {Kind::Statement, "-- linha; comentada\nSELECT \"X;Y\" /* ; */ FROM A", 3}}},
        CasoScript{"so_comentarios_e_vazios", "  ;\n/* nada */;\n-- fim\n", {}},
        CasoScript{"set_term",
                   "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN\n  X = 1;\nEND^\nSET TERM ; ^\nSELECT 1 FROM A;",
                   {{Kind::Setting, "SET TERM ^", 1},
                    {Kind::Statement, "CREATE PROCEDURE P AS BEGIN\n  X = 1;\nEND", 2},
                    {Kind::Setting, "SET TERM ;", 5},
                    {Kind::Statement, "SELECT 1 FROM A", 6}}},
        CasoScript{"terminador_de_dois_caracteres",
                   "set term !! ;\nA; B!!\nset term ; !!\nC;",
                   {{Kind::Setting, "set term !!", 1},
                    {Kind::Statement, "A; B", 2},
                    {Kind::Setting, "set term ;", 3},
                    {Kind::Statement, "C", 4}}},
        CasoScript{"commit_e_ajustes_do_isql",
                   "SET SQL DIALECT 3;\nSET NAMES WIN1252;\nINSERT INTO A VALUES (1);\nCOMMIT;\ncommit work;\n"
                   "SET GENERATOR G TO 5;",
                   {{Kind::Setting, "SET SQL DIALECT 3", 1},
                    {Kind::Setting, "SET NAMES WIN1252", 2},
                    {Kind::Statement, "INSERT INTO A VALUES (1)", 3},
                    {Kind::Commit, "COMMIT", 4},
                    {Kind::Commit, "commit work", 5},
                    {Kind::Statement, "SET GENERATOR G TO 5", 6}}},
        CasoScript{"linha_depois_de_texto_com_quebra",
                   "INSERT INTO A VALUES ('a\nb');\nSELECT 1 FROM A;",
                   {{Kind::Statement, "INSERT INTO A VALUES ('a\nb')", 1}, {Kind::Statement, "SELECT 1 FROM A", 3}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ScriptRun, RunsDdlProceduresAndDataCommittingEachStatement)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    // The trigger body holds a semicolon, so it only stays in one piece because SET TERM makes ^
    // the terminator around it. The inserts leave ID out and the trigger fills it from the
    // generator, which gives the first row ID 1. The semicolon inside 'São José; do Rio Preto'
    // must not split that insert.
    c.executeScript(R"(
SET SQL DIALECT 3;
/* tabela com texto; acentuado */
CREATE TABLE CIDADE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));
CREATE GENERATOR GEN_CIDADE;
SET TERM ^ ;
CREATE TRIGGER CIDADE_BI FOR CIDADE BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CIDADE, 1);
END^
SET TERM ; ^
COMMIT WORK;
INSERT INTO CIDADE (NOME) VALUES ('São José; do Rio Preto');
INSERT INTO CIDADE (NOME) VALUES ('Ribeirão Preto');
COMMIT;
)");
    EXPECT_FALSE(c.inTransaction());
    const QueryResult r = c.query("SELECT ID, NOME FROM CIDADE ORDER BY ID");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(r.rows[0][0]), 1);
    EXPECT_EQ(std::get<std::string>(r.rows[0][1]), "São José; do Rio Preto");
    EXPECT_EQ(std::get<std::string>(r.rows[1][1]), "Ribeirão Preto");
}

TEST(ScriptRun, AFailingStatementStopsTheScriptNamingItAndKeepsWhatRanBefore)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    try {
        c.executeScript("CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);\n\nINSERT INTO B VALUES (2);\n"
                        "INSERT INTO A VALUES (3);\n");
        FAIL() << "o script deveria falhar";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), DbError::Category::Statement);
        EXPECT_NE(e.serverText().find("B"), std::string::npos);
        const std::string texto = e.what();
        EXPECT_NE(texto.find("ao executar: INSERT INTO B VALUES (2)"), std::string::npos) << texto;
        EXPECT_NE(texto.find("linha 4"), std::string::npos) << texto;
    }
    // The insert of 1 stays although the script holds no COMMIT, and the count is not 2 because
    // the insert of 3 comes after the failure and never runs.
    EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT COUNT(*) FROM A")), 1);
}

TEST(ScriptRun, ParameterLikeTextsInAScriptAreLeftAlone)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.executeScript("CREATE TABLE A (X VARCHAR(10));\nINSERT INTO A VALUES (':NAO');\n");
    EXPECT_EQ(std::get<std::string>(c.scalar("SELECT X FROM A")), ":NAO");
}

// The scripts of a folder run in file-name order, a subfolder's scripts and other files are left out,
// and a failing statement's error names its file while what ran before it is kept.
TEST(ScriptsDaPasta, RodaOsScriptsDaPastaEmOrdemDeNomeEOErroNomeiaOArquivo)
{
    TestDatabase banco;
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "sub");
    PastaTemporaria::grava(pasta / "010_tabela.sql", "CREATE TABLE ORDEM (N INTEGER, QUEM VARCHAR(10));\n");
    PastaTemporaria::grava(pasta / "020_linhas.sql", "INSERT INTO ORDEM VALUES (1, '020');\n");
    // If subfolders were included, this script would either add 'sub' to the list below or, run
    // first, fail for want of the table.
    PastaTemporaria::grava(pasta / "sub" / "000_antes.sql", "INSERT INTO ORDEM VALUES (0, 'sub');\n");
    PastaTemporaria::grava(pasta / "015_nota.txt", "nada");
    ExecutaScriptsDaPasta(banco.connection(), pasta.caminho());
    EXPECT_EQ(FieldConvert::toText(banco.connection().scalar("SELECT LIST(QUEM) FROM ORDEM")), "020");

    PastaTemporaria::grava(pasta / "030_falha.sql", "INSERT INTO NAO_EXISTE VALUES (1);\n");
    // Written after 030 but sorted before it, so its row is kept only if the scripts follow their
    // names and not the order in which the files were created.
    PastaTemporaria::grava(pasta / "025_antes.sql", "INSERT INTO ORDEM VALUES (2, '025');\n");
    // The second call runs the whole folder again. Left in place, 010 would fail on the table that
    // already exists, before 025 had its turn.
    std::filesystem::remove(pasta / "010_tabela.sql");
    std::filesystem::remove(pasta / "020_linhas.sql");
    try {
        ExecutaScriptsDaPasta(banco.connection(), pasta.caminho());
        FAIL() << "the missing table should stop the scripts";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("030_falha.sql"), std::string::npos) << e.what();
    }
    EXPECT_EQ(FieldConvert::toText(
                  banco.connection().scalar("SELECT LIST(QUEM, ',') FROM (SELECT QUEM FROM ORDEM ORDER BY N)")),
              "020,025");
}

TEST(LeArquivo, LeOsBytesComoEstaoEUmArquivoQueFaltaEhUmErroQueONomeia)
{
    PastaTemporaria pasta;
    // The length must be given because the text holds a zero byte, where a plain C string would
    // end: five letters, CR, LF, the zero and C7 make nine bytes.
    const std::string bytes("linha\r\n\0\xC7", 9);
    PastaTemporaria::grava(pasta / "a.bin", bytes);
    EXPECT_EQ(audesp::LeArquivo(pasta / "a.bin"), bytes);
    try {
        audesp::LeArquivo(pasta / "falta.txt");
        FAIL() << "a missing file should throw";
    } catch (const audesp::ErroArquivo& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível ler o arquivo " + (pasta / "falta.txt").string());
        EXPECT_EQ(e.caminho(), pasta / "falta.txt");
    }
}
