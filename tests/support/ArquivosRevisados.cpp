/*
 * Compares the files a run produced with reviewed copies, both held in memory as maps from name to
 * bytes. ArquivosDaPasta collects such a map from a folder, and ComparaComOsRevisados checks it in
 * both directions, leaving each mismatch on disk for a person to look at.
 */
#include "support/ArquivosRevisados.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Arquivos.h"

namespace audesp::teste {

namespace fs = std::filesystem;

namespace {

void GuardaObtido(const fs::path& arquivo, const std::string& conteudo)
{
    // The name may include subfolders, so they are created first. Binary mode keeps line ends as
    // they were generated.
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << conteudo;
}

}  // namespace

std::map<std::string, std::string> ArquivosDaPasta(const fs::path& pasta)
{
    std::map<std::string, std::string> arquivos;
    // Keys use "/" on every platform, so a file in a subfolder is "sub/A.XML" everywhere.
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file())
            arquivos[fs::relative(entrada.path(), pasta).generic_string()] = ConteudoDoArquivo(entrada.path());
    return arquivos;
}

void ComparaComOsRevisados(const std::map<std::string, std::string>& gerados, const fs::path& revisados,
                           const fs::path& obtidos)
{
    std::map<std::string, std::string> esperados;
    for (const auto& entrada : fs::directory_iterator(revisados))
        if (entrada.is_regular_file() && entrada.path().extension() == ".XML")
            esperados[entrada.path().filename().string()] = ConteudoDoArquivo(entrada.path());

    for (const auto& [nome, conteudo] : gerados) {
        const auto esperado = esperados.find(nome);
        const bool igual = esperado != esperados.end() && esperado->second == conteudo;
        if (!igual) GuardaObtido(obtidos / nome, conteudo);
        EXPECT_TRUE(esperado != esperados.end()) << nome << " has no reviewed file; written to " << (obtidos / nome);
        // Also true when there is no reviewed file, so a missing copy is reported once, by the
        // check above.
        EXPECT_TRUE(esperado == esperados.end() || igual)
            << nome << " differs from its reviewed file; written to " << (obtidos / nome);
    }
    for (const auto& [nome, conteudo] : esperados) EXPECT_TRUE(gerados.contains(nome)) << nome << " was not written";
}

fs::path PastaDosObtidos(const std::string& grupo)
{
    return grupo.empty() ? fs::current_path() / "obtidos" : fs::current_path() / "obtidos" / grupo;
}

}  // namespace audesp::teste
