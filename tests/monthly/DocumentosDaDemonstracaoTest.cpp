// The demo town's documents, byte for byte: the registrations, the current accounts of all seven
// parts and the trial balance of April, and January's bank conciliation, written with the clock set,
// are compared with the reviewed files in tests/monthly/esperados/. A file that differs (or has no
// reference) is left beside the build as "obtidos/<name>" for review; the test never writes its own
// reference.

#include "DemoMensalTeste.h"

#include <filesystem>
#include <map>

#include "support/ArquivosRevisados.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

fs::path PastaEsperados() { return fs::path(AUDESP_SOURCE_DIR) / "tests" / "monthly" / "esperados"; }

using DocumentosDaDemonstracaoTest = DemoMensalTeste;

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
    std::string nomes;
    for (const auto& [nome, conteudo] : gerados) nomes += nome + " ";
    EXPECT_TRUE(gerados.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML")) << nomes;
    EXPECT_TRUE(gerados.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTA-CONTABIL_A.XML")) << nomes;
    ComparaComOsRevisados(gerados, PastaEsperados(), PastaDosObtidos());
}

}  // namespace
}  // namespace audesp::teste
