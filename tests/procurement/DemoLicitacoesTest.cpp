/*
 * Runs the adhesion row over the demo data and checks the file, the sending marks and the stored
 * rows it leaves. One fixture seeds only the demo bids for 2023 and uses the run that
 * LicitacaoTeste provides. The other builds the whole demonstration town for 2022, so its test
 * writes its own configuration and creates its own run for that year.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CidadeDemonstracao.h"
#include "DemoLicitacoes.h"
#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"

namespace audesp::teste {
namespace {

// The demo town's three adhesions on the test database (its town hall, court code 1234).
class DemoLicitacoes : public LicitacaoTeste {
protected:
    void preencheBanco() override
    {
        executa({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 1234, 'S')"});
        demo::PreencheLicitacoes(conexao(), 2023);
    }
    // Decoded to UTF-8 so that the text can be compared with the literals in this source.
    std::string arquivo() { return latin1ToUtf8(LeArquivo(arquivoDoLote(1))); }
};

// The three bids must share one lot: one file with three records, and each bid marked with lot 1.
TEST_F(DemoLicitacoes, AsTresAdesoesNumLoteSemErros)
{
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    const std::string texto = arquivo();
    std::size_t registros = 0;
    // Counts opening tags only, as a closing tag has a slash after its bracket. Searching on from
    // p + 1 keeps the same tag from being found twice.
    for (auto p = texto.find("<ns3:RegistroPrecosSim>"); p != std::string::npos;
         p = texto.find("<ns3:RegistroPrecosSim>", p + 1))
        ++registros;
    EXPECT_EQ(registros, 3u);
    // The pieces come from different bids and are searched for in the whole file, so this shows
    // that they were written but not in which record.
    for (const char* trecho : {"<ns3:ComprasServicos>", "<ns3:ComprasServicosTI>", "<ns3:ObrasServicosEngenharia>",
                               "<ns1:ConstrucaoReformaAmpliacaoDe>3</ns1:ConstrucaoReformaAmpliacaoDe>",
                               "<ns1:Latitude>22.9064000</ns1:Latitude>", "<ns1:Longitude>47.0616000</ns1:Longitude>",
                               "<ns1:TransferenciasConveniosEstaduais>", "<ns1:Numero>417</ns1:Numero>",
                               "<ns3:LicitanteCPF>", "<ns1:ResultadoHabilitacao>6</ns1:ResultadoHabilitacao>",
                               "<ns1:VTecQtidadeEmpresas>3</ns1:VTecQtidadeEmpresas>"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 1"), 3);
    // Three archive rows for a single lot file: the count follows the bids, not the files.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 18);
}

// The grouped quotations of a work used to change supplier only when AUDESP_NUMERO changed, so a
// supplier without it was merged into the next one, and each supplier took the next one's date.
TEST_F(DemoLicitacoes, CotacoesDaObraAgrupadasPeloFornecedorSeguinte)
{
    // Takes the registration number from supplier 8106 and makes it a foreign one with its own
    // document, so its quotation must be written with OutroDoc in place of CNPJ.
    executa({"UPDATE DESFOR SET AUDESP_NUMERO = NULL, CODTIP = '03', ESTRANGEIRO = 'S', ESTRANGEIRO_DOC = 'EXT-77'"
             " WHERE CODIF = 8106"});
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    const std::string texto = arquivo();
    // Line breaks and indentation are part of the comparison, which ties each supplier to its own
    // price and date: 620850 on 2023-01-20 here, 649800 on 2023-01-22 for EXT-77. A group closed
    // too late or too early would mix these values.
    const std::string primeiro = "<ns1:OrcamentoLoteSim>\r\n          <ns1:CNPJ>60701190000104</ns1:CNPJ>\r\n"
                                 "          <ns1:ValorUnitario>620850.00000</ns1:ValorUnitario>\r\n"
                                 "          <ns1:Quantidade>1.00000</ns1:Quantidade>\r\n"
                                 "          <ns1:UnidadeMedida>LOTE</ns1:UnidadeMedida>\r\n"
                                 "          <ns1:DtOrcamento>2023-01-20</ns1:DtOrcamento>";
    const std::string segundo = "<ns1:OrcamentoLoteSim>\r\n          <ns1:OutroDoc>EXT-77</ns1:OutroDoc>\r\n"
                                "          <ns1:ValorUnitario>649800.00000</ns1:ValorUnitario>\r\n"
                                "          <ns1:Quantidade>1.00000</ns1:Quantidade>\r\n"
                                "          <ns1:UnidadeMedida>LOTE</ns1:UnidadeMedida>\r\n"
                                "          <ns1:DtOrcamento>2023-01-22</ns1:DtOrcamento>";
    // The excerpt is built only when the check fails, and it starts at the works section to show
    // what was written instead.
    EXPECT_NE(texto.find(primeiro), std::string::npos)
        << texto.substr(texto.find("<ns3:ObrasServicosEngenharia>"), 2500);
    EXPECT_NE(texto.find(segundo), std::string::npos);
}

// The whole demo town (its exercise 2022), as the program's first command builds it: row 1 writes the
// three adhesions without a message.
class CidadeDeDemonstracao : public LicitacaoTeste {
protected:
    void preencheBanco() override
    {
        executa({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 6291, 'S')"});
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano_.conexao(), 2022);
    }
    // Built together with the fixture object, so its connection is ready when preencheBanco hands
    // it to the seeding.
    BancoPlano plano_;
};

TEST_F(CidadeDeDemonstracao, RegistroDePrecoGravaAsTresAdesoes)
{
    // The year and the date have to fit the 2022 data.
    ExecucaoLicitacao execucao(*dados, AmbienteLicitacao{ConfiguracaoAudesp(pasta() / "AUDESP.INI"), "11222333000144",
                                                         "2022", Date(2022, 6, 20)});
    // The section name repeats the registration number given to the run, and the DIR key carries
    // its year. The temporary stream closes at the end of this statement, so the settings are on
    // disk before executa starts.
    std::ofstream(pasta() / "AUDESP.INI")
        << "[11222333000144]\nDIR2022=" << saida().string() << "/\nSIAFI_CODIGO=" << std::string(29, '0') << "6291\n";
    execucao.executa(PedidoLicitacao{"1", {1}}, *ponte);
    EXPECT_TRUE(tela.memo().empty()) << tela.textoMemo();
    EXPECT_TRUE(std::filesystem::exists(arquivoDoLote(1)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S'"), 3);
}

}  // namespace
}  // namespace audesp::teste
