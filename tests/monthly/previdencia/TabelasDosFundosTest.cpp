// The fund tables give the keys: a fund, a party and a movement sent with code 0 and key -1 (as the
// windows send them) get their codes from the tables' sequences and their keys from GEN_PK.

#include <gtest/gtest.h>

#include "data/Valores.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using TabelasDosFundosTest = BancoDeTeste;

// Reads the first column of the first row. With at(), a query that returns no row throws and fails
// the test instead of reading past the end.
std::int64_t inteiro(db::Connection& conexao, const std::string& sql)
{
    return data::inteiroDe(conexao.query(sql).rows.at(0).at(0));
}

TEST_F(TabelasDosFundosTest, CodigosEChavesVemDoBanco)
{
    auto& c = conexao();
    c.execute("INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA) VALUES (0, -1, 0, 1)");
    // A different negative key, -5001, must be replaced just like -1. Both counts below then
    // expect 2, so the two rows also need distinct codes and keys.
    c.execute("INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA) VALUES (0, -5001, 0, 1)");
    EXPECT_EQ(inteiro(c, "SELECT COUNT(DISTINCT CODFI) FROM TABFUNDOINVEST WHERE CODFI > 0"), 2);
    EXPECT_EQ(inteiro(c, "SELECT COUNT(DISTINCT PK_TABFUNDOINVEST) FROM TABFUNDOINVEST WHERE PK_TABFUNDOINVEST > 0"),
              2);

    for (const char* tabela :
         {"TABFUNDOINVCUSTOD", "TABFUNDOINVCONSULT", "TABFUNDOINVADMIN", "TABFUNDOINVGESTOR", "TABFUNDOINVDISTR"}) {
        const std::string t = tabela;
        // The code's column follows the table's suffix: TABFUNDOINVCUSTOD gives CODFICUSTOD.
        const std::string codigo = "CODFI" + t.substr(std::string("TABFUNDOINV").size());
        c.execute("INSERT INTO " + t + " (" + codigo + ", CODFI, PK_" + t + ", DB) VALUES (0, 1, -1, 0)");
        EXPECT_GT(inteiro(c, "SELECT " + codigo + " FROM " + t), 0) << t;
        EXPECT_GT(inteiro(c, "SELECT PK_" + t + " FROM " + t), 0) << t;
    }
    // Kept out of the loop because its code is given, 7, and just the key is expected from the
    // database.
    c.execute("INSERT INTO TABFUNDOINVCORRET (CODFICORRET, CODFI, PK_TABFUNDOINVCORRET, DB) VALUES (7, 1, -1, 0)");
    EXPECT_GT(inteiro(c, "SELECT PK_TABFUNDOINVCORRET FROM TABFUNDOINVCORRET"), 0);

    // No key is sent for a movement; its code is the one number the table must supply.
    c.execute("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES) VALUES (0, 1, '05')");
    EXPECT_GT(inteiro(c, "SELECT CODMOV FROM TABFUNDOINVESTMOV"), 0);
}

// Keys are taken in three steps: directly, through an insert, and directly again under another
// table's name. The strict order primeira < doFundo < segunda shows that insert and direct calls
// draw from one rising sequence, whichever table is named.
TEST_F(TabelasDosFundosTest, GenPkNuncaRepeteUmaChave)
{
    auto& c = conexao();
    const auto primeira = inteiro(c, "SELECT ID FROM GEN_PK('TABFUNDOINVEST')");
    c.execute("INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA) VALUES (0, -1, 0, 1)");
    const auto segunda = inteiro(c, "SELECT ID FROM GEN_PK('TABFUNDOINVADMIN')");
    const auto doFundo = inteiro(c, "SELECT PK_TABFUNDOINVEST FROM TABFUNDOINVEST");
    EXPECT_LT(primeira, doFundo);
    EXPECT_LT(doFundo, segunda);
}

}  // namespace
}  // namespace audesp::teste
