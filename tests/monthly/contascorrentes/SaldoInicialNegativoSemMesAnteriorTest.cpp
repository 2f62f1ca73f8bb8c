// The consistency line of an opening balance that the stored earlier month does not have, when the
// balance is negative (against the account's nature): the line must not vanish because the amount
// is below zero.

#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Conta = "111110900";

class SaldoInicialNegativoSemMesAnteriorTest : public ContaCorrenteDetalhadaTeste {
protected:
    SaldoInicialNegativoSemMesAnteriorTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Conta, "D", "(2)");
    }

    static std::vector<std::pair<std::string, db::Value>> banco(const char* codigo, const char* agencia,
                                                                const char* conta)
    {
        return {{"BANCO", db::Value{std::string(codigo)}},    {"AGENCIA", db::Value{std::string(agencia)}},
                {"CONTA_XML", db::Value{std::string(conta)}}, {"FONGRUPO", db::Value{std::string("005")}},
                {"VINGRUPO", db::Value{std::string("110")}},  {"VINCODIGO_DET", db::Value{std::string("0000")}}};
    }
};

TEST_F(SaldoInicialNegativoSemMesAnteriorTest, SaldoCredorDeContaDevedoraAusenteDoMesGravadoTemSuaLinha)
{
    // April stored for another bank account only, so the earlier month is there to be compared with.
    conexao().execute(
        "INSERT INTO ADP_CCR_BANCARIO (CODIGO, PK_ADP_CCR_BANCARIO, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC, "
        "CODIGOBANCO, CODIGOAGENCIA, CONTACORRENTE, FONTERECURSOS, CODIGOAPLICACAO, CONTACONTABIL, "
        "SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (0, -1, 1, "
        "6291, '04', '2022', '341', '3', '33', '005', '1100000', '111110900', 0, 'D', 0, 20, 20, 'D')");
    posta({.data = Date(2022, 4, 4), .balco = Conta, .debito = "20.00", .detalhes = banco("341", "3", "33")});
    posta({.data = Date(2022, 4, 6), .balco = Conta, .credito = "15.00", .detalhes = banco("104", "2", "22")});
    posta({.data = Date(2022, 5, 9), .balco = Conta, .debito = "40.00", .detalhes = banco("104", "2", "22")});
    executaMes(5);

    const std::string linha =
        "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= BANCO: 104, AGENCIA: 2, CONTA CORRENTE: 22, "
        "FONTE GRUPO: 005, CÓDIGO DE APLICAÇÃO: 1100000, CONTA CONTABIL: 111110900, ENTIDADE KOVA: 1"
        " COM SALDO DE 15.00 E NÃO ENCONTRANDO NO XML ANTERIOR!";
    const auto memo = tela.memo();
    EXPECT_NE(std::find(memo.begin(), memo.end(), linha), memo.end()) << tela.textoMemo();
    EXPECT_EQ(std::count_if(
                  memo.begin(), memo.end(),
                  [](const std::string& l) { return l.find("NÃO ENCONTRANDO NO XML ANTERIOR") != std::string::npos; }),
              1)
        << "the bank account that April stored has no such line: " << tela.textoMemo();
}

}  // namespace
}  // namespace audesp::teste
