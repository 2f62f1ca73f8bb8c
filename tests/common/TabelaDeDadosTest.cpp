#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "common/TabelaDeDados.h"

namespace audesp::teste {
namespace {

TEST(TabelaDeDados, ReadsTheOneTextFormat)
{
    const auto t = TabelaDeDados::Le("exemplo", "# comentário\r\n\r\n UF ; ANO ;CODIGO\r\nSP;2022; 110 \r\n"
                                                "  # outro comentário\nMG;;220\n");
    EXPECT_EQ(t.colunas(), (std::vector<std::string>{"UF", "ANO", "CODIGO"}));
    ASSERT_EQ(t.linhas().size(), 2u);
    EXPECT_EQ(t.linhas()[0], (std::vector<std::string>{"SP", "2022", "110"}));
    EXPECT_EQ(t.linhas()[1][t.coluna("ANO")], "") << "an empty field means any";
    EXPECT_THROW(t.coluna("NOME"), std::invalid_argument);
}

TEST(TabelaDeDados, AMalformedFileNamesItsLine)
{
    const std::pair<const char*, const char*> casos[] = {
        {"# só comentários\n", "não tem a linha das colunas"},
        {"A;B\n1;2\n1;2;3\n", "linha 3"},
        {"A;A\n", "coluna repetida A"},
    };
    for (const auto& [texto, trecho] : casos) {
        try {
            TabelaDeDados::Le("ruim", texto);
            ADD_FAILURE() << texto;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("ruim, linha ", 0), 0u) << e.what();
        }
    }
}

TEST(TabelaDeDados, EveryCompiledFileReadsAndAnUnknownNameIsAnError)
{
    const auto nomes = NomesDosDadosEmbutidos();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "sistemas_estaduais"), nomes.end());
    for (const auto nome : nomes) EXPECT_NO_THROW(TabelaDeDados::Embutida(nome)) << nome;
    EXPECT_THROW(DadoEmbutido("nao_existe"), std::out_of_range);
}

} // namespace
} // namespace audesp::teste
