/*
 * Runs the CNPJ and CPF validators over tables of texts, with and without punctuation, and
 * compares the verdict with the expected one. Both tables use the same case type and naming
 * function, and a separate fixture for each document keeps the cases of one from running against
 * the other's validator.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Documentos.h"

namespace audesp {
namespace {

struct CasoDocumento {
    const char* nome;
    std::string texto;
    bool valido;
};

// The name becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits and underscores.
std::string nomeDoCaso(const testing::TestParamInfo<CasoDocumento>& info) { return info.param.nome; }

class CnpjTest : public testing::TestWithParam<CasoDocumento> {};

TEST_P(CnpjTest, ConfereDigitos) { EXPECT_EQ(cnpjValido(GetParam().texto), GetParam().valido) << GetParam().texto; }

// In 11222333000181 the weighted sums are 102 and 120, with remainders 3 and 10 by 11, giving
// digits 8 and 1. For 45723174000110 the second sum is 187 with remainder 0, where 11 minus the
// remainder is no digit, so 0 is used. A blank field or an unfilled mask counts as valid.
INSTANTIATE_TEST_SUITE_P(Casos, CnpjTest,
                         testing::Values(CasoDocumento{"SoDigitosValido", "11222333000181", true},
                                         CasoDocumento{"ComMascaraValido", "11.222.333/0001-81", true},
                                         CasoDocumento{"SegundoDigitoErrado", "11.222.333/0001-82", false},
                                         CasoDocumento{"PrimeiroDigitoErrado", "11.222.333/0001-91", false},
                                         CasoDocumento{"RestoMenorQueDoisDaZero", "45723174000110", true},
                                         CasoDocumento{"TodosIguais", "11111111111111", false},
                                         CasoDocumento{"ZerosIguais", "00.000.000/0000-00", false},
                                         CasoDocumento{"VazioValido", "", true},
                                         CasoDocumento{"SoMascaraValido", "  .   .   /    -  ", true},
                                         CasoDocumento{"SublinhadosValido", "__.___.___/____-__", true},
                                         CasoDocumento{"TrezeDigitos", "1122233300018", false},
                                         CasoDocumento{"QuinzeDigitos", "112223330001810", false},
                                         CasoDocumento{"LetraRecusada", "11222333000I81", false},
                                         CasoDocumento{"LetraSemDigitoRecusada", "abc", false},
                                         CasoDocumento{"CpfNaoEhCnpj", "52998224725", false}),
                         nomeDoCaso);

class CpfTest : public testing::TestWithParam<CasoDocumento> {};

TEST_P(CpfTest, ConfereDigitos) { EXPECT_EQ(cpfValido(GetParam().texto), GetParam().valido) << GetParam().texto; }

// 333.333.333-33 satisfies the check-digit arithmetic (sums 162 and 195, both with remainder 8),
// so only a separate rule against repeated digits refuses it. 100.003.836-00 gives remainders 1
// and 0, and both mean digit 0. The slash is accepted as punctuation although a CPF mask has none;
// the comma is not.
INSTANTIATE_TEST_SUITE_P(Casos, CpfTest,
                         testing::Values(CasoDocumento{"SoDigitosValido", "52998224725", true},
                                         CasoDocumento{"ComMascaraValido", "529.982.247-25", true},
                                         CasoDocumento{"SegundoDigitoErrado", "529.982.247-24", false},
                                         CasoDocumento{"PrimeiroDigitoErrado", "529.982.247-35", false},
                                         CasoDocumento{"OutroValido", "11144477735", true},
                                         CasoDocumento{"DigitosZeroPorRestoBaixo", "100.003.836-00", true},
                                         CasoDocumento{"TodosIguais", "333.333.333-33", false},
                                         CasoDocumento{"VazioValido", "", true},
                                         CasoDocumento{"SoMascaraValido", "   .   .   -  ", true},
                                         CasoDocumento{"DezDigitos", "5299822472", false},
                                         CasoDocumento{"BarraPermitida", "529/982/247-25", true},
                                         CasoDocumento{"VirgulaRecusada", "529,982,247-25", false},
                                         CasoDocumento{"CnpjNaoEhCpf", "11222333000181", false}),
                         nomeDoCaso);

}  // namespace
}  // namespace audesp
