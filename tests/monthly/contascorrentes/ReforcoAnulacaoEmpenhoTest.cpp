// Types 10 and 11, the twins whose checks differ in what decides their status and where they ask
// "Cancelar?".

#include "EmpenhoTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const std::string Iguais(97, '=');
// The carriage returns inside the text are part of what the memo receives and are compared with
// it, so they must stay where they are.
const std::string Solucao = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA "
                            "NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS";

class ReforcoAnulacaoEmpenhoTest : public EmpenhoTeste {
protected:
    // An account of the type whose balance is zero while its two commitments are not, and the final
    // closing entry that dates the closing months.
    void contaZeradaComEmpenhosNaoZerados(int tipo)
    {
        // Commitment 2 is posted before commitment 1 on purpose: the expected block lists 1 first,
        // which proves that the order comes from the number and not from the posting. The credit
        // of 50.00 and the debit of 50.00 cancel out on the account, but not within either
        // commitment.
        lanca(LancamentoDetalhado{.balco = contaDoTipo(tipo), .credito = "50.00", .ndoc = std::string("2")});
        lanca(LancamentoDetalhado{.balco = contaDoTipo(tipo), .debito = "50.00", .ndoc = std::string("1")});
    }
    void encerramento()
    {
        lanca(Lancamento{.ie = 34, .data = Date(2022, 12, 31), .balco = "999999999", .debito = "1.00"});
    }

    // Builds the memo block expected for one type. The balances are debits less credits, so
    // commitment 1, which was debited, shows 50 and commitment 2, which was credited, shows -50.
    static std::vector<std::string> bloco(const std::string& tag, const std::string& conta)
    {
        const std::string grupo = "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: " + conta + "; EMPENHO: ";
        return {"",
                Iguais,
                "ERRO TAG: " + tag + " ",
                "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ",
                "",
                grupo + "1; ANO: 2022; ORGÃO.: 6291; UO: 7; UE: 71; DATA: 10/05/2022 == SALDO: 50",
                grupo + "2; ANO: 2022; ORGÃO.: 6291; UO: 7; UE: 71; DATA: 10/05/2022 == SALDO: -50",
                "",
                Solucao,
                Iguais,
                ""};
    }
};

// Gives both types the same unbalanced commitments in closing month 13. Both report them with the
// same kind of block, but only type 11 ends with status 0.
TEST_F(ReforcoAnulacaoEmpenhoTest, NoEncerramentoSoAAnulacaoTerminaComErroPelosDetalhesNaoZerados)
{
    contaZeradaComEmpenhosNaoZerados(10);
    contaZeradaComEmpenhosNaoZerados(11);
    encerramento();
    executaMes(13);

    // The block of type 10 goes first because the run handles it before type 11, and the memo
    // keeps that order.
    std::vector<std::string> esperado = bloco("(10)REFORCOEMPENHO", contaDoTipo(10));
    const auto anulacao = bloco("(11)ANULACAOEMPENHO", contaDoTipo(11));
    esperado.insert(esperado.end(), anulacao.begin(), anulacao.end());
    EXPECT_EQ(tela.memo(), esperado) << "the groups come ordered by commitment number";
    const auto linhas = lista();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "(10)ReforçoEmpenho 1"), linhas.end())
        << "the reinforcements' findings are reported but leave their status done";
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "(11)AnulaçãoEmpenho 0"), linhas.end());
}

// One type with its table and whether its zero-balance check is expected to have run by the time
// the question appears.
struct PontoDeCancelar {
    const char* nome;
    int tipo;
    const char* tabela;
    bool detalhamentoVerificado;  // the zero-balance check ran before the question
};

void PrintTo(const PontoDeCancelar& p, std::ostream* saida) { *saida << p.nome; }

class CancelarAposVerificacaoTest : public ReforcoAnulacaoEmpenhoTest,
                                    public testing::WithParamInterface<PontoDeCancelar> {};

// Confirms the cancellation in the middle of a single type's run and checks that nothing was
// changed: no status row appears and the table still holds what it held before.
TEST_P(CancelarAposVerificacaoTest, CancelarConfirmadoAposAsVerificacoesNadaApagaGravaOuEmite)
{
    const PontoDeCancelar& p = GetParam();
    contaZeradaComEmpenhosNaoZerados(p.tipo);
    encerramento();
    // Puts an all-zero row for month 13 in the table beforehand. The count of 1 at the end then
    // shows both that the row was not deleted and that no new one was added.
    conexao().execute(
        "INSERT INTO " + std::string(p.tabela) + " (CODIGO, PK_" + std::string(p.tabela) +
            ", ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC, CONTACONTABIL, SALDOINICIAL, MOVIMENTOCREDITO, "
            "MOVIMENTODEBITO, SALDOFINAL) VALUES (0, -1, 1, 6291, '13', '2022', :CONTA, 0, 0, 0, 0)",
        db::Params{{"CONTA", contaDoTipo(p.tipo)}});
    mes(13);
    // The cancel request and the answer must both be in place before the builder runs, since the
    // question is asked during the run.
    mensais().ponte().defineCancelamento(true);
    tela.responde(ResultadoModal::mrYes);
    executaConstrutor(p.tipo);

    EXPECT_EQ(dialogos(), std::vector<std::string>{"Cancelar?"});
    const auto& memo = tela.memo();
    // The note about details to be zeroed is written by the check itself, so finding it in the
    // memo tells that the check ran before the question.
    EXPECT_EQ(std::find(memo.begin(), memo.end(), "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ") != memo.end(),
              p.detalhamentoVerificado);
    EXPECT_TRUE(tela.linhas().empty()) << "no file-list row, so no status";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM " + std::string(p.tabela) + " WHERE MES = '13'"), 1)
        << "not even the month's all-zero rows are deleted";
}

// Type 10 checks the details and then asks, so the note is in the memo. Type 11 asks first, and a
// yes ends it before the check.
INSTANTIATE_TEST_SUITE_P(
    Tipos, CancelarAposVerificacaoTest,
    testing::Values(PontoDeCancelar{"ReforcoDepoisDoDetalhamento", 10, "ADP_CCR_REFORCOEMPENHO", true},
                    PontoDeCancelar{"AnulacaoAntesDoDetalhamento", 11, "ADP_CCR_ANULACAOEMPENHO", false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
