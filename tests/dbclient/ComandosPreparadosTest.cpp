// The statements a connection keeps prepared between runs, seen from the server's own monitoring
// tables: which statements of the attachment stay prepared, and that what they return stays right
// across failures, DDL, transactions, reopening and a cursor open on the same text.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "dbclient/Connection.h"
#include "dbclient/Cursor.h"
#include "support/ErroEsperado.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::TestDatabase;

namespace {

class ComandosPreparadosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c().execute("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        c().execute("INSERT INTO ITEM VALUES (1, 'um')");
        c().execute("INSERT INTO ITEM VALUES (2, 'dois')");
    }
    Connection& c() { return banco.connection(); }

    // How many statements of this attachment the server holds prepared whose text contains
    // `marca` (bound, so the monitoring query never counts itself).
    std::int64_t preparados(const std::string& marca)
    {
        return std::get<std::int64_t>(
            c().scalar("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION AND "
                       "MON$SQL_TEXT CONTAINING CAST(:MARCA AS VARCHAR(40))",
                       {{"MARCA", marca}}));
    }
    std::string nome(std::int64_t id)
    {
        return std::get<std::string>(
            c().scalar("SELECT NOME AS MARCA_NOME FROM ITEM WHERE ID = :ID", {{"ID", std::int64_t{id}}}));
    }
    TestDatabase banco;
};

}  // namespace

TEST_F(ComandosPreparadosTest, AStatementRunManyTimesIsPreparedOnceAndBindsEachRunsValues)
{
    EXPECT_EQ(nome(1), "um");
    EXPECT_EQ(nome(2), "dois");
    EXPECT_EQ(nome(1), "um");
    EXPECT_EQ(preparados("MARCA_NOME"), 1);
    for (int i = 3; i <= 5; ++i)
        c().execute("INSERT INTO ITEM (ID, NOME) VALUES (:ID, 'MARCA_INSERE')", {{"ID", std::int64_t{i}}});
    EXPECT_EQ(preparados("MARCA_INSERE"), 1);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM")), 5);
}

TEST_F(ComandosPreparadosTest, AFailedRunIsNotKeptAndTheNextRunOfTheTextSucceeds)
{
    const std::string insere = "INSERT INTO ITEM (ID, NOME) VALUES (:ID, 'MARCA_FALHA')";
    EXPECT_THROW(c().execute(insere, {{"ID", std::int64_t{1}}}), DbError);  // the key exists
    EXPECT_EQ(preparados("MARCA_FALHA"), 0);
    EXPECT_EQ(c().execute(insere, {{"ID", std::int64_t{3}}}), 1);
    EXPECT_THROW(c().execute(insere, {{"ID", std::int64_t{3}}}), DbError);
    EXPECT_EQ(c().execute(insere, {{"ID", std::int64_t{4}}}), 1);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM ITEM WHERE NOME = 'MARCA_FALHA'")), 2);
}

TEST_F(ComandosPreparadosTest, DdlOnATableTheKeptStatementsReadRunsAndTheyPrepareAgainForTheNewStructure)
{
    const std::string todas = "SELECT * FROM ITEM ORDER BY ID";
    EXPECT_EQ(c().query(todas).columns.size(), 2u);
    EXPECT_EQ(nome(1), "um");
    c().execute("ALTER TABLE ITEM ADD EXTRA INTEGER");
    EXPECT_EQ(c().query(todas).columns.size(), 3u);
    c().executeScript("DROP TABLE ITEM;\nCREATE TABLE ITEM (ID INTEGER NOT NULL, NOME VARCHAR(20));\n"
                      "INSERT INTO ITEM VALUES (1, 'outro');\n");
    EXPECT_EQ(c().query(todas).columns.size(), 2u);
    EXPECT_EQ(nome(1), "outro");
}

TEST_F(ComandosPreparadosTest, AKeptStatementRunsInLaterTransactionsAndSeesWhatEachHolds)
{
    c().startTransaction();
    c().execute("UPDATE ITEM SET NOME = 'mudado' WHERE ID = 1");
    EXPECT_EQ(nome(1), "mudado");
    c().rollback();
    EXPECT_EQ(nome(1), "um");
    {
        TransactionScope t(c());
        c().execute("UPDATE ITEM SET NOME = 'mudado' WHERE ID = 1");
        EXPECT_EQ(nome(1), "mudado");
        t.commit();
    }
    EXPECT_EQ(nome(1), "mudado");
}

TEST_F(ComandosPreparadosTest, AKeptStatementNeverOutlivesItsAttachment)
{
    EXPECT_EQ(nome(1), "um");
    c().close();
    EXPECT_EQ(nome(2), "dois");

    TestDatabase outro;
    outro.connection().execute("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    outro.connection().execute("INSERT INTO ITEM VALUES (1, 'do outro')");
    outro.connection().close();
    c().setParams(outro.params());
    EXPECT_EQ(nome(1), "do outro");
    c().setParams(banco.params());
    EXPECT_EQ(nome(1), "um");
}

TEST_F(ComandosPreparadosTest, ACursorOpenOnATextLeavesTheSameTextFreeToRunAndBothReadAllTheirRows)
{
    const std::string ids = "SELECT ID FROM ITEM ORDER BY ID";
    Cursor cursor(c(), ids);
    std::int64_t lidas = 0, porDentro = 0;
    while (cursor.next()) {
        ++lidas;
        porDentro += static_cast<std::int64_t>(c().query(ids).rows.size());
    }
    EXPECT_EQ(lidas, 2);
    EXPECT_EQ(porDentro, 4);
    Cursor depois(c(), ids);
    ASSERT_TRUE(depois.next());
    EXPECT_EQ(depois.asInt64(0), 1);
}

TEST_F(ComandosPreparadosTest, AKeptStatementWhoseIndexAnotherAttachmentDisabledRunsPreparedAnew)
{
    c().execute("CREATE INDEX IDX_ITEM_NOME ON ITEM (NOME)");
    const std::string porNome = "SELECT ID FROM ITEM WHERE NOME = :NOME";
    const auto id = [&] { return std::get<std::int64_t>(c().scalar(porNome, {{"NOME", std::string("dois")}})); };
    EXPECT_EQ(id(), 2);
    Connection outra(banco.params());
    outra.execute("ALTER INDEX IDX_ITEM_NOME INACTIVE");
    EXPECT_EQ(id(), 2);
    outra.execute("ALTER INDEX IDX_ITEM_NOME ACTIVE");
    EXPECT_EQ(id(), 2);
}

TEST_F(ComandosPreparadosTest, AKeptStatementFailingOnALockIsNotRunAgain)
{
    c().setParams([&] {
        ConnectionParams p = banco.params();
        p.lockTimeout = 2;
        return p;
    }());
    const std::string muda = "UPDATE ITEM SET NOME = :NOME WHERE ID = 1";
    EXPECT_EQ(c().execute(muda, {{"NOME", std::string("a")}}), 1);
    Connection outra(banco.params());
    outra.startTransaction();
    outra.execute("UPDATE ITEM SET NOME = 'preso' WHERE ID = 1");
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_THROW(c().execute(muda, {{"NOME", std::string("b")}}), DbError);
    // One wait of the lock time-out, not two: generous on a loaded machine, below two waits.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(3900));
    outra.rollback();
    EXPECT_EQ(c().execute(muda, {{"NOME", std::string("c")}}), 1);
}

TEST_F(ComandosPreparadosTest, AColumnAnotherConnectionDroppedIsGoneFromTheKeptStatementsResult)
{
    c().execute("ALTER TABLE ITEM ADD EXTRA INTEGER");
    const std::string todas = "SELECT * FROM ITEM ORDER BY ID";
    EXPECT_EQ(c().query(todas).columns.size(), 3u);
    Connection outra(banco.params());
    outra.execute("ALTER TABLE ITEM DROP EXTRA");
    EXPECT_EQ(c().query(todas).columns.size(), 2u);
    Cursor cursor(c(), todas);
    EXPECT_EQ(cursor.columns().size(), 2u);
}
