/*
 * Runs the connection layer against real Firebird databases and pins down what callers may rely
 * on: error categories and texts, reopening, and who commits or rolls back. Most fixture tests
 * work through one connection and then count rows through a second one, which sees committed work
 * alone. Transactions are driven in three ways: directly on `Connection`, through
 * `TransactionScope`, and through `SavepointGuard` inside a transaction. The closing tests check
 * the test databases themselves, their isolation and the tables their templates hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <span>
#include <vector>

#include <ibase.h>

#include "dbclient/Connection.h"
#include "support/ErroEsperado.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::erroDe;
using audesp::teste::TestDatabase;

namespace {

// True when one of the lines contains the fragment, so a test need not know the position of a
// context line or the rest of its text.
bool contem(const std::vector<std::string>& linhas, const std::string& trecho)
{
    for (const auto& l : linhas)
        if (l.find(trecho) != std::string::npos) return true;
    return false;
}

// Each test gets a new object, so `banco` and its ITEM table start empty every time. `SetUp` runs
// after `banco` is constructed, which lets it use `c()`.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { c().execute("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"); }
    Connection& c() { return banco.connection(); }
    // The count comes from a new connection that opens on its first statement. Rows still pending
    // in a transaction of `c()` are invisible to it, so 0 here can go together with 1 seen through
    // `c()`.
    std::int64_t contaEmOutraConexao()
    {
        Connection outra(banco.params());
        return std::get<std::int64_t>(outra.scalar("SELECT COUNT(*) FROM ITEM"));
    }
    TestDatabase banco;
};

}  // namespace

TEST(ConnectionOpen, WrongPathCarriesTheServerTextAndHidesThePassword)
{
    const auto pasta = TestDatabase::newTempFolder();
    ConnectionParams p = TestDatabase::paramsFor(pasta / "nao-existe" / "BANCO.FDB");
    // A distinctive value, so that finding it in `what()` could not be a coincidence.
    p.password = "segredo-123";
    Connection c(p);
    const DbError e = erroDe([&] { c.open(); });
    EXPECT_EQ(e.category(), DbError::Category::Connection);
    EXPECT_NE(e.gdsCode(), 0);
    // The file name in the text tells the user which database failed to open.
    EXPECT_NE(e.serverText().find("BANCO.FDB"), std::string::npos) << e.serverText();
    EXPECT_EQ(std::string(e.what()).find("segredo-123"), std::string::npos);
    EXPECT_FALSE(c.isOpen());
    // The next statement tries again and fails the same way, without crashing.
    EXPECT_EQ(erroDe([&] { c.scalar("SELECT 1 FROM RDB$DATABASE"); }).category(), DbError::Category::Connection);
    std::filesystem::remove_all(pasta);
}

TEST(ConnectionOpen, AnUnreachableServerIsAConnectionErrorWithTheServerText)
{
    ConnectionParams p;
    p.database = "127.0.0.1/1:/dados/BANCO.FDB";  // nothing listens on port 1
    p.password = "segredo-123";
    Connection c(p);
    const DbError e = erroDe([&] { c.open(); });
    EXPECT_EQ(e.category(), DbError::Category::Connection);
    EXPECT_EQ(e.sqlCode(), -902);
    EXPECT_NE(e.serverText().find("127.0.0.1"), std::string::npos) << e.serverText();
    // The context repeats the database string, while the password set beside it must not reach
    // `what()`.
    EXPECT_TRUE(contem(e.context(), "127.0.0.1/1:/dados/BANCO.FDB"));
    EXPECT_EQ(std::string(e.what()).find("segredo-123"), std::string::npos);
}

TEST(ConnectionOpen, WithoutADatabasePathEveryCallIsAUsageError)
{
    // Without a database string there is nothing to open, so these calls stop with the same
    // message. Statements open the connection on demand and therefore meet the same check as
    // `open`.
    Connection c;
    for (const auto& chamada : std::vector<std::function<void()>>{
             [&] { c.open(); },
             [&] { c.execute("SELECT 1 FROM RDB$DATABASE"); },
             [&] { c.startTransaction(); },
             [&] { c.prepare("SELECT 1 FROM RDB$DATABASE"); },
         }) {
        const DbError e = erroDe(chamada);
        EXPECT_EQ(e.category(), DbError::Category::Usage);
        EXPECT_EQ(e.serverText(), "Conexão com o banco de dados não configurada");
    }
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(c.inTransaction());
}

TEST(ConnectionOpen, CreateAndDropADatabase)
{
    const auto pasta = TestDatabase::newTempFolder();
    const ConnectionParams p = TestDatabase::paramsFor(pasta / "NOVO.FDB");
    {
        // This block closes the connection before the drop below, because Firebird refuses to drop
        // a database that is still in use.
        Connection c = Connection::createDatabase(p);
        EXPECT_TRUE(c.isOpen());
        // The character set, page size and dialect come from `createDatabase`; the test's own code
        // sets none of them here.
        EXPECT_EQ(std::get<std::string>(c.scalar("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")), "WIN1252");
        EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT MON$PAGE_SIZE FROM MON$DATABASE")), 8192);
        EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT MON$SQL_DIALECT FROM MON$DATABASE")), 3);
    }
    // The file already exists and is refused rather than overwritten.
    EXPECT_EQ(erroDe([&] { Connection::createDatabase(p); }).category(), DbError::Category::Connection);
    Connection::dropDatabase(p);
    EXPECT_FALSE(std::filesystem::exists(pasta / "NOVO.FDB"));
    std::filesystem::remove_all(pasta);
}

TEST_F(ConnectionTest, AFailingStatementCarriesServerTextCodesAndSql)
{
    const DbError e = erroDe([&] { c().execute("INSERT INTO NAO_EXISTE (ID) VALUES (1)"); });
    EXPECT_EQ(e.category(), DbError::Category::Statement);
    EXPECT_NE(e.serverText().find("NAO_EXISTE"), std::string::npos) << e.serverText();
    EXPECT_EQ(e.sqlCode(), -204);
    // The first code is the general one for dynamic SQL errors. What went wrong has to be read
    // from the SQL code, -204, and from the server text.
    EXPECT_EQ(e.gdsCode(), isc_dsql_error);
    EXPECT_TRUE(contem(e.context(), "ao executar: INSERT INTO NAO_EXISTE (ID) VALUES (1)"));
    EXPECT_NE(std::string(e.what()).find("ao executar: INSERT INTO NAO_EXISTE"), std::string::npos);
}

TEST_F(ConnectionTest, ErrorContextNamesTheParametersButNeverShowsAPassword)
{
    c().execute("CREATE TABLE USUARIO (LOGIN VARCHAR(10) NOT NULL PRIMARY KEY, SENHA VARCHAR(20))");
    // The same values are inserted twice, so the second run breaks the primary key on LOGIN and
    // yields an error with both parameters in its context.
    const Params p{{"LOGIN", std::string("ana")}, {"SENHA", std::string("s3gr3d0")}};
    c().execute("INSERT INTO USUARIO VALUES (:LOGIN, :SENHA)", p);
    const DbError e = erroDe([&] { c().execute("INSERT INTO USUARIO VALUES (:LOGIN, :SENHA)", p); });
    EXPECT_EQ(e.category(), DbError::Category::Statement);
    EXPECT_EQ(e.sqlCode(), -803);  // duplicate key
    EXPECT_TRUE(contem(e.context(), ":LOGIN = 'ana'"));
    // The password parameter stays listed by name, which still shows that it was bound, but its
    // value is masked.
    EXPECT_TRUE(contem(e.context(), ":SENHA = ***"));
    EXPECT_EQ(std::string(e.what()).find("s3gr3d0"), std::string::npos);
}

TEST_F(ConnectionTest, AMissingParameterIsAUsageErrorNamingIt)
{
    // `id` satisfies `:ID` because names ignore case, which leaves `:NOME` as the missing one.
    const DbError e = erroDe([&] { c().execute("INSERT INTO ITEM VALUES (:ID, :NOME)", {{"id", std::int64_t{1}}}); });
    EXPECT_EQ(e.category(), DbError::Category::Usage);
    EXPECT_NE(e.serverText().find(":NOME"), std::string::npos) << e.serverText();
    EXPECT_EQ(contaEmOutraConexao(), 0);
}

TEST_F(ConnectionTest, ValuesByPositionBindInTextOrderAndAWrongCountIsAUsageError)
{
    // By position 7 goes to `:ID` and `sete` to `:NOME`, following the order in the text. The
    // one-value row below has nothing for the second marker and is refused, leaving the count at
    // 1.
    Statement insere = c().prepare("INSERT INTO ITEM VALUES (:ID, :NOME)");
    const std::vector<Value> linha{std::int64_t{7}, std::string("sete")};
    EXPECT_EQ(insere.execute(std::span<const Value>(linha)), 1);
    const std::vector<Value> curta{std::int64_t{8}};
    EXPECT_EQ(erroDe([&] { insere.execute(std::span<const Value>(curta)); }).category(), DbError::Category::Usage);
    EXPECT_EQ(std::get<std::string>(c().scalar("SELECT NOME FROM ITEM WHERE ID = 7")), "sete");
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

// The loader's road: one prepared insert per row without asking how many rows it changed. It writes
// the row, fails as the counted road fails, and leaves the counted road's count right.
TEST_F(ConnectionTest, AnUncountedRunWritesTheRowAndFailsAsTheCountedOne)
{
    Statement insere = c().prepare("INSERT INTO ITEM VALUES (:ID, :NOME)");
    const std::vector<Value> linha{std::int64_t{7}, std::string("sete")};
    insere.executeUncounted(std::span<const Value>(linha));
    EXPECT_EQ(std::get<std::string>(c().scalar("SELECT NOME FROM ITEM WHERE ID = 7")), "sete");

    const DbError repetida = erroDe([&] { insere.executeUncounted(std::span<const Value>(linha)); });
    EXPECT_EQ(repetida.category(), DbError::Category::Statement);
    EXPECT_EQ(repetida.sqlCode(), -803);
    // The context still has the names taken from the SQL text, although the values were given by
    // position.
    EXPECT_TRUE(contem(repetida.context(), ":ID = 7"));
    const std::vector<Value> curta{std::int64_t{8}};
    EXPECT_EQ(erroDe([&] { insere.executeUncounted(std::span<const Value>(curta)); }).category(),
              DbError::Category::Usage);

    // The same statement is used again after two failures, so an error must leave it fit for
    // another run. Its count is 1, not a leftover of the uncounted runs.
    const std::vector<Value> outra{std::int64_t{9}, std::string("nove")};
    EXPECT_EQ(insere.execute(std::span<const Value>(outra)), 1);
    EXPECT_EQ(c().execute("UPDATE ITEM SET NOME = 'x' WHERE ID IN (7, 9)"), 2);
    EXPECT_EQ(contaEmOutraConexao(), 2);
}

TEST_F(ConnectionTest, AClosedConnectionIsReopenedByTheNextStatement)
{
    // Committed by itself, so the close that follows does not undo it.
    c().execute("INSERT INTO ITEM VALUES (1, 'um')");
    c().close();
    EXPECT_FALSE(c().isOpen());
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 1);
    EXPECT_TRUE(c().isOpen());
}

TEST_F(ConnectionTest, APreparedStatementSurvivesCloseAndReopen)
{
    // A server-side statement ends with its attachment. The second `execute` therefore has to
    // reopen the connection and prepare the text again behind the same `Statement`.
    Statement insere = c().prepare("INSERT INTO ITEM VALUES (:ID, :NOME)");
    insere.execute({{"ID", std::int64_t{1}}, {"NOME", std::string("um")}});
    c().close();
    insere.execute({{"ID", std::int64_t{2}}, {"NOME", std::string("dois")}});
    EXPECT_EQ(contaEmOutraConexao(), 2);
}

TEST(ConnectionLifetime, AStatementOutlivingItsConnectionIsAUsageError)
{
    TestDatabase banco;
    auto conexao = std::make_unique<Connection>(banco.params());
    Statement consulta = conexao->prepare("SELECT 1 FROM RDB$DATABASE");
    // Run once while the connection lives, so that the later error can be put down to the
    // connection's end and not to the statement.
    EXPECT_EQ(consulta.query().rows.size(), 1u);
    // Destroys the connection but leaves `consulta`, which must notice this and report a usage
    // error.
    conexao.reset();
    EXPECT_EQ(erroDe([&] { consulta.query(); }).category(), DbError::Category::Usage);
}

TEST_F(ConnectionTest, OutsideATransactionEachStatementCommitsByItself)
{
    EXPECT_FALSE(c().inTransaction());
    // The result is the number of rows changed, and the row is already visible to another
    // connection by the next line.
    EXPECT_EQ(c().execute("INSERT INTO ITEM VALUES (1, 'um')"), 1);
    EXPECT_EQ(contaEmOutraConexao(), 1);
    EXPECT_FALSE(c().inTransaction());
}

TEST_F(ConnectionTest, ARolledBackTransactionLeavesNoRowAndACommittedOneDoes)
{
    c().startTransaction();
    EXPECT_TRUE(c().inTransaction());
    c().execute("INSERT INTO ITEM VALUES (1, 'um')");
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 1);  // seen inside
    EXPECT_EQ(contaEmOutraConexao(), 0);                                            // not outside
    // The connection stays open after the rollback; just the transaction ends, and the next count
    // runs in one of its own.
    c().rollback();
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 0);

    c().startTransaction();
    c().execute("INSERT INTO ITEM VALUES (2, 'dois')");
    c().commit();
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

TEST_F(ConnectionTest, StartingASecondTransactionIsAUsageErrorAndKeepsTheFirst)
{
    c().startTransaction();
    c().execute("INSERT INTO ITEM VALUES (1, 'um')");
    // The refused call must not end or replace the running transaction: row 1 is still there to be
    // committed below.
    EXPECT_EQ(erroDe([&] { c().startTransaction(); }).category(), DbError::Category::Usage);
    EXPECT_TRUE(c().inTransaction());
    c().commit();
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

TEST_F(ConnectionTest, ClosingOrDestroyingRollsBackTheOpenTransaction)
{
    c().startTransaction();
    c().execute("INSERT INTO ITEM VALUES (1, 'um')");
    // Closing without a commit discards row 1. The block below reaches the same result through the
    // destructor of `outra`.
    c().close();
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(contaEmOutraConexao(), 0);
    {
        Connection outra(banco.params());
        outra.startTransaction();
        outra.execute("INSERT INTO ITEM VALUES (2, 'dois')");
    }
    EXPECT_EQ(contaEmOutraConexao(), 0);
}

TEST_F(ConnectionTest, SnapshotDoesNotSeeRowsCommittedAfterItStarted)
{
    Connection outra(banco.params());
    // A snapshot sees the database as it was at the start of the transaction, so the count stays 0
    // until the commit, even though `outra` commits a row meanwhile.
    c().startTransaction(Isolation::Snapshot);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 0);
    outra.execute("INSERT INTO ITEM VALUES (1, 'um')");
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 0);
    c().commit();
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 1);

    // Read committed sees it at once.
    c().startTransaction(Isolation::ReadCommitted);
    // `outra` has no explicit transaction, so this insert commits at once and the running
    // read-committed transaction counts 2.
    outra.execute("INSERT INTO ITEM VALUES (2, 'dois')");
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 2);
    c().rollback();
}

TEST_F(ConnectionTest, TransactionScopeRollsBackWhatItStartedUnlessCommitted)
{
    {
        // No transaction is active, so the scope starts one and owns it. Leaving the block without
        // `commit` makes the destructor roll it back.
        TransactionScope escopo(c());
        EXPECT_TRUE(escopo.owns());
        c().execute("INSERT INTO ITEM VALUES (1, 'um')");
    }
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(contaEmOutraConexao(), 0);
    {
        TransactionScope escopo(c());
        c().execute("INSERT INTO ITEM VALUES (2, 'dois')");
        escopo.commit();
        // The commit ends the transaction at once, without waiting for the scope to be destroyed.
        EXPECT_FALSE(c().inTransaction());
    }
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

TEST_F(ConnectionTest, TransactionScopeJoinsAnActiveTransactionWithoutEndingIt)
{
    c().startTransaction();
    {
        TransactionScope interno(c());
        // A transaction was already active, so the scope joins it. The row it writes becomes
        // permanent with the outer `commit`.
        EXPECT_FALSE(interno.owns());
        c().execute("INSERT INTO ITEM VALUES (1, 'um')");
        interno.commit();  // not its transaction: nothing happens
        EXPECT_TRUE(c().inTransaction());
    }
    EXPECT_TRUE(c().inTransaction());
    EXPECT_EQ(contaEmOutraConexao(), 0);
    c().commit();
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

// Row 1 comes from the outer transaction, row 2 from a scope left by an exception and row 3 from a
// committed scope. Only row 2 is undone, so the final commit saves two rows.
TEST_F(ConnectionTest, AJoinedScopeLeftWithoutCommitUndoesOnlyItsOwnWork)
{
    c().startTransaction();
    c().execute("INSERT INTO ITEM VALUES (1, 'de fora')");
    try {
        TransactionScope interno(c());
        c().execute("INSERT INTO ITEM VALUES (2, 'de dentro')");
        // Stack unwinding destroys `interno` without a commit, as a failure in real work would.
        throw std::runtime_error("interrompido");
    } catch (const std::runtime_error&) {
    }
    // The transaction must survive the inner failure, or the scope below would start and own a new
    // one and row 1 would be lost.
    ASSERT_TRUE(c().inTransaction());
    {
        TransactionScope interno(c());
        c().execute("INSERT INTO ITEM VALUES (3, 'confirmado')");
        interno.commit();
    }
    c().commit();
    EXPECT_EQ(c().query("SELECT ID FROM ITEM ORDER BY ID").rows.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM WHERE ID = 2")), 0);
}

TEST_F(ConnectionTest, AScopeWhoseTransactionWasEndedByAnotherEndsNoLaterOne)
{
    TransactionScope dono(c());
    c().execute("INSERT INTO ITEM VALUES (1, 'perdido')");
    // Ends the transaction behind the back of `dono`, which then has to tell the new one from its
    // own, as merely asking whether a transaction is active would mislead it.
    c().rollback();  // someone else ends it
    c().startTransaction();
    c().execute("INSERT INTO ITEM VALUES (2, 'outra')");
    EXPECT_FALSE(dono.active());
    const DbError e = erroDe([&] { dono.commit(); });
    EXPECT_EQ(e.category(), DbError::Category::Transaction) << "its work was not saved: no success reported";
    // Does nothing to the later transaction, so row 2 is committed and counted while row 1 is
    // gone.
    dono.rollback();
    EXPECT_TRUE(c().inTransaction()) << "the later transaction is not its own";
    c().commit();
    EXPECT_EQ(contaEmOutraConexao(), 1);
}

TEST_F(ConnectionTest, SavepointGuardKeepsOrUndoesWhatCameAfterIt)
{
    // A savepoint exists only inside a transaction, so the guard refuses to be built without one.
    EXPECT_EQ(erroDe([&] { SavepointGuard semTransacao(c()); }).category(), DbError::Category::Usage);
    c().startTransaction();
    {
        SavepointGuard mantido(c());
        c().execute("INSERT INTO ITEM VALUES (1, 'mantido')");
        mantido.release();
    }
    {
        SavepointGuard desfeito(c());
        c().execute("INSERT INTO ITEM VALUES (2, 'desfeito')");
        // Releasing the inner guard merges its work into the outer savepoint. `desfeito` is never
        // released, so its destructor undoes rows 2 and 3 together and `mantido` alone remains.
        SavepointGuard dentro(c());
        c().execute("INSERT INTO ITEM VALUES (3, 'dentro')");
        dentro.release();
    }
    c().commit();
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 1);
    EXPECT_EQ(std::get<std::string>(c().scalar("SELECT NOME FROM ITEM")), "mantido");
}

TEST_F(ConnectionTest, APreparedStatementJoinsTheExplicitTransaction)
{
    // Prepared before any transaction starts, so its runs must pick up whichever transaction is
    // active at the time. The same 500 keys can be inserted twice because the first scope rolls
    // them back.
    Statement insere = c().prepare("INSERT INTO ITEM VALUES (:ID, :NOME)");
    {
        TransactionScope escopo(c());
        for (std::int64_t i = 1; i <= 500; ++i) insere.execute({{"ID", i}, {"NOME", "item " + std::to_string(i)}});
        EXPECT_EQ(contaEmOutraConexao(), 0);
    }
    EXPECT_EQ(contaEmOutraConexao(), 0);
    {
        TransactionScope escopo(c());
        for (std::int64_t i = 1; i <= 500; ++i) insere.execute({{"ID", i}, {"NOME", "item " + std::to_string(i)}});
        escopo.commit();
    }
    EXPECT_EQ(contaEmOutraConexao(), 500);
}

TEST(ConnectionFixture, EachTestGetsItsOwnCopyRemovedAtTheEnd)
{
    std::filesystem::path pasta;
    {
        TestDatabase a;
        TestDatabase b;
        // Kept outside the block so the folder can still be looked for after `a` is destroyed.
        pasta = a.folder();
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(std::filesystem::exists(a.path()));
        a.connection().execute("CREATE TABLE SO_EM_A (ID INTEGER)");
        EXPECT_TRUE(a.connection().relationExists("SO_EM_A"));
        EXPECT_FALSE(b.connection().relationExists("SO_EM_A"));
        // Copies write asynchronously, which keeps DDL-heavy tests fast.
        EXPECT_EQ(std::get<std::int64_t>(a.connection().scalar("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(pasta));
    TestDatabase c;
    EXPECT_FALSE(c.connection().relationExists("SO_EM_A"));
}

TEST(ConnectionFixture, TheTemplatesHoldEveryTableAndViewOfTheirScripts)
{
    namespace fs = std::filesystem;
    // Matches `CREATE TABLE X` and `CREATE OR ALTER VIEW X` in either letter case and captures the
    // name. The leading `\b` leaves out RECREATE, where no word starts at the C.
    const std::regex criacao(R"(\bCREATE\s+(?:OR\s+ALTER\s+)?(?:TABLE|VIEW)\s+(\w+))", std::regex::icase);
    for (const std::string subpasta : {"", "pcasp", "tce"}) {
        const fs::path pasta = fs::path(AUDESP_SCHEMA_DIR) / subpasta;
        // A schema folder that is not present is skipped without failing the test.
        if (!fs::is_directory(pasta)) continue;
        TestDatabase banco = subpasta.empty() ? TestDatabase() : TestDatabase(subpasta);
        for (const auto& e : fs::directory_iterator(pasta)) {
            if (e.path().extension() != ".sql") continue;
            std::ifstream in(e.path());
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The regex iterators point into `texto`, which must stay alive and unchanged during
            // the loop.
            for (std::sregex_iterator it(texto.begin(), texto.end(), criacao), fim; it != fim; ++it)
                EXPECT_TRUE(banco.connection().relationExists((*it)[1].str())) << e.path() << ": " << (*it)[1];
        }
    }
    EXPECT_THROW(TestDatabase("nao-existe"), std::invalid_argument);
}
