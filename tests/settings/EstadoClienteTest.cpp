/*
 * Checks the functions that tell whether a state's audit system applies to a client, given the
 * state code and the year. Hand-written cases fix the comparison rules, such as blanks, letter
 * case and first year. A second test walks the compiled table sistemas_estaduais and asks each
 * function about its own row, so that functions and data cannot drift apart unnoticed.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "common/TabelaDeDados.h"
#include "settings/EstadoCliente.h"

namespace audesp::teste {
namespace {

struct CasoEstado {
    const char* nome;
    // All the state tests share this signature, so one test body can call any of them through the
    // pointer.
    bool (*funcao)(std::string_view, int);
    const char* estado;
    int ano;
    bool esperado;
};

class TesteDeEstado : public testing::TestWithParam<CasoEstado> {};

TEST_P(TesteDeEstado, ComparesTheState)
{
    EXPECT_EQ(GetParam().funcao(GetParam().estado, GetParam().ano), GetParam().esperado);
}

// AUDESP shows the year limit: false for 2005, true for 2006. "SP " is accepted because a database
// column may pad the code with blanks, while "sp" is refused: blanks at the end are ignored,
// letter case is not.
INSTANTIATE_TEST_SUITE_P(Casos, TesteDeEstado,
                         testing::Values(CasoEstado{"AudespSP2006", Verifica_AUDESP, "SP", 2006, true},
                                         CasoEstado{"AudespSP2005", Verifica_AUDESP, "SP", 2005, false},
                                         CasoEstado{"AudespColunaComBranco", Verifica_AUDESP, "SP ", 2024, true},
                                         CasoEstado{"AudespMinusculo", Verifica_AUDESP, "sp", 2024, false},
                                         CasoEstado{"AudespOutroEstado", Verifica_AUDESP, "MG", 2024, false},
                                         CasoEstado{"SigaBA", Verifica_SIGA, "BA", 2000, true},
                                         CasoEstado{"SigaSP", Verifica_SIGA, "SP", 2024, false},
                                         CasoEstado{"SicomMG", Verifica_SICOM_MG, "MG", 2024, true},
                                         CasoEstado{"SicomMSNaoEMG", Verifica_SICOM_MG, "MS", 2024, false},
                                         CasoEstado{"SiapcRS", Verifica_SIAPC, "RS", 2024, true},
                                         CasoEstado{"SaepcGO", Verifica_SAEPC, "GO", 2024, true},
                                         CasoEstado{"SigfisRJ", Verifica_SIGFIS, "RJ", 2024, true},
                                         CasoEstado{"EstadoRO", EstadoRO, "RO", 2024, true},
                                         CasoEstado{"SicapTO", Verifica_SICAP, "TO", 2024, true},
                                         CasoEstado{"AplicMT", Verifica_APLIC, "MT", 2024, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Every state test and the row of the compiled table it answers from: the declarations and the
// data agree, and each row holds from its first year on, for its state only.
struct TesteNomeado {
    // Must equal the SISTEMA column of the table exactly, as it is the key used to find the row.
    const char* sistema;
    bool (*funcao)(std::string_view, int);
};

// A new row in the table needs an entry here, and a new entry needs its row; the size check in the
// test below fails otherwise.
constexpr TesteNomeado kTestes[] = {
    {"AUDESP", Verifica_AUDESP},
    {"SAGRES_PI", Verifica_SAGRES_PI},
    {"SAGRES_PE", Verifica_SAGRES_PE},
    {"SAGRES_RR", Verifica_SAGRES_RR},
    {"SAGRES_PB", Verifica_SAGRES_PB},
    {"SAGRES_SE", Verifica_SAGRES_SE},
    {"SIGA", Verifica_SIGA},
    {"SIGFIS", Verifica_SIGFIS},
    {"SIGAP", Verifica_SIGAP},
    {"ECONTAS_AM", Verifica_ECONTAS_AM},
    {"ECONTAS_PA", Verifica_ECONTAS_PA},
    {"APLIC", Verifica_APLIC},
    {"SICAP", Verifica_SICAP},
    {"SICOM_MS", Verifica_SICOM_MS},
    {"SICOM_MG", Verifica_SICOM_MG},
    {"SAEPC", Verifica_SAEPC},
    {"SIAPC", Verifica_SIAPC},
    {"AM", EstadoAM},
    {"BA", EstadoBA},
    {"MT", EstadoMT},
    {"RO", EstadoRO},
    {"RJ", EstadoRJ},
};

TEST(EstadoCliente, EachStateTestAnswersFromItsRowOfTheCompiledTable)
{
    const TabelaDeDados& tabela = TabelaDeDados::Embutida("sistemas_estaduais");
    // Together with the lookup of each name, equal sizes mean that no row is left without a test,
    // as long as the names here do not repeat.
    ASSERT_EQ(tabela.linhas().size(), std::size(kTestes)) << "one row per state test";
    for (const TesteNomeado& teste : kTestes) {
        const auto linha = std::find_if(tabela.linhas().begin(), tabela.linhas().end(),
                                        [&](const auto& l) { return l[tabela.coluna("SISTEMA")] == teste.sistema; });
        // Has to stop the test, since the lines below dereference the iterator.
        ASSERT_NE(linha, tabela.linhas().end()) << teste.sistema;
        const std::string& uf = (*linha)[tabela.coluna("UF")];
        const std::string& desde = (*linha)[tabela.coluna("DESDE")];
        // An empty DESDE means the row has no first year; 1990 then serves only as an early year
        // that must be accepted.
        const int primeiro = desde.empty() ? 1990 : std::stoi(desde);
        EXPECT_TRUE(teste.funcao(uf, primeiro)) << teste.sistema;
        EXPECT_TRUE(teste.funcao(uf, 2030)) << teste.sistema;
        // Only a row with a first year has a year before it to refuse. With DESDE 2006 the
        // function is true for 2006 and 2030 and false for 2005.
        if (!desde.empty()) {
            EXPECT_FALSE(teste.funcao(uf, primeiro - 1)) << teste.sistema;
        }
        // Picks a state that is sure to differ from the row's own: MG for an SP row, SP for the
        // others.
        EXPECT_FALSE(teste.funcao(uf == "SP" ? "MG" : "SP", 2030)) << teste.sistema;
    }
}

}  // namespace
}  // namespace audesp::teste
