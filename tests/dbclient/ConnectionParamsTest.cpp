/*
 * Checks how named parameters travel from SQL text to the server. A table of texts goes through
 * `ParamsSql::parse`, which must give back the text with `?` markers plus the names in marker
 * order. A `Params` test then covers lookup by name, and the last test joins both halves by
 * running statements on a real Firebird database.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "dbclient/Connection.h"
#include "dbclient/ParamsSql.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::TestDatabase;

namespace {

struct CasoSql {
    const char* nome;
    const char* entrada;
    const char* saida;
    // One entry per `?` in `saida`, in text order and in upper case, so a name used twice is
    // listed twice.
    std::vector<std::string> nomes;
};

// googletest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const CasoSql& caso, std::ostream* os) { *os << caso.nome; }

class NamedParameters : public ::testing::TestWithParam<CasoSql> {};

}  // namespace

TEST_P(NamedParameters, BecomePositionalMarkers)
{
    const ParamsSql r = ParamsSql::parse(GetParam().entrada);
    EXPECT_EQ(r.sql, GetParam().saida);
    EXPECT_EQ(r.names, GetParam().nomes);
}

// A colon counts as a parameter when a letter follows it outside quotes and comments, so `: A`,
// `:1` and `A::B` stay as they are. `:Ano ... :ANO` gives two markers and the names ANO, ANO.
// Procedure and `execute block` bodies pass through whole, since a colon there marks a variable of
// the body.
INSTANTIATE_TEST_SUITE_P(
    Textos, NamedParameters,
    ::testing::Values(
        CasoSql{
            "simples", "SELECT * FROM T WHERE A = :A AND B=:b_2", "SELECT * FROM T WHERE A = ? AND B=?", {"A", "B_2"}},
        CasoSql{"repetido", "WHERE :Ano = ANO OR :ANO IS NULL", "WHERE ? = ANO OR ? IS NULL", {"ANO", "ANO"}},
        CasoSql{"entre_apostrofos",
                "SELECT ':X', 'it''s :Y' FROM T WHERE C = :Z",
                "SELECT ':X', 'it''s :Y' FROM T WHERE C = ?",
                {"Z"}},
        CasoSql{"identificador_com_aspas",
                "SELECT \"A:B\" FROM T WHERE \":C\" = :D",
                "SELECT \"A:B\" FROM T WHERE \":C\" = ?",
                {"D"}},
        CasoSql{"comentario_de_linha",
                "SELECT 1 -- :NAO\nFROM T WHERE X = :SIM",
                "SELECT 1 -- :NAO\nFROM T WHERE X = ?",
                {"SIM"}},
        CasoSql{"comentario_de_bloco",
                "SELECT /* :NAO\n :NAO2 */ :SIM FROM T",
                "SELECT /* :NAO\n :NAO2 */ ? FROM T",
                {"SIM"}},
        CasoSql{"dois_pontos_duplos", "SELECT A::B FROM T", "SELECT A::B FROM T", {}},
        CasoSql{"dois_pontos_soltos", "SELECT : A, :1 FROM T", "SELECT : A, :1 FROM T", {}},
        CasoSql{"nome_com_cifrao", "VALUES (:A$1,:B)", "VALUES (?,?)", {"A$1", "B"}},
        CasoSql{"no_fim", "WHERE X=:FIM", "WHERE X=?", {"FIM"}},
        CasoSql{"apostrofo_sem_fim", "SELECT ':A", "SELECT ':A", {}},
        CasoSql{"corpo_de_procedimento",
                "CREATE PROCEDURE P (A INTEGER) AS BEGIN SELECT 1 FROM T INTO :A; END",
                "CREATE PROCEDURE P (A INTEGER) AS BEGIN SELECT 1 FROM T INTO :A; END",
                {}},
        CasoSql{"bloco_com_comentario",
                "/* x */ execute block as declare v int; begin select 1 from t into :v; end",
                "/* x */ execute block as declare v int; begin select 1 from t into :v; end",
                {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ParamsValues, NamesAreCaseInsensitiveAndSetReplaces)
{
    Params p{{"Ano", std::int64_t{2022}}};
    // `ANO` overwrites the `Ano` given above and `mes` is new, hence two items at the end.
    p.set("ANO", std::int64_t{2023}).set("mes", std::int64_t{5});
    ASSERT_NE(p.find("ano"), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(*p.find("ano")), 2023);
    EXPECT_EQ(std::get<std::int64_t>(*p.find("MES")), 5);
    EXPECT_EQ(p.find("DIA"), nullptr);
    EXPECT_EQ(p.items().size(), 2u);
}

TEST(ParamsOnTheServer, ARepeatedNameBindsEveryPositionAndQuotedColonsStayText)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.execute("CREATE TABLE T (ANO INTEGER, NOME VARCHAR(20))");
    c.execute("INSERT INTO T VALUES (2021, 'a:b')");
    c.execute("INSERT INTO T VALUES (2022, 'c')");
    // Four colons follow a word boundary here, but just the first two are markers: the third is in
    // a literal and the last in a comment.
    const char* sql = "SELECT COUNT(*) FROM T WHERE (ANO = :ANO OR :ANO IS NULL) AND NOME <> ':ANO' -- :X";
    EXPECT_EQ(std::get<std::int64_t>(c.scalar(sql, {{"ano", std::int64_t{2022}}})), 1);
    // With null, `ANO = ?` is unknown for both rows, yet `? IS NULL` is true, so both are counted.
    EXPECT_EQ(std::get<std::int64_t>(c.scalar(sql, {{"ANO", Value()}})), 2);
    EXPECT_EQ(std::get<std::string>(c.scalar("SELECT NOME FROM T WHERE NOME = 'a:b'")), "a:b");
    // Parameters the text does not use are ignored.
    EXPECT_EQ(std::get<std::int64_t>(c.scalar("SELECT COUNT(*) FROM T", {{"SOBRA", std::int64_t{1}}})), 2);
    // A type the server cannot describe takes the value's own type.
    EXPECT_EQ(
        std::get<std::string>(c.scalar("SELECT CAST(:V AS VARCHAR(10)) FROM RDB$DATABASE", {{"V", std::string("é")}})),
        "é");
}
