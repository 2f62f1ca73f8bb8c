/*
 * Checks how branch and account texts are split into a number and a check digit, and which dates
 * begin and end a month. The texts include ones with no hyphen and empty ones, which must still
 * give a result.
 */
#include <gtest/gtest.h>

#include "common/ContaBancaria.h"
#include "common/DataHora.h"

namespace audesp::teste {
namespace {

TEST(ContaBancaria, AgenciaEContaNaFormaDaSuite)
{
    struct Caso {
        const char* texto;
        const char* numero;
        const char* digito;
    };
    // The number is padded to five digits from the left, and the digit falls back to "0": "123"
    // gives "00123" and "0".
    for (const Caso& c : {Caso{"12340-5", "01234", "5"}, Caso{"1234-5", "01234", "0"}, Caso{"123", "00123", "0"},
                          Caso{"12345", "01234", "0"}, Caso{"", "00000", "0"}}) {
        const NumeroComDigito a = AgenciaDaSuite(c.texto);
        EXPECT_EQ(a.numero, c.numero) << c.texto;
        EXPECT_EQ(a.digito, c.digito) << c.texto;
    }
    // The last character is split off as the digit, so "7" leaves an empty number.
    for (const Caso& c :
         {Caso{"12345-6", "12345", "6"}, Caso{"9876X", "9876", "X"}, Caso{"7", "", "7"}, Caso{"", "", ""}}) {
        const NumeroComDigito conta = ContaDaSuite(c.texto);
        EXPECT_EQ(conta.numero, c.numero) << c.texto;
        EXPECT_EQ(conta.digito, c.digito) << c.texto;
    }
}

TEST(DataHora, PrimeiroEUltimoDiaDoMesEInicioDoMovimento)
{
    EXPECT_EQ(PrimeiroDiaDoMes(3, 2024), Date(2024, 3, 1));
    EXPECT_EQ(UltimoDiaDoMes(2, 2024), Date(2024, 2, 29));
    EXPECT_EQ(UltimoDiaDoMes(2, 2023), Date(2023, 2, 28));
    EXPECT_EQ(UltimoDiaDoMes(12, 2022), Date(2022, 12, 31));
    EXPECT_EQ(InicioDoMovimentoDoMes(1, 2022), Date(2022, 1, 2)) << "1 January holds the opening entries";
    EXPECT_EQ(InicioDoMovimentoDoMes(5, 2022), Date(2022, 5, 1));
    EXPECT_THROW(UltimoDiaDoMes(13, 2022), std::invalid_argument);
}

}  // namespace
}  // namespace audesp::teste
