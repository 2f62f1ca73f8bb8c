// The demo town's procurement documents, byte for byte: the demo town as the demo builder fills it
// (the bids, dispensations, selection workspace, executions and contracts of the exercise 2022),
// every row of the window ticked for the town hall on 20/06/2022, compared with the reviewed files in
// tests/procurement/esperados/. A file that differs (or has no reference) is left beside the build
// as "obtidos/licitacao/<name>" for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CidadeDemonstracao.h"
#include "ConstroiCidade.h"
#include "LicitacaoTeste.h"
#include "procurement/TiposLicitacao.h"
#include "support/ArquivosRevisados.h"
#include "support/EntidadesDaDemonstracao.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

class DocumentosDaLicitacaoDaDemonstracaoTest : public LicitacaoTeste {
protected:
    void preencheBanco() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano_.conexao(), 2022);
        demo::PreencheComprasDaCidade(conexao(), plano_.conexao(), 2022);
    }
    BancoPlano plano_;
};

TEST_F(DocumentosDaLicitacaoDaDemonstracaoTest, CadaDocumentoEhOsMesmosBytesQueSeuArquivoRevisado)
{
    std::ofstream(pasta() / "AUDESP.INI", std::ios::trunc)
        << "[11222333000144]\nDIR2022=" << saida().string() << "/\nSIAFI_CODIGO=" << std::string(29, '0') << "6291\n";
    std::vector<int> linhas;
    for (const TipoLicitacao& tipo : TiposLicitacao())
        if (!tipo.cabecalho) linhas.push_back(tipo.linha);
    ExecucaoLicitacao execucao(*dados, AmbienteLicitacao{ConfiguracaoAudesp(pasta() / "AUDESP.INI"), "11222333000144",
                                                         "2022", Date(2022, 6, 20)});
    execucao.executa(PedidoLicitacao{"1", linhas}, *ponte);

    ComparaComOsRevisados(ArquivosDaPasta(saida()), fs::path(AUDESP_SOURCE_DIR) / "tests/procurement/esperados",
                          PastaDosObtidos("licitacao"));
}

}  // namespace
}  // namespace audesp::teste
