/*
 * Exercises Filter through expression text set on a Dataset and through predicates built in code,
 * each time against the same five in-memory rows. FiltroTeste builds those rows afresh for each
 * instance, and the tests read the surviving IDs back with walk as a comma-separated list. Parse
 * failures are judged by the message of the thrown error. The last tests cover a filter that stays
 * on while the data is replaced, and numbers beyond 64 bits.
 */
#include <gtest/gtest.h>

#include "dbclient/DataPacket.h"
#include "dbclient/Dataset.h"
#include "dbclient/Filter.h"
#include "support/DatasetTestSupport.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

namespace {

// Rows (ID, TIPO int, BALCO text, SALDO decimal):
// 1: 1, "1111", 10.5   2: 2, "1122", 0   3: 1, "2111", -3   4: NULL, "O'Brien", NULL   5: 10, "ÁGUA Doce", 7
class FiltroTeste {
public:
    FiltroTeste()
    {
        ds.setFieldDefs({FieldDef::of("ID", FieldType::Int32), FieldDef::of("TIPO", FieldType::Int32),
                         FieldDef::text("BALCO", 20), FieldDef::decimal("SALDO", 18, 2)});
        ds.createDataSet();
        add(1, std::int64_t(1), "1111", "10.5");
        add(2, std::int64_t(2), "1122", "0");
        add(3, std::int64_t(1), "2111", "-3");
        add(4, Value{}, "O'Brien", nullptr);
        add(5, std::int64_t(10), "ÁGUA Doce", "7");
    }
    // Replaces the filter already on ds, so one fixture can serve several predicates in turn: each
    // result stands alone and doesn't narrow the one before.
    std::string ids(Filter::Predicate p)
    {
        ds.setFilter(std::move(p));
        ds.setFiltered(true);
        return walk(ds, "ID");
    }
    Dataset ds{"CdsFiltro"};

private:
    void add(int id, const Value& tipo, const char* balco, const char* saldo)
    {
        ds.append();
        ds.field("ID").setInteger(id);
        ds.field("TIPO").setValue(tipo);
        ds.field("BALCO").setText(balco);
        // A null pointer leaves the field unassigned, which is how row 4 is posted with a null
        // SALDO.
        if (saldo) ds.field("SALDO").setText(saldo);
        ds.post();
    }
};

// One expression and the IDs it must leave, as walk prints them; an empty ids means that no row
// passes. GoogleTest builds the test's name from nome, so it has to be unique and hold only
// letters, digits and underscores.
struct CasoTexto {
    const char* nome;
    const char* expressao;
    const char* ids;
};

class FilterText : public testing::TestWithParam<CasoTexto> {};

}  // namespace

TEST_P(FilterText, SelectsTheRowsTheExpressionNames)
{
    FiltroTeste f;
    f.ds.setFilterText(GetParam().expressao);
    f.ds.setFiltered(true);
    EXPECT_EQ(walk(f.ds, "ID"), GetParam().ids);
}

// Nulls drop out of ordinary comparisons: SALDO <>0 gives 1,3,5, losing row 2 for its zero and row
// 4 for its null, while = NULL and <>NULL act as IS NULL and IS NOT NULL. Literals follow the
// field's type, so TIPO = '1' finds the integer and BALCO = 1111 the text.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilterText,
    testing::Values(
        CasoTexto{"IgualComEspacoNoFim", "TIPO = 1 ", "1,3"}, CasoTexto{"SemEspacos", "TIPO=1", "1,3"},
        CasoTexto{"MaiorQueZero", "SALDO > 0", "1,5"}, CasoTexto{"MenorQueZero", "SALDO < 0", "3"},
        CasoTexto{"MaiorOuIgual", "SALDO >= 0", "1,2,5"}, CasoTexto{"MenorOuIgualDecimal", "SALDO <= 7.00", "2,3,5"},
        CasoTexto{"DiferenteNaoPegaNulo", "SALDO <>0", "1,3,5"},
        CasoTexto{"DiferenteDeNuloEhNaoNulo", "SALDO <>0 AND SALDO<>NULL", "1,3,5"},
        CasoTexto{"IgualANuloEhNulo", "TIPO = NULL", "4"}, CasoTexto{"IsNull", "TIPO IS NULL", "4"},
        CasoTexto{"IsNotNull", "TIPO is not null", "1,2,3,5"},
        CasoTexto{"TextoEntreAspasEmCampoInteiro", "TIPO = '1'", "1,3"},
        CasoTexto{"NumeroEmCampoTexto", "BALCO = 1111", "1"}, CasoTexto{"AspasDobradas", "BALCO = 'O''Brien'", "4"},
        CasoTexto{"CadeiaDeAnd", " TIPO = '1' AND BALCO = '2111' AND SALDO < 0 ", "3"},
        CasoTexto{"LikePrefixo", "BALCO LIKE '11%' ", "1,2"}, CasoTexto{"LikeContem", "BALCO LIKE '%11%'", "1,2,3"},
        CasoTexto{"LikeDiferenciaCaixa", "BALCO LIKE '%doce%'", ""},
        CasoTexto{"PalavrasMinusculas", "tipo = 1 and saldo > 0", "1"},
        CasoTexto{"SemLinhas", "BALCO = '0' AND TIPO= '0'", ""}, CasoTexto{"TextoVazioSemFiltro", "  ", "1,2,3,4,5"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Filter, UnparsableTextsGetAClearMessage)
{
    // OR and parentheses are refused, as are a missing field, operator or value, an unclosed
    // quote, a dangling AND and a LIKE pattern without quotes.
    for (const char* ruim : {"TIPO = 1 OR TIPO = 2", "(TIPO = 1)", "TIPO = ", "TIPO 1", "BALCO = 'sem fim",
                             "TIPO = 1 AND", "= 1", "BALCO LIKE 11"}) {
        auto e = erroDe([&] { Filter::parse(ruim); });
        EXPECT_EQ(std::string(e.what()), std::string("Expressão de filtro inválida: ") + ruim);
    }
}

TEST(Filter, TypedValuesNeverBecomeSyntax)
{
    FiltroTeste f;
    // A value with quotes and operators is just a value.
    EXPECT_EQ(f.ids(Filter::equals("BALCO", std::string("O'Brien"))), "4");
    EXPECT_EQ(f.ids(Filter::equals("BALCO", std::string("1' OR '1' = '1"))), "");
    // The percent sign is searched for literally; taken as a LIKE wildcard it would match all five
    // rows.
    EXPECT_EQ(f.ids(Filter::contains("BALCO", std::string("%"))), "");
}

TEST(Filter, BuildersCoverTheSearchForms)
{
    FiltroTeste f;
    EXPECT_EQ(f.ids(Filter::beginsWith("BALCO", "11")), "1,2");
    EXPECT_EQ(f.ids(Filter::contains("BALCO", "11")), "1,2,3");
    EXPECT_EQ(f.ids(Filter::containsLower("BALCO", "  água ")), "5");  // trimmed, accents folded too
    // Limits may come as text: row 2 with 0 sits on the lower one and passes, row 1 with 10.5 lies
    // above the upper one.
    EXPECT_EQ(f.ids(Filter::between("SALDO", std::string("0"), std::string("10"))), "2,5");
    // A null limit leaves its side open, so -3 and 0 pass, but the null SALDO of row 4 still
    // doesn't.
    EXPECT_EQ(f.ids(Filter::between("SALDO", Value{}, std::int64_t(0))), "2,3");
    EXPECT_EQ(f.ids(Filter::atLeast("TIPO", std::int64_t(2))), "2,5");
    EXPECT_EQ(f.ids(Filter::isNullOr("TIPO", {std::int64_t(2), std::string("10")})), "2,4,5");
    EXPECT_EQ(f.ids(Filter::allOf({Filter::equals("TIPO", std::int64_t(1)), Filter::atMost("SALDO", std::int64_t(0))})),
              "3");
    // A value the field's type cannot take matches nothing instead of failing.
    EXPECT_EQ(f.ids(Filter::equals("TIPO", std::string("um"))), "");
    // A builder naming a missing field fails with the dataset's not-found text.
    EXPECT_EQ(std::string(erroDe([&] { f.ids(Filter::equals("NADA", std::int64_t(1))); }).what()),
              "CdsFiltro: Field 'NADA' not found");
}

TEST(Filter, FilterSurvivesAStructureChange)
{
    FiltroTeste f;
    f.ds.setFilterText("TIPO = 1");
    f.ds.setFiltered(true);
    // Same field names in another order: the filter must follow the names, not the positions.
    DataPacket p = f.ds.data();
    // Fields and row values are reversed together, so each value keeps its field. The order
    // becomes SALDO, BALCO, TIPO, ID: a filter tied to the second position would now compare BALCO
    // with 1 and find nothing.
    std::reverse(p.fields.begin(), p.fields.end());
    for (auto& r : p.rows) std::reverse(r.begin(), r.end());
    f.ds.setData(p);
    EXPECT_EQ(walk(f.ds, "ID"), "1,3");
}

TEST(Filter, ANumberTooLongForAnyTypeIsAnInvalidExpressionNotAStdException)
{
    const std::string longo = "SALDO > " + std::string(60, '9');
    const DbError e = erroDe([&] { Filter::parse(longo); });
    EXPECT_EQ(e.category(), DbError::Category::Usage);
    EXPECT_EQ(std::string(e.what()), "Expressão de filtro inválida: " + longo);
    // Past the 64-bit integers a number is still taken exactly.
    FiltroTeste f;
    // The second limit is one below the smallest signed 64-bit integer and the first is above the
    // largest. Row 4 is left out for its null SALDO.
    f.ds.setFilterText("SALDO < 99999999999999999999.5 AND SALDO > -9223372036854775809");
    f.ds.setFiltered(true);
    EXPECT_EQ(walk(f.ds, "ID"), "1,2,3,5");
}
