/*
 * Checks the conversions between numbers, dates and their texts in both directions. Tables of
 * named cases feed parameterised tests that compare results exactly, and separate tests read texts
 * back and pin the wording of the conversion errors. The lambda closing each instantiation turns a
 * row's name into the test's suffix, so names must be unique within a table and use only letters,
 * digits or underscores. Default FormatSettings means a decimal point and grouping commas;
 * FormatoBrasileiro() swaps the two. The last test runs under a Brazilian process locale and is
 * skipped where that locale is not available.
 */
#include <gtest/gtest.h>

#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "support/LocaleDoProcesso.h"

#include <cmath>

using namespace audesp;

namespace {

struct CasoFormato {
    const char* nome;
    const char* formato;
    double valor;
    const char* esperado;
    // Rows that leave this out get false and so run with default FormatSettings.
    bool brasileiro = false;
};

class FormatoNumero : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoNumero, FormatsLikeTheSuite)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatFloat(c.formato, c.valor, c.brasileiro ? FormatoBrasileiro() : FormatSettings{}), c.esperado);
}

// Rounding comes before the other decisions: 999.999 becomes 1000.00 and only then gets its comma,
// -0.004 becomes zero and loses its sign, and 0.001 takes the third section because two decimals
// leave nothing of it. A comma turns on grouping by threes even in the short "#,0.00". Sections
// are positive;negative;zero, and the negative one must bring its own sign: -5 under "(0.00)"
// prints "(5.00)". Zeros in the integer part are a minimum width, so "000" pads 7 to 007 but
// leaves 12345 whole.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoNumero,
    testing::Values(CasoFormato{"DuasCasas", "0.00", 1234.5, "1234.50"},
                    CasoFormato{"DuasCasasArredonda", "0.00", 2.345, "2.35"},
                    CasoFormato{"MilharCurto", "#,0.00", 1234567.891, "1,234,567.89"},
                    CasoFormato{"MilharLongo", "#,##0.00", -1234.5, "-1,234.50"},
                    CasoFormato{"MilharAbaixoDeMil", "#,##0.00", 999.999, "1,000.00"},
                    CasoFormato{"MilharZero", "#,##0.00", 0.0, "0.00"},
                    CasoFormato{"NegativoQueArredondaAZeroNaoTemSinal", "0.00", -0.004, "0.00"},
                    CasoFormato{"InteiroMeioSobe", "0", 2.5, "3"}, CasoFormato{"InteiroMeioNegativo", "0", -2.5, "-3"},
                    CasoFormato{"DoisDigitos", "00", 5.0, "05"}, CasoFormato{"TresDigitos", "000", 7.0, "007"},
                    CasoFormato{"TresDigitosNaoCorta", "000", 12345.0, "12345"},
                    CasoFormato{"CasasOpcionais", "0.##", 1.5, "1.5"},
                    CasoFormato{"CasasOpcionaisInteiro", "0.##", 1.0, "1"},
                    CasoFormato{"SecaoNegativa", "#,0.00;-#,0.00", -1234.5, "-1,234.50"},
                    CasoFormato{"SecaoNegativaEntreParenteses", "0.00;(0.00);zero", -5.0, "(5.00)"},
                    CasoFormato{"SecaoZero", "0.00;(0.00);zero", 0.001, "zero"},
                    CasoFormato{"SecaoPositiva", "0.00;(0.00);zero", 5.0, "5.00"},
                    CasoFormato{"LiteralAntes", "'R$ '#,0.00", 1234.5, "R$ 1,234.50"},
                    CasoFormato{"LiteralDepois", "0.00 %", 12.5, "12.50 %"},
                    CasoFormato{"Brasileiro", "#,0.00", 1234567.5, "1.234.567,50", true},
                    CasoFormato{"ValorGrande", "#,0.00", 123456789012.34, "123,456,789,012.34"},
                    CasoFormato{"FormatoVazioEGeral", "", 0.5, "0.5"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormatDecimal, IsExactWhereADoubleIsNot)
{
    // 1.005 is stored in binary a little below 1.005.
    EXPECT_EQ(FormatFloat("0.00", 1.005), "1.00");
    // As a Decimal, 1.005 lies exactly on the half and goes up, while the double above falls just
    // under it.
    EXPECT_EQ(FormatDecimal("0.00", Decimal::parse("1.005")), "1.01");
    // Seventeen significant digits, more than a double reliably holds; the final half moves away
    // from zero, from .125 to .13.
    EXPECT_EQ(FormatDecimal("#,0.00", Decimal::parse("-98765432109876.125")), "-98,765,432,109,876.13");
    // The value rounds to zero, so the negative section must not leave a minus sign in front of
    // 0.00.
    EXPECT_EQ(FormatDecimal("#,0.00;-#,0.00", Decimal::parse("-0.001")), "0.00");
    EXPECT_EQ(FormatDecimal("#,0.00", Decimal::parse("1234.5"), FormatoBrasileiro()), "1.234,50");
    // Places written as 0 are always filled: six decimals are padded to eight.
    EXPECT_EQ(FormatDecimal("0.00000000", Decimal::parse("0.123456")), "0.12345600");
    // An empty format is the general form, which drops the trailing zero.
    EXPECT_EQ(FormatDecimal("", Decimal::parse("12.50")), "12.5");
}

struct CasoGeral {
    const char* nome;
    double valor;
    const char* esperado;
};

class FormatoGeral : public testing::TestWithParam<CasoGeral> {};

TEST_P(FormatoGeral, FloatToStr) { EXPECT_EQ(FloatToStr(GetParam().valor), GetParam().esperado); }

// The general form keeps fifteen significant digits, which hides binary noise: 0.1 + 0.2 is stored
// slightly above 0.3 and still prints 0.3, and a third prints fifteen threes. 1e14 has fifteen
// digits and stays fixed, while 1e15 switches to an exponent, written without a plus sign or
// padding. On the small side 0.0001 is still fixed and 0.000015 is not.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoGeral,
    testing::Values(CasoGeral{"Decimo", 0.1, "0.1"}, CasoGeral{"SomaBinaria", 0.1 + 0.2, "0.3"},
                    CasoGeral{"Inteiro", 1234.0, "1234"}, CasoGeral{"Negativo", -2.5, "-2.5"},
                    CasoGeral{"Terco", 1.0 / 3.0, "0.333333333333333"}, CasoGeral{"MaiorFixo", 1e14, "100000000000000"},
                    CasoGeral{"Cientifico", 1e15, "1E15"}, CasoGeral{"PequenoFixo", 0.0001, "0.0001"},
                    CasoGeral{"PequenoCientifico", 0.000015, "1.5E-5"}, CasoGeral{"Zero", 0.0, "0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FloatToStr, UsesTheDecimalSeparatorGiven) { EXPECT_EQ(FloatToStr(2.5, FormatoBrasileiro()), "2,5"); }

struct CasoData {
    const char* nome;
    const char* formato;
    const char* esperado;
};

class FormatoData : public testing::TestWithParam<CasoData> {};

TEST_P(FormatoData, FormatsAFixedMoment)
{
    // Month 3, minute 5 and second 3 are single digits, so padding shows, and month and minute
    // differ, so taking one for the other is caught.
    const DateTime momento{Date(2024, 3, 7), Time(9, 5, 3)};
    EXPECT_EQ(FormatDateTime(GetParam().formato, momento), GetParam().esperado);
}

// Codes are read without regard to case. "mm" is the month, except after the hour, where it means
// minutes: "hh:mm" gives 09:05, not 09:03. Text in single quotes is copied, which keeps the d of
// 'dia' from being read as a day code.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoData,
    testing::Values(CasoData{"Firebird", "DD.MM.YYYY", "07.03.2024"}, CasoData{"Iso", "YYYY-MM-DD", "2024-03-07"},
                    CasoData{"Tela", "dd/mm/yyyy", "07/03/2024"}, CasoData{"Hora", "hh:nn:ss", "09:05:03"},
                    CasoData{"Ano", "yyyy", "2024"}, CasoData{"Mes", "mm", "03"},
                    CasoData{"MinutoDepoisDaHora", "hh:mm", "09:05"}, CasoData{"Curto", "d/m/yy", "7/3/24"},
                    CasoData{"Literal", "'dia' dd", "dia 07"}, CasoData{"Junto", "yyyymmdd", "20240307"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormatDateTime, SlashAndColonTakeTheSeparatorsGiven)
{
    FormatSettings s;
    s.DateSeparator = '-';
    s.TimeSeparator = '.';
    const DateTime momento{Date(2024, 12, 31), Time(23, 59, 0)};
    // Slash and colon in a format are placeholders for the separators in the settings, not literal
    // characters.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", momento, s), "31-12-2024 23.59");
    // A point is literal, so the date separator '-' does not replace it.
    EXPECT_EQ(FormatDateTime("DD.MM.YYYY", momento, s), "31.12.2024");
}

TEST(StrToFloat, ReadsWithTheSeparatorGiven)
{
    // Exact comparison of doubles is fine here because 1234.5, -0.25 and 1000 have exact binary
    // forms.
    EXPECT_EQ(StrToFloat("1234.5"), 1234.5);
    EXPECT_EQ(StrToFloat(" -0.25 "), -0.25);
    EXPECT_EQ(StrToFloat("1e3"), 1000.0);
    EXPECT_EQ(StrToFloat("1234,5", FormatoBrasileiro()), 1234.5);
    EXPECT_EQ(StrToDecimal("1234,56", FormatoBrasileiro()), Decimal::parse("1234.56"));
}

TEST(StrToFloat, RefusesTextsThatAreNotNumbers)
{
    // Grouping is not accepted, nor a comma under the default settings; "1e" lacks exponent digits
    // and "." has no digit at all.
    for (const char* texto : {"", "abc", "1.2.3", "1,5", "1.000,00", "--1", "1e", "."}) {
        double v = 0;
        EXPECT_FALSE(TryStrToFloat(texto, v)) << texto;
    }
    // The throwing form is tested with try and catch, not EXPECT_THROW, because the message is
    // checked too; FAIL covers the case where nothing is thrown.
    try {
        StrToFloat("1,5");
        FAIL() << "no exception";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
    }
    // Under the Brazilian settings the point is not the decimal separator, and it is not skipped
    // as grouping either: reading "1.5" as 15 would be a silent error.
    EXPECT_THROW(StrToDecimal("1.5", FormatoBrasileiro()), ErroConversao);
}

TEST(StrToInt, ReadsIntegersAndRefusesTheRest)
{
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_EQ(StrToInt("+3"), 3);
    // "99999999999" has only digits but does not fit in an int; overflow is refused, not wrapped.
    for (const char* texto : {"", "4.2", "12a", "99999999999", "+-3", " "}) {
        int v = 0;
        EXPECT_FALSE(TryStrToInt(texto, v)) << texto;
    }
    EXPECT_EQ(StrToIntDef("x", -1), -1);
    try {
        // The third form of the same mistake: the second character is the letter O, not a zero.
        StrToInt("2O24");
        FAIL() << "no exception";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'2O24' is not a valid integer value");
    }
}

}  // namespace

namespace {

struct CasoValorBrasileiro {
    const char* nome;
    const char* texto;
    const char* esperado;  // nullptr: refused
};

class ValorBrasileiro : public testing::TestWithParam<CasoValorBrasileiro> {};

TEST_P(ValorBrasileiro, ReadsTheFormShownToTheUser)
{
    const auto& c = GetParam();
    // Used only after ok is known to be true, apart from the failure text of a refused case.
    Decimal lido;
    const bool ok = TryTextoParaValor(c.texto, lido);
    if (!c.esperado) {
        EXPECT_FALSE(ok) << lido.toString();
        return;
    }
    // ASSERT stops here, so a failed read is not followed by a comparison with a value that was
    // never read.
    ASSERT_TRUE(ok);
    EXPECT_EQ(lido, Decimal::parse(c.esperado));
}

// Points are optional, but once used they must group correctly: one to three digits first, then
// exactly three per group. So "1.000" is one thousand, while "1.23,4", "1.2345" and "1234.567" are
// refused instead of guessed at. Blanks and control characters around the number are ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorBrasileiro,
    testing::Values(CasoValorBrasileiro{"ComMilhar", "1.234,56", "1234.56"},
                    CasoValorBrasileiro{"MilharesEmCadeia", "-12.345.678,9", "-12345678.9"},
                    CasoValorBrasileiro{"SemMilhar", "1234,5", "1234.5"},
                    CasoValorBrasileiro{"SoInteiro", "1.000", "1000"},
                    CasoValorBrasileiro{"BrancosEControleAoRedor", "\t 0,50\r\n", "0.5"},
                    CasoValorBrasileiro{"ExatoAlemDoDouble", "12.345.678.901.234,56", "12345678901234.56"},
                    CasoValorBrasileiro{"GrupoCurto", "1.23,4", nullptr},
                    CasoValorBrasileiro{"GrupoLongo", "1.2345", nullptr},
                    CasoValorBrasileiro{"PrimeiroGrupoLongo", "1234.567", nullptr},
                    CasoValorBrasileiro{"FormaAmericana", "1,234.5", nullptr},
                    CasoValorBrasileiro{"MilharNoFim", "1.", nullptr}, CasoValorBrasileiro{"Vazio", "", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TextoParaValor, IsTheInverseOfTheDisplayFormAndFailsWithTheConversionMessage)
{
    const Decimal valor = Decimal::parse("-9876543.21");
    // Round trip: the value is shown as -9.876.543,21 and must read back as the same Decimal.
    EXPECT_EQ(TextoParaValor(FormatDecimal("#,0.00;-#,0.00", valor, FormatoBrasileiro())), valor);
    try {
        TextoParaValor("1,234.5");
        FAIL() << "no exception";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'1,234.5' is not a valid floating point value");
    }
}

TEST(StrToInt64, ReadsThe64BitRangeWithTheSameGrammarAndMessage)
{
    EXPECT_EQ(StrToInt64(" 9223372036854775807\t"), INT64_C(9223372036854775807));
    EXPECT_EQ(StrToInt64("-2500000000"), INT64_C(-2500000000));
    int v = 0;
    // The int limit is 2147483647, so this value reads only through the 64-bit form.
    EXPECT_FALSE(TryStrToInt("2500000000", v)) << "beyond 32 bits";
    // The first text is one more than the largest 64-bit value. Inner blanks, a lone sign and a
    // hexadecimal prefix are refused as well.
    for (const char* texto : {"9223372036854775808", "+-1", "-", "1 2", "0x10"}) {
        std::int64_t n = 0;
        EXPECT_FALSE(TryStrToInt64(texto, n)) << texto;
    }
    try {
        StrToInt64("12a");
        FAIL() << "no exception";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
}

}  // namespace

// strtod and printf follow the process locale: on a Brazilian desktop "1234.56" read as 1234.
TEST(Formatacao, NumbersReadAndWrittenByTheCLibraryFollowedTheProcessLocale)
{
    audesp::teste::LocaleDoProcesso brasileiro(audesp::teste::LocaleBrasileiro);
    // Without the locale the checks below would pass under any implementation that follows the
    // process locale, so the test is skipped rather than reported as passed.
    if (!brasileiro.ativo()) GTEST_SKIP() << "no pt_BR.UTF-8 locale here (localedef -i pt_BR -f UTF-8 pt_BR.UTF-8)";
    double v = 0.0;
    ASSERT_TRUE(audesp::TryLeDoubleDoC(" 1234.56 ", v));
    EXPECT_EQ(v, 1234.56);
    ASSERT_TRUE(audesp::TryLeDoubleDoC("-inf", v));
    // isinf accepts either sign, so the sign is checked separately.
    EXPECT_TRUE(std::isinf(v) && v < 0);
    ASSERT_TRUE(audesp::TryLeDoubleDoC("+1.5e3", v));
    EXPECT_EQ(v, 1500.0);
    // Refused as a whole: stopping at the comma and returning 1234 would lose the cents unnoticed.
    EXPECT_FALSE(audesp::TryLeDoubleDoC("1234,56", v)) << "the C form only";
    EXPECT_FALSE(audesp::TryLeDoubleDoC("+-1", v));
    // The Decimal conversions to and from double must be just as independent of the locale.
    EXPECT_EQ(audesp::Decimal::parse("1234.56").toDouble(), 1234.56);
    EXPECT_EQ(audesp::Decimal::fromDouble(1234.56, 2), audesp::Decimal::parse("1234.56"));
}
