/*
 * Fills the database with payments, runs row 13 of the window and checks the payment file, the
 * marks on DESSUB and the archive rows. The two helpers only build SQL text; a test hands it to
 * `executa`, the payment before its retention, then calls `gera` and reads back the memo, the file
 * and the tables. The commitments must already be in the fixture's database, since the inserted
 * rows only refer to them by PKEMP.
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

const std::string Base = "AUDESP4_PAGAMENTO";
const std::string Esquema = "AUDESP4_PAGAMENTO_2021_A.xsd";

// Liquidation 1 of commitment `pkemp` with a note whose part was sent in the invoice document
// (`documento`), and its payment 11 of 1500 on 2023-05-10 marked for sending, by order `ordem`.
std::vector<std::string> pagamento(int pkemp, const std::string& documento = "S", int ordem = 1)
{
    // Keys are joined as text, not added: 4101 with order 1 gives PK_DESSUB 410111 and ORDPG and
    // PK_SUBORD 41011, so 4101 and 4102 can stand in one test.
    const std::string p = std::to_string(pkemp), o = std::to_string(ordem);
    return {
        "INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, DATAE, VADEM, ANULA, ENVIOU_TCE, ENVIOU_DOC_TCE) VALUES (" + p +
            ", 1, '2023-04-01', 1500, 0, 'S', '" + documento + "')",
        "INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR, UF_ORIGEM) VALUES (-1, " + p + ", 1, 'NF-" + p +
            "', '2023-04-02', 1500, 'SP')",
        "INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, VAPAG, DTPAG, ENVIOU_TCE) VALUES (" + p + "11, " + p +
            ", 11, 1, 1500, '2023-05-10', 'X')",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ) VALUES (" + p + o + ", " + o + ")",
        "INSERT INTO SUBORD (PK_SUBORD, ORDPG, PKEMP, NUMSUB) VALUES (" + p + o + ", " + p + o + ", " + p + ", 11)",
    };
}

// A retention of payment 11 of `pkemp` on the revenue fiche 900 of entity 1, compensated or not,
// whose extra-budgetary fiche is booked on account `conta`.
std::vector<std::string> retencao(int pkemp, const std::string& comp, const std::string& conta)
{
    // FK_DESSUB has to repeat the key that `pagamento` builds, 410111 for 4101. The revenue fiche
    // is 41019 there, and it joins DESCSUB to RECDIS.
    const std::string p = std::to_string(pkemp);
    return {"INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (" + p + ", 1, '" + conta + "')",
            "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, FICHA_EXTRA) VALUES (" + p + ", " + p + "9, 1, " + p + ")",
            "INSERT INTO DESCSUB (PK_DESCSUB, FK_DESSUB, PKEMP, NUMSUB, FICHA, COMP) VALUES (" + p + ", " + p + "11, " +
                p + ", 11, " + p + "9, '" + comp + "')"};
}

class Pagamento : public ContratoTeste {
protected:
    std::vector<std::string> itens(int lote = 1) const
    {
        // The base name is spelled out because this one-argument `itens` hides the inherited one.
        return ContratoTeste::itens(arquivo(Base, lote), "ns1:ArrayPagamento", "ns1:Pagto");
    }
};

TEST_F(Pagamento, PagamentoSoDepoisDoDocumentoFiscalEnviado)
{
    executa(pagamento(4101));
    executa(pagamento(4102, "X"));
    // Lot 4 sits on the payment that stays out, yet it still counts: the run takes the next
    // number, hence file 5 below.
    executa({"UPDATE DESSUB SET LOTEENVIO_TCE = 4 WHERE PKEMP = 4102"});
    gera({13});
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(arquivo(Base, 5)));
    // The single entry also proves that 4102 stayed out, its invoice document being marked X and
    // not S.
    EXPECT_EQ(itens(5),
              std::vector<std::string>{"2023000000001: 0 15 2023-03-01 NF-4101 2023-04-02 SP 1500.00 2023-05-10 N"});
    LeituraXml xml(texto(arquivo(Base, 5)));
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns1:Pagamento");
    EXPECT_EQ(xml.texto("ns1:Descritor/ns3:TipoDocumento"), "PAGAMENTO");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("ns1:ArrayPagamento")),
              (std::vector<std::string>{"ns1:CodigoAjuste", "ns1:Pagto"}));
    validaContraOEsquema(arquivo(Base, 5), Esquema);
    EXPECT_EQ(valor("SELECT ENVIOU_TCE || ' ' || DTENVIO_TCE || ' ' || LOTEENVIO_TCE FROM DESSUB WHERE PKEMP = 4101"),
              "S 2023-06-20 5");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESSUB WHERE PKEMP = 4102"), "X");
    // The archive key is the commitment and the payment's NUMSUB, 4101 and 11, not PK_DESSUB
    // 410111.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'DESSUB' AND CHAVE = '4101' AND"
                    " CHAVE2 = '11'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 1);
    EXPECT_EQ(arquivados("PAGAMENTO", "4101", "11"), 1) << "the viewer finds the file by the payment";
}

// The social-security flag: only a compensated retention booked on account 218830102.
struct CasoRetencao {
    const char* nome;
    const char* comp;
    const char* conta;
    const char* recolhido;
};

class PagamentoRetencao : public Pagamento, public ::testing::WithParamInterface<CasoRetencao> {};

TEST_P(PagamentoRetencao, RecolhidoSoComRetencaoCompensadaNaConta)
{
    executa(pagamento(4101));
    // An empty `comp` stands for a payment without any retention. The first character is tested
    // because comparing the pointer with a literal would not compare the text.
    if (*GetParam().comp != '\0') executa(retencao(4101, GetParam().comp, GetParam().conta));
    gera({13});
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    LeituraXml xml(texto(arquivo(Base, 1)));
    EXPECT_EQ(xml.texto("ns1:ArrayPagamento/ns1:Pagto/ns1:RecolhidoEncargosPrevidenciario"), GetParam().recolhido);
}

// The second and third rows each break one condition, compensation or account, so neither alone
// can raise the flag.
const CasoRetencao CasosRetencao[] = {{"CompensadaNaContaDaPrevidencia", "S", "218830102", "S"},
                                      {"NaoCompensada", "N", "218830102", "N"},
                                      {"CompensadaEmOutraConta", "S", "218810101", "N"},
                                      {"SemRetencao", "", "", "N"}};

// `nome` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, PagamentoRetencao, ::testing::ValuesIn(CasosRetencao),
                         [](const auto& info) { return std::string(info.param.nome); });

// The fault mended: the payment selection keeps to the chosen entity.
TEST_F(Pagamento, OutraEntidadeNaoEntraNoArquivoDaEscolhida)
{
    executa(pagamento(4101));
    // Both payments get the same kind of rows, so only the commitment can keep 4104 out.
    executa(pagamento(4104));
    gera({13});
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    // Stops the test on an empty list, which the index below could not read.
    ASSERT_EQ(itens().size(), 1u);
    EXPECT_TRUE(itens()[0].starts_with("2023000000001:")) << itens()[0];
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESSUB WHERE PKEMP = 4104"), "X");
}

TEST_F(Pagamento, DataNulaDoPagamentoNaoGravaNemMarca)
{
    executa(pagamento(4101));
    // The date cleared is the commitment's in DESPES; the payment keeps its own, 2023-05-10.
    executa({"UPDATE DESPES SET DATAE = NULL WHERE PKEMP = 4101"});
    gera({13});
    // The message names the commitment by its number 15, not by its key 4101.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Pagamento: A data \"NotaEmpenhoDataEmissao\" não pode ser vazia"
                                                    " para o Pagamento 11 do Empenho: 15"});
    nadaGravado();
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESSUB WHERE PKEMP = 4101"), "X");
}

}  // namespace
}  // namespace audesp::teste
