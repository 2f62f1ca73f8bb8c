#include <gtest/gtest.h>

#include "db/Connection.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::test::TestDatabase;

TEST(ConnectionBasics, RoundTrip)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.execute("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(18,2))");
    c.execute("INSERT INTO T VALUES (:ID, :NOME, :VALOR)", {{"ID", std::int64_t{1}}, {"NOME", std::string("Ação")}, {"VALOR", Decimal::parse("12.34")}});
    const QueryResult r = c.query("SELECT * FROM T");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(r.rows[0][0]), 1);
    EXPECT_EQ(std::get<std::string>(r.rows[0][1]), "Ação");
    EXPECT_EQ(std::get<Decimal>(r.rows[0][2]), Decimal::parse("12.34"));
}
