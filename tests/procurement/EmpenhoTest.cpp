/*
 * Checks the file of commitments that belong to contracts already sent. The fixture adds
 * commitments that differ in one condition each, geraLinha(7) runs the generation, and the tests
 * look at the XML, the marks in DESPES and the rows on the screen. geraLinha returns true when the
 * run stopped with a message, so a false result covers both a written file and an empty selection.
 */
#include <gtest/gtest.h>

#include "AjusteTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

using Nomes = std::vector<std::string>;

// The contract instrument of the fixture sent, and besides the commitment of its first contract
// (3101, group 95) five more commitments of that contract: one already sent with the contract ('C'),
// one with an amendment ('A'), one of an amendment not sent yet, one of a sent amendment, and one of
// another entity's budget line.
class Empenho : public AjusteTeste {
protected:
    // The base must fill the tables first, because the two updates change rows it inserted. Lot 41
    // on commitment 3102 decides the name of the next file, and 3102 itself is out of the
    // selection as already sent. Of the commitments added here, only 3107 qualifies: its amendment
    // 00002 is sent, while 3106 depends on 00001, which is still 'X'.
    void preencheBanco() override
    {
        AjusteTeste::preencheBanco();
        executa({
            "UPDATE AJUSTE_AUDESP SET ENVIOU = 'S' WHERE CODAJUSTE = 3001",
            "UPDATE DESPES SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 41, ENVIO_TIPO_TCE = 'C' WHERE PKEMP = 3102",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIO_TIPO_TCE,"
            " ENVIOU_TCE) VALUES (3104, 100, '3104', '2023-05-01', 10, 0, 5, '0001/2023', 1, 'C', 'X')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIO_TIPO_TCE,"
            " ENVIOU_TCE) VALUES (3105, 100, '3105', '2023-05-01', 10, 0, 5, '0001/2023', 1, 'A', 'X')",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, ENVIOU_TCE)"
            " VALUES ('3201', '0001/2023', '00001', '2023-05-01', 'X')",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, ENVIOU_TCE)"
            " VALUES ('3202', '0001/2023', '00002', '2023-05-01', 'S')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, TERMO, ENVIOU_TCE)"
            " VALUES (3106, 100, '3106', '2023-05-01', 10, 0, 5, '0001/2023', 1, '00001', 'X')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, TERMO, FRG,"
            " ENVIOU_TCE) VALUES (3107, 100, '3107', '2023-05-03', 1234.5, 0, 5, '0001/2023', 1, '00002', '90', 'X')",
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 200, 2, 'N')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIOU_TCE)"
            " VALUES (3108, 200, '3108', '2023-05-01', 10, 0, 5, '0001/2023', 1, 'X')",
        });
    }
};

TEST_F(Empenho, EscreveOsEmpenhosDosContratosEnviadosNoLoteSeguinte)
{
    ASSERT_FALSE(geraLinha(7)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    // The largest lot in the fixture is 41, so the file takes 42.
    const std::string nome = "AUDESP4_EMPENHO_LT42.XML";
    LeituraXml xml(texto(nome));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns3:Empenho");
    // Each commitment gets its own ArrayNovoEmpenho, even when both belong to the same contract.
    // This is an ASSERT because the loop below indexes these children.
    ASSERT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()),
              (Nomes{"ns3:Descritor", "ns3:ArrayNovoEmpenho", "ns3:ArrayNovoEmpenho"}));
    const auto itens = LeituraXml::filhos(xml.raiz());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(itens[1]), (Nomes{"ns3:CodigoAjuste", "ns3:Empenho"}));
    // The first number is the position among the root's children, starting at 1 because 0 is the
    // Descritor. 3107 has CODIF 5 but FRG '90', and 90 is the source expected in the file; its
    // value 1234.5 is written with two decimals.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> esperados = {
        {1, "3101", "1000.00", "5"}, {2, "3107", "1234.50", "90"}};
    for (const auto& [i, numero, valor, fonte] : esperados) {
        const xmlNode* empenho = LeituraXml::filho(itens[static_cast<std::size_t>(i)], "ns3:Empenho");
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[static_cast<std::size_t>(i)], "ns3:CodigoAjuste")),
                  "2023000001");
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(empenho, "ns1:NumNotaEmpenho")), numero);
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(empenho, "ns1:NotaEmpenhoValor")), valor);
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(empenho, "ns1:FonteRecursos")), fonte);
    }
    validaContraOEsquema(arquivo(nome), "AUDESP4_EMPENHO_2023_A.xsd");

    // Sending must leave four traces per commitment: the state 'S', the type 'E', the lot of the
    // file and exactly one record in AUDESP4_ARQUIVOS. The type 'E' keeps them apart from those
    // sent with a contract ('C') or an amendment ('A').
    for (const char* pkemp : {"3101", "3107"}) {
        const std::string onde = std::string(" FROM DESPES WHERE PKEMP = ") + pkemp;
        EXPECT_EQ(valor("SELECT ENVIOU_TCE" + onde), "S");
        EXPECT_EQ(valor("SELECT ENVIO_TIPO_TCE" + onde), "E");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE" + onde), "42");
        EXPECT_EQ(conta(std::string("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'DESPES' AND CHAVE = '") +
                        pkemp + "'"),
                  1);
    }
    // All four are marked 'X' and share the sent contract, so each is held back by its own
    // condition: 3104 by type 'C', 3105 by type 'A', 3106 by its unsent amendment and 3108 by the
    // other entity's budget line.
    for (const char* pkemp : {"3104", "3105", "3106", "3108"})
        EXPECT_EQ(valor(std::string("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = ") + pkemp), "X") << pkemp;
    EXPECT_TRUE(tela.dialogos.empty());
}

TEST_F(Empenho, SemEmpenhoSelecionadoUmaLinhaSemNadaAEnviarENadaMais)
{
    // With every commitment already sent, none is left to select.
    executa({"UPDATE DESPES SET ENVIOU_TCE = 'S'"});
    // Nothing to send is not a failure, so the result is still false.
    ASSERT_FALSE(geraLinha(7));
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    // No lot appears in the name, since no file was written.
    EXPECT_EQ(tela.linha(0).arquivo, "AUDESP4_EMPENHO.XML");
    EXPECT_EQ(tela.linha(0).registros, "0");
    EXPECT_EQ(tela.linha(0).status, StatusArquivo::NadaADeclarar);
}

// A commitment without a date was written 1899-12-30: now it is a message and nothing is sent.
TEST_F(Empenho, DataNulaEraGravada18991230)
{
    // Only 3107 loses its date; 3101 stays valid, so the checks below show whether one bad
    // commitment stops the others.
    executa({"UPDATE DESPES SET DATAE = NULL WHERE PKEMP = 3107"});
    EXPECT_TRUE(geraLinha(7));
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"Empenho: A data \"NotaEmpenhoDt\" não foi informada. - Empenho: 3107"}));
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    // 3101 had no error of its own but must remain 'X', so that it goes out once the date is
    // filled in.
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 3101"), "X");
}

}  // namespace
}  // namespace audesp::teste
