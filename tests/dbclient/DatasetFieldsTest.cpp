/*
 * Checks the fields of an in-memory dataset: lookup by name, conversion on write, reading of
 * nulls, and calculated and lookup fields that are worked out from the current row. The later
 * tests load structures or packets that must be refused, and verify that the dataset keeps its
 * former fields, rows and pending changes. Writes go through the edit buffer, so a row must be in
 * edit or insert state first and becomes part of the data at post.
 */
#include <gtest/gtest.h>

#include "dbclient/DataPacket.h"
#include "dbclient/Dataset.h"
#include "support/DatasetTestSupport.h"

#include <functional>

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

TEST(DatasetFields, MissingFieldThrowsTheTextTheErrorParserReads)
{
    Dataset ds("CdsConta");
    defineContas(ds);
    // The message begins with the dataset name and keeps the name as it was asked for. findField
    // is the way to ask without an exception: it returns null.
    EXPECT_EQ(std::string(erroDe([&] { ds.field("NAOEXISTE"); }).what()), "CdsConta: Field 'NAOEXISTE' not found");
    EXPECT_EQ(ds.findField("naoexiste"), nullptr);
    // Lookup by name ignores case.
    EXPECT_EQ(&ds.field("codigo"), &ds.field("CODIGO"));
}

TEST(DatasetFields, NullFieldsReadAsEmptyZeroAndZeroDate)
{
    Dataset ds("Cds");
    defineContas(ds);
    ds.append();
    EXPECT_TRUE(ds.field("NOME").isNull());
    EXPECT_EQ(ds.field("NOME").asText(), "");
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 0);
    EXPECT_EQ(ds.field("SALDO").asDecimal(), Decimal());
    EXPECT_EQ(ds.field("TOTAL").asFloat(), 0.0);
    // The day zero of Delphi dates, so a null date reads like a date value of 0. Only isNull tells
    // a null apart from a real zero.
    EXPECT_EQ(ds.field("DATA").asDate(), Date(1899, 12, 30));
    EXPECT_FALSE(ds.field("ATIVO").asBoolean());
}

// One write and the text expected back. nome becomes part of the test name, so it must be unique
// and hold only letters, digits or underscores.
struct CasoEscrita {
    const char* nome;
    const char* campo;
    Value valor;
    const char* texto;  // expected asText after the write
};

class DatasetFieldWrite : public testing::TestWithParam<CasoEscrita> {};

TEST_P(DatasetFieldWrite, ConvertsToTheFieldType)
{
    const auto& c = GetParam();
    Dataset ds("Cds");
    defineContas(ds);
    ds.append();
    // Goes through the generic setter, so the field's own type decides the conversion, whatever
    // type the value has.
    ds.field(c.campo).setValue(c.valor);
    EXPECT_EQ(ds.field(c.campo).asText(), c.texto);
}

// The conversions are lenient on form: a leading space or a decimal comma is accepted. 0.125 at
// scale 2 becomes 0.12, so the tie does not go up to 0.13. The long name is cut after 10
// characters, which are 15 bytes in UTF-8, so no accented letter is split. Empty text in an
// integer field is stored as null and not refused.
INSTANTIATE_TEST_SUITE_P(Casos, DatasetFieldWrite,
                         testing::Values(CasoEscrita{"TextoEmInteiro", "CODIGO", std::string(" 42"), "42"},
                                         CasoEscrita{"DecimalComVirgula", "SALDO", std::string("1234,5"), "1234.5"},
                                         CasoEscrita{"DecimalArredondaNaEscala", "SALDO", std::string("0.125"), "0.12"},
                                         CasoEscrita{"InteiroEmTexto", "NOME", std::int64_t(7), "7"},
                                         CasoEscrita{"TextoLongoCortadoNoTamanho", "NOME", std::string("ÁÉÍÓÚabcdefgh"),
                                                     "ÁÉÍÓÚabcde"},
                                         CasoEscrita{"DataEmTexto", "DATA", std::string("31/12/2022"), "31/12/2022"},
                                         CasoEscrita{"LogicoEmTexto", "ATIVO", std::string("S"), "True"},
                                         CasoEscrita{"TextoVazioEmInteiroEhNulo", "CODIGO", std::string(""), ""},
                                         CasoEscrita{"FloatDeDecimal", "TOTAL", Decimal::parse("2.5"), "2.5"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(DatasetFields, BadTextsAreRefusedAndLeaveTheFieldAsItWas)
{
    Dataset ds("Cds");
    defineContas(ds);
    ds.append();
    ds.field("CODIGO").setInteger(5);
    auto e = erroDe([&] { ds.field("CODIGO").setText("12a"); });
    EXPECT_EQ(std::string(e.what()), "'12a' is not a valid integer value");
    EXPECT_EQ(e.category(), DbError::Category::Conversion);
    // Well formed but beyond the 32-bit limit of 2147483647. It is refused with the same message
    // as a malformed number instead of wrapping round.
    EXPECT_EQ(std::string(erroDe([&] { ds.field("CODIGO").setText("2500000000"); }).what()),
              "'2500000000' is not a valid integer value");
    // The value set before the two failed writes is still there, so a conversion must succeed
    // before the buffer is touched.
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 5);
    EXPECT_EQ(std::string(erroDe([&] { ds.field("DATA").setText("31/02/2022"); }).what()),
              "'31/02/2022' não é uma data válida para o campo DATA");
    EXPECT_EQ(std::string(erroDe([&] { ds.field("SALDO").setText("doze"); }).what()),
              "'doze' não é um valor numérico válido para o campo SALDO");
}

TEST(DatasetFields, WritesNeedEditOrInsertState)
{
    Dataset ds("Cds");
    defineContas(ds);
    // The post inside leaves the dataset browsing, so the write below has no edit buffer to go to.
    addConta(ds, 1, "A");
    auto e = erroDe([&] { ds.field("NOME").setText("B"); });
    EXPECT_EQ(e.category(), DbError::Category::Usage);
    EXPECT_EQ(ds.field("NOME").asText(), "A");
}

TEST(DatasetFields, PostRefusesAnEmptyRequiredFieldNamingIt)
{
    Dataset ds("Cds");
    defineContas(ds);
    ds.append();
    ds.field("NOME").setText("X");
    EXPECT_EQ(std::string(erroDe([&] { ds.post(); }).what()), "Campo 'CODIGO' deve ter um valor");
    // A refused post keeps the row in the buffer and the state at Insert. The caller can fill the
    // missing field and post again without retyping the rest.
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.recordCount(), 0);
    ds.field("CODIGO").setInteger(1);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST(DatasetFields, OldValueIsTheValueBeforeThePendingChange)
{
    Dataset ds("Cds");
    defineContas(ds);
    addConta(ds, 1, "A");
    // Makes "A" the settled value. Without it the row would still be a pending insert with no
    // earlier version to compare with.
    ds.mergeChangeLog();
    ds.edit();
    ds.field("NOME").setText("B");
    ds.post();
    ds.edit();
    ds.field("NOME").setText("C");
    ds.post();
    EXPECT_EQ(ds.field("NOME").asText(), "C");
    // The old value belongs to the pending change as a whole, so it is "A" and not the "B" of the
    // first post.
    EXPECT_EQ(std::get<std::string>(ds.field("NOME").oldValue()), "A");
}

TEST(DatasetFields, CalculatedFieldsAreWorkedOutOnReadAndFollowTheRow)
{
    Dataset ds("CDS_UO");
    ds.setFieldDefs({FieldDef::text("PODER", 2), FieldDef::text("ORGAO", 2)});
    FieldDef uo = FieldDef::text("UO", 4);
    uo.kind = FieldKind::Calculated;
    ds.addFieldDef(uo);
    int chamadas = 0;
    // Inside this handler the calculated field may be written without edit; elsewhere the same
    // write is refused. For a row "01" and "02" it gives "0102".
    ds.onCalcFields = [&](Dataset& d) {
        ++chamadas;
        d.field("UO").setText(d.field("PODER").asText() + d.field("ORGAO").asText());
    };
    ds.createDataSet();
    for (auto [p, o] : {std::pair{"01", "02"}, std::pair{"03", "04"}}) {
        ds.append();
        ds.field("PODER").setText(p);
        ds.field("ORGAO").setText(o);
        ds.post();
    }
    EXPECT_EQ(walk(ds, "UO"), "0102,0304");
    ds.first();
    ds.edit();
    ds.field("ORGAO").setText("09");
    EXPECT_EQ(ds.field("UO").asText(), "0109");  // recalculated from the edit buffer
    ds.cancel();
    // Cancel restores ORGAO to "02" and the calculated text follows, so the value worked out
    // during the edit must not be kept.
    EXPECT_EQ(ds.field("UO").asText(), "0102");
    // Not a data field: writing it outside the calculation is refused.
    ds.edit();
    // The dataset is in edit state here, so the refusal comes from the kind of field and not from
    // the state.
    EXPECT_THROW(ds.field("UO").setText("x"), DbError);
    ds.cancel();
    // Filtering on it works row by row.
    ds.setFilter(Filter::equals("UO", std::string("0304")));
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 1);
    // Proves only that the handler ran. How often it runs is not fixed, so it should not rely on a
    // number of calls.
    EXPECT_GT(chamadas, 0);
}

TEST(DatasetFields, LookupFieldsResolveThroughTheOtherDataset)
{
    Dataset contas("CdsContas");
    contas.setFieldDefs(
        {FieldDef::text("BALCO", 10), FieldDef::of("UG", FieldType::Int32), FieldDef::text("TITCO", 30)});
    contas.createDataSet();
    for (auto [b, u, t] :
         {std::tuple{"111", 1, "Caixa"}, std::tuple{"111", 2, "Caixa UG2"}, std::tuple{"222", 1, "Bancos"}}) {
        contas.append();
        contas.field("BALCO").setText(b);
        contas.field("UG").setInteger(u);
        contas.field("TITCO").setText(t);
        contas.post();
    }
    Dataset mov("CdsMov");
    mov.setFieldDefs({FieldDef::text("BALCO", 10), FieldDef::of("UG", FieldType::Int32)});
    FieldDef titulo = FieldDef::text("TITULO", 30);
    titulo.kind = FieldKind::Lookup;
    // A plain pointer. contas is declared before mov and so is destroyed after it, which keeps the
    // pointer valid as long as mov may read it.
    titulo.lookupDataset = &contas;
    // The two lists are matched by position: BALCO with BALCO, UG with UG. Both parts count, since
    // "111" alone would find "Caixa" for the first movement instead of "Caixa UG2".
    titulo.keyFields = "BALCO;UG";
    titulo.lookupKeyFields = "BALCO;UG";
    titulo.lookupResultField = "TITCO";
    mov.addFieldDef(titulo);
    mov.createDataSet();
    for (auto [b, u] : {std::pair{"111", 2}, std::pair{"222", 1}, std::pair{"999", 1}}) {
        mov.append();
        mov.field("BALCO").setText(b);
        mov.field("UG").setInteger(u);
        mov.post();
    }
    // "999" has no match and gives empty text, not an error, hence the comma at the end.
    EXPECT_EQ(walk(mov, "TITULO"), "Caixa UG2,Bancos,");
    // A change in the lookup dataset shows at once.
    contas.locate("BALCO;UG", {std::string("222"), std::int64_t(1)});
    contas.edit();
    contas.field("TITCO").setText("Bancos c/ movimento");
    contas.post();
    EXPECT_EQ(walk(mov, "TITULO"), "Caixa UG2,Bancos c/ movimento,");
}

TEST(DatasetFields, AStructureWithARepeatedNameIsRefusedAndTheDatasetKeepsItsFieldsAndRows)
{
    Dataset ds("CdsConta");
    defineContas(ds);
    addConta(ds, 1, "Caixa");
    // Kept from before the failed loads to check that references held by callers remain valid.
    Field& nome = ds.field("NOME");
    DataPacket pacote;
    pacote.fields = {FieldDef::of("ID", FieldType::Int32), FieldDef::of("id", FieldType::Int32)};
    pacote.rows = {{std::int64_t(1), std::int64_t(2)}};
    // Accepts the repeated names, which differ only in case. The check comes when the structure is
    // put to use, in createDataSet below.
    ds.setFieldDefs({FieldDef::of("ID", FieldType::Int32), FieldDef::text("Id", 5)});
    // The two ways a structure gets in: with a packet, or from the definitions just set. Each runs
    // against the same open dataset, so the second also shows that the first did no harm.
    const std::function<void()> cargas[] = {[&] { ds.setData(pacote); }, [&] { ds.createDataSet(); }};
    for (const auto& carga : cargas) {
        const DbError e = erroDe(carga);
        EXPECT_EQ(e.category(), DbError::Category::Usage);
        EXPECT_NE(std::string(e.what()).find("está repetido"), std::string::npos) << e.what();
        ASSERT_TRUE(ds.active());
        EXPECT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(nome.asText(), "Caixa") << "a held field still reads its row";
        EXPECT_EQ(&ds.fieldAt(1), &nome);
        // The row from addConta is still a pending insert; a load that cleared the log before
        // failing would give 0.
        EXPECT_EQ(ds.changeCount(), 1);
    }
}

TEST(DatasetFields, APacketThatCannotBeLoadedLeavesTheDatasetAsItWas)
{
    Dataset ds("CdsConta");
    defineContas(ds);
    addConta(ds, 1, "Caixa");
    // Stays active during the loads, so a packet has to suit the filter as well as its own fields.
    ds.setFilterText("NOME = 'Caixa'");
    ds.setFiltered(true);
    DataPacket semNome;  // the filter names a field this packet lacks
    semNome.fields = {FieldDef::of("CODIGO", FieldType::Int32)};
    semNome.rows = {{std::int64_t(7)}};
    DataPacket ruim;  // a value its field cannot take
    ruim.fields = {FieldDef::of("CODIGO", FieldType::Int32), FieldDef::text("NOME", 10)};
    // The first row is good and the second is not, so the failure comes after part of the packet
    // was read. None of it may remain.
    ruim.rows = {{std::int64_t(7), std::string("x")}, {std::string("sete"), std::string("y")}};
    for (const DataPacket* p : {&semNome, &ruim}) {
        EXPECT_THROW(ds.setData(*p), DbError);
        ASSERT_TRUE(ds.active());
        EXPECT_EQ(walk(ds, "NOME"), "Caixa");
        // Neither packet has SALDO, so finding it proves that the old structure is still in place.
        EXPECT_NE(ds.findField("SALDO"), nullptr);
    }
}
