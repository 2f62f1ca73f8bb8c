#include <gtest/gtest.h>

#include "AjusteTeste.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.h"

namespace audesp::teste {
namespace {

using Nomes = std::vector<std::string>;

class AjusteEmpenho : public AjusteTeste {
protected:
    const std::string Arquivo = "AUDESP4_0_AJUSTE_EMPENHO_LT1.XML";

    const xmlNode* nota(LeituraXml& xml)
    {
        const xmlNode* instrumento = LeituraXml::filho(xml.raiz(), "ns3:ArrayAjuste");
        return instrumento == nullptr ? nullptr : LeituraXml::filho(instrumento, "ns3:NotaEmpenhoDocSimilar");
    }
};

TEST_F(AjusteEmpenho, EscreveAsNotasDoInstrumentoEMarcaComoEmpenho)
{
    executa({"UPDATE DESFOR SET AUDESP_TIPO = 1, AUDESP_NUMERO = '12.345.678/0001-99' WHERE CODIF = 5"});
    ASSERT_FALSE(geraLinha(6)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(texto(Arquivo));
    ASSERT_NE(xml.raiz(), nullptr);
    const xmlNode* instrumento = LeituraXml::filho(xml.raiz(), "ns3:ArrayAjuste");
    ASSERT_NE(instrumento, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(instrumento),
              (Nomes{"ns3:LicitacaoProprioOrgaoSim", "ns3:CodigoLicitacao", "ns3:NotaEmpenhoDocSimilar"}));
    const xmlNode* n = nota(xml);
    // Only the first signer of each side.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(n),
              (Nomes{"ns3:CodigoAjuste", "ns3:NumeroDosLotes", "ns3:CNPJ", "ns3:NomeRazaoSocial", "ns3:NotaEmpenho",
                     "ns3:TermoCienciaContratantes", "ns3:TermoCienciaContratados"}));
    EXPECT_EQ(textoDe(n, "ns3:CodigoAjuste"), "2023000002");
    EXPECT_EQ(textoDe(n, "ns3:NumeroDosLotes"), "1");
    // The supplier's CNPJ by its digits, as the court's type takes it.
    EXPECT_EQ(textoDe(n, "ns3:CNPJ"), "12345678000199");
    const xmlNode* empenho = LeituraXml::filho(n, "ns3:NotaEmpenho");
    EXPECT_EQ(textoDe(empenho, "ns1:NumNotaEmpenho"), "3103");
    EXPECT_EQ(textoDe(empenho, "ns1:NotaEmpenhoDt"), "2023-05-02");
    EXPECT_EQ(textoDe(empenho, "ns1:NotaEmpenhoValor"), "255.00");
    EXPECT_EQ(textoDe(empenho, "ns1:FonteRecursos"), "1");
    EXPECT_EQ(textoDe(LeituraXml::filho(n, "ns3:TermoCienciaContratantes"), "ns1:Nome"), "MARIA GESTORA");
    validaContraOEsquema(arquivo(Arquivo), "AUDESP4_AJUSTE_2023_A.xsd");

    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 3103"), "S");
    EXPECT_EQ(valor("SELECT ENVIO_TIPO_TCE FROM DESPES WHERE PKEMP = 3103"), "E");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 3103"), "1");
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3002"), "S");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3002"), "1");
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "X");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 3101"), "X");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'AJUSTE_AUDESP' AND CHAVE = '3002'"), 1);
}

// A bid judged globally whose items have no lot: the note covers lot 1, without asking for its items.
TEST_F(AjusteEmpenho, LicitacaoGlobalDaUmLoteSemConsultarItens)
{
    executa({"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global' WHERE NUMLIC = 1", "DELETE FROM DESPESITEM"});
    ASSERT_FALSE(geraLinha(6)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(texto(Arquivo));
    EXPECT_EQ(textoDe(nota(xml), "ns3:NumeroDosLotes"), "1");
}

// A bid judged globally by lots: the note's lots are those its items won.
TEST_F(AjusteEmpenho, LicitacaoPorLoteDaOsLotesDosItens)
{
    executa({"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global' WHERE NUMLIC = 1",
             "UPDATE CADPROLIC SET LOTELIC = 1 WHERE NUMLIC = 1", "UPDATE CADPRO SET ITEMP = 4 WHERE CADPRO = '001'"});
    ASSERT_FALSE(geraLinha(6)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(texto(Arquivo));
    EXPECT_EQ(textoDe(nota(xml), "ns3:NumeroDosLotes"), "4");
}

// Regression: the note wrote the supplier's CNPJ as stored, punctuation included, and an empty
// document as an empty OutroDoc, which the court refuses, and marked and archived the note without a
// line. Digits only; an empty document, or digits that are no CNPJ or CPF, is a line and nothing is
// marked.
struct CasoDocumento {
    const char* nome;
    const char* fornecedor;
    const char* linha;  // empty: the file is written
};

class DocumentoDoFornecedorDaNota : public AjusteEmpenho, public testing::WithParamInterface<CasoDocumento> {};

TEST_P(DocumentoDoFornecedorDaNota, SoDigitosEVazioComLinha)
{
    executa({std::string("UPDATE DESFOR SET ") + GetParam().fornecedor + " WHERE CODIF = 5"});
    const bool logou = geraLinha(6);
    const std::string linha = GetParam().linha;
    if (linha.empty()) {
        ASSERT_FALSE(logou) << tela.memo()[0];
        return;
    }
    ASSERT_TRUE(logou);
    EXPECT_EQ(tela.memo().front(), linha);
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 3103"), "X");
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3002"), "X");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_FALSE(std::filesystem::exists(arquivo(Arquivo)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoDoFornecedorDaNota,
    testing::Values(
        CasoDocumento{"CpfComPontos", "AUDESP_TIPO = 2, AUDESP_NUMERO = '111.444.777-35'", ""},
        CasoDocumento{
            "SemDocumento", "AUDESP_TIPO = NULL, AUDESP_NUMERO = NULL",
            "Empenho: O \"Documento\" do Fornecedor \"PAPELARIA PAULISTA LTDA\" não foi informado. Emp. 3103"},
        CasoDocumento{"CnpjVazio", "AUDESP_TIPO = 1, AUDESP_NUMERO = ' -/. '",
                      "Empenho: O \"CNPJ\" do Fornecedor \"PAPELARIA PAULISTA LTDA\" não foi informado. Emp. 3103"},
        CasoDocumento{"CnpjCurto", "AUDESP_TIPO = 1, AUDESP_NUMERO = '12.345.678/0001'",
                      "Empenho: O \"CNPJ\" \"123456780001\" do Fornecedor \"PAPELARIA PAULISTA LTDA\" não tem 14 "
                      "dígitos. Emp. 3103"},
        CasoDocumento{"CpfComCatorzeDigitos", "AUDESP_TIPO = 2, AUDESP_NUMERO = '12345678000199'",
                      "Empenho: O \"CPF\" \"12345678000199\" do Fornecedor \"PAPELARIA PAULISTA LTDA\" não tem 11 "
                      "dígitos. Emp. 3103"}),
    [](const auto& info) { return std::string(info.param.nome); });

// An instrument whose notes were all left out saved AUDESP4_0_AJUSTE_EMPENHO_LT0.XML and reported
// success: no note, no lot and no file.
TEST_F(AjusteEmpenho, SemNotaProcessadaGravavaLoteZeroComoSucesso)
{
    TipoLicitacao semNotas = TiposLicitacao()[6];
    semNotas.preenche = [](PreenchimentoLicitacao& registro) {
        registro.raiz()->As<AUDESP4_AJUSTE_2021_A::TXMLAjuste>()->GetArrayAjuste()->Add();
    };
    GeradorLicitacao gerador(semNotas, *dados);
    gerador.gera(contexto(), *ponte);
    EXPECT_FALSE(gerador.erro());
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP WHERE ENVIOU = 'S'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    EXPECT_EQ(tela.linha(0).status, StatusArquivo::NadaADeclarar);
    EXPECT_TRUE(tela.dialogos.empty());
}

}  // namespace
}  // namespace audesp::teste
