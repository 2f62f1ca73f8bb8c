/*
 * Checks how a Dataset sorts, searches, filters and sums a table held in memory. Most tests start
 * from the same five rows and read the order back as a comma-separated list of ID values, so one
 * string shows both which rows are visible and their sequence. The last test drives a dataset and
 * a std::map through the same random changes and compares the searches. ID grows with arrival, so
 * it also shows the order among equal keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "dbclient/Dataset.h"
#include "support/DatasetTestSupport.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

namespace {

// C (text), G (int), V (decimal), ID (int, order of arrival).
void defineCGV(Dataset& ds)
{
    ds.setFieldDefs({FieldDef::text("C", 10), FieldDef::of("G", FieldType::Int32), FieldDef::decimal("V", 18, 2),
                     FieldDef::of("ID", FieldType::Int32)});
    ds.createDataSet();
}

// Appends and posts one row. A null v skips the assignment and leaves V null; C and G take an
// empty Value for null.
void addCGV(Dataset& ds, const Value& c, const Value& g, const char* v, int id)
{
    ds.append();
    ds.field("C").setValue(c);
    ds.field("G").setValue(g);
    if (v) ds.field("V").setText(v);
    ds.field("ID").setInteger(id);
    ds.post();
}

// The rows, as ID: C, G, V, are 1: b, 2, 1.10; 2: a, 2, 2.20; 3: b, 1, 3.30; 4: a, 2, 4.40; 5:
// null, 9, null. Rows 2 and 4 share C and G so that ties show.
class DatasetIdx : public testing::Test {
protected:
    void SetUp() override
    {
        defineCGV(ds);
        addCGV(ds, std::string("b"), std::int64_t(2), "1.10", 1);
        addCGV(ds, std::string("a"), std::int64_t(2), "2.20", 2);
        addCGV(ds, std::string("b"), std::int64_t(1), "3.30", 3);
        addCGV(ds, std::string("a"), std::int64_t(2), "4.40", 4);
        addCGV(ds, Value{}, std::int64_t(9), nullptr, 5);
        // Makes these five rows the baseline, so that cancelUpdates returns to them instead of
        // undoing the appends.
        ds.mergeChangeLog();
    }
    Dataset ds{"CdsIdx"};
};

}  // namespace

TEST_F(DatasetIdx, IndexFieldNamesSortsStablyWithNullsFirst)
{
    // Null C puts row 5 first, rows 2 and 4 tie on (a, 2) and keep arrival order, then b gives G =
    // 1 (row 3) before G = 2 (row 1).
    ds.setIndexFieldNames("C;G;");
    EXPECT_EQ(walk(ds, "ID"), "5,2,4,3,1");
    ds.setIndexFieldNames("G");
    EXPECT_EQ(walk(ds, "ID"), "3,1,2,4,5");
    ds.setIndexFieldNames("");
    EXPECT_EQ(walk(ds, "ID"), "1,2,3,4,5");
}

TEST_F(DatasetIdx, IndexErrorsKeepThePreviousOrder)
{
    ds.setIndexFieldNames("G");
    EXPECT_EQ(std::string(erroDe([&] { ds.setIndexFieldNames("G;XX"); }).what()), "CdsIdx: Field 'XX' not found");
    EXPECT_EQ(walk(ds, "ID"), "3,1,2,4,5");
    std::string dezessete;
    for (int i = 0; i < 17; ++i) dezessete += "G;";
    EXPECT_THROW(ds.setIndexFieldNames(dezessete), DbError);
    EXPECT_EQ(ds.indexFieldNames(), "G");
}

TEST_F(DatasetIdx, NamedIndexWithADescendingField)
{
    // The third argument names the key fields that run descending. G goes 9, 2, 1 while C still
    // ascends inside G = 2: 5, then 2, 4, 1, then 3.
    ds.addIndex("INDICE", "G;C", "G");
    ds.setIndexName("INDICE");
    EXPECT_EQ(walk(ds, "ID"), "5,2,4,1,3");
    EXPECT_EQ(ds.indexFieldNames(), "");
    EXPECT_THROW(ds.setIndexName("NENHUM"), DbError);
}

TEST_F(DatasetIdx, IndexStaysCurrentThroughAppendEditAndDelete)
{
    ds.setIndexFieldNames("G;C");
    addCGV(ds, std::string("a"), std::int64_t(1), "0", 6);
    EXPECT_EQ(walk(ds, "ID"), "6,3,2,4,1,5");
    ds.locate("ID", std::int64_t(5));
    ds.edit();
    // Moves row 5 from the last key to the first; the cursor follows the row, hence recNo 1.
    ds.field("G").setInteger(0);
    ds.post();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(walk(ds, "ID"), "5,6,3,2,4,1");
    ds.locate("ID", std::int64_t(3));
    // After the delete the cursor is on the next row in index order, 2, not the next by arrival,
    // 4.
    ds.remove();
    EXPECT_EQ(ds.field("ID").asInteger(), 2);
    EXPECT_EQ(walk(ds, "ID"), "5,6,2,4,1");
    EXPECT_TRUE(ds.findKey({std::int64_t(2), std::string("a")}));
    EXPECT_EQ(ds.field("ID").asInteger(), 2);  // the first of the two equal keys
}

TEST_F(DatasetIdx, LocateIsExactTypedAndMatchesNull)
{
    EXPECT_TRUE(ds.locate("G", std::string("1")));  // a text finds the integer
    EXPECT_EQ(ds.field("ID").asInteger(), 3);
    EXPECT_TRUE(ds.locate("C;G", {std::string("a"), std::int64_t(2)}));
    EXPECT_EQ(ds.field("ID").asInteger(), 2);
    EXPECT_FALSE(ds.locate("C", std::string("A")));   // case-sensitive
    EXPECT_FALSE(ds.locate("C", std::string("a ")));  // whole value
    EXPECT_FALSE(ds.locate("G", std::string("1x")));  // not an integer: nothing
    EXPECT_EQ(ds.field("ID").asInteger(), 2);         // cursor unchanged when not found
    EXPECT_TRUE(ds.locate("C", Value{}));
    EXPECT_EQ(ds.field("ID").asInteger(), 5);
    EXPECT_TRUE(ds.locate("V", std::string("4.4")));
    EXPECT_EQ(ds.field("ID").asInteger(), 4);
    EXPECT_THROW(ds.locate("NADA", std::int64_t(1)), DbError);
}

TEST_F(DatasetIdx, LocateHonoursFilterAndIndexOrder)
{
    // Hides row 2, the first a by arrival, so the search below lands on 4.
    ds.setFilterText("ID > 2");
    ds.setFiltered(true);
    EXPECT_TRUE(ds.locate("C", std::string("a")));
    EXPECT_EQ(ds.field("ID").asInteger(), 4);
    EXPECT_FALSE(ds.locate("ID", std::int64_t(1)));
    ds.setFiltered(false);
    ds.setIndexFieldNames("V");
    ds.addIndex("DESC", "ID", "ID");
    ds.setIndexName("DESC");
    EXPECT_TRUE(ds.locate("C", std::string("a")));  // first in the current (descending) order
    EXPECT_EQ(ds.field("ID").asInteger(), 4);
}

TEST_F(DatasetIdx, LocateSeesRowsChangedAfterItsLookupIndexWasBuilt)
{
    // Later searches on the same fields must see each change: row 3 goes from (b, 1) to (z, 1) and
    // is deleted, then a new row 7 takes (z, 1). cancelUpdates drops 7 and brings 3 back with its
    // b.
    EXPECT_TRUE(ds.locate("C;G", {std::string("b"), std::int64_t(1)}));
    ds.edit();
    ds.field("C").setText("z");
    ds.post();
    EXPECT_FALSE(ds.locate("C;G", {std::string("b"), std::int64_t(1)}));
    EXPECT_TRUE(ds.locate("C;G", {std::string("z"), std::int64_t(1)}));
    ds.remove();
    EXPECT_FALSE(ds.locate("C;G", {std::string("z"), std::int64_t(1)}));
    addCGV(ds, std::string("z"), std::int64_t(1), nullptr, 7);
    EXPECT_TRUE(ds.locate("C;G", {std::string("z"), std::int64_t(1)}));
    EXPECT_EQ(ds.field("ID").asInteger(), 7);
    ds.cancelUpdates();
    EXPECT_TRUE(ds.locate("C;G", {std::string("b"), std::int64_t(1)}));
    EXPECT_EQ(ds.field("ID").asInteger(), 3);
}

TEST_F(DatasetIdx, FindKeyNeedsAnIndexAndConvertsTexts)
{
    EXPECT_THROW(ds.findKey({std::int64_t(1)}), DbError);
    ds.setIndexFieldNames("G;C");
    // A key may give only the leading fields. The text is read as G = 2, whose first row in G;C
    // order is 2.
    EXPECT_TRUE(ds.findKey({std::string("2")}));
    EXPECT_EQ(ds.field("ID").asInteger(), 2);
    EXPECT_FALSE(ds.findKey({std::string("3")}));
    // With no key 3, the cursor goes to the next greater one, G = 9 in row 5.
    ds.findNearest(std::vector<Value>{std::int64_t(3)});
    EXPECT_EQ(ds.field("ID").asInteger(), 5);
    ds.findNearest(std::vector<Value>{std::int64_t(99)});
    EXPECT_EQ(ds.field("ID").asInteger(), 5);
}

TEST_F(DatasetIdx, RangeNarrowsTheViewOnTheCurrentIndex)
{
    ds.setIndexFieldNames("G;C");
    ds.setRange({std::int64_t(2)}, {std::int64_t(2)});
    EXPECT_EQ(walk(ds, "ID"), "2,4,1");
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_FALSE(ds.locate("ID", std::int64_t(3)));
    // Bounds are inclusive: (2, a) admits rows 2 and 4 but stops before row 1, whose key is (2,
    // b).
    ds.setRange({std::int64_t(1)}, {std::int64_t(2), std::string("a")});
    EXPECT_EQ(walk(ds, "ID"), "3,2,4");
    ds.cancelRange();
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST_F(DatasetIdx, AggregatesAreExactAndFollowTheFilter)
{
    // 1.10 + 2.20 + 3.30 + 4.40 is exactly 11.00 in Decimal. Row 5 is skipped where it is null, so
    // count below gives 4.
    EXPECT_EQ(std::get<Decimal>(ds.sum("V")), Decimal::parse("11.00"));
    EXPECT_EQ(std::get<std::int64_t>(ds.sum("G")), 16);
    EXPECT_EQ(std::get<Decimal>(ds.max("V")), Decimal::parse("4.4"));
    EXPECT_EQ(std::get<std::string>(ds.min("C")), "a");
    EXPECT_EQ(ds.count("V"), 4);
    ds.setFilter(Filter::equals("C", std::string("a")));
    ds.setFiltered(true);
    EXPECT_EQ(std::get<Decimal>(ds.sum("V")), Decimal::parse("6.6"));
    // Filtering stays on while the condition changes. With no rows left the sum is null, not zero.
    ds.setFilter(Filter::equals("C", std::string("none")));
    EXPECT_TRUE(isNull(ds.sum("V")));
}

TEST_F(DatasetIdx, ReopenedInMemoryStructureKeepsIndexAndFilterNames)
{
    ds.setIndexFieldNames("G");
    ds.setFilterText("G = 2");
    ds.setFiltered(true);
    const Bytes dados = ds.saveToBytes();
    ds.loadFromBytes(dados);
    EXPECT_EQ(ds.indexFieldNames(), "G");
    EXPECT_EQ(ds.filterText(), "G = 2");
    EXPECT_EQ(walk(ds, "ID"), "1,2,4");
}

// Random appends, edits, deletes and searches against a plain model of the same rows.
TEST(DatasetIdxModel, SearchesAgreeWithABruteForceModelUnderRandomChanges)
{
    Dataset ds("CdsModelo");
    defineCGV(ds);
    ds.setIndexFieldNames("G;C");
    std::mt19937 rnd(1234);
    std::map<int, std::pair<std::string, int>> modelo;  // ID -> (C, G)
    int proximo = 1;
    for (int passo = 0; passo < 3000; ++passo) {
        // Of ten values, five append, two edit, one deletes, one calls locate and one findKey.
        // Four letters by five integers give only 20 keys, so duplicates are frequent.
        const int op = static_cast<int>(rnd() % 10);
        const std::string c(1, static_cast<char>('a' + rnd() % 4));
        const int g = static_cast<int>(rnd() % 5);
        // An empty model forces an append, since the edit and delete branches take a remainder by
        // its size.
        if (op < 5 || modelo.empty()) {
            addCGV(ds, c, std::int64_t(g), nullptr, proximo);
            modelo[proximo++] = {c, g};
        } else if (op < 7) {
            auto it = std::next(modelo.begin(), static_cast<long>(rnd() % modelo.size()));
            ASSERT_TRUE(ds.locate("ID", std::int64_t(it->first)));
            ds.edit();
            ds.field("C").setText(c);
            ds.field("G").setInteger(g);
            ds.post();
            it->second = {c, g};
        } else if (op < 8) {
            auto it = std::next(modelo.begin(), static_cast<long>(rnd() % modelo.size()));
            ASSERT_TRUE(ds.locate("ID", std::int64_t(it->first)));
            ds.remove();
            modelo.erase(it);
        } else {
            // The first in (G, C, arrival) order is the smallest ID among equal keys.
            int esperado = -1;
            for (const auto& [id, v] : modelo)
                if (v.first == c && v.second == g) {
                    esperado = id;
                    break;
                }
            // The two searches name the key in different orders: locate lists C;G, findKey follows
            // the index, G;C.
            const bool achou = op == 8 ? ds.locate("C;G", {c, std::int64_t(g)}) : ds.findKey({std::int64_t(g), c});
            ASSERT_EQ(achou, esperado >= 0) << "passo " << passo;
            if (achou) {
                ASSERT_EQ(ds.field("ID").asInteger(), esperado) << "passo " << passo;
            }
        }
    }
    // Tuples compare by G, then C, then ID, the order the index must have kept through the
    // changes.
    std::vector<std::tuple<int, std::string, int>> ordenado;
    for (const auto& [id, v] : modelo) ordenado.emplace_back(v.second, v.first, id);
    std::sort(ordenado.begin(), ordenado.end());
    std::string esperado;
    for (const auto& [g, c, id] : ordenado) {
        if (!esperado.empty()) esperado += ',';
        esperado += std::to_string(id);
    }
    EXPECT_EQ(walk(ds, "ID"), esperado);
    EXPECT_EQ(ds.recordCount(), static_cast<int>(modelo.size()));
}
