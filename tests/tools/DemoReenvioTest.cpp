#include <gtest/gtest.h>

#include "CidadeDemonstracao.h"
#include "ReenvioTeste.h"
#include "support/Arquivos.h"
#include "support/ArquivosRevisados.h"
#include "support/EntidadesDaDemonstracao.h"
#include "support/LeituraXml.h"
#include "tools/reenvio/ReenvioEntidade.h"

namespace audesp::teste {
namespace {

// The demo town of 2022.
class DemoReenvioTest : public ReenvioTeste {
protected:
    DemoReenvioTest() { exercicio = 2022; }
    void preencheCidade() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
};

TEST_F(DemoReenvioTest, OReenvioDoConsorcioEscreveSoOsRegistrosDeAbril)
{
    ASSERT_TRUE(EntidadeOferecida(conexao(), "9"));
    PonteTela ponte(tela);
    ExecucaoReenvioEntidade execucao(dm(), {3, "9", "9", "9 CONSÓRCIO"});
    const auto gerados = execucao.executa(ponte);
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_TRUE(gerados[0].gravado());
    const LeituraXml xml(DocumentoGravado(pastaXml() / NomeArquivoReenvioEntidade("9", "2022", "Abril")));
    ASSERT_NE(xml.raiz(), nullptr);
    // The consortium has no budget, expense, bank or plan rows: its court code is its own, not the
    // entity list's (which once gave 0).
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:Entidade")), "6295");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("ListaCadastros")),
              (std::vector<std::string>{"CodigoAplicacao", "CredorFornecedorDevedor", "HistoricoEmpenho",
                                        "ContratoInicial"}));
}

// The consortium's resend of April, byte for byte, against its reviewed file in tests/tools/esperados.
TEST_F(DemoReenvioTest, OReenvioDoConsorcioEhOsMesmosBytesQueSeuArquivoRevisado)
{
    PonteTela ponte(tela);
    ExecucaoReenvioEntidade execucao(dm(), {3, "9", "9", "9 CONSÓRCIO"});
    execucao.executa(ponte);
    ComparaComOsRevisados(ArquivosDaPasta(pastaXml()),
                          std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/tools/esperados",
                          PastaDosObtidos("reenvio"));
}

}  // namespace
}  // namespace audesp::teste
