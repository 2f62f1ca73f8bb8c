/*
 * Checks how a signed balance becomes an absolute amount with a letter, D for debit and C for
 * credit. NaturezaSaldoContabil is tested for the letter alone, then MovimentoDaConta for a whole
 * movement, whose closing balance it derives from the opening, the credits and the debits.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "monthly/contacontabil/MovimentoContabil.h"

namespace audesp::teste {
namespace {

// The amount is kept as text and parsed in the test, so its scale, as in "0.0000", reaches the
// function. An empty expected letter means that none is given.
struct CasoNatureza {
    const char* nome;
    const char* natureza;
    const char* conta;
    const char* valor;
    const char* esperada;
    friend void PrintTo(const CasoNatureza& c, std::ostream* saida) { *saida << c.nome; }
};

class NaturezaSaldoContabilTest : public ::testing::TestWithParam<CasoNatureza> {};

TEST_P(NaturezaSaldoContabilTest, DaALetraDoSaldo)
{
    const CasoNatureza& c = GetParam();
    EXPECT_EQ(NaturezaSaldoContabil(c.natureza, c.conta, Decimal::parse(c.valor)), c.esperada);
}

// The sign decides first. At zero the registered nature is used, and failing that the first digit
// of the account: 1, 3 and 5 give D, 2, 4 and 6 give C, while 7, 8 and an empty account give
// nothing. A blank nature counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Casos, NaturezaSaldoContabilTest,
    ::testing::Values(CasoNatureza{"NegativoEhCredorSejaQualForANatureza", "D", "111110101", "-0.01", "C"},
                      CasoNatureza{"PositivoEhDevedorSejaQualForANatureza", "C", "211110100", "0.01", "D"},
                      CasoNatureza{"ZeroTomaANaturezaRegistrada", "C", "111110101", "0.0000", "C"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse1", "", "111110101", "0", "D"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse2", "", "211110100", "0", "C"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse3", "", "311110100", "0", "D"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse4", "", "451100100", "0", "C"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse5", "", "521110100", "0", "D"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse6", "", "621100000", "0", "C"},
                      CasoNatureza{"ZeroSemNaturezaNaClasse7FicaSemLetra", "", "711110100", "0", ""},
                      CasoNatureza{"ZeroSemNaturezaNaClasse8FicaSemLetra", "", "811110100", "0", ""},
                      CasoNatureza{"NaturezaEmBrancoNaoConta", " ", "211110100", "0", "C"},
                      CasoNatureza{"ContaVaziaFicaSemLetra", "", "", "0", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// The arguments are nature, account, opening, credits and debits, and the closing is opening -
// credits + debits: -1000.00 - 300.00 + 250.00 = -1050.00, shown as 1050.00 C.
TEST(MovimentoDaContaTest, SaldosEmValorAbsolutoComSuasNaturezasEOFinalPeloMovimento)
{
    EXPECT_EQ(MovimentoDaConta("C", "211110100", Decimal::parse("-1000.00"), Decimal::parse("300.00"),
                               Decimal::parse("250.00")),
              (ValoresMovimentoContabil{"1000.00", "C", "300.00", "250.00", "1050.00", "C"}));
    // 100.00 - 150.00 + 20.5 = -29.50, hence C; amounts are written with two decimals, so 20.5
    // becomes 20.50.
    EXPECT_EQ(
        MovimentoDaConta("D", "111110101", Decimal::parse("100.00"), Decimal::parse("150.00"), Decimal::parse("20.5")),
        (ValoresMovimentoContabil{"100.00", "D", "150.00", "20.50", "29.50", "C"}))
        << "the closing balance changes side when the credits pass the balance";
    EXPECT_EQ(MovimentoDaConta("", "711110100", Decimal(), Decimal(), Decimal()),
              (ValoresMovimentoContabil{"0.00", "", "0.00", "0.00", "0.00", ""}));
    // Equal opening and credits leave exactly zero, although they are written with different
    // scales; account class 2 then gives C.
    EXPECT_EQ(MovimentoDaConta("", "211110100", Decimal::parse("12345678.9"), Decimal::parse("12345678.90"), Decimal()),
              (ValoresMovimentoContabil{"12345678.90", "D", "12345678.90", "0.00", "0.00", "C"}))
        << "a zero closing balance takes the class of the account, not the side of the opening";
}

}  // namespace
}  // namespace audesp::teste
