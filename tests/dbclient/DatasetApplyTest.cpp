/*
 * Runs datasets against a real test database and compares two sides after each step: what the
 * tables hold and what the dataset still keeps as pending. The usual path is open, edit and post
 * in memory, then applyUpdates, whose result is the number of refused rows; changeCount tells what
 * is left to send and noBanco reads the table past the dataset. The argument of applyUpdates sets
 * how many refusals are tolerated: with -1 accepted rows stay although another is refused, with 0
 * one refusal undoes the whole apply. Handlers on the dataset can change a row before it is sent,
 * observe it afterwards or decide what becomes of a refused one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "dbclient/Dataset.h"
#include "dbclient/FieldConvert.h"
#include "dbclient/TClientDataSet.h"
#include "support/DatasetTestSupport.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;
using audesp::teste::TestDatabase;

namespace {

// GoogleTest builds a new fixture object for each test, so handlers, filters and field definitions
// put on ds in one test do not reach the next.
class DatasetApply : public testing::Test {
protected:
    void SetUp() override
    {
        // The constraints are there to be hit. SALDO has a CHECK that refuses -5000, UG is NOT
        // NULL with a default so a column left out differs from one sent as NULL, and DS_LIVRE has
        // no key, so its rows cannot be located by one. Tests also count on the seeds: the highest
        // ID in DS_CONTA is 3 and DS_UG starts with two rows.
        c().executeScript(R"(
CREATE TABLE DS_UG (UG INTEGER NOT NULL PRIMARY KEY, NOMEUG VARCHAR(20));
CREATE TABLE DS_CONTA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), SALDO NUMERIC(18,2) CHECK (SALDO > -1000),
                       UG INTEGER DEFAULT 1 NOT NULL, OBS VARCHAR(30), DB INTEGER);
CREATE TABLE DS_LIVRE (CODIGO INTEGER, NOME VARCHAR(10));
INSERT INTO DS_UG VALUES (1, 'Prefeitura');
INSERT INTO DS_UG VALUES (2, 'Camara');
INSERT INTO DS_CONTA (ID, NOME, SALDO, UG, OBS) VALUES (1, 'Caixa', 10.50, 1, 'o1');
INSERT INTO DS_CONTA (ID, NOME, SALDO, UG, OBS) VALUES (2, 'Bancos', -3.25, 1, 'o2');
INSERT INTO DS_CONTA (ID, NOME, SALDO, UG, OBS) VALUES (3, 'Aplicacao', 0, 2, NULL);
INSERT INTO DS_LIVRE VALUES (1, 'um');
)");
        ds.setConnection(&c());
    }
    Connection& c() { return banco.connection(); }
    // Closes first so it can be called on a dataset that is already open, with another query.
    // Definitions given earlier through setFieldDefs stay in force for the new open.
    void abre(const char* sql = "SELECT * FROM DS_CONTA ORDER BY ID")
    {
        ds.close();
        ds.setCommandText(sql);
        ds.open();
    }
    // Posts to memory and leaves the row pending; nothing is sent until applyUpdates. SALDO, UG
    // and OBS stay unset, so the insert relies on the database default for UG. A duplicate ID is
    // accepted here and refused only by the table.
    void addLinha(int id, const char* nome)
    {
        ds.append();
        ds.field("ID").setInteger(id);
        ds.field("NOME").setText(nome);
        ds.post();
    }
    // Goes through the connection, not through ds, so it shows what the table holds and not what
    // the dataset believes. Columns are joined with a bar and rows with a semicolon, as in
    // "1|um;2|dois". A NULL becomes empty text, which is why a row ending in a NULL column ends in
    // a bar. The bar is written once l has text, so an empty first column leaves no leading bar.
    std::string noBanco(const char* sql = "SELECT ID, NOME, SALDO, OBS FROM DS_CONTA ORDER BY ID")
    {
        std::string r;
        for (const auto& linha : c().query(sql).rows) {
            std::string l;
            for (const auto& v : linha) {
                if (!l.empty()) l += '|';
                l += FieldConvert::toText(v);
            }
            if (!r.empty()) r += ';';
            r += l;
        }
        return r;
    }

    // Declared before ds on purpose of lifetime: members are destroyed in reverse order, so ds
    // goes first, while the connection it points to still exists.
    TestDatabase banco;
    Dataset ds{"CdsConta"};
};

}  // namespace

TEST_F(DatasetApply, OpenFetchesTheWholeResultWithTypedFields)
{
    ds.setCommandText("SELECT ID, NOME, SALDO FROM DS_CONTA WHERE UG = :UG ORDER BY ID");
    // The value must have the type the parameter map holds for integers, hence the explicit 64-bit
    // cast. UG 1 selects Caixa and Bancos, so the count below is 2 straight after open, without
    // scrolling to the end.
    ds.params().set("UG", std::int64_t(1));
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex("ID")).type, FieldType::Int32);
    EXPECT_FALSE(ds.fieldDef(ds.fieldIndex("ID")).nullable);
    EXPECT_FALSE(ds.fieldDef(ds.fieldIndex("ID")).required);  // the database checks NOT NULL
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex("NOME")).size, 20);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex("SALDO")).scale, 2);
    ds.last();
    EXPECT_EQ(ds.field("SALDO").asDecimal(), Decimal::parse("-3.25"));
    ds.close();
    // A second close does nothing, which is what lets abre close without asking whether the
    // dataset is open.
    EXPECT_NO_THROW(ds.close());
}

TEST_F(DatasetApply, ReopenKeepsFilterAndIndexFieldNames)
{
    abre();
    ds.setIndexFieldNames("NOME");
    ds.setFilterText("SALDO >= 0");
    ds.setFiltered(true);
    // Inserted behind the dataset's back, so the row can appear only if refresh runs the query
    // again.
    c().execute("INSERT INTO DS_CONTA (ID, NOME, SALDO) VALUES (4, 'Adiantamento', 1)");
    ds.refresh();
    EXPECT_EQ(ds.indexFieldNames(), "NOME");
    // By NOME the order is Adiantamento (4), Aplicacao (3), Bancos (2), Caixa (1). The filter
    // drops Bancos, whose balance is -3.25, and leaves 4,3,1; a lost index would give another
    // order and a lost filter would show the 2.
    EXPECT_EQ(walk(ds, "ID"), "4,3,1");
}

TEST_F(DatasetApply, OpenFailureLeavesTheDatasetClosed)
{
    ds.setCommandText("SELECT NADA FROM DS_CONTA");
    EXPECT_THROW(ds.open(), DbError);
    EXPECT_FALSE(ds.active());
    // Never given a connection. Opening it must raise the same exception type as a bad query, so
    // callers need one catch.
    Dataset semConexao("X");
    semConexao.setCommandText("SELECT 1 FROM RDB$DATABASE");
    EXPECT_THROW(semConexao.open(), DbError);
}

TEST_F(DatasetApply, InsertsUpdatesAndDeletesReachTheTableAndMerge)
{
    abre();
    ds.append();
    ds.field("ID").setInteger(10);
    ds.field("NOME").setText("Nova");
    ds.field("SALDO").setText("5");
    ds.post();
    ds.locate("ID", std::int64_t(1));
    ds.edit();
    ds.field("SALDO").setText("11.75");
    ds.post();
    ds.locate("ID", std::int64_t(3));
    ds.remove();
    // One insert, one change and one removal. Accepted rows leave the log, so the count drops to 0
    // after the apply.
    ASSERT_EQ(ds.changeCount(), 3);
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    EXPECT_EQ(ds.changeCount(), 0);
    // Row 3 is gone, row 1 has the new balance, and the bar at the end of row 10 stands for its
    // NULL OBS.
    EXPECT_EQ(noBanco(), "1|Caixa|11.75|o1;2|Bancos|-3.25|o2;10|Nova|5|");
    // The new row stays in the data, so a second upsert of the same key finds it.
    EXPECT_TRUE(ds.locate("ID", std::string("10")));
    // UG was never set in the appended row. Had the INSERT listed it as NULL, the NOT NULL column
    // would have refused the row, so unset columns must be left out of the statement.
    EXPECT_EQ(c().scalar("SELECT UG FROM DS_CONTA WHERE ID = 10"), Value(std::int64_t(1)));  // default kept
}

TEST_F(DatasetApply, UpdateFindsTheRowByKeyAndSendsOnlyChangedColumns)
{
    abre();
    // Someone else changes another column meanwhile: neither the WHERE nor the SET may touch it.
    c().execute("UPDATE DS_CONTA SET OBS = 'de fora', SALDO = 99 WHERE ID = 2");
    ds.locate("ID", std::int64_t(2));
    ds.edit();
    ds.field("NOME").setText("Bancos 2");
    ds.post();
    // The dataset still holds -3.25 and 'o2' for this row. Sending them would overwrite 99 and 'de
    // fora', and using them in the WHERE would match no row and count as a refusal.
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(noBanco("SELECT NOME, SALDO, OBS FROM DS_CONTA WHERE ID = 2"), "Bancos 2|99|de fora");
}

TEST_F(DatasetApply, JoinedExpressionAndFlaggedColumnsAreNeverSent)
{
    abre("SELECT C.ID, C.NOME, C.OBS, U.NOMEUG, C.SALDO * 2 AS DOBRO FROM DS_CONTA C "
         "JOIN DS_UG U ON U.UG = C.UG ORDER BY C.ID");
    ds.field("OBS");  // exists
    ds.close();
    FieldDef obs = FieldDef::of("OBS", FieldType::Text);
    obs.flags.update = false;
    // Definitions given before open are combined with the columns of the query: OBS alone is
    // described here, yet NOME, NOMEUG and DOBRO can still be edited below. The dataset is closed
    // first so that the next open takes the flag into account.
    ds.setFieldDefs({obs});
    ds.open();
    ds.first();
    ds.edit();
    ds.field("NOME").setText("Caixa Geral");
    // Writing to a joined or computed column is accepted in memory. It is the apply that leaves it
    // out, so such a write raises no error and does not reach either table.
    ds.field("NOMEUG").setText("mudou");
    ds.field("DOBRO").setText("1");
    ds.field("OBS").setText("nao vai");
    ds.post();
    // Turns an unexpected refusal into a test failure that carries the database message, instead
    // of a bare wrong count.
    ds.onUpdateError = [](Dataset&, const DbError& e, UpdateKind) { ADD_FAILURE() << e.what(); };
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(noBanco("SELECT NOME, OBS FROM DS_CONTA WHERE ID = 1"), "Caixa Geral|o1");
    EXPECT_EQ(noBanco("SELECT NOMEUG FROM DS_UG WHERE UG = 1"), "Prefeitura");
}

TEST_F(DatasetApply, RefusedRowsStayPendingAndCountWhileTheOthersGoThrough)
{
    abre();
    // ID 1 is already in the table. This row is posted before row 20, so row 20 arriving shows
    // that the apply went on after a refusal.
    addLinha(1, "duplicada");
    ds.append();
    ds.field("ID").setInteger(20);
    ds.field("NOME").setText("boa");
    ds.post();
    std::vector<std::string> erros;
    ds.onUpdateError = [&](Dataset& d, const DbError& e, UpdateKind k) {
        EXPECT_EQ(k, UpdateKind::Insert);
        EXPECT_EQ(d.field("NOME").asText(), "duplicada");  // the refused row is the active record
        erros.push_back(e.serverText());
    };
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("PRIMARY"), std::string::npos) << erros[0];
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(noBanco("SELECT NOME FROM DS_CONTA WHERE ID = 20"), "boa");
    // Pending as typed: the next apply tries it again.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    // Cancelling an insert that never reached the table removes the row from the dataset
    // altogether, so the locate below finds nothing.
    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_FALSE(ds.locate("NOME", std::string("duplicada")));
}

TEST_F(DatasetApply, ReconcileCancelBringsBackTheRow)
{
    abre();
    // Unlike onUpdateError, this handler returns a decision. Cancel gives up the pending change
    // and restores the values the row had before it.
    ds.onReconcileError = [](Dataset&, const DbError&, UpdateKind) { return ReconcileAction::Cancel; };
    ds.locate("ID", std::int64_t(2));
    ds.edit();
    ds.field("SALDO").setText("-5000");  // breaks the CHECK
    ds.post();
    // The refusal still counts in the result although the handler has dropped the change, so a
    // caller cannot take the result as the number of rows still pending.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(ds.changeCount(), 0);
    ds.locate("ID", std::int64_t(2));
    EXPECT_EQ(ds.field("SALDO").asDecimal(), Decimal::parse("-3.25"));
}

TEST_F(DatasetApply, TooManyErrorsUndoEverythingTheApplySent)
{
    abre();
    // ID 30 is valid and is sent first; ID 2 then collides with the seed. One error exceeds the
    // limit of 0, so the insert of 30 is undone and both rows stay pending, not just the refused
    // one.
    addLinha(30, "primeira");
    addLinha(2, "repetida");
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(ds.changeCount(), 2);
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_CONTA WHERE ID = 30"), "0");
    // The same inside the caller's transaction, which stays usable.
    c().startTransaction();
    // Only the statements of the apply are undone. The transaction belongs to the caller and must
    // stay open, because the insert and commit that follow depend on it.
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_TRUE(c().inTransaction());
    c().execute("INSERT INTO DS_UG VALUES (3, 'Autarquia')");
    c().commit();
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_CONTA WHERE ID = 30"), "0");
    // The two seed rows plus the one inserted after the failed apply.
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_UG"), "3");
}

TEST_F(DatasetApply, ARowGoneFromTheTableIsRefusedNotLost)
{
    abre();
    // To the database an UPDATE that matches no row is a success. The apply has to notice that
    // nothing was changed and report a refusal, or the user's edit would vanish silently.
    c().execute("DELETE FROM DS_CONTA WHERE ID = 2");
    ds.locate("ID", std::int64_t(2));
    ds.edit();
    ds.field("NOME").setText("sumiu");
    ds.post();
    std::string erro;
    ds.onUpdateError = [&](Dataset&, const DbError& e, UpdateKind k) {
        EXPECT_EQ(k, UpdateKind::Modify);
        erro = e.what();
    };
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(erro, "Registro não encontrado ou alterado por outro usuário");
    EXPECT_EQ(ds.changeCount(), 1);
}

TEST_F(DatasetApply, InternalCalcFieldsAreKeptInTheRowButNeverSent)
{
    FieldDef marca = FieldDef::text("MARCA", 1);
    // An internal calculated field has no column behind it, but its value is stored in the row. It
    // therefore survives the post and can be used in the filter below.
    marca.kind = FieldKind::InternalCalc;
    // Set before the open, so MARCA is added to the columns the query returns.
    ds.setFieldDefs({marca});
    abre();
    ds.first();
    ds.edit();
    ds.field("MARCA").setText("X");
    ds.field("NOME").setText("Caixa marcada");
    ds.post();
    ds.setFilter(Filter::equals("MARCA", std::string("X")));
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.applyUpdates(0), 0);  // a MARCA column would not exist in the table
    EXPECT_EQ(noBanco("SELECT NOME FROM DS_CONTA WHERE ID = 1"), "Caixa marcada");
}

TEST_F(DatasetApply, ApplyJoinsTheCallersTransaction)
{
    abre();
    addLinha(40, "na transacao");
    c().startTransaction();
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    // The apply returned 0, yet it did not commit, since the transaction was already open when it
    // began. Rolling back takes the row away with the rest of the caller's work.
    c().rollback();
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_CONTA WHERE ID = 40"), "0");
}

TEST_F(DatasetApply, BeforeUpdateRecordMayWriteADrawnKeyThatIsSentAndKept)
{
    abre();
    addLinha(-7, "chave provisoria");
    std::vector<std::string> vistos;
    // The handler writes to the row without calling edit. With IDs 1 to 3 in the table, MAX(ID) +
    // 1 gives 4, which replaces the provisional -7 before the INSERT is built.
    ds.beforeUpdateRecord = [&](Dataset& d, UpdateKind k, bool&) {
        if (k == UpdateKind::Insert)
            d.field("ID").setInteger(std::get<std::int64_t>(c().scalar("SELECT MAX(ID) + 1 FROM DS_CONTA")));
    };
    ds.afterUpdateRecord = [&](Dataset& d, UpdateKind) { vistos.push_back(d.field("ID").asText()); };
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    // The after handler already sees the new key, and it ran once.
    EXPECT_EQ(vistos, std::vector<std::string>{"4"});
    EXPECT_EQ(noBanco("SELECT NOME FROM DS_CONTA WHERE ID = 4"), "chave provisoria");
    EXPECT_TRUE(ds.locate("ID", std::int64_t(4)));  // the lookup index follows the written key
}

TEST_F(DatasetApply, KeyComesFromTheFieldFlagsWhenTheTableHasNone)
{
    abre("SELECT CODIGO, NOME FROM DS_LIVRE");
    ds.first();
    ds.edit();
    ds.field("NOME").setText("mudou");
    ds.post();
    std::string erro;
    ds.onUpdateError = [&](Dataset&, const DbError& e, UpdateKind) { erro = e.what(); };
    // With no primary key and no key flag there is nothing to put in a WHERE. The row is refused
    // with a message naming the dataset and the table, rather than updated by some other match.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(erro, "CdsConta: a tabela DS_LIVRE não tem chave para localizar o registro");
    // Drops the pending edit before the structure changes, so the second half starts with an empty
    // change log.
    ds.cancelUpdates();
    ds.close();
    FieldDef codigo = FieldDef::of("CODIGO", FieldType::Int32);
    // Names the key by hand. With this flag the update can locate its row even though the table
    // declares no key.
    codigo.flags.key = true;
    ds.setFieldDefs({codigo});
    ds.open();
    // No call to first is needed: a fresh open stands on the first row.
    ds.edit();
    ds.field("NOME").setText("mudou");
    ds.post();
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    EXPECT_EQ(noBanco("SELECT NOME FROM DS_LIVRE"), "mudou");
}

TEST_F(DatasetApply, ClientDataSetFillsTheDbParameterAndNewRowDefaults)
{
    c().execute(
        "CREATE TABLE DS_MOV (PK_AD_REQ INTEGER, PK_MOV INTEGER NOT NULL PRIMARY KEY, DB INTEGER, NOME VARCHAR(10))");
    c().execute("INSERT INTO DS_MOV VALUES (NULL, 1, 7, 'do 7')");
    c().execute("INSERT INTO DS_MOV VALUES (NULL, 2, 8, 'do 8')");
    std::string listado;
    // The context holds three callables: the database number, the switch for listing empty fields,
    // and the receiver of that list.
    TClientDataSet cds("CdsMov", {[] { return 7; }, [] { return true; }, [&](const std::string& t) { listado = t; }});
    cds.setConnection(&c());
    cds.setCommandText("SELECT * FROM DS_MOV WHERE DB = :db");
    // No parameter was set by hand. The dataset fills :db with 7 from the context, so only the
    // first of the two rows comes back.
    cds.open();
    EXPECT_EQ(walk(cds, "NOME"), "do 7");
    cds.append();
    EXPECT_EQ(cds.field("DB").asInteger(), 7);
    // PK_AD_REQ comes first and starts with PK_, but it is passed over; the drawn key goes to
    // PK_MOV.
    EXPECT_TRUE(cds.field("PK_AD_REQ").isNull());
    const int chave = cds.field("PK_MOV").asInteger();
    EXPECT_GE(chave, -10000);
    EXPECT_LE(chave, -1);
    cds.field("PK_MOV").setNull();
    // The post succeeds with an empty key. The listing is a notice and does not stop the row; the
    // refusal comes from the table at the apply.
    cds.post();
    EXPECT_EQ(listado, "CdsMov: campos obrigatórios não preenchidos:\nPK_MOV");
    EXPECT_EQ(cds.applyUpdates(-1), 1);  // the database refuses the NULL key
    cds.cancelUpdates();
    // A value given by onNewRecord wins over the default.
    cds.onNewRecord = [](Dataset& d) { d.field("DB").setInteger(9); };
    cds.append();
    EXPECT_EQ(cds.field("DB").asInteger(), 9);
    cds.cancel();
}

TEST_F(DatasetApply, AnExceptionFromAfterUpdateRecordUndoesTheRowInsteadOfLeavingItSentAndPending)
{
    // DS_LIVRE has no key: a row sent twice would be there twice.
    struct Caso {
        const char* nome;
        std::function<void()> falha;
    };
    // A DbError thrown by a handler must not be mistaken for a row the database refused. Both
    // kinds have to leave applyUpdates as exceptions, even with -1.
    const Caso casos[] = {
        {"fora do banco", [] { throw std::runtime_error("falhou depois de gravar"); }},
        {"do banco", [] { throw DbError(DbError::Category::Statement, "falhou depois de gravar"); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        abre("SELECT CODIGO, NOME FROM DS_LIVRE");
        ds.append();
        ds.field("CODIGO").setInteger(2);
        ds.field("NOME").setText("dois");
        ds.post();
        ds.afterUpdateRecord = [&](Dataset&, UpdateKind) { caso.falha(); };
        EXPECT_ANY_THROW(ds.applyUpdates(-1));
        // The handler runs after the row was sent, so a count of 0 means the insert was taken
        // back.
        EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_LIVRE WHERE CODIGO = 2"), "0");
        EXPECT_EQ(ds.changeCount(), 1);
        ds.afterUpdateRecord = nullptr;
        EXPECT_EQ(ds.applyUpdates(-1), 0);
        EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_LIVRE WHERE CODIGO = 2"), "1");
        // Puts the table back as it was, so the counts of the second case start from the same
        // state.
        c().execute("DELETE FROM DS_LIVRE WHERE CODIGO = 2");
    }
}

TEST_F(DatasetApply, ANonDatabaseExceptionInsideTheCallersTransactionUndoesTheRowsAlreadySent)
{
    abre();
    addLinha(50, "primeira");
    addLinha(51, "segunda");
    ds.beforeUpdateRecord = [](Dataset& d, UpdateKind, bool&) {
        // Rows are sent in the order they were posted, so 50 has already gone when 51 throws.
        if (d.field("ID").asInteger() == 51) throw std::runtime_error("interrompido");
    };
    c().startTransaction();
    // Done before the apply, in the same transaction. The undo must reach back to the start of the
    // apply and no further.
    c().execute("INSERT INTO DS_UG VALUES (3, 'Autarquia')");
    EXPECT_THROW(ds.applyUpdates(-1), std::runtime_error);
    ASSERT_TRUE(c().inTransaction()) << "the caller's transaction goes on";
    c().commit();
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_CONTA WHERE ID >= 50"), "0") << "row 50 was sent and must be undone";
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_UG"), "3") << "the caller's own work is kept";
    // Row 50 counts as pending again although the database had accepted it; otherwise it would be
    // lost after the undo.
    EXPECT_EQ(ds.changeCount(), 2);
}

TEST_F(DatasetApply, AfterUpdateRecordRunsOnlyForTheRowsTheDatabaseAccepted)
{
    abre();
    addLinha(60, "aceita");
    addLinha(1, "repetida");
    std::vector<std::string> vistos;
    ds.afterUpdateRecord = [&](Dataset& d, UpdateKind) { vistos.push_back(d.field("NOME").asText()); };
    // No error handler is set, so the refusal of ID 1 shows only in the result.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(vistos, std::vector<std::string>{"aceita"});
}

TEST_F(DatasetApply, AKeyColumnNameIsCheckedBeforeItGoesIntoTheWhere)
{
    // "1=1 OR ID" pasted into a WHERE would have changed every row of the table.
    Dataset livre("CdsLivre");
    FieldDef chave = FieldDef::of("1=1 OR ID", FieldType::Int32);
    chave.flags.key = true;
    livre.setFieldDefs({chave, FieldDef::text("NOME", 20)});
    livre.createDataSet();
    livre.setConnection(&c());
    // This dataset was built from definitions and not from a query, so the target table has to be
    // named.
    livre.setUpdateTableName("DS_CONTA");
    livre.append();
    livre.fieldAt(0).setInteger(1);
    livre.field("NOME").setText("Caixa");
    livre.post();
    // Takes the append out of the change log. The edit that follows is then sent as an update,
    // which needs a WHERE, and not as part of an insert.
    livre.mergeChangeLog();
    livre.edit();
    livre.field("NOME").setText("todas");
    livre.post();
    // A bad key name is an error of the setup, not of one row: it is thrown out of applyUpdates
    // despite the -1, and the change stays pending.
    const DbError e = erroDe([&] { livre.applyUpdates(-1); });
    EXPECT_EQ(std::string(e.what()), "CdsLivre: nome de coluna inválido na chave: 1=1 OR ID");
    EXPECT_EQ(noBanco("SELECT COUNT(*) FROM DS_CONTA WHERE NOME = 'todas'"), "0");
    EXPECT_EQ(livre.changeCount(), 1);
}

TEST_F(DatasetApply, RepeatedColumnNamesOfAQueryAreNumberedAsThePlatformNamesThem)
{
    abre("SELECT C.ID, U.UG AS ID, C.NOME, 1 AS ID_1, U.NOMEUG AS nome FROM DS_CONTA C "
         "JOIN DS_UG U ON U.UG = C.UG ORDER BY C.ID");
    std::vector<std::string> nomes;
    for (int i = 0; i < ds.fieldCount(); ++i) nomes.push_back(ds.fieldAt(i).name());
    // The second ID would become ID_1, but the query has a column of that name, so it takes ID_2
    // and the real ID_1 keeps its name. The unquoted alias nome reaches the dataset as NOME and
    // becomes NOME_1.
    EXPECT_EQ(nomes, (std::vector<std::string>{"ID", "ID_2", "NOME", "ID_1", "NOME_1"}));
    ds.last();
    EXPECT_EQ(ds.field("ID").asInteger(), 3);
    EXPECT_EQ(ds.field("ID_2").asInteger(), 2);
    EXPECT_EQ(ds.field("NOME_1").asText(), "Camara");
    // The renamed columns come from another table: an edit never sends them to DS_CONTA.
    ds.edit();
    ds.field("NOME").setText("Aplicacao 2");
    ds.field("ID_2").setInteger(9);
    ds.post();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(noBanco("SELECT NOME, UG FROM DS_CONTA WHERE ID = 3"), "Aplicacao 2|2");
}

TEST_F(DatasetApply, AnOpenThatFailsKeepsTheFieldsItHad)
{
    abre("SELECT ID, NOME FROM DS_CONTA");
    // Held across the close and the failed open, to check that the field object itself survives
    // and not just a field of the same name.
    Field& nome = ds.field("NOME");
    ds.close();
    ds.setIndexFieldNames("NOME");
    ds.setCommandText("SELECT ID FROM DS_CONTA");
    EXPECT_THROW(ds.open(), DbError);  // the index names a field the result lacks
    EXPECT_FALSE(ds.active());
    EXPECT_EQ(ds.findField("NOME"), &nome);
    // With the index cleared the same command opens, and only now do the old fields give way to
    // the single column of the new result.
    ds.setIndexFieldNames("");
    ds.open();
    EXPECT_EQ(ds.fieldCount(), 1);
}
