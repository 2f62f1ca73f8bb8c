// The demo town's documents, byte for byte: the registrations, the current accounts of all seven
// parts and the trial balance of April, and January's bank conciliation, written with the clock set,
// are compared with the reviewed files in tests/monthly/esperados/. A file that differs (or has no
// reference) is left beside the build as "obtidos/<name>" for review; the test never writes its own
// reference.

#include "DemoMensalTeste.h"

#include <filesystem>
#include <map>
#include <vector>

#include "common/Charset.h"
#include "monthly/EtapasDoPrograma.h"
#include "support/ArquivosRevisados.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

fs::path PastaEsperados() { return fs::path(AUDESP_SOURCE_DIR) / "tests" / "monthly" / "esperados"; }

using DocumentosDaDemonstracaoTest = DemoMensalTeste;

TEST_F(DocumentosDaDemonstracaoTest, CadaDocumentoEhOsMesmosBytesQueSeuArquivoRevisado)
{
    gera(DocumentoMensal::Cadastros, 4, ResultadoModal::mrNo);  // not the resend of the marked ones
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

// The pension documents of the months in which the demo town has something of each: February (the
// revenue statement without the employer's contribution), March (both statements, the quarter),
// April (the instalment agreements and their movement), August (the movement's negative
// declaration), each with the boxes the window allows in that month.
TEST_F(DocumentosDaDemonstracaoTest, OsDocumentosDaPrevidenciaSaoOsMesmosBytesQueSeusArquivosRevisados)
{
    for (int numeroDoMes : {2, 3, 4, 8}) {
        TdmMensais& m = mensaisCom({});
        m.Etapas = EtapasDoPrograma();
        mes(numeroDoMes);
        marca(DocumentoMensal::Previdencia, true);
        for (int p = 0; p < QuantidadeDocumentosPrevidencia; ++p) {
            const auto d = static_cast<DocumentoPrevidencia>(p);
            const bool trimestral = numeroDoMes % 3 == 0, quadrimestral = numeroDoMes % 4 == 0;
            const bool permitido = d == DocumentoPrevidencia::Rentabilidade ? trimestral
                                   : d == DocumentoPrevidencia::CadParcRPPS || d == DocumentoPrevidencia::MovParcRPPS
                                       ? quadrimestral
                                       : true;
            marca(d, permitido);
        }
        tela.limpaMemo();
        m.GerarXML(pedido);
    }
    ComparaComOsRevisados(documentosGerados(), PastaEsperados() / "previdencia", PastaDosObtidos("previdencia"));
}

// The records of a registrations file: each as its element name, the text of its first child and its
// OperacaoCadastro.
std::vector<std::string> RegistrosDe(const std::string& latin1)
{
    const LeituraXml xml(latin1ToUtf8(latin1));
    std::vector<std::string> registros;
    if (!xml.raiz()) return registros;
    for (const xmlNode* e : LeituraXml::filhos(LeituraXml::filho(xml.raiz(), "ListaCadastros")))
        registros.push_back(LeituraXml::nome(e) + " " + LeituraXml::texto(LeituraXml::filhos(e).at(0)) + " " +
                            LeituraXml::texto(LeituraXml::filho(e, "OperacaoCadastro")));
    return registros;
}

TEST_F(DocumentosDaDemonstracaoTest, ReenvioDeAbrilLevaSoOsCadastrosMarcadosComSuaOperacao)
{
    gera(DocumentoMensal::Cadastros, 4, ResultadoModal::mrYes);

    const std::map<std::string, std::string> gerados = documentosGerados();
    const std::string normal = "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML";
    const std::string reenvio = "BALANCETE-ISOLADO_Reenvio_2022_04_Abril_Cadastros-Contabeis_A.XML";
    std::string nomes;
    for (const auto& [nome, conteudo] : gerados) nomes += nome + " ";
    ASSERT_TRUE(gerados.contains(reenvio)) << nomes;
    ASSERT_TRUE(gerados.contains(normal)) << nomes;
    // March's commitment 102 of type DA goes as 102DV1 (April's as 102DV2, in the month's document).
    EXPECT_EQ(RegistrosDe(gerados.at(reenvio)),
              (std::vector<std::string>{"CredorFornecedorDevedor 12345678000195 ALTERACAO",
                                        "HistoricoEmpenho 102DV12022 INCLUSAO"}));
    EXPECT_TRUE(gerados.at(normal) == ArquivosDaPasta(PastaEsperados()).at(normal))
        << "the month's own document changed";
}

}  // namespace
}  // namespace audesp::teste
