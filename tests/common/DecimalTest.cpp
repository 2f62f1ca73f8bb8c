#include <gtest/gtest.h>

#include "common/Decimal.h"

using audesp::Arredondamento;
using audesp::Decimal;

TEST(Decimal, ParsesAndPrintsExactly)
{
    EXPECT_EQ(Decimal::parse("0.1").toString(2), "0.10");
    EXPECT_EQ((Decimal::parse("0.1") + Decimal::parse("0.2")).toString(), "0.3");
    EXPECT_EQ(Decimal::parse("-1234567890123.45").toString(2), "-1234567890123.45");
    EXPECT_EQ(Decimal::parse("12,5").toString(2), "12.50");
    EXPECT_THROW(Decimal::parse("12a"), std::invalid_argument);
    EXPECT_THROW(Decimal::parse(""), std::invalid_argument);
}

struct CasoArredonda {
    const char* nome;
    const char* valor;
    int casas;
    Arredondamento regra;
    const char* esperado;
};

class DecimalArredonda : public testing::TestWithParam<CasoArredonda> {};

TEST_P(DecimalArredonda, RoundsWithTheNamedRule)
{
    const auto& c = GetParam();
    EXPECT_EQ(Decimal::parse(c.valor).round(c.casas, c.regra).toString(c.casas), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DecimalArredonda,
    testing::Values(CasoArredonda{"MeioParParaBaixo", "2.125", 2, Arredondamento::MeioPar, "2.12"},
                    CasoArredonda{"MeioParParaCima", "2.135", 2, Arredondamento::MeioPar, "2.14"},
                    CasoArredonda{"MeioParNegativo", "-2.125", 2, Arredondamento::MeioPar, "-2.12"},
                    CasoArredonda{"MeioParaCima", "2.125", 2, Arredondamento::MeioParaCima, "2.13"},
                    CasoArredonda{"MeioParaCimaNegativo", "-2.125", 2, Arredondamento::MeioParaCima, "-2.13"},
                    CasoArredonda{"Truncar", "2.129", 2, Arredondamento::Truncar, "2.12"},
                    CasoArredonda{"AcimaDoMeio", "2.1251", 2, Arredondamento::MeioPar, "2.13"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Decimal, MultipliesAndDividesWithRounding)
{
    EXPECT_EQ(Decimal::parse("10.00").divide(Decimal(3)).toString(6), "3.333333");
    EXPECT_EQ(Decimal::parse("2.5").multiply(Decimal::parse("0.000001"), Arredondamento::MeioPar).toString(6),
              "0.000002");
    EXPECT_EQ(Decimal::parse("123456789.12").multiply(Decimal::parse("1000")).toString(2), "123456789120.00");
    EXPECT_THROW(Decimal(1).divide(Decimal()), std::domain_error);
}

TEST(Decimal, ScaledIntegersRoundTrip)
{
    const Decimal d = Decimal::fromScaled(-123456, 2);
    EXPECT_EQ(d.toString(2), "-1234.56");
    EXPECT_EQ(d.toScaled(2), -123456);
    EXPECT_EQ(Decimal::fromScaled(12345678, 8).toString(6), "0.123457");
}
