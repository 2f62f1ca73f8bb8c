// The demo town's documents, byte for byte: the registrations, the current accounts of all seven
// parts and the trial balance of April, and January's bank conciliation, written with the clock set,
// are compared with the reviewed files in tests/monthly/esperados/. A file that differs (or has no
// reference) is left beside the build as "obtidos/<name>" for review; the test never writes its own
// reference.

#include "DemoMensalTeste.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

fs::path PastaEsperados() { return fs::path(AUDESP_SOURCE_DIR) / "tests" / "monthly" / "esperados"; }
fs::path PastaObtidos() { return fs::current_path() / "obtidos"; }

using DocumentosDaDemonstracaoTest = DemoMensalTeste;

void GuardaObtido(const std::string& nome, const std::string& conteudo)
{
    const fs::path arquivo = PastaObtidos() / nome;
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << conteudo;
}

TEST_F(DocumentosDaDemonstracaoTest, CadaDocumentoEhOsMesmosBytesQueSeuArquivoRevisado)
{
    gera(DocumentoMensal::Cadastros, 4);
    gera(DocumentoMensal::ContaCorrente, 4);
    gera(DocumentoMensal::ContaContabil, 4);
    for (const char* conta : {"2001", "2002"})
        conexao().execute("INSERT INTO DESCON_CONCILIA (CONTA, MES, SIT) VALUES (:CONTA, '01', 'S')",
                          db::Params{{"CONTA", std::string(conta)}});
    gera(DocumentoMensal::Conciliacao, 1);

    const std::map<std::string, std::string> gerados = documentosGerados();
    std::map<std::string, std::string> esperados;
    for (const auto& entrada : fs::directory_iterator(PastaEsperados()))
        if (entrada.is_regular_file() && entrada.path().extension() == ".XML")
            esperados[entrada.path().filename().string()] = ConteudoDoArquivo(entrada.path());

    std::string nomes;
    for (const auto& [nome, conteudo] : gerados) nomes += nome + " ";
    EXPECT_TRUE(gerados.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML")) << nomes;
    EXPECT_TRUE(gerados.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTA-CONTABIL_A.XML")) << nomes;
    for (const auto& [nome, conteudo] : gerados) {
        const auto esperado = esperados.find(nome);
        const bool igual = esperado != esperados.end() && esperado->second == conteudo;
        if (!igual) GuardaObtido(nome, conteudo);
        EXPECT_TRUE(esperado != esperados.end()) << nome << " has no reviewed file; written to " << (PastaObtidos() / nome);
        EXPECT_TRUE(esperado == esperados.end() || igual) << nome << " differs from its reviewed file; written to "
                                                         << (PastaObtidos() / nome);
    }
    for (const auto& [nome, conteudo] : esperados)
        EXPECT_TRUE(gerados.contains(nome)) << nome << " was not written";
}

} // namespace
} // namespace audesp::teste
