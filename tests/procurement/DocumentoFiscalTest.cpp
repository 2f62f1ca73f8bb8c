/*
 * Checks how marked liquidations and their fiscal documents become one XML file, and what the
 * database keeps afterwards. Three helpers build the INSERT statements, executa runs them on top
 * of the base fixture, and gera({12}) runs the generation. A test then compares the screen
 * messages, the file's items and the sending columns. ENVIOU_DOC_TCE 'X' on a liquidation means it
 * waits to be sent, and a successful run turns it into 'S' with a date and a lot. When nothing
 * qualifies or a document is invalid, the tests expect no trace of the run in the tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContratoTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

const std::string Base = "AUDESP4_DOCUMENTOFISCAL";
const std::string Esquema = "AUDESP4_DOCUMENTOFISCAL_2021_A.xsd";

// estado and exec are pasted as raw SQL, so the caller supplies the quotes: "'X'" or "4201" or
// "NULL". estado fills ENVIOU_DOC_TCE, while ENVIOU_TCE is fixed at 'S', so the liquidation itself
// already counts as sent.
std::string liquidacao(int pkemp, int numsub, const std::string& estado = "'X'", const std::string& exec = "NULL")
{
    return "INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, AJUSTEEXEC, DATAE, VADEM, ANULA, ENVIOU_TCE, ENVIOU_DOC_TCE) VALUES "
           "(" +
           std::to_string(pkemp) + ", " + std::to_string(numsub) + ", " + exec + ", '2023-04-01', 500, 0, 'S', " +
           estado + ")";
}

// numero is quoted here, but data and valor are raw SQL so that a test can pass NULL. ENVIOU_TCE
// is left out, and the tests below rely on it being NULL until the note is sent.
std::string nota(int pkemp, int numsub, const std::string& numero, const std::string& data = "'2023-04-02'",
                 const std::string& valor = "1234.5")
{
    return "INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR, UF_ORIGEM) VALUES (-1, " + std::to_string(pkemp) +
           ", " + std::to_string(numsub) + ", '" + numero + "', " + data + ", " + valor + ", 'SP')";
}

// Date, value and state are fixed at 2023-04-03, 80 and MG, which lets the expected items tell
// these documents from the notes, whose state is SP.
std::string outroDocumento(int pkemp, int numsub, const std::string& numero, const std::string& tipo)
{
    return "INSERT INTO VIEWLIQ_DOCFISCAL (ID, PKEMP, NUMSUB, NUMDOC, TIPODOC, DESCR, DATADOC, VALORDOC, UF_ORIGEM)"
           " VALUES (-1, " +
           std::to_string(pkemp) + ", " + std::to_string(numsub) + ", '" + numero + "', '" + tipo +
           "', 'Conta', '2023-04-03', 80, 'MG')";
}

class DocumentoFiscal : public ContratoTeste {
protected:
    std::string le(int lote = 1) { return texto(arquivo(Base, lote)); }
    // Each "ns1:DocFiscal" of the file as "CodigoAjuste: its values".
    std::vector<std::string> itens(int lote = 1) const
    {
        // The qualified call is required: this itens hides the base one with three parameters.
        return ContratoTeste::itens(arquivo(Base, lote), "ns1:ArrayDocumentoFiscal", "ns1:DocFiscal");
    }
};

// The four roads: a note and another document through the commitment's contract (a bid that
// generates contracts, GERA_CONTRATO_TCE empty or 'S'), and the same through the commitment's own
// Ajuste (a bid that does not).
TEST_F(DocumentoFiscal, UmItemPorLiquidacaoDasQuatroSelecoes)
{
    // The commitment 4101 is tied to execution 4201, whose NUMEROMEDICAO 3 must reach the file;
    // the other liquidations have no execution and must yield 0. The bid 302 and the emptied
    // CONTRATO of 4103 set up the road through the commitment's own Ajuste.
    executa(
        {"UPDATE CADLICITACAO SET GERA_CONTRATO_TCE = 'N' WHERE NLICITACAO = 302",
         "UPDATE DESPES SET CONTRATO = NULL WHERE PKEMP = 4103",
         "INSERT INTO AJUSTE_AUDESP_EXECUCAO (ID, CODAJUSTE, NUMEROMEDICAO, ENVIOU_TCE) VALUES (4201, 4001, 3, 'S')",
         liquidacao(4101, 1, "'X'", "4201"), nota(4101, 1, "NF-10"), liquidacao(4102, 1),
         outroDocumento(4102, 1, "FAT-7", "2"), liquidacao(4103, 1), nota(4103, 1, "NF-11", "NULL", "NULL"),
         liquidacao(4103, 2), outroDocumento(4103, 2, "REC-1", "1")});
    // NF-11 gets a date because a null one would stop the whole run, but its value stays NULL to
    // show that it is written as 0.00. Lot 7 on one liquidation makes the next file lot 8.
    executa({"UPDATE NOTA SET DTLAN = '2023-04-04' WHERE NOTA = 'NF-11'", "UPDATE LIQUIDACAO SET LOTEENVIO_TCE = 7"
                                                                          " WHERE PKEMP = 4102"});
    gera({12});
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(arquivo(Base, 8))) << "the lot after the largest of VIEWLIQ";
    // After the Ajuste code come measurement, commitment number and date, then document number,
    // state, value and date. The comparison also fixes the order of the items: by commitment, then
    // by liquidation for the two of 4103.
    EXPECT_EQ(itens(8), (std::vector<std::string>{"2023000000001: 3 15 2023-03-01 NF-10 SP 1234.50 2023-04-02",
                                                  "2023000000002: 0 16 2023-03-02 FAT-7 MG 80.00 2023-04-03",
                                                  "2023000000003: 0 17 2023-03-03 NF-11 SP 0.00 2023-04-04",
                                                  "2023000000003: 0 17 2023-03-03 REC-1 MG 80.00 2023-04-03"}));
    LeituraXml xml(le(8));
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns1:DocumentoFiscal");
    EXPECT_EQ(xml.texto("ns1:Descritor/ns3:TipoDocumento"), "DOCUMENTO-FISCAL");
    // The vectors are compared position by position, so a right set of elements in a wrong order
    // also fails.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("ns1:ArrayDocumentoFiscal/ns1:DocFiscal")),
              (std::vector<std::string>{"ns1:MedicaoNumero", "ns1:NotaEmpenhoNumero", "ns1:NotaEmpenhoDataEmissao",
                                        "ns1:DocumentoFiscalNumero", "ns1:DocumentoFiscalUF",
                                        "ns1:DocumentoFiscalValor", "ns1:DocumentoFiscalDataEmissao"}));
    validaContraOEsquema(arquivo(Base, 8), Esquema);

    // Four liquidations over three commitments, since 4103 has two. The one that held lot 7 must
    // now hold 8 as well, so a new sending replaces the old lot.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO WHERE ENVIOU_DOC_TCE = 'S' AND DTENVIO_DOC_TCE = '2023-06-20'"
                    " AND LOTEENVIO_TCE = 8 AND ENVIOU_TCE = 'S'"),
              4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NOTA WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 8"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VIEWLIQ_DOCFISCAL WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 8"), 2);
    // CHAVE holds the commitment and CHAVE2 the liquidation number; both are needed to tell 4103/1
    // from 4103/2.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'VIEWLIQ' AND CHAVE || '/' || CHAVE2 IN"
                    " ('4101/1', '4102/1', '4103/1', '4103/2')"),
              4);
    // Nine audit rows for each of the four items, 36 in all. A change in what is marked per item
    // has to be reflected here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6"), 4 * 9);
    EXPECT_EQ(arquivados("DOCFISCAL", "4103", "2"), 1) << "the viewer finds the file by the liquidation";
}

// The fault mended: the invoice selection keeps to the chosen entity; another entity's liquidations
// stay marked for their own file.
TEST_F(DocumentoFiscal, OutraEntidadeNaoEntraNoArquivoDaEscolhida)
{
    executa({liquidacao(4101, 1), nota(4101, 1, "NF-10"), liquidacao(4104, 1), nota(4104, 1, "NF-99")});
    gera({12});
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(itens(), std::vector<std::string>{"2023000000001: 0 15 2023-03-01 NF-10 SP 1234.50 2023-04-02"});
    // The liquidation keeps 'X' and its note keeps NULL, so a later run for the other entity can
    // still pick them up.
    EXPECT_EQ(valor("SELECT ENVIOU_DOC_TCE FROM LIQUIDACAO WHERE PKEMP = 4104"), "X");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM NOTA WHERE PKEMP = 4104"), "<NULL>");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE CHAVE = '4104'"), 0);
}

TEST_F(DocumentoFiscal, SoLiquidacoesMarcadasDeEmpenhoContratoELicitacaoEnviados)
{
    // Each liquidation fails one condition: 4101 was already sent, the commitment of 4102 is still
    // 'X', and the Ajuste 4003 of commitment 4103 is still 'X'.
    executa({liquidacao(4101, 1, "'S'"), nota(4101, 1, "NF-1"), liquidacao(4102, 1), nota(4102, 1, "NF-2"),
             "UPDATE DESPES SET ENVIOU_TCE = 'X' WHERE PKEMP = 4102", liquidacao(4103, 1), nota(4103, 1, "NF-3"),
             "UPDATE AJUSTE_AUDESP SET ENVIOU = 'X' WHERE CODAJUSTE = 4003"});
    gera({12});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    // An ASSERT, because the next line reads the first row.
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::NadaADeclarar);
    nadaGravado();
}

TEST_F(DocumentoFiscal, DataNulaDoDocumentoNaoGravaNemMarca)
{
    // Only NF-10 lacks a date; NF-2 is valid and is there to show that one bad document holds back
    // the whole file.
    executa({liquidacao(4101, 1), nota(4101, 1, "NF-10", "NULL"), liquidacao(4102, 1), nota(4102, 1, "NF-2")});
    gera({12});
    // The message gives the commitment's number, 15, and not its key 4101.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Documento Fiscal: A data \"DocumentoFiscalDataEmissao\" não pode"
                                                    " ser vazia para a Liquidação 1 do Empenho: 15"});
    nadaGravado();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO WHERE ENVIOU_DOC_TCE = 'X'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NOTA WHERE ENVIOU_TCE IS NULL"), 2);
}

}  // namespace
}  // namespace audesp::teste
