/*
 * Checks, in memory and with no database, what TClientDataSet adds to a plain dataset: defaults
 * written into each new row on append, and a list of empty required fields reported on post. Both
 * draw on the callables of the context passed to the constructor, any of which may be left empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "dbclient/TClientDataSet.h"

using namespace audesp;
using namespace audesp::db;

TEST(DatasetClient, NewRowGetsTheDatabaseNumberAndANegativeKeyOnlyWhereNull)
{
    TClientDataSet cds("CdsGrava", {[] { return 5; }, {}, {}});
    // The names mix upper and lower case because matching ignores case. PK_ORIGEM and pk_ad_req
    // are passed over, so pk_item is the first key field that gets a number.
    cds.setFieldDefs({FieldDef::of("PK_ORIGEM", FieldType::Int32), FieldDef::of("pk_ad_req", FieldType::Int32),
                      FieldDef::of("pk_item", FieldType::Int64), FieldDef::of("PK_OUTRO", FieldType::Int32),
                      FieldDef::text("DB", 5)});
    cds.createDataSet();
    std::set<std::int64_t> chaves;
    for (int i = 0; i < 200; ++i) {
        cds.append();
        EXPECT_TRUE(cds.field("PK_ORIGEM").isNull());
        EXPECT_TRUE(cds.field("PK_AD_REQ").isNull());
        EXPECT_TRUE(cds.field("PK_OUTRO").isNull());  // only the first key field
        EXPECT_EQ(cds.field("DB").asText(), "5");
        const auto k = cds.field("PK_ITEM").asInt64();
        ASSERT_GE(k, -10000);
        ASSERT_LE(k, -1);
        chaves.insert(k);
        cds.cancel();
    }
    // A constant key would leave one value in the set; 200 draws from 10000 values give far more
    // than 50.
    EXPECT_GT(chaves.size(), 50u);  // drawn, not a constant
}

TEST(DatasetClient, FailingDefaultsAreSwallowedAndOthersStillApply)
{
    TClientDataSet cds("Cds", {[] { return 3; }, {}, {}});
    cds.setFieldDefs({FieldDef::of("DB", FieldType::Date), FieldDef::text("PK_COD", 2)});
    cds.createDataSet();
    EXPECT_NO_THROW(cds.append());
    EXPECT_TRUE(cds.field("DB").isNull());
    EXPECT_FALSE(cds.field("PK_COD").isNull());  // "-1234" cut to the size, but set
}

TEST(DatasetClient, WithoutAContextNothingIsFilledIn)
{
    TClientDataSet cds("Cds");
    cds.setFieldDefs({FieldDef::of("DB", FieldType::Int32), FieldDef::of("PK_X", FieldType::Int32)});
    cds.createDataSet();
    cds.append();
    // The database number needs the context, the drawn key does not.
    EXPECT_TRUE(cds.field("DB").isNull());
    EXPECT_FALSE(cds.field("PK_X").isNull());
}

TEST(DatasetClient, DesignSwitchListsEmptyRequiredFieldsOnlyWhenOn)
{
    bool design = false;
    std::vector<std::string> listas;
    TClientDataSet cds("CdsPlano", {{}, [&] { return design; }, [&](const std::string& t) { listas.push_back(t); }});
    cds.setFieldDefs({FieldDef::of("A", FieldType::Int32, true), FieldDef::of("B", FieldType::Int32, true),
                      FieldDef::of("C", FieldType::Int32)});
    cds.createDataSet();
    cds.append();
    EXPECT_THROW(cds.post(), DbError);
    EXPECT_TRUE(listas.empty());
    design = true;
    cds.field("B").setInteger(1);
    EXPECT_THROW(cds.post(), DbError);
    // B was filled in meanwhile, so the list names A alone.
    EXPECT_EQ(listas, std::vector<std::string>{"CdsPlano: campos obrigatórios não preenchidos:\nA"});
    // A handler of the caller's own still runs.
    bool chamado = false;
    cds.beforePost = [&](Dataset&) { chamado = true; };
    cds.field("A").setInteger(1);
    cds.post();
    EXPECT_TRUE(chamado);
    // Every required field now has a value, so nothing new is listed.
    EXPECT_EQ(listas.size(), 1u);
}
