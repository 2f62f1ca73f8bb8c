/*
 * Sends values to Firebird and reads them back, to pin down how each C++ type maps to a column
 * type. Most tests go through `RoundTrip::ida`, which stores one value in a fresh one-column table
 * V and leaves V and the column description behind for further checks. Questions to the server,
 * such as byte lengths, show what was really stored, since a matching error on the way in and out
 * would cancel itself. The last tests cover repeated binding of a prepared statement, column
 * descriptions and a result of 3000 rows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "dbclient/Connection.h"
#include "support/ErroEsperado.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using audesp::teste::erroDe;
using audesp::teste::TestDatabase;

namespace {

// Writes one value into a fresh column of the declared type and reads it back.
class RoundTrip : public ::testing::Test {
protected:
    Value ida(const std::string& tipo, const Value& valor)
    {
        // `RECREATE` replaces the V of the previous call, so a test may call `ida` many times with
        // different types. The statement commits by itself, which makes the new table usable by
        // the insert that follows.
        c().execute("RECREATE TABLE V (X " + tipo + ")");
        c().execute("INSERT INTO V (X) VALUES (:X)", {{"X", valor}});
        const QueryResult r = c().query("SELECT X FROM V");
        // Describes the column of the latest `ida` call, so it has to be checked before the next
        // one.
        coluna = r.columns.at(0);
        // `at` throws if the row is missing, which fails the test instead of reading past the end.
        return r.rows.at(0).at(0);
    }
    Connection& c() { return banco.connection(); }
    TestDatabase banco;
    ColumnInfo coluna;
};

// `valor` has to be written with exactly `escala` decimal places, because the value read back is
// also compared as text.
struct CasoDecimal {
    const char* nome;
    const char* tipo;
    const char* valor;
    int escala;
};

void PrintTo(const CasoDecimal& caso, std::ostream* os) { *os << caso.nome; }

// `RoundTrip` already derives from `Test`, so the parameter comes in through `WithParamInterface`;
// the plain tests and the table-driven ones can then share `ida`.
class DecimalRoundTrip : public RoundTrip, public ::testing::WithParamInterface<CasoDecimal> {};

}  // namespace

TEST_P(DecimalRoundTrip, IsExact)
{
    const CasoDecimal& caso = GetParam();
    // The value is bound as a `Decimal` and not as a text or a double, so no rounding to binary
    // can hide on the way.
    const Value lido = ida(caso.tipo, Decimal::parse(caso.valor));
    ASSERT_TRUE(std::holds_alternative<Decimal>(lido)) << lido.index();
    EXPECT_EQ(std::get<Decimal>(lido), Decimal::parse(caso.valor));
    EXPECT_EQ(std::get<Decimal>(lido).toString(caso.escala), std::string(caso.valor));
    EXPECT_EQ(coluna.type, FieldType::Decimal);
    EXPECT_EQ(coluna.scale, caso.escala);
}

// NUMERIC is stored as a scaled integer. 92233720368547758.07 becomes 9223372036854775807, the
// largest 64-bit value, and the minimum case is its counterpart. NUMERIC(9,2) fits in 32 bits,
// with -9999999.99 stored as -999999999, and NUMERIC(4,2) in 16 bits, with -99.99 stored as -9999.
INSTANTIATE_TEST_SUITE_P(Numeric, DecimalRoundTrip,
                         ::testing::Values(CasoDecimal{"centavo", "NUMERIC(18,2)", "0.01", 2},
                                           CasoDecimal{"negativo", "NUMERIC(18,2)", "-12345678901234.56", 2},
                                           CasoDecimal{"maximo_18_2", "NUMERIC(18,2)", "92233720368547758.07", 2},
                                           CasoDecimal{"minimo_18_2", "NUMERIC(18,2)", "-92233720368547758.08", 2},
                                           CasoDecimal{"quatro_casas", "NUMERIC(15,4)", "12345678901.2345", 4},
                                           CasoDecimal{"cinco_casas", "NUMERIC(18,5)", "-1234567890123.45678", 5},
                                           CasoDecimal{"em_inteiro", "NUMERIC(9,2)", "-9999999.99", 2},
                                           CasoDecimal{"em_smallint", "NUMERIC(4,2)", "-99.99", 2},
                                           CasoDecimal{"decimal_14_2", "DECIMAL(14,2)", "0.10", 2},
                                           CasoDecimal{"zero", "NUMERIC(18,2)", "0.00", 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RoundTrip, NumericParametersAcceptIntegersTextsAndDoubles)
{
    // Texts may carry a decimal comma or blanks around the number. A value with too many places is
    // rounded half away from zero: 1.005 gives 1.01 and -1.005 gives -1.01.
    struct Caso {
        Value valor;
        const char* esperado;
    };
    for (const Caso& caso :
         {Caso{std::int64_t{5}, "5.00"}, Caso{std::string("1234,56"), "1234.56"}, Caso{std::string(" -7.5 "), "-7.50"},
          Caso{0.1, "0.10"}, Caso{Decimal::parse("1.005"), "1.01"}, Caso{Decimal::parse("-1.005"), "-1.01"},
          Caso{true, "1.00"}}) {
        const Value lido = ida("NUMERIC(18,2)", caso.valor);
        EXPECT_EQ(std::get<Decimal>(lido).toString(2), caso.esperado);
    }
}

TEST_F(RoundTrip, ValuesThatDoNotFitTheParameterAreConversionErrorsNamingIt)
{
    c().execute("CREATE TABLE W (P NUMERIC(4,2), I INTEGER, D DATE)");
    // Each value fails for its own reason: 1000 scaled by 100 is 100000, too large for the 16 bits
    // behind NUMERIC(4,2); 2 to the 40th exceeds INTEGER; an empty text is no number; 31 February
    // does not exist; and an integer is no date.
    struct Caso {
        const char* coluna;
        Value valor;
    };
    for (const Caso& caso :
         {Caso{"P", std::int64_t{1000}}, Caso{"P", std::string("abc")}, Caso{"I", std::int64_t{1} << 40},
          Caso{"I", std::string("")}, Caso{"D", std::string("31/02/2022")}, Caso{"D", std::int64_t{3}}}) {
        const DbError e = erroDe([&] {
            // A column name cannot be a parameter, so it is joined into the text. The name
            // `:VALOR` is what the error must mention.
            c().execute(std::string("INSERT INTO W (") + caso.coluna + ") VALUES (:VALOR)", {{"VALOR", caso.valor}});
        });
        EXPECT_EQ(e.category(), DbError::Category::Conversion) << caso.coluna;
        EXPECT_NE(e.serverText().find(":VALOR"), std::string::npos) << e.serverText();
    }
    // No refused value may leave a row behind, not even one with a null in the column.
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM W")), 0);
}

TEST_F(RoundTrip, IntegersKeepTheirLimitsAndKinds)
{
    struct Caso {
        const char* tipo;
        std::int64_t valor;
        FieldType kind;
    };
    for (const Caso& caso :
         {Caso{"SMALLINT", -32768, FieldType::Int16}, Caso{"SMALLINT", 32767, FieldType::Int16},
          Caso{"INTEGER", -2147483648LL, FieldType::Int32}, Caso{"INTEGER", 2147483647LL, FieldType::Int32},
          Caso{"BIGINT", INT64_MIN, FieldType::Int64}, Caso{"BIGINT", INT64_MAX, FieldType::Int64}}) {
        const Value lido = ida(caso.tipo, caso.valor);
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(lido)) << caso.tipo;
        // Both ends of each range are tried, since a wrong width or a lost sign would show there
        // first.
        EXPECT_EQ(std::get<std::int64_t>(lido), caso.valor);
        EXPECT_EQ(coluna.type, caso.kind);
    }
    EXPECT_EQ(std::get<std::int64_t>(ida("INTEGER", std::string("42"))), 42);
    // One above the SMALLINT maximum of 32767: it must be refused, not wrapped round to -32768.
    EXPECT_EQ(erroDe([&] { ida("SMALLINT", std::int64_t{32768}); }).category(), DbError::Category::Conversion);
}

TEST_F(RoundTrip, DatesTimesAndTimestamps)
{
    // Firebird counts days from 17 November 1858, so that date is stored as 0 and earlier ones as
    // negative numbers.
    for (const Date d : {Date::zero(), Date(2024, 2, 29), Date(1, 1, 1), Date(9999, 12, 31), Date(1858, 11, 17)}) {
        EXPECT_EQ(std::get<Date>(ida("DATE", d)), d) << d.toISO();
        EXPECT_EQ(coluna.type, FieldType::Date);
    }
    EXPECT_EQ(std::get<Date>(ida("DATE", std::string("31/12/2022"))), Date(2022, 12, 31));
    // A date column takes the day and drops the time of 10:00.
    EXPECT_EQ(std::get<Date>(ida("DATE", DateTime{Date(2022, 1, 2), Time(10, 0, 0)})), Date(2022, 1, 2));

    // The fourth argument counts ten-thousandths of a second, the finest step Firebird stores, so
    // 9999 is the last instant before midnight.
    for (const Time t : {Time(0, 0, 0), Time(23, 59, 59, 9999), Time(12, 34, 56, 1)}) {
        EXPECT_EQ(std::get<Time>(ida("TIME", t)), t) << t.toString();
        EXPECT_EQ(coluna.type, FieldType::Time);
    }
    const DateTime dt{Date(2023, 7, 15), Time(8, 30, 15, 1234)};
    EXPECT_EQ(std::get<DateTime>(ida("TIMESTAMP", dt)), dt);
    EXPECT_EQ(coluna.type, FieldType::DateTime);
    EXPECT_EQ(std::get<DateTime>(ida("TIMESTAMP", Date(2023, 7, 15))), (DateTime{Date(2023, 7, 15), Time()}));
    EXPECT_EQ(std::get<DateTime>(ida("TIMESTAMP", std::string("31/12/2022 10:30"))),
              (DateTime{Date(2022, 12, 31), Time(10, 30, 0)}));
    EXPECT_EQ(std::get<Time>(ida("TIME", std::string("07:05:03"))), Time(7, 5, 3));

    // The server's own reading of a date agrees with ours.
    EXPECT_EQ(std::get<Date>(c().scalar("SELECT CAST('2022-03-01' AS DATE) FROM RDB$DATABASE")), Date(2022, 3, 1));
    // The inner cast gives the marker the type DATE, and the outer one makes the server spell out
    // the day it received. An error shared by our encoding and decoding would show up here.
    EXPECT_EQ(std::get<std::string>(c().scalar("SELECT CAST(CAST(:D AS DATE) AS VARCHAR(10)) FROM RDB$DATABASE",
                                               {{"D", Date(1999, 12, 31)}})),
              "1999-12-31");
}

TEST_F(RoundTrip, FloatsBooleansAndNulls)
{
    EXPECT_DOUBLE_EQ(std::get<double>(ida("DOUBLE PRECISION", 1.0 / 3.0)), 1.0 / 3.0);
    EXPECT_EQ(coluna.type, FieldType::Float);
    // 2.5 is exact in single precision, so the narrower column loses nothing. The value still
    // arrives as a `double`.
    EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(ida("FLOAT", 2.5))), 2.5f);
    EXPECT_DOUBLE_EQ(std::get<double>(ida("DOUBLE PRECISION", Decimal::parse("12.5"))), 12.5);
    EXPECT_TRUE(std::get<bool>(ida("BOOLEAN", true)));
    EXPECT_EQ(coluna.type, FieldType::Boolean);
    EXPECT_FALSE(std::get<bool>(ida("BOOLEAN", false)));
    for (const char* tipo : {"INTEGER", "NUMERIC(18,2)", "VARCHAR(5)", "DATE", "BLOB SUB_TYPE TEXT", "BOOLEAN"})
        EXPECT_TRUE(isNull(ida(tipo, Value()))) << tipo;
    EXPECT_TRUE(isNull(c().scalar("SELECT NULL FROM RDB$DATABASE")));
    // V exists from the last `ida` call. A query without rows gives null just like a null column,
    // so `scalar` cannot tell the two apart.
    EXPECT_TRUE(isNull(c().scalar("SELECT X FROM V WHERE 1 = 0")));  // no row
}

TEST_F(RoundTrip, TextsCrossAsUtf8AndAreStoredAsWin1252)
{
    // 39 characters, several of which take two or three bytes in UTF-8, such as `ç` and `€`. The
    // server must therefore report 39 bytes below if the text was converted.
    const std::string acentos = "Ação, coração, pé, Ü, ç, ª, € e “aspas”";
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(60)", acentos)), acentos);
    EXPECT_EQ(coluna.type, FieldType::Text);
    // The size is in characters as declared, not in the bytes a UTF-8 buffer would need.
    EXPECT_EQ(coluna.size, 60);
    // Stored as one byte per character: "ç" is 0xE7 in WIN1252.
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT OCTET_LENGTH(X) FROM V")), 39);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT ASCII_VAL(SUBSTRING(X FROM 2 FOR 1)) FROM V")), 0xE7);
    // The SQL text itself is converted too.
    EXPECT_EQ(std::get<std::string>(c().scalar("SELECT 'São Paulo' FROM RDB$DATABASE")), "São Paulo");
}

TEST_F(RoundTrip, TextOutsideWin1252IsRefusedInsteadOfBecomingAQuestionMark)
{
    // Leaves one row in V, which the search below must not find and the last count expects to be
    // alone.
    ida("VARCHAR(10)", std::string("a?b"));
    // As "a?b" this search would find the row above.
    const DbError e = erroDe([&] {
        // U+4E2D has no WIN1252 byte. A conversion that put `?` in its place would turn this into
        // a search for `a?b` and return a wrong match with no error.
        c().scalar("SELECT COUNT(*) FROM V WHERE X = :X", {{"X", std::string("a\u4E2Db")}});
    });
    EXPECT_EQ(e.category(), DbError::Category::Conversion);
    EXPECT_EQ(e.serverText(), "O valor do parâmetro :X tem o caractere '中' (U+4E2D), que o banco de dados não "
                              "representa (conjunto de caracteres WIN1252); o valor não foi enviado");
    // The routes by which text reaches the server: a named parameter, a positional one, the SQL
    // text itself and a text blob. Each needs the same refusal, since a route left out would store
    // altered text.
    struct Caso {
        const char* nome;
        std::function<void()> envia;
    };
    const Caso casos[] = {
        {"insert",
         [&] {
             c().execute("INSERT INTO V (X) VALUES (:X)", {{"X", std::string("\u2603")}});
         }},
        {"positional",
         [&] {
             c().executeProcedure("SET_CONTEXTO", {std::string("X"), std::string("\u2603")});
         }},
        {"literal", [&] { c().execute("INSERT INTO V (X) VALUES ('\u2603')"); }},
        {"blob",
         [&] {
             c().execute("RECREATE TABLE B (M BLOB SUB_TYPE TEXT)");
             c().execute("INSERT INTO B (M) VALUES (:M)", {{"M", std::string("ok \u2603")}});
         }},
    };
    for (const Caso& caso : casos) {
        // Adds the case name to a failure message, as the cases share the lines below.
        SCOPED_TRACE(caso.nome);
        const DbError recusa = erroDe(caso.envia);
        EXPECT_NE(recusa.serverText().find("(U+2603)"), std::string::npos) << recusa.what();
    }
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM V")), 1) << "nothing half-written";
    // C1 control characters do not read back as themselves either.
    EXPECT_THROW(ida("VARCHAR(10)", std::string("\u0080")), DbError);
}

TEST_F(RoundTrip, ColumnsDeclaredNoneAreReadAndWrittenAsWin1252)
{
    const std::string texto = "Licitação nº 5";
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(30) CHARACTER SET NONE", texto)), texto);
    // 14 characters in 14 bytes, with the seventh, `ç`, stored as 0xE7. NONE tells the server
    // nothing about the encoding, so the client side has to apply WIN1252 by itself.
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT OCTET_LENGTH(X) FROM V")), 14);
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT ASCII_VAL(SUBSTRING(X FROM 7 FOR 1)) FROM V")), 0xE7);
    // The server pads the 14 characters to 20, and the six blanks are gone after reading.
    EXPECT_EQ(std::get<std::string>(ida("CHAR(20) CHARACTER SET NONE", texto)), texto);
}

TEST_F(RoundTrip, CharLosesTrailingBlanksAndVarcharKeepsThem)
{
    EXPECT_EQ(std::get<std::string>(ida("CHAR(10)", std::string("ab  "))), "ab");
    EXPECT_EQ(coluna.type, FieldType::FixedText);
    EXPECT_EQ(coluna.size, 10);
    // Just the blanks at the end are padding; the two in front belong to the value.
    EXPECT_EQ(std::get<std::string>(ida("CHAR(10)", std::string("  é"))), "  é");
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(10)", std::string("ab  "))), "ab  ");
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(10)", std::string())), "");
    // The column holds three blanks, which come back as an empty text and not as null.
    EXPECT_EQ(std::get<std::string>(ida("CHAR(3)", std::string())), "");
}

TEST_F(RoundTrip, TextsLongerThanTheColumnAreRefusedByTheServerNeverCut)
{
    c().execute("CREATE TABLE CURTA (X VARCHAR(5))");
    c().execute("INSERT INTO CURTA VALUES ('12345')");
    // The search matters as much as the insert: `123456` cut to five characters would match the
    // stored `12345` and count a row that is not equal.
    for (const char* sql : {"INSERT INTO CURTA VALUES (:X)", "SELECT COUNT(*) FROM CURTA WHERE X = :X"}) {
        const DbError e = erroDe([&] { c().query(sql, {{"X", std::string("123456")}}); });
        EXPECT_EQ(e.category(), DbError::Category::Statement) << sql;
        EXPECT_EQ(e.sqlCode(), -303) << e.serverText();
    }
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM CURTA")), 1);
    EXPECT_EQ(
        std::get<std::int64_t>(c().scalar("SELECT COUNT(*) FROM CURTA WHERE X = :X", {{"X", std::string("12345")}})),
        1);
}

TEST_F(RoundTrip, ValuesBoundToTextParametersUseTheirPlainForm)
{
    // The text form depends on the value alone: no padding to a scale for 1234.5, and the year
    // first for a date.
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(30)", std::int64_t{-12})), "-12");
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(30)", Decimal::parse("1234.5"))), "1234.5");
    EXPECT_EQ(std::get<std::string>(ida("VARCHAR(30)", Date(2022, 1, 31))), "2022-01-31");
}

TEST_F(RoundTrip, TextAndBinaryBlobs)
{
    const std::string memo = "Observação com acentos\nsegunda linha";
    EXPECT_EQ(std::get<std::string>(ida("BLOB SUB_TYPE TEXT", memo)), memo);
    EXPECT_EQ(coluna.type, FieldType::Memo);
    // The memo has 36 characters counting the line break, so 36 bytes prove it was stored as
    // WIN1252, although each accented letter takes two bytes in UTF-8.
    EXPECT_EQ(std::get<std::int64_t>(c().scalar("SELECT OCTET_LENGTH(X) FROM V")), 36);  // one byte a character

    std::string binario;
    // 200 KiB is more than one blob segment can carry, so the data has to cross in pieces. The `i
    // / 256` term makes each block of 256 bytes start one higher than the one before, modulo 256,
    // so a lost or swapped piece changes the content. Zero bytes occur too and must not end the
    // data.
    for (int i = 0; i < 200 * 1024; ++i) binario.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
    EXPECT_EQ(std::get<Bytes>(ida("BLOB SUB_TYPE BINARY", Bytes{binario})).data, binario);
    EXPECT_EQ(coluna.type, FieldType::Blob);

    // Long enough to need several pieces, with two-byte letters throughout, so a letter split
    // between pieces would be damaged if the pieces were converted one by one.
    std::string textoLongo;
    while (textoLongo.size() < 100 * 1024) textoLongo += "Ação é ótima; ";
    EXPECT_EQ(std::get<std::string>(ida("BLOB SUB_TYPE TEXT", textoLongo)), textoLongo);
    // An empty blob is a value: `std::get<Bytes>` would throw if it came back as null.
    EXPECT_EQ(std::get<Bytes>(ida("BLOB SUB_TYPE BINARY", Bytes{})).data, "");
}

TEST(ConnectionPrepared, RebindsLongerTextsNullsAndOtherKindsBetweenRuns)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.execute("CREATE TABLE T (ID INTEGER, NOME VARCHAR(60), VALOR NUMERIC(18,2))");
    Statement insere = c.prepare("INSERT INTO T VALUES (:ID, :NOME, :VALOR)");
    const std::string longo = "Descrição bem mais longa que a primeira, com acentos";
    // The order matters, as one statement is bound again for each row: a short text, a longer one,
    // nulls, then values again, up to the full 60 characters. VALOR also changes kind between
    // integer, decimal, null, text and double. A buffer size, null mark or type kept from the
    // previous run would spoil a later row.
    const std::vector<std::pair<Value, Value>> linhas = {{std::string("a"), std::int64_t{1}},
                                                         {longo, Decimal::parse("2.50")},
                                                         {Value(), Value()},
                                                         {std::string("é"), std::string("4,25")},
                                                         {std::string(60, 'x'), 7.0}};
    for (size_t i = 0; i < linhas.size(); ++i)
        insere.execute({{"ID", static_cast<std::int64_t>(i)}, {"NOME", linhas[i].first}, {"VALOR", linhas[i].second}});
    const QueryResult r = c.query("SELECT NOME, VALOR FROM T ORDER BY ID");
    ASSERT_EQ(r.rows.size(), linhas.size());
    EXPECT_EQ(std::get<std::string>(r.rows[0][0]), "a");
    EXPECT_EQ(std::get<std::string>(r.rows[1][0]), longo);
    EXPECT_TRUE(isNull(r.rows[2][0]));
    EXPECT_TRUE(isNull(r.rows[2][1]));
    EXPECT_EQ(std::get<std::string>(r.rows[3][0]), "é");
    EXPECT_EQ(std::get<std::string>(r.rows[4][0]), std::string(60, 'x'));
    // The blank entry keeps the positions aligned with the rows. Row 2 is null and its index is
    // left out of the loop.
    const std::vector<std::string> valores = {"1.00", "2.50", "", "4.25", "7.00"};
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(std::get<Decimal>(r.rows[i][1]).toString(2), valores[i]);
    // An insert returns no rows and so describes no columns.
    EXPECT_EQ(insere.columns().size(), 0u);
    Statement consulta = c.prepare("SELECT NOME FROM T WHERE ID = :ID");
    ASSERT_EQ(consulta.columns().size(), 1u);
    EXPECT_EQ(consulta.columns()[0].name, "NOME");
    EXPECT_EQ(std::get<std::string>(consulta.query({{"ID", std::int64_t{1}}}).rows.at(0).at(0)), longo);
    EXPECT_EQ(std::get<std::string>(consulta.query({{"ID", std::string("3")}}).rows.at(0).at(0)), "é");
}

TEST(ConnectionColumns, DescribeAliasFieldRelationSizeAndNullability)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.execute("CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
              "SIGLA CHAR(2) CHARACTER SET UTF8, SALDO NUMERIC(15,4))");
    // The table is empty and the query is grouped, so it returns no row at all, yet the columns
    // must still be described.
    const QueryResult r = c.query("SELECT P.ID, P.NOME AS APELIDO, P.SIGLA, P.SALDO, COUNT(*) QTD FROM PESSOA P "
                                  "GROUP BY 1, 2, 3, 4");
    ASSERT_EQ(r.columns.size(), 5u);
    EXPECT_TRUE(r.rows.empty());
    const ColumnInfo& id = r.columns[0];
    EXPECT_EQ(id.name, "ID");
    EXPECT_EQ(id.field, "ID");
    EXPECT_EQ(id.relation, "PESSOA");
    EXPECT_EQ(id.type, FieldType::Int32);
    EXPECT_FALSE(id.nullable);
    const ColumnInfo& nome = r.columns[1];
    // `name` is the alias and `field` the table's own column; without an alias, as with ID, the
    // two are equal.
    EXPECT_EQ(nome.name, "APELIDO");
    EXPECT_EQ(nome.field, "NOME");
    EXPECT_EQ(nome.size, 40);
    EXPECT_TRUE(nome.nullable);
    // Two characters, although UTF8 reserves up to four bytes for each.
    EXPECT_EQ(r.columns[2].size, 2);
    EXPECT_EQ(r.columns[2].type, FieldType::FixedText);
    EXPECT_EQ(r.columns[3].type, FieldType::Decimal);
    // Declared with 15 digits but reported with 18, so callers cannot read the declared precision
    // here. The scale of 4 is kept.
    EXPECT_EQ(r.columns[3].precision, 18);
    EXPECT_EQ(r.columns[3].scale, 4);
    EXPECT_EQ(r.columns[4].name, "QTD");
    // A computed column belongs to no table.
    EXPECT_EQ(r.columns[4].relation, "");
    EXPECT_EQ(r.columns[4].type, FieldType::Int64);
}

TEST(ConnectionColumns, ManyRowsOfEveryKindComeBackInOrder)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.execute("CREATE TABLE MOV (ID INTEGER, HIST VARCHAR(50), VALOR NUMERIC(18,2), DATA DATE, OBS CHAR(5))");
    Statement insere = c.prepare("INSERT INTO MOV VALUES (:ID, :HIST, :VALOR, :DATA, :OBS)");
    {
        // One transaction for the 3000 rows spares a commit for each insert.
        TransactionScope escopo(c);
        for (std::int64_t i = 0; i < 3000; ++i)
            insere.execute({{"ID", i},
                            {"HIST", "Histórico " + std::to_string(i)},
                            {"VALOR", Decimal::fromScaled(i * 101 - 150000, 2)},
                            {"DATA", Date(2022, 1, 1).addDays(static_cast<int>(i % 365))},
                            {"OBS", i % 3 ? Value(std::string("x")) : Value()}});
        escopo.commit();
    }
    const QueryResult r = c.query("SELECT * FROM MOV ORDER BY ID");
    ASSERT_EQ(r.rows.size(), 3000u);
    // The expected values are worked out again from `i`. VALOR runs from -1500.00 at 0 and changes
    // sign between 1485 (-0.15) and 1486 (0.86), and OBS is null for multiples of 3. `ASSERT`
    // stops at the first wrong row instead of reporting thousands.
    for (std::int64_t i = 0; i < 3000; ++i) {
        const auto& linha = r.rows[static_cast<size_t>(i)];
        ASSERT_EQ(std::get<std::int64_t>(linha[0]), i);
        ASSERT_EQ(std::get<std::string>(linha[1]), "Histórico " + std::to_string(i));
        ASSERT_EQ(std::get<Decimal>(linha[2]), Decimal::fromScaled(i * 101 - 150000, 2));
        ASSERT_EQ(std::get<Date>(linha[3]), Date(2022, 1, 1).addDays(static_cast<int>(i % 365)));
        ASSERT_EQ(isNull(linha[4]), i % 3 == 0);
    }
    const Decimal soma = std::get<Decimal>(c.scalar("SELECT SUM(VALOR) FROM MOV"));
    // Adds the same amounts on the client, so the server's exact sum must agree to the cent:
    // 43485.00.
    Decimal esperada;
    for (std::int64_t i = 0; i < 3000; ++i) esperada += Decimal::fromScaled(i * 101 - 150000, 2);
    EXPECT_EQ(soma, esperada);
}
