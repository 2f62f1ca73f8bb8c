#include <gtest/gtest.h>

#include <functional>

#include "dbclient/Connection.h"
#include "support/ErroEsperado.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::erroDe;
using audesp::teste::TestDatabase;

namespace {

class ConnectionCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        c().executeScript(R"(
CREATE TABLE CONTA (UG INTEGER NOT NULL, CODIGO VARCHAR(20) NOT NULL, NOME VARCHAR(60),
                    SALDO NUMERIC(18,2), CONSTRAINT PK_CONTA PRIMARY KEY (CODIGO, UG));
CREATE TABLE LIVRE (X INTEGER);
CREATE VIEW V_CONTA AS SELECT CODIGO, NOME FROM CONTA;
CREATE GENERATOR GEN_CONTA;
SET TERM ^ ;
CREATE PROCEDURE SOMA_SALDO (UG INTEGER) RETURNS (TOTAL NUMERIC(18,2), QTD INTEGER) AS
BEGIN
  SELECT SUM(SALDO), COUNT(*) FROM CONTA WHERE UG = :UG INTO :TOTAL, :QTD;
END^
CREATE PROCEDURE CONTAS_DA_UG (UG INTEGER) RETURNS (CODIGO VARCHAR(20), NOME VARCHAR(60)) AS
BEGIN
  FOR SELECT CODIGO, NOME FROM CONTA WHERE UG = :UG ORDER BY CODIGO INTO :CODIGO, :NOME DO
    SUSPEND;
END^
CREATE PROCEDURE ZERA (UG INTEGER) AS
BEGIN
  UPDATE CONTA SET SALDO = 0 WHERE UG = :UG;
END^
SET TERM ; ^
INSERT INTO CONTA VALUES (1, '1.1', 'Caixa', 10.25);
INSERT INTO CONTA VALUES (1, '1.2', 'Bancos', 100.50);
INSERT INTO CONTA VALUES (2, '2.1', 'Fornecedores', -3.00);
)");
    }
    Connection& c() { return banco.connection(); }
    TestDatabase banco;
};

}  // namespace

TEST_F(ConnectionCatalog, ExecutableProcedureReturnsItsOutputRow)
{
    const std::vector<Value> saida = c().executeProcedure("SOMA_SALDO", {std::int64_t{1}});
    ASSERT_EQ(saida.size(), 2u);
    EXPECT_EQ(std::get<Decimal>(saida[0]), Decimal::parse("110.75"));
    EXPECT_EQ(std::get<std::int64_t>(saida[1]), 2);

    const std::vector<Value> nenhuma = c().executeProcedure("soma_saldo", {std::int64_t{9}});
    ASSERT_EQ(nenhuma.size(), 2u);
    EXPECT_TRUE(isNull(nenhuma[0]));

    EXPECT_TRUE(c().executeProcedure("ZERA", {std::string("1")}).empty());
    EXPECT_EQ(std::get<Decimal>(c().scalar("SELECT SUM(SALDO) FROM CONTA")), Decimal::parse("-3"));
}

TEST_F(ConnectionCatalog, ProcedureErrorsAndNamesThatAreNotIdentifiers)
{
    EXPECT_EQ(erroDe([&] { c().executeProcedure("NAO_EXISTE", {}); }).category(), DbError::Category::Statement);
    EXPECT_EQ(erroDe([&] { c().executeProcedure("SOMA_SALDO", {}); }).category(), DbError::Category::Statement);
    EXPECT_EQ(erroDe([&] { c().executeProcedure("ZERA(1); DROP TABLE CONTA", {}); }).category(),
              DbError::Category::Usage);
    EXPECT_EQ(erroDe([&] { c().genId("GEN_CONTA, 1) FROM CONTA --"); }).category(), DbError::Category::Usage);
    EXPECT_TRUE(c().relationExists("CONTA"));
}

TEST_F(ConnectionCatalog, SelectableProcedureInFromAndInAScalarSubquery)
{
    const QueryResult r = c().query("SELECT CODIGO, NOME FROM CONTAS_DA_UG(:UG)", {{"UG", std::int64_t{1}}});
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(std::get<std::string>(r.rows[0][0]), "1.1");
    EXPECT_EQ(std::get<std::string>(r.rows[1][1]), "Bancos");
    EXPECT_EQ(std::get<std::string>(
                  c().scalar("SELECT (SELECT FIRST 1 P.NOME FROM CONTAS_DA_UG(C.UG) P) FROM CONTA C WHERE C.UG = 2")),
              "Fornecedores");
}

TEST_F(ConnectionCatalog, GeneratorsStepAndKeepTheirValueAcrossTransactions)
{
    EXPECT_EQ(c().genId("GEN_CONTA"), 1);
    EXPECT_EQ(c().genId("gen_conta"), 2);
    c().startTransaction();
    EXPECT_EQ(c().genId("GEN_CONTA", 10), 12);
    c().rollback();  // generators are outside transactions
    EXPECT_EQ(c().genId("GEN_CONTA", 0), 12);
    EXPECT_EQ(
        std::get<std::int64_t>(c().scalar("SELECT GEN_ID(GEN_CONTA, 1) AS CHAVE FROM CONTA WHERE CODIGO = '1.1'")), 13);
    EXPECT_EQ(erroDe([&] { c().genId("GEN_NAO_EXISTE"); }).category(), DbError::Category::Statement);
}

TEST_F(ConnectionCatalog, PrimaryKeyColumnsInTheirDeclaredOrder)
{
    EXPECT_EQ(c().primaryKey("CONTA"), (std::vector<std::string>{"CODIGO", "UG"}));
    EXPECT_EQ(c().primaryKey("conta"), (std::vector<std::string>{"CODIGO", "UG"}));
    EXPECT_TRUE(c().primaryKey("LIVRE").empty());
    EXPECT_TRUE(c().primaryKey("NAO_EXISTE").empty());
}

TEST_F(ConnectionCatalog, RelationExistsForTablesAndViews)
{
    EXPECT_TRUE(c().relationExists("CONTA"));
    EXPECT_TRUE(c().relationExists("v_conta"));
    EXPECT_FALSE(c().relationExists("CONTA_X"));
    EXPECT_FALSE(c().relationExists("CONTA' OR '1'='1"));
}
