/*
 * Builds a small in-memory list and checks the indexes CriaIndicesDataSet defines for it and the
 * way OrdenaGrid picks one when a column title is clicked. The effect is read from the order of
 * the names as well as from the index definitions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/IndicesDataSet.h"

namespace audesp::teste {
namespace {

// A list as the selection windows hold it: a number, a name, a memo and a calculated column.
class IndicesDataSetTest : public ::testing::Test {
protected:
    // The names are added as Bruno, Ana, Carla with the numbers 1, 2, 3, so ordering by number and
    // ordering by name give different sequences and can't be mistaken for each other.
    void SetUp() override
    {
        db::FieldDef calculado = db::FieldDef::of("DOBRO", db::FieldType::Int32);
        calculado.kind = db::FieldKind::Calculated;
        lista.setFieldDefs({db::FieldDef::of("NUMLIC", db::FieldType::Int32), db::FieldDef::text("NOME", 40),
                            db::FieldDef::of("OBS", db::FieldType::Memo), calculado});
        lista.onCalcFields = [](db::Dataset& d) { d.field("DOBRO").setInteger(d.field("NUMLIC").asInteger() * 2); };
        lista.createDataSet();
        int n = 0;
        for (const char* nome : {"Bruno", "Ana", "Carla"}) {
            lista.append();
            lista.field("NUMLIC").setInteger(++n);
            lista.field("NOME").setText(nome);
            lista.post();
        }
    }
    // Goes back to the first row after the walk, so the list is not left at its end for the next
    // step of a test.
    std::vector<std::string> nomes()
    {
        std::vector<std::string> r;
        for (lista.first(); !lista.eof(); lista.next()) r.push_back(lista.field("NOME").asText());
        lista.first();
        return r;
    }
    // Each index reads as name:fields:descending fields. An ascending one therefore ends in a
    // colon, as in "NUMLIC_index_asc:NUMLIC:".
    std::vector<std::string> indices() const
    {
        std::vector<std::string> r;
        for (const auto& d : lista.indexDefs()) r.push_back(d.name + ":" + d.fields + ":" + d.descFields);
        return r;
    }
    db::Dataset lista{"CdsLicitacao"};
};

TEST_F(IndicesDataSetTest, CriaOsDoisIndicesDeCadaColunaOrdenavelUmaVezSo)
{
    CriaIndicesDataSet(lista);
    EXPECT_EQ(indices(), (std::vector<std::string>{"NUMLIC_index_asc:NUMLIC:", "NUMLIC_index_des:NUMLIC:NUMLIC",
                                                   "NOME_index_asc:NOME:", "NOME_index_des:NOME:NOME"}))
        << "no index on the memo or the calculated column";
    lista.setIndexName("NOME_index_des");
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Carla", "Bruno", "Ana"}));
    CriaIndicesDataSet(lista);
    EXPECT_EQ(indices().size(), 4u) << "a dataset with indexes is left as it is";

    // One index of the dataset's own is enough for the call to add none, even though column A
    // could be sorted.
    db::Dataset outra("Outra");
    outra.setFieldDefs({db::FieldDef::text("A", 5)});
    outra.addIndex("MEU", "A");
    CriaIndicesDataSet(outra);
    ASSERT_EQ(outra.indexDefs().size(), 1u);
    EXPECT_EQ(outra.indexDefs()[0].name, "MEU");
}

TEST_F(IndicesDataSetTest, CliquesNoTituloAlternamAscendenteEDescendenteEVoltamAoPrimeiro)
{
    // Moving to the last row and starting the flag at true makes sure that both recNo 1 and the
    // false come from OrdenaGrid. No indexes were created beforehand either, so the call has to
    // work on a list without any.
    lista.last();
    bool descendente = true;
    // The column is found whatever its case: "nome" here and "NOME" in the next call count as the
    // same column, which is why the second click turns the order to descending.
    ASSERT_TRUE(OrdenaGrid(lista, "nome", &descendente));
    EXPECT_FALSE(descendente);
    EXPECT_EQ(lista.recNo(), 1);
    EXPECT_EQ(lista.field("NOME").asText(), "Ana");
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Ana", "Bruno", "Carla"}));
    ASSERT_TRUE(OrdenaGrid(lista, "NOME", &descendente));
    EXPECT_TRUE(descendente);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Carla", "Bruno", "Ana"}));
    ASSERT_TRUE(OrdenaGrid(lista, "NUMLIC", &descendente));
    EXPECT_FALSE(descendente) << "another column starts ascending";
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Bruno", "Ana", "Carla"}));

    const std::string antes = lista.indexName();
    // A memo, a calculated column and an unknown name are refused, and the order already in use
    // stays in force.
    for (const char* coluna : {"OBS", "DOBRO", "NAO_EXISTE"}) {
        EXPECT_FALSE(OrdenaGrid(lista, coluna)) << coluna;
        EXPECT_EQ(lista.indexName(), antes) << coluna;
    }
    lista.close();
    // A closed dataset gives false rather than an exception.
    EXPECT_FALSE(OrdenaGrid(lista, "NOME"));
}

}  // namespace
}  // namespace audesp::teste
