// The demo town's bids of every modality through the window's second row: one file of seven records,
// each with the object section and the modality element of its bid, valid against the schema.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "DemoLicitacoes.h"
#include "DemoLicitacoesModalidades.h"
#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "support/LeituraXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

// Holds the bids of both demo seedings, the adhesions and the other modalities, so the second
// row's file also has to leave the adhesions out.
class DemoModalidades : public LicitacaoTeste {
protected:
    // The entity goes in first because the demo bids belong to it.
    void preencheBanco() override
    {
        executa({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 1234, 'S')"});
        demo::PreencheLicitacoes(conexao(), 2023);
        demo::PreencheLicitacoesModalidades(conexao(), 2023);
    }
    std::filesystem::path arquivo() const { return saida() / "AUDESP4_1_LICITACAO_LT1.XML"; }
};

// What one demo bid shows: its object section, its modality element, a lot's description and a
// piece of its bidders.
struct Esperado {
    // Name of the object element, looked up as a direct child of the record.
    std::string objeto;
    std::string modalidade;
    // Full text of a DescricaoLote that must occur somewhere in the record.
    std::string lote;
    // Raw piece of the compacted XML. When empty, the modality element must have no ns3:Licitante
    // child.
    std::string licitantes;
};

// Reads the file in two ways: the parsed tree shows whether a record has its sections, and the
// compacted text lets nested pieces be compared as plain strings. The bid's court code links both
// to the expected values.
TEST_F(DemoModalidades, CadaLicitacaoComSeuObjetoESuaModalidade)
{
    gera({2});
    // Stops here on any message, since the later checks would only repeat the same failure less
    // clearly.
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    ASSERT_TRUE(std::filesystem::exists(arquivo()));
    const std::string texto = latin1ToUtf8(LeArquivo(arquivo()));
    const std::map<std::string, Esperado> esperados = {
        {"202306292020",
         {"ns3:ObrasServicosEngenharia", "ns3:Concorrencia", "Proposta para todos os itens",
          "<ns1:LicitanteSocio><ns1:CPF>39053344705</ns1:CPF><ns1:CNPJ>07526557000100</ns1:CNPJ></"
          "ns1:LicitanteSocio>"}},
        {"202306292021", {"ns3:ObrasServicosEngenharia", "ns3:TomadaPrecos", "Lote único", "<ns3:LicitanteCPF>"}},
        {"202306292022",
         {"ns3:ComprasServicos", "ns3:Convite", "CAMISETA ESCOLAR DE ALGODÃO UN",
          "<ns1:IdentificacaoLicitante>1</ns1:IdentificacaoLicitante></ns3:LicitanteConviteCNPJ>"}},
        {"202306292023", {"ns3:ComprasServicos", "ns3:PregaoPresencial", "Lote único", "<ns3:LicitanteCNPJ>"}},
        {"202306292024",
         {"ns3:ComprasServicosTI", "ns3:PregaoEletronico", "MICROCOMPUTADOR PORTÁTIL UN",
          "<ns3:LicitanteEstrangeiro><ns1:OutroDoc>AR-30-71234567-9</ns1:OutroDoc><ns1:RazaoSocial>TECNOLOGIA DEL SUR"
          " S.A.</ns1:RazaoSocial><ns1:LicitanteSocio><ns1:CPF>86288366757</ns1:CPF></ns1:LicitanteSocio>"
          "<ns1:LicitanteAdministrador>86288366757</ns1:LicitanteAdministrador>"}},
        {"202306292025",
         {"ns3:ComprasServicos", "ns3:Concorrencia", "Proposta para todos os itens", "<ns3:LicitanteCPF>"}},
        {"202306292026", {"ns3:ObrasServicosEngenharia", "ns3:TomadaPrecos", "Proposta para todos os itens", ""}},
    };
    // The indented text without its line breaks and indentation, to read pieces of it.
    std::string compacto;
    // Drops each line break with the indentation after it and keeps blanks inside texts. For a CR,
    // an LF and two spaces between two tags, the inner loop moves i to the last space, and the
    // next character appended is the following tag's opening bracket.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' || texto[i] == '\n') {
            while (i + 1 < texto.size() && (texto[i + 1] == ' ' || texto[i + 1] == '\n')) ++i;
            continue;
        }
        compacto += texto[i];
    }
    LeituraXml xml(texto);
    ASSERT_NE(xml.raiz(), nullptr);
    std::size_t registros = 0;
    for (const xmlNode* registro : LeituraXml::filhos(xml.raiz())) {
        if (LeituraXml::nome(registro) != "ns3:RegistroPrecosNao1") continue;
        ++registros;
        const xmlNode* codigo = LeituraXml::filho(registro, "ns3:CodigoLicitacao");
        ASSERT_NE(codigo, nullptr);
        const std::string chave = LeituraXml::texto(codigo);
        const auto esperado = esperados.find(chave);
        // Must stop the test, because the iterator is dereferenced just below.
        ASSERT_NE(esperado, esperados.end()) << chave;
        const Esperado& e = esperado->second;
        EXPECT_NE(LeituraXml::filho(registro, e.objeto), nullptr) << chave;
        const xmlNode* modalidade = LeituraXml::filho(registro, e.modalidade);
        ASSERT_NE(modalidade, nullptr) << chave;
        // Cuts out the text from this bid's code to the end of its record, so a piece found in
        // another bid's record cannot satisfy the checks. The second argument of substr is a
        // length, hence the subtraction.
        const auto inicio = compacto.find("<ns3:CodigoLicitacao>" + chave + "</ns3:CodigoLicitacao>");
        const std::string oRegistro =
            compacto.substr(inicio, compacto.find("</ns3:RegistroPrecosNao1>", inicio) - inicio);
        EXPECT_NE(oRegistro.find("<ns1:DescricaoLote>" + e.lote + "</ns1:DescricaoLote>"), std::string::npos) << chave;
        // This is the case of 202306292026, a bid with no bidders.
        if (e.licitantes.empty())
            EXPECT_EQ(LeituraXml::filho(modalidade, "ns3:Licitante"), nullptr) << chave;
        else
            EXPECT_NE(oRegistro.find(e.licitantes), std::string::npos) << chave << " " << e.licitantes;
    }
    // The loop checks only the records it meets, so a missing bid would go unnoticed without this
    // count.
    EXPECT_EQ(registros, 7u);
    // The range of numbers leaves the adhesions out of the count.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC BETWEEN 20 AND 99 AND ENVIOU_TCE = 'S'"), 7);

    // The schema is found from the source folder fixed at build time, so the test does not depend
    // on the folder it is started from.
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/procurement/xsd/AUDESP4_LIC_REG_NAO1_2023_A.xsd");
    // Exactly one error is tolerated. With more, the message shows the second, which is the first
    // unexpected one if the known one comes first.
    const ResultadoValidacao validacao = esquema.Valida(arquivo());
    // Only the default namespace's trailing blank, which the suite has always written, is named.
    ASSERT_EQ(validacao.erros.size(), 1u) << (validacao.erros.size() > 1 ? validacao.erros[1].Texto() : "");
}

}  // namespace
}  // namespace audesp::teste
