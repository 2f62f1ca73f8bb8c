/*
 * Checks fixed-point decimal arithmetic held as a 128-bit count of millionths: parsing, text,
 * rounding, scaling and the errors at the range limit. The first tests compare with results
 * written by hand. Helpers further down redo rounding and printing one digit at a time, and the
 * later tests run a shared list of awkward unit counts through both routes and expect the same
 * answer. That comparison means something only while the helpers borrow no rounding or printing
 * from the class.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/Decimal.h"

using audesp::Arredondamento;
using audesp::Decimal;

TEST(Decimal, ParsesAndPrintsExactly)
{
    EXPECT_EQ(Decimal::parse("0.1").toString(2), "0.10");
    // With no argument, toString drops the trailing zeros. Binary floating point would show
    // 0.30000000000000004 here.
    EXPECT_EQ((Decimal::parse("0.1") + Decimal::parse("0.2")).toString(), "0.3");
    EXPECT_EQ(Decimal::parse("-1234567890123.45").toString(2), "-1234567890123.45");
    // A comma is read as the decimal separator, not as a thousands mark.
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
    // The value is rounded to the same number of places it is printed with, so toString has
    // nothing left to round and the named rule alone decides the result.
    EXPECT_EQ(Decimal::parse(c.valor).round(c.casas, c.regra).toString(c.casas), c.esperado);
}

// The rules differ only on exact halves and on truncation. For 2.125, MeioPar keeps 2.12 because
// the 2 is even, while 2.135 goes to 2.14 because the 3 is odd. MeioParaCima moves a half away
// from zero, so -2.125 becomes -2.13. 2.1251 is already above the half, so it goes up even under
// MeioPar.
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
    // The exact product is 0.0000025, a half at the sixth place. The 2 before it is even, so
    // MeioPar leaves 0.000002.
    EXPECT_EQ(Decimal::parse("2.5").multiply(Decimal::parse("0.000001"), Arredondamento::MeioPar).toString(6),
              "0.000002");
    // In millionths the factors are 123456789120000 and 1000000000; their raw product, about 1.2 ×
    // 10^23, does not fit in 64 bits.
    EXPECT_EQ(Decimal::parse("123456789.12").multiply(Decimal::parse("1000")).toString(2), "123456789120.00");
    EXPECT_THROW(Decimal(1).divide(Decimal()), std::domain_error);
}

TEST(Decimal, ScaledIntegersRoundTrip)
{
    const Decimal d = Decimal::fromScaled(-123456, 2);
    EXPECT_EQ(d.toString(2), "-1234.56");
    EXPECT_EQ(d.toScaled(2), -123456);
    // 0.12345678 has two more places than the type keeps, so it is rounded to 0.123457 on the way
    // in.
    EXPECT_EQ(Decimal::fromScaled(12345678, 8).toString(6), "0.123457");
}

// Texts of 33 to 36 digits used to wrap the 128-bit integer and come back as a small wrong value
// (340282366920938463463374607431769 read as 0.788544).
struct CasoFaixa {
    const char* nome;
    const char* texto;
    const char* valor;  // nullptr: refused
    // GoogleTest finds this through argument-dependent lookup and prints the case's text. Without
    // it, a failure would show the raw bytes of the struct, which are just pointers.
    friend void PrintTo(const CasoFaixa& caso, std::ostream* saida) { *saida << caso.texto; }
};

class DecimalFaixa : public testing::TestWithParam<CasoFaixa> {};

TEST_P(DecimalFaixa, TryParseRefusesTextsThatWrapThe128BitInteger)
{
    const auto& c = GetParam();
    // Starts from a known value so that the refused cases can show that tryParse leaves its output
    // argument alone.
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

// NoLimite is the largest magnitude accepted, and LogoAcimaDoLimite is one millionth beyond it.
// Length alone is no reason to refuse: digits past the sixth decimal only take part in rounding.
// So the tiny value with dozens of zeros reads as 0, and in the last case the tail 4999999999 is
// under a half, which leaves .123456.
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
    // A negative scale multiplies: 1 at scale -40 means 10^40, while a signed 128-bit integer ends
    // near 1.7 × 10^38.
    EXPECT_THROW(Decimal::fromScaled(1, -40), std::overflow_error);
    EXPECT_THROW(Decimal::fromScaled(100000000000000000, -20), std::overflow_error);
    // 10^45 does not fit in 128 bits either, but the result is simply too small to keep, so it is
    // zero and not an error.
    EXPECT_EQ(Decimal::fromScaled(5, 45), Decimal());
    // Zero stays zero at whatever scale, so the size of the power must not raise an error by
    // itself.
    EXPECT_EQ(Decimal::fromScaled(0, -50), Decimal());

    const Decimal grande = Decimal::parse("12345678901234567890123456.5");
    // About 1.2 × 10^25 times 10^18 cannot be held as an integer. Printing 18 places still works,
    // because the places beyond the sixth are just zeros in the text.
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
    // The failed addition must leave the left operand as it was, so the range has to be checked
    // before the sum is stored.
    EXPECT_EQ(soma, Decimal::parse("100000000000000000000000000"));
    EXPECT_THROW(soma.negate() -= Decimal(2), std::overflow_error);
}

TEST(Decimal, RoundingByTenToThe38DoesNotWrap)
{
    // 9 × 10^37 fits in 128 bits, but its double, 1.8 × 10^38, does not. A half test that doubles
    // the remainder would wrap here; the right answer for 0.9 is 1.
    const __int128 noventa = audesp::potenciaDeDez(37) * 9;
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(noventa, 38, Arredondamento::MeioPar), 1);
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(-noventa, 38, Arredondamento::MeioParaCima), -1);
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(audesp::potenciaDeDez(37) * 5, 38, Arredondamento::MeioPar), 0);
    // 10^39 is itself too large for the integer, so this divisor can't be built; 0.09 rounds to 0.
    EXPECT_EQ(audesp::dividePorPotenciaDeDez(noventa, 39, Arredondamento::MeioParaCima), 0);
}

namespace {

// The straightforward routines the text and the rounding are checked against: every step on the
// 128-bit integer, one digit at a time.
__int128 DivideDigitoADigito(__int128 n, int k, Arredondamento regra)
{
    // Valid for k up to 38, since 10^39 would overflow d.
    __int128 d = 1;
    for (int i = 0; i < k; ++i) d *= 10;
    __int128 q = n / d;
    const __int128 r = n % d;
    if (r == 0 || regra == Arredondamento::Truncar) return q;
    const __int128 absR = r < 0 ? -r : r;
    // Comparing the remainder with what is missing to reach d avoids doubling it, which could
    // overflow.
    const __int128 resto = d - absR;
    // The step takes its sign from n because q may be 0: -7 with k 1 gives q 0 and must end at -1.
    // For -25 with k 1, q is -2 and the remainder an exact half: MeioPar keeps -2, MeioParaCima
    // gives -3.
    if (absR > resto || (absR == resto && (regra == Arredondamento::MeioParaCima || q % 2 != 0))) q += n < 0 ? -1 : 1;
    return q;
}

// Expects casas between 0 and Decimal::Casas; a larger value would not add zeros, so callers
// append them. The sign is taken from the rounded value, which keeps "-0.00" from appearing.
std::string TextoDigitoADigito(__int128 unidades, int casas)
{
    const __int128 v = DivideDigitoADigito(unidades, Decimal::Casas - casas, Arredondamento::MeioPar);
    std::string s;
    for (__int128 m = v < 0 ? -v : v; m != 0; m /= 10) s.insert(s.begin(), static_cast<char>('0' + (m % 10)));
    // Guarantees one digit before the point. 5000 units at 2 places round to 0, the loop yields no
    // digits, and three zeros are put in to make "0.00".
    if (static_cast<int>(s.size()) <= casas) s.insert(0, static_cast<std::size_t>(casas) + 1 - s.size(), '0');
    if (casas > 0) s.insert(s.size() - static_cast<std::size_t>(casas), 1, '.');
    if (v < 0) s.insert(0, 1, '-');
    return s;
}

std::string TextoCurtoDigitoADigito(__int128 unidades)
{
    std::string s = TextoDigitoADigito(unidades, Decimal::Casas);
    while (s.back() == '0') s.pop_back();
    // The point stops the removal of zeros, so whole numbers keep theirs: "3000.000000" becomes
    // "3000." and then "3000".
    if (s.back() == '.') s.pop_back();
    return s;
}

// Units where a fault of the text or of the rounding would show: zero, the halves at each decimal,
// runs of nines, and both sides of the 64-bit range (where the work changes from 64 to 128 bits).
std::vector<__int128> UnidadesDificeis()
{
    // Widened to 128 bits first, so that max64 + 1 and -min64 below do not overflow.
    const __int128 max64 = std::numeric_limits<std::int64_t>::max();
    const __int128 min64 = std::numeric_limits<std::int64_t>::min();
    const __int128 max64u = std::numeric_limits<std::uint64_t>::max();
    std::vector<__int128> base = {0,
                                  1,
                                  4,
                                  5,
                                  6,
                                  9,
                                  10,
                                  15,
                                  25,
                                  49,
                                  50,
                                  51,
                                  99,
                                  499999,
                                  500000,
                                  500001,
                                  999999,
                                  1000000,
                                  1005000,
                                  1015000,
                                  1500000,
                                  2500000,
                                  12345678,
                                  123456789012,
                                  1000000000000000000,
                                  max64 - 1,
                                  max64,
                                  max64 + 1,
                                  -min64 - 5,
                                  max64u,
                                  max64u + 1,
                                  max64u + 5,
                                  audesp::potenciaDeDez(19) - 1,
                                  audesp::potenciaDeDez(19),
                                  audesp::potenciaDeDez(32) - 1,
                                  audesp::potenciaDeDez(32)};
    // For k = 3 this adds 500, 1500, 999 and 7000000000000000500: a half after an even digit, a
    // half after an odd one, a run of nines that carries, and a half close to the top of the
    // signed 64-bit range.
    for (int k = 1; k <= 6; ++k) {
        base.push_back(5 * audesp::potenciaDeDez(k - 1));
        base.push_back(15 * audesp::potenciaDeDez(k - 1));
        base.push_back(audesp::potenciaDeDez(k) - 1);
        base.push_back(7 * audesp::potenciaDeDez(18) + 5 * audesp::potenciaDeDez(k - 1));
    }
    std::vector<__int128> todas;
    for (const __int128 v : base) {
        todas.push_back(v);
        todas.push_back(-v);
    }
    todas.push_back(min64);
    todas.push_back(min64 - 1);
    return todas;
}

// Streams have no output for __int128, so failure messages show the units as a decimal: 5 appears
// as 0.000005.
std::string Mostra(__int128 v) { return TextoDigitoADigito(v, Decimal::Casas); }

}  // namespace

TEST(Decimal, TextAtEveryScaleIsTheDigitByDigitText)
{
    for (const __int128 unidades : UnidadesDificeis()) {
        const Decimal d = Decimal::fromUnits(unidades);
        EXPECT_EQ(d.toString(), TextoCurtoDigitoADigito(unidades)) << Mostra(unidades);
        for (int casas = 0; casas <= Decimal::Casas; ++casas)
            EXPECT_EQ(d.toString(casas), TextoDigitoADigito(unidades, casas)) << Mostra(unidades) << " casas " << casas;
        // Nine places are three more than the type stores, so the text must be the full one
        // followed by zeros.
        EXPECT_EQ(d.toString(9), TextoDigitoADigito(unidades, Decimal::Casas) + "000") << Mostra(unidades);
    }
}

TEST(Decimal, TextOfValuesThatRoundToZeroOrCarry)
{
    struct Caso {
        const char* valor;
        int casas;
        const char* esperado;
    } casos[] = {
        {"0", 0, "0"},
        {"0", 2, "0.00"},
        {"-0.000001", 0, "0"},
        {"-0.000001", 2, "0.00"},
        {"-0.000001", 6, "-0.000001"},
        {"-0.5", 0, "0"},
        {"-1.5", 0, "-2"},
        {"0.005", 2, "0.00"},
        {"0.015", 2, "0.02"},
        {"-0.025", 2, "-0.02"},
        {"9.995", 2, "10.00"},
        {"-99.9999995", 4, "-100.0000"},
        {"0.10", -1, "0"},
        {"12.3", 25, "12.300000000000000000"},
    };
    // The sign goes when the result is zero, as in -0.5 at 0 places. 9.995 carries through every
    // digit to 10.00. -99.9999995 is already rounded to -100 by parse, having seven decimals. A
    // count of -1 acts as 0, and 25 stops at 18 places.
    for (const Caso& c : casos) EXPECT_EQ(Decimal::parse(c.valor).toString(c.casas), c.esperado) << c.valor;
    EXPECT_EQ(Decimal::parse("-0.000000").toString(), "0");
    EXPECT_EQ(Decimal::parse("-120.500").toString(), "-120.5");
    EXPECT_EQ(Decimal::parse("3000").toString(), "3000");
}

TEST(Decimal, RoundingAroundThe64BitRangeIsTheDigitByDigitRounding)
{
    const Arredondamento regras[] = {Arredondamento::MeioPar, Arredondamento::MeioParaCima, Arredondamento::Truncar};
    // k runs to 20 to cross the points where the divisor outgrows 64 bits: 10^18 fits signed,
    // 10^19 only unsigned, and 10^20 neither.
    for (const __int128 n : UnidadesDificeis())
        for (int k = 0; k <= 20; ++k)
            for (const Arredondamento regra : regras)
                EXPECT_EQ(audesp::dividePorPotenciaDeDez(n, k, regra), DivideDigitoADigito(n, k, regra))
                    << Mostra(n) << " k " << k << " regra " << static_cast<int>(regra);
}

TEST(Decimal, ScaledIntegersOfTheDatabaseKeepEveryUnit)
{
    const __int128 mantissas[] = {0,
                                  1,
                                  -1,
                                  999999,
                                  std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min(),
                                  __int128{std::numeric_limits<std::int64_t>::max()} + 1,
                                  __int128{std::numeric_limits<std::int64_t>::min()} - 1};
    // Up to Decimal::Casas places the conversion only multiplies, so nothing may be rounded:
    // 999999 at scale 4 is 99.9999, or 99999900 units.
    for (const __int128 m : mantissas)
        for (int escala = 0; escala <= Decimal::Casas; ++escala)
            EXPECT_EQ(Decimal::fromScaled(m, escala).units(), m * audesp::potenciaDeDez(Decimal::Casas - escala))
                << Mostra(m) << " escala " << escala;
    EXPECT_EQ(Decimal::fromScaled(std::numeric_limits<std::int64_t>::min(), 4).toString(), "-922337203685477.5808");
    EXPECT_EQ(Decimal::fromScaled(std::numeric_limits<std::int64_t>::max(), 0).toString(2), "9223372036854775807.00");
}
