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

// Texts of 33 to 36 digits used to wrap the 128-bit integer and come back as a small wrong value
// (340282366920938463463374607431769 read as 0.788544).
struct CasoFaixa {
    const char* nome;
    const char* texto;
    const char* valor;  // nullptr: refused
    friend void PrintTo(const CasoFaixa& caso, std::ostream* saida) { *saida << caso.texto; }
};

class DecimalFaixa : public testing::TestWithParam<CasoFaixa> {};

TEST_P(DecimalFaixa, TryParseRefusesTextsThatWrapThe128BitInteger)
{
    const auto& c = GetParam();
    Decimal d = Decimal::parse("7");
    const bool aceito = Decimal::tryParse(c.texto, d);
    if (c.valor) {
        ASSERT_TRUE(aceito);
        EXPECT_EQ(d.toString(), c.valor);
    } else {
        EXPECT_FALSE(aceito) << d.toString();
        EXPECT_EQ(d, Decimal(7));
        EXPECT_THROW(Decimal::parse(c.texto), std::invalid_argument);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DecimalFaixa,
    testing::Values(CasoFaixa{"TrintaETresDigitos", "340282366920938463463374607431769", nullptr},
                    CasoFaixa{"TrintaETresDigitosNegativo", "-340282366920938463463374607431769", nullptr},
                    CasoFaixa{"TrintaEQuatroDigitos", "1020847100762815390390123822295305", nullptr},
                    CasoFaixa{"TrintaESeisDigitos", "999999999999999999999999999999999999", nullptr},
                    CasoFaixa{"LogoAcimaDoLimite", "100000000000000000000000000.000001", nullptr},
                    CasoFaixa{"NoLimite", "-100000000000000000000000000", "-100000000000000000000000000"},
                    CasoFaixa{"MuitasCasasDepoisDeZeros", "0.000000000000000000000000000000000000000000001", "0"},
                    CasoFaixa{"TrintaESeisDigitosComCasas", "12345678901234567890.1234564999999999",
                              "12345678901234567890.123456"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Decimal, ScalingOutOfRangeIsAnErrorNotAWrappedValue)
{
    // 340282366920938463463374607431769: times 10^6 it wraps to 788544.
    const __int128 embrulha = __int128{3402823669209384} * audesp::potenciaDeDez(17) + 63463374607431769;
    EXPECT_THROW(Decimal::fromScaled(embrulha, 0), std::overflow_error);
    EXPECT_THROW(Decimal::fromScaled(1, -40), std::overflow_error);
    EXPECT_THROW(Decimal::fromScaled(100000000000000000, -20), std::overflow_error);
    EXPECT_EQ(Decimal::fromScaled(5, 45), Decimal());
    EXPECT_EQ(Decimal::fromScaled(0, -50), Decimal());

    const Decimal grande = Decimal::parse("12345678901234567890123456.5");
    EXPECT_THROW(grande.toScaled(18), std::overflow_error);
    EXPECT_EQ(grande.toString(18), "12345678901234567890123456.500000000000000000");
    EXPECT_EQ(Decimal::fromScaled(grande.toScaled(8), 8), grande);
}

TEST(Decimal, ProductsOutOfRangeAreErrorsAndLeaveTheOperands)
{
    const Decimal grande = Decimal::parse("100000000000000000000");
    EXPECT_THROW(grande.multiply(grande), std::overflow_error);
    EXPECT_THROW(grande.negate().multiply(grande), std::overflow_error);
    Decimal soma = Decimal::parse("100000000000000000000000000");
    EXPECT_THROW(soma += Decimal(1), std::overflow_error);
    EXPECT_EQ(soma, Decimal::parse("100000000000000000000000000"));
    EXPECT_THROW(soma.negate() -= Decimal(2), std::overflow_error);
}

TEST(Decimal, RoundingByTenToThe38DoesNotWrap)
{
    const __int128 noventa = audesp::potenciaDeDez(37) * 9;
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(noventa, 38, Arredondamento::MeioPar), 1);
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(-noventa, 38, Arredondamento::MeioParaCima), -1);
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(audesp::potenciaDeDez(37) * 5, 38, Arredondamento::MeioPar), 0);
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(noventa, 39, Arredondamento::MeioParaCima), 0);
}
