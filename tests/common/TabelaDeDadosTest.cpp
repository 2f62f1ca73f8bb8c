/*
 * Checks the reader of semicolon-separated tables on texts written in the tests, on the tables
 * compiled into the program and on the names that the engine's sources ask for. Le parses a given
 * text under a name used in its errors, while Embutida looks a table up among the compiled ones.
 * The last test reads source files from disk, so it needs the source tree present at run time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

#include "common/TabelaDeDados.h"

namespace audesp::teste {
namespace {

TEST(TabelaDeDados, ReadsTheOneTextFormat)
{
    // The text mixes CRLF and LF, blank lines, an indented comment and blanks around names and
    // fields; none of these may reach the result.
    const auto t = TabelaDeDados::Le("exemplo", "# comentário\r\n\r\n UF ; ANO ;CODIGO\r\nSP;2022; 110 \r\n"
                                                "  # outro comentário\nMG;;220\n");
    EXPECT_EQ(t.colunas(), (std::vector<std::string>{"UF", "ANO", "CODIGO"}));
    ASSERT_EQ(t.linhas().size(), 2u);
    EXPECT_EQ(t.linhas()[0], (std::vector<std::string>{"SP", "2022", "110"}));
    // coluna gives the index of a column within each row, here 1, so callers need not depend on
    // column order.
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
            // ADD_FAILURE records the error without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << texto;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, which makes this a test for the
            // prefix.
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

// Every table the engine names in its sources is one of the compiled files; a name joined at run time
// ("fontes_" + the state) names a family of files, and at least one file of that family exists.
TEST(TabelaDeDados, EveryTableNamedInTheEngineIsCompiled)
{
    namespace fs = std::filesystem;
    const auto nomes = NomesDosDadosEmbutidos();
    const std::set<std::string, std::less<>> compilados(nomes.begin(), nomes.end());
    // Group 1 is the name. Group 2 matches only when a plus follows the closing quote, meaning the
    // name is just the first part of a longer one.
    static const std::regex chamada(R"re(Embutida\("([a-z0-9_]+)"(\s*\+)?)re");
    std::vector<std::string> faltam;
    int nomeados = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(AUDESP_SOURCE_DIR) / "engine")) {
        if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
        std::ifstream in(e.path());
        // The whole file is read at once, so a plus on the line after the name is still found.
        const std::string texto{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator m(texto.begin(), texto.end(), chamada), fim; m != fim; ++m) {
            ++nomeados;
            const std::string nome = (*m)[1];
            const bool prefixo = (*m)[2].matched;
            // A complete name must be present exactly; a first part such as "fontes_" needs at
            // least one compiled name starting with it.
            const bool existe = prefixo ? std::any_of(compilados.begin(), compilados.end(),
                                                      [&](const std::string& c) { return c.starts_with(nome); })
                                        : compilados.count(nome) > 0;
            if (!existe) faltam.push_back(e.path().filename().string() + ": " + nome + (prefixo ? "…" : ""));
        }
    }
    // If the pattern or the folder stopped matching, faltam would be empty and the test would pass
    // having checked nothing.
    EXPECT_GT(nomeados, 0) << "the scan found the engine's tables";
    EXPECT_TRUE(faltam.empty()) << testing::PrintToString(faltam);
}

}  // namespace
}  // namespace audesp::teste
