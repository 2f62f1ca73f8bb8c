/*
 * Checks that rows keep their exact values however the Dataset comes to hold them: loaded from a
 * query, rewritten many times, grown past several sizes or moved about by inserts and deletes. Two
 * tests open a query through a Connection and the others build the table in memory. Expected
 * values are computed outside the dataset, in one case by a plain vector changed in step with it.
 * Where cancelUpdates is called, the rows must return to what they were at mergeChangeLog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "dbclient/Dataset.h"
#include "dbclient/FieldConvert.h"
#include "support/DatasetTestSupport.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

TEST(DatasetStorage, AnOpenHoldsWhatTheQueryReturnsForEveryColumnType)
{
    // Declared before the dataset, which is given a pointer to its connection, so that it is
    // destroyed after it.
    TestDatabase banco;
    Connection& c = banco.connection();
    // The rows reach the edges of the types: N holds 92233720368547758.07 and
    // -92233720368547758.08, which in hundredths are the largest and smallest 64-bit integers, and
    // CURTO gets exactly its 14 characters. The second row is null in all columns.
    c.executeScript(R"(
CREATE TABLE TIPOS (I SMALLINT, J INTEGER, K BIGINT, N NUMERIC(18,2), P NUMERIC(4,2), Q DECIMAL(18,8),
                    F FLOAT, D DOUBLE PRECISION, DT DATE, H TIME, TS TIMESTAMP, CF CHAR(5), CURTO VARCHAR(14),
                    LONGO VARCHAR(60), M BLOB SUB_TYPE TEXT, B BLOB, L BOOLEAN, O CHAR(4) CHARACTER SET OCTETS);
INSERT INTO TIPOS VALUES (-7, 2147483647, -9223372036854775808, 92233720368547758.07, -99.99, 1234567890.12345678,
                          1.5, 0.1, '2024-02-29', '23:59:59.9999', '1899-12-30 00:00:00', 'ab', 'catorze letras',
                          'Histórico com mais de catorze caracteres – “aspas” e €', 'memo ç', 'bin', FALSE, 'oc');
INSERT INTO TIPOS (I) VALUES (NULL);
INSERT INTO TIPOS (N, CURTO, LONGO) VALUES (-92233720368547758.08, '', 'x');
)");
    const QueryResult esperado = c.query("SELECT * FROM TIPOS");
    Dataset ds("CdsTipos");
    ds.setConnection(&c);
    ds.setCommandText("SELECT * FROM TIPOS");
    ds.open();
    ASSERT_EQ(ds.recordCount(), 3);
    ASSERT_EQ(ds.fieldCount(), static_cast<int>(esperado.columns.size()));
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < ds.fieldCount(); ++col) {
            const Value& q = esperado.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            const Value d = ds.valueAt(r, col);
            // The type held is checked apart from the content, so a column that comes back as
            // another type fails even where the two compare equal.
            EXPECT_EQ(d.index(), q.index()) << ds.fieldAt(col).name() << " row " << r;
            EXPECT_EQ(FieldConvert::compare(d, q), 0) << ds.fieldAt(col).name() << " row " << r << ": "
                                                      << FieldConvert::toText(d) << " / " << FieldConvert::toText(q);
        }
    // Wide decimals and long texts are found by locate as well as short ones.
    EXPECT_TRUE(ds.locate("N", Decimal::parse("-92233720368547758.08")));
    EXPECT_EQ(ds.field("LONGO").asText(), "x");
    EXPECT_TRUE(ds.locate("LONGO", std::string("Histórico com mais de catorze caracteres – “aspas” e €")));
    EXPECT_EQ(ds.field("I").asInteger(), -7);
}

TEST(DatasetStorage, LongValuesSurviveManyEditsAndCancelUpdatesBringsBackTheFirstOnes)
{
    Dataset ds("CdsLongos");
    ds.setFieldDefs(
        {FieldDef::of("ID", FieldType::Int32), FieldDef::text("TEXTO", 200), FieldDef::of("B", FieldType::Blob)});
    ds.createDataSet();
    auto original = [](int i) { return "original da linha " + std::to_string(i) + std::string(100, 'o'); };
    for (int i = 0; i < 2000; ++i) {
        ds.append();
        ds.field("ID").setInteger(i);
        ds.field("TEXTO").setText(original(i));
        // The zero bytes at the end show that a blob is kept by its length. The edits below leave
        // this field alone, yet it must survive them.
        ds.field("B").setValue(Bytes{"bytes " + std::to_string(i) + std::string(40, '\0')});
        ds.post();
    }
    ds.mergeChangeLog();
    // Enough rewritten bytes for the store to compact itself several times on the way.
    for (int volta = 0; volta < 25; ++volta)
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.edit();
            // Each text is about 160 bytes, and 25 passes over 2000 rows write 50,000 of them,
            // some 8 million bytes. The ID at the end tells one row's text from another's.
            ds.field("TEXTO").setText("volta " + std::to_string(volta) + " " + std::string(150, 'v') +
                                      ds.field("ID").asText());
            ds.post();
        }
    ds.locate("ID", std::int64_t(7));
    ds.remove();
    ASSERT_TRUE(ds.locate("ID", std::int64_t(1999)));
    EXPECT_EQ(ds.field("TEXTO").asText(), "volta 24 " + std::string(150, 'v') + "1999");
    // oldValue is the text at the last merge, not that of the previous pass, however many posts
    // came between.
    EXPECT_EQ(std::get<std::string>(ds.field("TEXTO").oldValue()), original(1999));
    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(ds.recordCount(), 2000);
    int i = 0;
    for (ds.first(); !ds.eof(); ds.next(), ++i) {
        ASSERT_EQ(ds.field("TEXTO").asText(), original(i)) << i;
        ASSERT_EQ(std::get<Bytes>(ds.field("B").value()).data, "bytes " + std::to_string(i) + std::string(40, '\0'));
    }
}

// The store's room grows from a few rows, its first block copied as it doubles, then block by
// block: every row keeps its values and its pending original across each step, a query's rows as
// well as appended ones.
TEST(DatasetStorage, RowsKeepTheirValuesAsTheStoreGrowsPastEachStep)
{
    TestDatabase banco;
    Connection& c = banco.connection();
    c.executeScript("CREATE TABLE NUMEROS (N INTEGER, T VARCHAR(30));\n");
    Statement insere = c.prepare("INSERT INTO NUMEROS (N, T) VALUES (:N, :T)");
    // More than 32 rows, so the checks at 15 to 17 and at 31 and 32 fall on rows loaded by the
    // query.
    constexpr int Consultadas = 40;
    for (int i = 0; i < Consultadas; ++i) {
        const std::vector<Value> valores{std::int64_t{i}, "consultada " + std::to_string(i)};
        insere.execute(valores);
    }
    Dataset ds("CdsNumeros");
    ds.setConnection(&c);
    ds.setCommandText("SELECT N, T FROM NUMEROS ORDER BY N");
    ds.open();
    ASSERT_EQ(ds.recordCount(), Consultadas);
    // Edited before the appends, so that row 0 carries its pending original through the growth up
    // to 32,773 rows.
    ds.first();
    ds.edit();
    ds.field("T").setText("editada");
    ds.post();
    const int total = 2 * 16384 + 5;
    for (int i = Consultadas; i < total; ++i) {
        ds.append();
        ds.field("N").setInteger(i);
        ds.field("T").setText("acrescentada " + std::to_string(i));
        ds.post();
    }
    ASSERT_EQ(ds.recordCount(), total);
    // Probes both sides of 16, 32, 40 (where the queried rows end), 16384 and 32768. Row 0 is left
    // out because its text was edited; it is checked below.
    for (const int i :
         {1, 15, 16, 17, 31, 32, Consultadas - 1, Consultadas, 16383, 16384, 16385, 32767, 32768, total - 1}) {
        EXPECT_EQ(std::get<std::int64_t>(ds.valueAt(i, 0)), i);
        EXPECT_EQ(std::get<std::string>(ds.valueAt(i, 1)),
                  (i < Consultadas ? "consultada " : "acrescentada ") + std::to_string(i));
    }
    ASSERT_TRUE(ds.locate("N", std::int64_t(0)));
    EXPECT_EQ(ds.field("T").asText(), "editada");
    EXPECT_EQ(std::get<std::string>(ds.field("T").oldValue()), "consultada 0");
    ASSERT_TRUE(ds.locate("N", std::int64_t(32768)));
    EXPECT_EQ(ds.field("T").asText(), "acrescentada 32768");
}

// Locate through the hashed index, with rows arriving in the middle of the natural order (insert),
// keys changing, rows going and coming back, against a plain list of the rows in that order. Keys
// of texts short and long, compared in the rows, and of integers (NULL among them), compared in the
// index itself.
struct CasoChave {
    const char* nome;
    const char* campo;
    Value (*chave)(std::mt19937&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const CasoChave& c, std::ostream* os) { *os << c.nome; }

class DatasetHashedLocate : public testing::TestWithParam<CasoChave> {};

TEST_P(DatasetHashedLocate, FindsTheFirstRowInNaturalOrderUnderInsertsEditsDeletesAndReverts)
{
    const CasoChave& caso = GetParam();
    Dataset ds("CdsChaves");
    ds.setFieldDefs(
        {FieldDef::of("ID", FieldType::Int32), FieldDef::text("C", 30), FieldDef::of("G", FieldType::Int32)});
    ds.createDataSet();
    struct Linha {
        int id;
        Value chave;
    };
    std::vector<Linha> ordem;  // natural order
    std::mt19937 rnd(77);
    auto poe = [&](int id, const Value& chave) {
        ds.field("ID").setInteger(id);
        ds.field(caso.campo).setValue(chave);
        ds.post();
    };
    // The first match from the front of the list is the row locate must choose among duplicates. A
    // failed ASSERT returns only from the lambda, so the caller's loop goes on.
    auto confereBusca = [&](const std::vector<Linha>& linhas, const Value& chave, int passo) {
        auto it = std::find_if(linhas.begin(), linhas.end(),
                               [&](const Linha& l) { return FieldConvert::compare(l.chave, chave) == 0; });
        ASSERT_EQ(ds.locate(caso.campo, chave), it != linhas.end()) << "passo " << passo;
        if (it != linhas.end()) {
            ASSERT_EQ(ds.field("ID").asInteger(), it->id) << "passo " << passo;
        }
    };
    int proximo = 1;
    for (; proximo <= 200; ++proximo) {
        ds.append();
        const Value c = caso.chave(rnd);
        poe(proximo, c);
        ordem.push_back({proximo, c});
    }
    ds.mergeChangeLog();
    const std::vector<Linha> inicial = ordem;
    for (int passo = 0; passo < 3000; ++passo) {
        // Of ten values, three append, two insert, two edit, one deletes and two search. An empty
        // list forces an append, which keeps the remainder by its size from dividing by zero.
        const int op = static_cast<int>(rnd() % 10);
        if (op < 3 || ordem.empty()) {
            ds.append();
            const Value c = caso.chave(rnd);
            poe(proximo, c);
            ordem.push_back({proximo++, c});
            continue;
        }
        const std::size_t alvo = rnd() % ordem.size();
        ASSERT_TRUE(ds.locate("ID", std::int64_t(ordem[alvo].id)));
        if (op < 5) {
            // The locate above made the target current, and insert places the new row before it,
            // which in the list means inserting at index alvo.
            ds.insert();
            const Value c = caso.chave(rnd);
            poe(proximo, c);
            ordem.insert(ordem.begin() + static_cast<long>(alvo), {proximo++, c});
        } else if (op < 7) {
            ds.edit();
            ordem[alvo].chave = caso.chave(rnd);
            ds.field(caso.campo).setValue(ordem[alvo].chave);
            ds.post();
        } else if (op < 8) {
            ds.remove();
            ordem.erase(ordem.begin() + static_cast<long>(alvo));
        } else {
            confereBusca(ordem, caso.chave(rnd), passo);
        }
    }
    auto ids = [](const std::vector<Linha>& linhas) {
        std::string r;
        for (const auto& l : linhas) r += (r.empty() ? "" : ",") + std::to_string(l.id);
        return r;
    };
    EXPECT_EQ(walk(ds, "ID"), ids(ordem));
    // Deleted rows come back to their places and edited ones get their keys back.
    ds.cancelUpdates();
    EXPECT_EQ(walk(ds, "ID"), ids(inicial));
    for (int i = 0; i < 40; ++i) confereBusca(inicial, caso.chave(rnd), -1);
}

INSTANTIATE_TEST_SUITE_P(Chaves, DatasetHashedLocate,
                         testing::Values(CasoChave{"TextosCurtosELongos", "C",
                                                   [](std::mt19937& r) {
                                                       // Twelve keys in all, such as k3 and chave longa
                                                       // numero 3 (20 characters), so many rows share a key
                                                       // and which one comes first matters.
                                                       return Value(std::string(r() % 2 ? "chave longa numero " : "k") +
                                                                    std::to_string(r() % 6));
                                                   }},
                                         CasoChave{"InteirosComNulos", "G",
                                                   [](std::mt19937& r) {
                                                       // One draw in five is null, the rest run from -2 to
                                                       // 3. The cast comes before the subtraction so that a
                                                       // draw of 0 gives -2 in signed arithmetic.
                                                       return r() % 5 == 0 ? Value() : Value(std::int64_t(r() % 6) - 2);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.nome); });
