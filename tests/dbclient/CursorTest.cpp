/*
 * Runs cursors against a test database to pin down how rows are read, how long the cursor's
 * transaction lasts and which error category each misuse raises. Every test starts from the same
 * two DIARIO rows, one filled and one holding just its ID, and the expected counts build on them.
 * A cursor needs next() before a column can be read, and it uses an open explicit transaction or
 * else one of its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dbclient/Connection.h"
#include "dbclient/Cursor.h"
#include "dbclient/Dataset.h"
#include "support/ErroEsperado.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::erroDe;
using audesp::teste::TestDatabase;

namespace {

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c().executeScript(R"(
CREATE TABLE DIARIO (ID INTEGER NOT NULL PRIMARY KEY, VALOR NUMERIC(18,2), DATA DATE, MOMENTO TIMESTAMP,
                     HIST VARCHAR(40), TIPO CHAR(3), OBS BLOB SUB_TYPE TEXT, DADOS BLOB, ATIVO BOOLEAN,
                     TAXA DOUBLE PRECISION);
INSERT INTO DIARIO VALUES (1, 12345678901234.56, '2024-03-31', '2024-03-31 13:45:10.5', 'Empenho nº 1 – ação',
                           'A', 'obs é', 'xyz', TRUE, 0.5);
INSERT INTO DIARIO (ID) VALUES (2);
)");
    }
    Connection& c() { return banco.connection(); }
    TestDatabase banco;
};

}  // namespace

TEST_F(CursorTest, ReadsTypedColumnsByNameAndPositionRowByRow)
{
    // The parameter is bound by name without its colon, and its value is a 64-bit integer although
    // ID is an INTEGER column.
    Cursor cur(c(), "SELECT * FROM DIARIO WHERE ID >= :DE ORDER BY ID", {{"DE", std::int64_t(1)}});
    ASSERT_TRUE(cur.next());
    EXPECT_EQ(cur.asInteger("id"), 1);
    EXPECT_EQ(cur.asDecimal("VALOR"), Decimal::parse("12345678901234.56"));
    // Positions count from zero, so 1 is VALOR.
    EXPECT_EQ(cur.asText(1), "12345678901234.56");
    EXPECT_EQ(cur.asDate("DATA"), Date(2024, 3, 31));
    // The fourth part of Time counts ten-thousandths of a second, so the .5 in the script becomes
    // 5000.
    EXPECT_EQ(cur.asDateTime("MOMENTO").time, Time(13, 45, 10, 5000));
    EXPECT_EQ(cur.textView("HIST"), "Empenho nº 1 – ação");
    EXPECT_EQ(cur.asText("TIPO"), "A") << "CHAR without its trailing blanks";
    EXPECT_EQ(cur.asText("OBS"), "obs é");
    EXPECT_EQ(std::get<Bytes>(cur.value("DADOS")).data, "xyz");
    EXPECT_TRUE(cur.asBoolean("ATIVO"));
    EXPECT_EQ(cur.asFloat("TAXA"), 0.5);
    ASSERT_TRUE(cur.next());
    // NULLs read as a dataset field reads them.
    EXPECT_TRUE(cur.isNull("VALOR"));
    // A typed read of a null gives the type's default instead of throwing, so isNull is what tells
    // a missing value from a stored zero or blank.
    EXPECT_EQ(cur.asDecimal("VALOR"), Decimal());
    EXPECT_EQ(cur.asText("HIST"), "");
    EXPECT_EQ(cur.asDate("DATA"), Date());
    EXPECT_FALSE(cur.asBoolean("ATIVO"));
    EXPECT_FALSE(cur.next());
    // Asking again past the end stays false and must not raise rowCount.
    EXPECT_FALSE(cur.next());
    EXPECT_EQ(cur.rowCount(), 2);
}

TEST_F(CursorTest, ReadsManyRowsOnceInsideItsOwnTransactionThatEndsWithTheRows)
{
    // The block starts at 3 because SetUp has already taken IDs 1 and 2.
    c().execute("EXECUTE BLOCK AS DECLARE I INTEGER = 3; BEGIN WHILE (I <= 20000) DO BEGIN "
                "INSERT INTO DIARIO (ID, VALOR) VALUES (:I, :I * 0.01); I = I + 1; END END");
    Cursor cur(c(), "SELECT ID, VALOR FROM DIARIO WHERE ID > 2 ORDER BY ID");
    Decimal soma;
    std::int64_t esperado = 3;
    while (cur.next()) {
        EXPECT_EQ(cur.asInt64(0), esperado++);
        soma += cur.asDecimal(1);
    }
    EXPECT_EQ(cur.rowCount(), 19998);
    // The integers 3 to 20000 add up to 200010000 - 3 = 200009997, and a hundredth of that is
    // 2000099.97. Summing in Decimal keeps the comparison exact.
    EXPECT_EQ(soma, Decimal::parse("2000099.97"));
    // The cursor is still in scope here, so it is the end of the rows, not the destructor, that
    // must have finished its transaction.
    EXPECT_FALSE(c().inTransaction());
    EXPECT_NO_THROW(c().startTransaction()) << "the cursor's transaction was its own";
    c().rollback();
}

TEST_F(CursorTest, JoinsTheExplicitTransactionAndStopsWhenItEnds)
{
    c().startTransaction();
    c().execute("INSERT INTO DIARIO (ID) VALUES (3)");
    Cursor cur(c(), "SELECT ID FROM DIARIO ORDER BY ID");
    ASSERT_TRUE(cur.next());
    c().commit();
    // The commit ends the transaction under the open cursor. With rows still unread, next() has to
    // throw, since returning false would look like a normal end of data.
    const DbError e = erroDe([&] { cur.next(); });
    EXPECT_EQ(e.category(), DbError::Category::Usage);
    EXPECT_EQ(std::string(e.what()), "A transação do cursor foi encerrada antes do fim da leitura");
    // The row fetched before the commit is no longer readable either.
    EXPECT_THROW(cur.asInteger(0), DbError);
    // Rows it saw were those of its transaction.
    Cursor todos(c(), "SELECT COUNT(*) FROM DIARIO");
    ASSERT_TRUE(todos.next());
    EXPECT_EQ(todos.asInteger(0), 3);
}

TEST_F(CursorTest, MisuseAndFailuresAreDbErrorsOfTheirCategory)
{
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        DbError::Category categoria;
    };
    // Each lambda builds its own cursor, so a failure may come from the constructor, as with the
    // invalid query and the DELETE, or from a later call.
    const Caso casos[] = {
        {"coluna inexistente",
         [&] {
             Cursor k(c(), "SELECT ID FROM DIARIO");
             k.next();
             k.asInteger("NADA");
         },
         DbError::Category::Usage},
        {"sem linha atual",
         [&] {
             Cursor k(c(), "SELECT ID FROM DIARIO");
             k.asInteger(0);
         },
         DbError::Category::Usage},
        {"depois do fim",
         [&] {
             Cursor k(c(), "SELECT ID FROM DIARIO WHERE ID < 0");
             k.next();
             k.isNull(0);
         },
         DbError::Category::Usage},
        {"texto lido como numero",
         [&] {
             Cursor k(c(), "SELECT HIST FROM DIARIO");
             k.next();
             k.asInt64(0);
         },
         DbError::Category::Conversion},
        {"consulta invalida", [&] { Cursor k(c(), "SELECT NADA FROM DIARIO"); }, DbError::Category::Statement},
        {"comando sem linhas", [&] { Cursor k(c(), "DELETE FROM DIARIO"); }, DbError::Category::Usage},
        {"conexao fechada",
         [&] {
             Cursor k(c(), "SELECT ID FROM DIARIO");
             k.next();
             c().close();
             k.next();
         },
         DbError::Category::Usage},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(erroDe(caso.faz).category(), caso.categoria);
    }
    // This query runs after the last case has closed the connection, so it also needs the
    // connection to be usable again.
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM DIARIO")), 2) << "the DELETE never ran";
    EXPECT_FALSE(c().inTransaction());
}

TEST_F(CursorTest, AProcedureThatReturnsValuesGivesItsOneRowToCursorAndDataset)
{
    // The procedure body contains semicolons, so the script switches its terminator to ^ until the
    // body has been read whole.
    c().executeScript(R"(
SET TERM ^;
CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER, TEXTO VARCHAR(10)) AS BEGIN Y = X * 2; TEXTO = 'ação'; END^
SET TERM ;^
)");
    Cursor cur(c(), "EXECUTE PROCEDURE DOBRO(:X)", {{"X", std::int64_t(21)}});
    ASSERT_TRUE(cur.next());
    EXPECT_EQ(cur.asInteger("Y"), 42);
    EXPECT_EQ(cur.asText("TEXTO"), "ação");
    EXPECT_FALSE(cur.next());
    Dataset ds("CdsDobro");
    ds.setConnection(&c());
    ds.setCommandText("EXECUTE PROCEDURE DOBRO(5)");
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("Y").asInteger(), 10);
}
