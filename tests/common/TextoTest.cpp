/*
 * Checks the text, rounding, filter, date and folder helpers, mostly through tables of named cases
 * compared exactly. Functions that take one text share a single table through a function pointer;
 * those with more arguments have their own case struct or a plain test. Texts are UTF-8, so
 * several cases tell characters from bytes. The filter tests compare the complete SQL text, so a
 * change in spacing or letter case there fails them too. Only the folder test touches the disk,
 * inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <regex>

#include "common/ErroConversao.h"
#include "common/Texto.h"
#include "support/PastaTemporaria.h"

using namespace audesp;

namespace {

struct CasoTexto {
    const char* nome;
    // A plain function pointer: a function with further arguments needs an adapter such as the two
    // below.
    std::string (*funcao)(std::string_view);
    const char* entrada;
    const char* esperado;
};

// The adapters fix the width so that both functions fit the table; note that one takes the width
// first and the other last.
std::string preencheCinco(std::string_view t) { return PreencheZeros(5, t); }
std::string numeroComQuatro(std::string_view t) { return NumeroComZeros(t, 4); }

class TextoSimples : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoSimples, DaOResultadoEsperado) { EXPECT_EQ(GetParam().funcao(GetParam().entrada), GetParam().esperado); }

// Padding counts characters: "ção" takes five bytes but gets two zeros to reach width 5.
// NumeroComZeros first keeps only the digits, so "a1-2" becomes 12 and then 0012, and a longer
// number keeps its last four digits. CompletaConta pads on the right instead, to nine.
// RemoveAcentos replaces one character by one, while RemoveCaracteresEspeciais drops what is not
// on its list. The literal after \x1F is split because the c would otherwise be read as another
// hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoSimples,
    testing::Values(
        CasoTexto{"SoNumerosDeCnpj", SoNumeros, "12.345.678/0001-90", "12345678000190"},
        CasoTexto{"SoNumerosSemDigitos", SoNumeros, "abc-ç", ""}, CasoTexto{"SoNumerosVazio", SoNumeros, "", ""},
        CasoTexto{"PreencheZerosCurto", preencheCinco, "42", "00042"},
        CasoTexto{"PreencheZerosContaCaracteresNaoBytes", preencheCinco, "ção", "00ção"},
        CasoTexto{"PreencheZerosLongoFicaIgual", preencheCinco, "1234567", "1234567"},
        CasoTexto{"NumeroComZerosCompleta", numeroComQuatro, "a1-2", "0012"},
        CasoTexto{"NumeroComZerosCortaAEsquerda", numeroComQuatro, "123456", "3456"},
        CasoTexto{"UltimoCaractereMaiusculo", UltimoCaractere, "1234x", "X"},
        CasoTexto{"UltimoCaractereAcentuado", UltimoCaractere, "maçã", "Ã"},
        CasoTexto{"UltimoCaractereVazio", UltimoCaractere, "", ""},
        CasoTexto{"RemoveAcentosLetras", RemoveAcentos, "Ação Índio Öre Ñandu çÇ", "Acao Indio Ore Nandu cC"},
        CasoTexto{"RemoveAcentosSimbolosViramLetras", RemoveAcentos, "Nº 1ª Av. 3° A&B", "No 1a Av. 3o AEB"},
        CasoTexto{"RemoveAcentosEspeciaisViramBrancos", RemoveAcentos, "a*b?c!d#e\"f<g>h'i,j`k´l^m~n¨o",
                  "a b c d e f g h i j k l m n o"},
        CasoTexto{"RemoveAcentosControles", RemoveAcentos,
                  "a\fb\x1F"
                  "c",
                  "a b c"},
        CasoTexto{"RemoveAcentosMantemOResto", RemoveAcentos, "R$ 10.5;(x)-/y", "R$ 10.5;(x)-/y"},
        CasoTexto{"RemoveEspeciaisMantemLista", RemoveCaracteresEspeciais,
                  "Ação à ü º°ª #$% ´`¨^~\"' ,.;:/?]}[{!&*()+-\\|@", "Ação à ü º°ª #$% ´`¨^~\"' ,.;:/?]}[{!&*()+-\\|@"},
        CasoTexto{"RemoveEspeciaisDescarta", RemoveCaracteresEspeciais, "a<b>c=d_e\tf\ng€hèiñ", "abcdefghi"},
        CasoTexto{"AtribuiTextoDevolveIgual", AtribuiTexto, " 110 ", " 110 "},
        CasoTexto{"CompletaContaCurta", CompletaConta, "1111", "111100000"},
        CasoTexto{"CompletaContaLongaFica", CompletaConta, "1234567890", "1234567890"},
        CasoTexto{"MaiusculasLatin1", Maiusculas, "ação é ÿ", "AÇÃO É Ÿ"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RemoveAcentos, KeepsTheLengthInCharacters)
{
    const std::string texto = "Razão Social: José & Cia.*? Ltda – nº 5";
    // Lengths are compared in characters because the byte count may change: é takes two bytes and
    // e takes one.
    EXPECT_EQ(ContaCaracteres(RemoveAcentos(texto)), ContaCaracteres(texto));
}

TEST(MascaraConta, CountsFollowTheMaskText)
{
    // The size is the number of 9s, 1+1+1+2+2+2 = 9, and the levels are the six groups between
    // points. The part from the first semicolon on adds to neither.
    EXPECT_EQ(MascaraConta().texto, "!9.9.9.99.99.99;0;_");
    EXPECT_EQ(MascaraConta().tamanho, 9);
    EXPECT_EQ(MascaraConta().niveis, 6);
    const auto outra = CalculaMascaraConta("9.9.99;0;_");
    EXPECT_EQ(outra.tamanho, 4);
    EXPECT_EQ(outra.niveis, 3);
}

TEST(MontaFiltroOu, OrsEveryWordUpperCased)
{
    // A semicolon separates the words, and each becomes a search by prefix. The words are
    // upper-cased because the column is compared through UPPER.
    EXPECT_EQ(MontaFiltroOu("BALCO", "111;2a"),
              "(UPPER(BALCO) LIKE '111%' ESCAPE '\\' OR UPPER(BALCO) LIKE '2A%' ESCAPE '\\')");
    EXPECT_EQ(MontaFiltroOu("NOME", "josé"), "(UPPER(NOME) LIKE 'JOSÉ%' ESCAPE '\\')");
}

TEST(MontaFiltroOu, AQuoteInTheListCannotEndTheLiteral)
{
    // The quote is doubled, so everything typed stays inside one literal and is searched for as
    // text.
    EXPECT_EQ(MontaFiltroOu("BALCO", "1' OR 1=1 --"), "(UPPER(BALCO) LIKE '1'' OR 1=1 --%' ESCAPE '\\')");
}

TEST(MontaFiltroOu, EmptyWordsAreSkippedSoTheFilterNeverMatchesEverything)
{
    // An empty word would become LIKE '%', which is true for every value that is not null.
    EXPECT_EQ(MontaFiltroOu("BALCO", "1;; 2 ;"),
              "(UPPER(BALCO) LIKE '1%' ESCAPE '\\' OR UPPER(BALCO) LIKE '2%' ESCAPE '\\')");
    // With no words left the result is an empty text, not an empty pair of parentheses, which
    // would be invalid SQL.
    EXPECT_EQ(MontaFiltroOu("BALCO", ""), "");
    EXPECT_EQ(MontaFiltroOu("BALCO", " ; "), "");
}

struct CasoMes {
    const char* nome;
    int mes;
    int ano;
    int esperado;
};

class UltimoDia : public testing::TestWithParam<CasoMes> {};

TEST_P(UltimoDia, OfTheMonth) { EXPECT_EQ(UltimoDiaMes(GetParam().mes, GetParam().ano), GetParam().esperado); }

// 1900 is divisible by 100 but not by 400, so its February has 28 days. Months 13 and 14 are
// accepted and give 31; only the lower bound is refused, in the test that follows.
INSTANTIATE_TEST_SUITE_P(Casos, UltimoDia,
                         testing::Values(CasoMes{"Janeiro", 1, 2023, 31}, CasoMes{"FevereiroComum", 2, 2023, 28},
                                         CasoMes{"FevereiroBissexto", 2, 2024, 29},
                                         CasoMes{"Fevereiro1900", 2, 1900, 28}, CasoMes{"Abril", 4, 2024, 30},
                                         CasoMes{"Dezembro", 12, 2024, 31}, CasoMes{"Mes13", 13, 2024, 31},
                                         CasoMes{"Mes14", 14, 2024, 31}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(UltimoDiaMes, MonthBelowOneIsRefused) { EXPECT_THROW(UltimoDiaMes(0, 2024), std::invalid_argument); }

struct CasoArredonda {
    const char* nome;
    int casas;
    double valor;
    double esperado;
};

class ArredondaDouble : public testing::TestWithParam<CasoArredonda> {};

TEST_P(ArredondaDouble, RoundsLikeTheSuite)
{
    // The comparison is exact: the result must be the very double that the literal gives, so 0.1 +
    // 0.2 has to lose its binary excess to equal 0.3.
    EXPECT_EQ(Arredonda(GetParam().casas, GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondaDouble,
    testing::Values(CasoArredonda{"MeioExatoSobe", 2, 0.125, 0.13},
                    CasoArredonda{"MeioExatoNegativo", 2, -0.125, -0.13},
                    // 2.675 is stored as 2.67499999999999982...: the suite gives 2.67 as well.
                    CasoArredonda{"BinarioAbaixoDoMeio", 2, 2.675, 2.67},
                    CasoArredonda{"BinarioAcimaDoMeio", 2, 1234567.885, 1234567.89},
                    CasoArredonda{"SomaDeCentavos", 2, 0.1 + 0.2, 0.3}, CasoArredonda{"VaiUm", 2, 9.999, 10.0},
                    CasoArredonda{"ZeroCasas", 0, 2.5, 3.0}, CasoArredonda{"AbaixoDeTodasAsCasas", 2, 0.004, 0.0},
                    CasoArredonda{"Zero", 2, 0.0, 0.0}, CasoArredonda{"JaArredondado", 2, 1.5, 1.5}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Arredonda, DecimalFormIsExactHalfAwayFromZero)
{
    // The same number that gives 2.67 as a double gives 2.68 here, because a Decimal holds the
    // half exactly.
    EXPECT_EQ(Arredonda(2, Decimal::parse("2.675")), Decimal::parse("2.68"));
    EXPECT_EQ(Arredonda(2, Decimal::parse("-2.675")), Decimal::parse("-2.68"));
    // Away from zero, not to the even neighbour, which would give 2.
    EXPECT_EQ(Arredonda(0, Decimal::parse("2.5")), Decimal(3));
}

struct CasoConvenio {
    const char* nome;
    const char* codigo;
    const char* estado;
    int ano;
    const char* esperado;
};

class Convenio : public testing::TestWithParam<CasoConvenio> {};

TEST_P(Convenio, MapsTheCode)
{
    const auto& c = GetParam();
    EXPECT_EQ(ConverteTipoConvenio(c.codigo, c.estado, c.ano), c.esperado);
}

// For SP the codes are renumbered from 2020 on: 7 and 8 share 09, 9 becomes 08, 10 becomes 07, 12
// becomes 10 and 14 becomes 12, while the others just gain a leading zero if needed. Blank,
// negative or above 14 gives an empty text. For an earlier year or another state the code comes
// back as given, without being read as a number, so "abc" passes for MG.
INSTANTIATE_TEST_SUITE_P(
    Casos, Convenio,
    testing::Values(CasoConvenio{"Zero", "0", "SP", 2020, "00"}, CasoConvenio{"Seis", "6", "SP", 2020, "06"},
                    CasoConvenio{"SeteVaiParaNove", "7", "SP", 2021, "09"},
                    CasoConvenio{"OitoVaiParaNove", "8", "SP", 2021, "09"}, CasoConvenio{"Nove", "9", "SP", 2021, "08"},
                    CasoConvenio{"Dez", "10", "SP", 2021, "07"}, CasoConvenio{"Onze", "11", "SP", 2021, "11"},
                    CasoConvenio{"Doze", "12", "SP", 2021, "10"}, CasoConvenio{"Treze", "13", "SP", 2021, "13"},
                    CasoConvenio{"QuatorzeComBrancos", " 14 ", "SP", 2024, "12"},
                    CasoConvenio{"ForaDaFaixa", "15", "SP", 2024, ""}, CasoConvenio{"Negativo", "-1", "SP", 2024, ""},
                    CasoConvenio{"Vazio", "  ", "SP", 2024, ""}, CasoConvenio{"Antes2020", "7", "SP", 2019, "7"},
                    CasoConvenio{"OutroEstado", "7", "MG", 2024, "7"},
                    CasoConvenio{"OutroEstadoTextoLivre", "abc", "MG", 2024, "abc"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ConverteTipoConvenio, ACodeThatIsNotANumberRaisesTheConversionError)
{
    try {
        // State and year matter here: the code is read as a number only where the renumbering
        // applies.
        ConverteTipoConvenio("7a", "SP", 2022);
        FAIL() << "no exception";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'7a' is not a valid integer value");
    }
}

TEST(VerificaDiretorio, ExistsCreatesAndReportsFailure)
{
    PastaTemporaria pasta;
    // Three levels are missing at once, so creating the folder must also create its parents.
    const std::string nova = (pasta / "a/b/c").string();
    EXPECT_FALSE(VerificaDiretorio(nova, false));
    // With false the call only answers; it must not create anything on the way.
    EXPECT_FALSE(std::filesystem::exists(nova));
    EXPECT_TRUE(VerificaDiretorio(nova, true));
    EXPECT_TRUE(std::filesystem::is_directory(nova));
    EXPECT_TRUE(VerificaDiretorio(nova, false));

    // A folder below a regular file can never be created: no success is reported.
    PastaTemporaria::grava(pasta / "arquivo", "x");
    EXPECT_FALSE(VerificaDiretorio((pasta / "arquivo/sub").string(), true));
    // The path exists but is a regular file, so existence alone is not enough.
    EXPECT_FALSE(VerificaDiretorio((pasta / "arquivo").string(), false));
}

TEST(RetornaVersao, IsFourNumbersJoinedByPoints)
{
    // regex_match demands that the whole text fit, so a suffix after the fourth number would fail.
    EXPECT_TRUE(std::regex_match(RetornaVersao(), std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << RetornaVersao();
}

}  // namespace

namespace {

TEST(Arredonda, BothArgumentOrdersGiveTheSameValue)
{
    // The overloads differ only in argument order and types: an int is the number of places and a
    // double the value, so writing 2.0 for the places would no longer select the same function.
    EXPECT_EQ(Arredonda(0.125, 2), 0.13);
    EXPECT_EQ(Arredonda(Decimal::parse("0.125"), 2), Decimal::parse("0.13"));
}

TEST(FormataMoeda, UsesTheBrazilianSeparators)
{
    EXPECT_EQ(FormataMoeda(Decimal::parse("1234567.891")), "1.234.567,89");
    EXPECT_EQ(FormataMoeda(Decimal::parse("-1234.5")), "-1.234,50");
    // The double form is covered too, with a zero that still shows its two decimals.
    EXPECT_EQ(FormataMoeda(0.0), "0,00");
    EXPECT_EQ(FormataMoeda(-0.5), "-0,50");
}

TEST(DataVazia, RecognisesTheNullDateForms)
{
    // 30 December 1899 counts as no date, whether day or month comes first and with points,
    // slashes or nothing between the parts. All zeros and an unfilled mask count as well.
    for (const char* vazia : {"", "   ", "30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899", "30121899", "12301899",
                              "  /  /    ", "/  /", "00/00/0000", "00.00.0000", "00000000", " 30/12/1899 "})
        EXPECT_TRUE(DataVazia(vazia)) << "'" << vazia << "'";
    // The very next day is already a real date, a lone "0" is not a null form, and a mask with
    // only the year typed is not empty.
    for (const char* data : {"31/12/1899", "01/01/2024", "2024-01-01", "0", "  /  /2024"})
        EXPECT_FALSE(DataVazia(data)) << data;
}

// An empty masked date edit gives "//": it was not seen as empty, so a filter on an empty edit
// searched for the date "//".
TEST(DataVazia, WhatAnEmptyDateMaskLeavesIsEmpty)
{
    for (const char* vazia : {"//", " / / ", "..", "\t/  /\r\n", "  .  .    "})
        EXPECT_TRUE(DataVazia(vazia)) << "'" << vazia << "'";
    // One typed digit is enough to make the text not empty, even a zero.
    for (const char* data : {"1//", "//2024", "/0/", "12/  /"}) EXPECT_FALSE(DataVazia(data)) << data;
}

TEST(DescricaoTipoRecurso, CaptionsOfTheFundingKinds)
{
    EXPECT_EQ(DescricaoTipoRecurso(0), "Ensino Infantil - Creche (R.Próprios-25%)");
    // Captions are compared character for character, so their unusual spacing is part of the
    // expected text.
    EXPECT_EQ(DescricaoTipoRecurso(6), "Fundeb Prof .Educação Básica - Fundamental");
    EXPECT_EQ(DescricaoTipoRecurso(12), "Saúde Vínculado(100%)");
    EXPECT_EQ(DescricaoTipoRecurso(15), "Transf.União Emenda Parlam. bancada");
    // A number with no caption, negative ones included, gives an empty text instead of an
    // exception.
    EXPECT_EQ(DescricaoTipoRecurso(16), "");
    EXPECT_EQ(DescricaoTipoRecurso(17), "");
    EXPECT_EQ(DescricaoTipoRecurso(-1), "");
}

TEST(MontaFiltroCheckList, OrsTheCheckedItemsWithQuotedValues)
{
    // An empty item becomes IS NULL, since an equality never matches a null column, and the quote
    // inside a value is doubled.
    EXPECT_EQ(MontaFiltroCheckList("SITUACAO", {"A", "", "D'Ávila"}),
              "(SITUACAO = 'A' or SITUACAO IS NULL or SITUACAO = 'D''Ávila')");
    // Nothing checked means no condition at all.
    EXPECT_EQ(MontaFiltroCheckList("SITUACAO", {}), "");
}

TEST(MontaFiltroCheckList, TakesFifteenItemsAndRefusesMoreWithAMessage)
{
    std::vector<std::string> itens;
    for (int i = 1; i <= 15; ++i) itens.push_back(std::to_string(i));
    const std::string filtro = MontaFiltroCheckList("TIPO", itens);
    EXPECT_TRUE(filtro.starts_with("(TIPO = '1' or ")) << filtro;
    EXPECT_TRUE(filtro.ends_with(" or TIPO = '15')")) << filtro;
    // The same list grows by one item, so the count alone causes the refusal.
    itens.push_back("16");
    try {
        MontaFiltroCheckList("TIPO", itens);
        FAIL() << "a sixteenth item must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Marque no máximo 15 itens da lista!!!");
    }
}

TEST(EscolheValor, PicksByTheFlag)
{
    EXPECT_EQ(EscolheValor(true, std::string("a"), std::string("b")), "a");
    EXPECT_EQ(EscolheValor(false, 1, 2), 2);
}

}  // namespace
