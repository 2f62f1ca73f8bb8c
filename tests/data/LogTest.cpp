/*
 * Checks the audit log against a real Firebird database: free-text entries, plan log rows, the
 * list of tables left out of the log, and entries made from dataset changes. Entries are read back
 * from LOG_DB or PCASP_LOG with plain queries. The dataset tests attach GravaLogDataSet to
 * afterUpdateRecord, so applyUpdates produces the entries. The last fixture adds a table trigger
 * that writes to the same log, in which case the module must not write a second entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/GravaLogPcasp.h"
#include "data/ILogDB.h"
#include "data/TdmLog.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "support/BancoDeTeste.h"

namespace audesp {
namespace {

using data::inteiroDe;
using data::textoDe;

class LogTest : public teste::BancoDeTeste {
protected:
    // USER_SESSION variables belong to one database connection, so c must be the connection on
    // which the value was set.
    std::string contexto(db::Connection& c, const char* nome)
    {
        return textoDe(c.scalar("SELECT RDB$GET_CONTEXT('USER_SESSION', :NOME) FROM RDB$DATABASE",
                                db::Params{{"NOME", std::string(nome)}}));
    }
};

TEST_F(LogTest, GravaLogEscreveUmaEntradaQueSobreviveAoRollbackDaExecucao)
{
    auto& principal = conexao();
    // The entry is written while this transaction is open and must outlive its rollback. TdmLog
    // receives the connection parameters, not this connection, so its write is not part of the
    // transaction being undone.
    principal.startTransaction();
    principal.execute("UPDATE CADCLI SET CLNT1 = 'NAO FICA'");
    {
        TdmLog log(parametros());
        log.GravaLog("MARIA", "UPDATE CADLIC SET ENVIOTCE = 'S' WHERE NUMLIC = 12", TAcao::acSQL);
    }
    principal.rollback();

    const db::QueryResult r = principal.query("SELECT USUARIO, TEXTO, TIPO_ACAO, PK_LOG_DB FROM LOG_DB");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(textoDe(r.rows[0][0]), "MARIA");
    EXPECT_EQ(textoDe(r.rows[0][1]), "UPDATE CADLIC SET ENVIOTCE = 'S' WHERE NUMLIC = 12");
    // TAcao::acSQL is stored as the number 6, so the enumerator's value is part of the stored
    // data.
    EXPECT_EQ(inteiroDe(r.rows[0][2]), 6);
    EXPECT_GT(inteiroDe(r.rows[0][3]), 0) << "the database gives the key";
}

TEST_F(LogTest, GravaLogPcaspGravaALinhaComAVersaoDoPlano)
{
    teste::BancoPlano plano;
    // The version comes from the plan's database and the row goes to the main one: 2598 set here
    // must appear as VRS_EVENTO there.
    plano.conexao().execute("UPDATE VERSAO SET NROVERSAOEVENTO = 2598");
    // The two calls differ only in the type, so the rows can be told apart by TIPO_LANC and must
    // follow the order of the calls in SEQ.
    GravaLogPcasp(conexao(), plano.conexao(), "03", "XML_CORRENTE", "1.0.0.7", "JOAO");
    GravaLogPcasp(conexao(), plano.conexao(), "03", "XML_CONTABIL", "1.0.0.7", "JOAO");

    const db::QueryResult r = conexao().query(
        "SELECT PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE, USUARIO FROM PCASP_LOG ORDER BY SEQ");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_GT(inteiroDe(r.rows[0][0]), 0);
    EXPECT_GT(inteiroDe(r.rows[1][1]), inteiroDe(r.rows[0][1])) << "the last row has the highest SEQ";
    EXPECT_EQ(textoDe(r.rows[0][2]), "03");
    EXPECT_EQ(textoDe(r.rows[0][3]), "XML_CORRENTE");
    EXPECT_EQ(textoDe(r.rows[1][3]), "XML_CONTABIL");
    EXPECT_EQ(inteiroDe(r.rows[0][4]), 2598);
    EXPECT_EQ(textoDe(r.rows[0][5]), "1.0.0.7");
    EXPECT_EQ(textoDe(r.rows[0][6]), "JOAO");
}

TEST_F(LogTest, GravaLogPcaspEngoleAsFalhas)
{
    db::ConnectionParams ausente = parametros();
    ausente.database = (pasta() / "NAO_EXISTE.FDB").string();
    // The connection object can be built for a file that doesn't exist; the failure only comes
    // inside GravaLogPcasp, which must swallow it.
    db::Connection semPlano(ausente);
    EXPECT_NO_THROW(GravaLogPcasp(conexao(), semPlano, "01", "XML_CORRENTE", "1.0", "JOAO"));
    // A failed plan lookup must leave no half-filled row either.
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM PCASP_LOG")), 0);
}

TEST_F(LogTest, CriaLogDBSemConexaoFalhaComAMensagemDoSistema)
{
    try {
        CriaLogDB(nullptr);
        FAIL() << "no connection must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Obrigado informar a conexão!!!");
    }
}

TEST_F(LogTest, AddTabelaIgnoraLogMontaAListaNaSessao)
{
    auto log = CriaLogDB(&conexao());
    // Each call returns the same object, which allows chaining. Blanks around a name are dropped
    // and names are joined with a semicolon, and the database session holds the same text as
    // TabelasIgnoradas.
    ILogDB& mesmo = log->addTabelaIgnoraLog(" TABEMPRESA ").addTabelaIgnoraLog("CADCLI");
    EXPECT_EQ(&mesmo, log.get());
    EXPECT_EQ(log->TabelasIgnoradas(), "TABEMPRESA;CADCLI");
    EXPECT_EQ(contexto(conexao(), "SESSION_EXCEPT_TABLES"), "TABEMPRESA;CADCLI");

    // The name is given in lower case and still matches CADCLI in the list, so only the entry for
    // DESFOR is written.
    log->addLog("ANA", "cadcli", "ALTEROU", "1", "MEXER");
    log->addLog("ANA", "DESFOR", "INCLUIU", "12", "NOME");
    const db::QueryResult r = conexao().query("SELECT TABELA, ACAO, CHAVE FROM LOG_DB");
    ASSERT_EQ(r.rows.size(), 1u) << "a table of the exclusion list is not logged";
    EXPECT_EQ(textoDe(r.rows[0][0]), "DESFOR");
}

TEST_F(LogTest, NomeVazioNumObjetoNovoEsvaziaALista)
{
    // The object is a temporary that is gone after this statement, yet the list stays, because it
    // is kept in the connection's session. A new object starts with an empty list of its own, and
    // adding an empty name writes that empty list over the old one.
    CriaLogDB(&conexao())->addTabelaIgnoraLog("CADCLI");
    ASSERT_EQ(contexto(conexao(), "SESSION_EXCEPT_TABLES"), "CADCLI");
    auto novo = CriaLogDB(&conexao());
    novo->addTabelaIgnoraLog("");
    EXPECT_EQ(contexto(conexao(), "SESSION_EXCEPT_TABLES"), "");
}

TEST_F(LogTest, ListaComAspasVaiComoValorENaoComoSql)
{
    auto log = CriaLogDB(&conexao());
    // The text contains a quote and a semicolon. It must reach the session variable character for
    // character, and CADCLI must still have its one row.
    log->addTabelaIgnoraLog("A'); DELETE FROM CADCLI; --");
    EXPECT_EQ(contexto(conexao(), "SESSION_EXCEPT_TABLES"), "A'); DELETE FROM CADCLI; --");
    EXPECT_EQ(inteiroDe(conexao().scalar("SELECT COUNT(*) FROM CADCLI")), 1);
}

}  // namespace
}  // namespace audesp

namespace audesp {
namespace {

// Edits TABEMPRESA through a dataset whose handler passes each applied row to GravaLogDataSet.
// Nothing is logged before applyUpdates, which is what calls the handler.
class GravaLogDataSetTest : public teste::BancoDeTeste {
protected:
    void SetUp() override
    {
        teste::BancoDeTeste::SetUp();
        // The log entry takes the CPF from this user's row, found by the login given to
        // GravaLogDataSet; without the row the CPF check would have nothing to match.
        conexao().execute("INSERT INTO SENHA (LOGIN, NOME, CPF) VALUES ('ANA', 'ANA', '529.982.247-25')");
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'CAMARA', 10)");
        log_ = std::make_unique<TdmLog>(parametros());
        tabela_.setConnection(&conexao());
        tabela_.setCommandText("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA");
        // The table name is passed in lower case, while the entries are expected to carry
        // TABEMPRESA.
        tabela_.afterUpdateRecord = [this](db::Dataset& d, db::UpdateKind tipo) {
            log_->GravaLogDataSet("ANA", "tabempresa", d, tipo);
        };
        tabela_.open();
    }
    // The dataset is closed before the log goes, since its handler calls log_, and both go before
    // the base class takes down the database whose connection they use.
    void TearDown() override
    {
        tabela_.close();
        log_.reset();
        teste::BancoDeTeste::TearDown();
    }
    // Ordering by the key gives the entries in the order they were written. The tests read columns
    // by position, so the SELECT list must keep its order.
    db::QueryResult entradas()
    {
        return conexao().query("SELECT USUARIO, CPF, TABELA, ACAO, CHAVE, TEXTO FROM LOG_DB ORDER BY PK_LOG_DB");
    }

    std::unique_ptr<TdmLog> log_;
    db::Dataset tabela_{"TABEMPRESA"};
};

TEST_F(GravaLogDataSetTest, AlteracaoRegistraChaveEValoresAntigoENovo)
{
    tabela_.edit();
    tabela_.field("NOME").setText("CÂMARA MUNICIPAL");
    tabela_.post();
    ASSERT_EQ(tabela_.applyUpdates(0), 0);
    const db::QueryResult r = entradas();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(textoDe(r.rows[0][0]), "ANA");
    EXPECT_EQ(textoDe(r.rows[0][1]), "529.982.247-25");
    EXPECT_EQ(textoDe(r.rows[0][2]), "TABEMPRESA");
    EXPECT_EQ(textoDe(r.rows[0][3]), "ALTEROU");
    EXPECT_EQ(textoDe(r.rows[0][4]), "EMPRESA=3");
    // Only NOME was edited, so EMPRESA and CODAUDESP are absent from the text; EMPRESA still
    // identifies the row in the key column.
    EXPECT_EQ(textoDe(r.rows[0][5]), "NOME: CAMARA -> CÂMARA MUNICIPAL") << "only the changed field";
}

TEST_F(GravaLogDataSetTest, InclusaoEExclusaoRegistramOsValoresDaLinha)
{
    // CODAUDESP is left null on the new row, so its text stops at "EMPRESA=9; NOME=FUNDO", while
    // the removed row, which has a code, lists all three fields.
    tabela_.append();
    tabela_.field("EMPRESA").setInteger(9);
    tabela_.field("NOME").setText("FUNDO");
    tabela_.post();
    tabela_.first();
    ASSERT_TRUE(tabela_.locate("EMPRESA", db::Value{std::int64_t{3}}));
    tabela_.remove();
    // One call applies both pending changes, and the entries must follow the order in which they
    // were made: the insertion, then the deletion.
    ASSERT_EQ(tabela_.applyUpdates(0), 0);
    const db::QueryResult r = entradas();
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(textoDe(r.rows[0][3]), "INCLUIU");
    EXPECT_EQ(textoDe(r.rows[0][4]), "EMPRESA=9");
    EXPECT_EQ(textoDe(r.rows[0][5]), "EMPRESA=9; NOME=FUNDO");
    EXPECT_EQ(textoDe(r.rows[1][3]), "EXCLUIU");
    EXPECT_EQ(textoDe(r.rows[1][4]), "EMPRESA=3");
    EXPECT_EQ(textoDe(r.rows[1][5]), "EMPRESA=3; NOME=CAMARA; CODAUDESP=10");
}

}  // namespace
}  // namespace audesp

namespace audesp {
namespace {

// A table whose own trigger writes the audit log (through ADDLOG, as the suite's log triggers do).
class GravaLogPorGatilhoTest : public teste::BancoDeTeste {
protected:
    // The trigger signs its entries as GATILHO and the dataset's handler signs as ANA, so the user
    // column tells which of them wrote. The script switches the terminator to ^ because the
    // trigger's body contains semicolons that must not end the statement.
    void SetUp() override
    {
        teste::BancoDeTeste::SetUp();
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'CAMARA')");
        conexao().executeScript(
            "SET TERM ^ ;\n"
            "CREATE TRIGGER TLOG_TABEMPRESA FOR TABEMPRESA ACTIVE AFTER UPDATE POSITION 10 AS\n"
            "BEGIN\n"
            "  EXECUTE PROCEDURE ADDLOG('GATILHO', 'TABEMPRESA', 'ALTEROU', NEW.EMPRESA, NEW.NOME);\n"
            "END^\n"
            "SET TERM ; ^\n");
    }
    // Changes the entity's name through a dataset that logs each applied row with its own log module.
    void altera(const char* nome)
    {
        // The handler keeps a reference to this log, which is declared before the dataset and so
        // outlives it. A new TdmLog for each call also means that no call depends on what an
        // earlier module knew about the triggers.
        TdmLog log(parametros());
        db::Dataset tabela("TABEMPRESA");
        tabela.setConnection(&conexao());
        tabela.setCommandText("SELECT EMPRESA, NOME FROM TABEMPRESA");
        tabela.afterUpdateRecord = [&](db::Dataset& d, db::UpdateKind tipo) {
            log.GravaLogDataSet("ANA", "TabEmpresa", d, tipo);
        };
        tabela.open();
        tabela.edit();
        tabela.field("NOME").setText(nome);
        tabela.post();
        // A failed ASSERT here only leaves altera; the test that called it goes on.
        ASSERT_EQ(tabela.applyUpdates(0), 0);
    }
    std::vector<std::string> usuarios()
    {
        std::vector<std::string> r;
        for (const auto& l : conexao().query("SELECT USUARIO FROM LOG_DB ORDER BY PK_LOG_DB").rows)
            r.push_back(textoDe(l[0]));
        return r;
    }
};

TEST_F(GravaLogPorGatilhoTest, TabelaComGatilhoDeLogNaoGanhaUmaSegundaEntrada)
{
    // With the trigger active, the update yields its entry alone: GravaLogDataSet is called too
    // but must stay silent.
    altera("CÂMARA MUNICIPAL");
    EXPECT_EQ(usuarios(), (std::vector<std::string>{"GATILHO"}));

    // Deactivating the trigger hands the logging back to the module, so the second change adds ANA
    // after the GATILHO entry left by the first.
    conexao().execute("ALTER TRIGGER TLOG_TABEMPRESA INACTIVE");
    altera("CÂMARA");
    EXPECT_EQ(usuarios(), (std::vector<std::string>{"GATILHO", "ANA"})) << "an inactive trigger writes nothing";
}

}  // namespace
}  // namespace audesp
