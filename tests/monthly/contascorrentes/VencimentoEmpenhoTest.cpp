// Type 14: the groups without a commitment number, refused; the comparison with the month stored
// before, only for rows with an opening balance.

#include "EmpenhoTeste.h"

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_VENCIMENTOEMPENHO";
const std::string Recusa =
    "Existem lançamentos de restos a pagar inscritos manualmente na abertura do diário, isso não "
    "é permitido! Verifique!";

class VencimentoEmpenhoTest : public EmpenhoTeste {
protected:
    // The date given goes to dataXml, not to the date of the posting, which keeps its default. As
    // the due date is part of the group, postings with different dates here form different groups.
    void vencimento(std::optional<std::string> ndoc, const Date& data, const char* valor)
    {
        lanca(
            LancamentoDetalhado{.balco = contaDoTipo(14), .credito = valor, .ndoc = std::move(ndoc), .dataXml = data});
    }
};

TEST_F(VencimentoEmpenhoTest, RecusaSemEmpenhoNaoFicaSoNaCaixaDeMensagem)
{
    // Three postings without a number and with three due dates make three refused groups; with one
    // shared date they would fall together and the count of boxes below would not hold.
    vencimento(std::nullopt, Date(2022, 5, 3), "1.00");
    vencimento(std::nullopt, Date(2022, 5, 4), "2.00");
    vencimento(std::nullopt, Date(2022, 5, 5), "3.00");
    vencimento(std::string("   "), Date(2022, 5, 6), "4.00");
    vencimento(std::string("55"), Date(2022, 5, 7), "5.00");
    executaMes(5);

    // Filtered by text, so that other dialogs of the run do not disturb the count.
    std::vector<TelaGravada::Dialogo> recusas;
    for (const auto& d : tela.dialogos)
        if (d.texto == Recusa) recusas.push_back(d);
    // An assertion that stops the test, because the first element is read right after it.
    ASSERT_EQ(recusas.size(), 3u) << "one box for every refused group";
    EXPECT_EQ(recusas[0].titulo, "Atenção");
    EXPECT_EQ(recusas[0].tipo, TipoDialogo::mtWarning);

    const std::string recusada =
        "(14)VENCIMENTOEMPENHO - ERRO: LANÇAMENTO DE RESTOS A PAGAR SEM EMPENHO (NDOC) INSCRITO "
        "MANUALMENTE NA ABERTURA DO DIÁRIO (UG: 1, CONTA: 631100000, ANO: 2022, VENCIMENTO: ";
    // The block lists postings 1 to 3 only. The fourth, whose number is made of blanks, is not in
    // it but gets the last error line added below.
    std::vector<std::string> esperado =
        blocoDeVerificacao("(14)VENCIMENTOEMPENHO", {1, 2, 3}, {"**Campo Número do Empenho (NDOC) não pode ser vazio"});
    esperado.insert(esperado.end(),
                    {
                        recusada + "03/05/2022) NÃO FOI ENVIADO NO XML!!!",
                        recusada + "04/05/2022) NÃO FOI ENVIADO NO XML!!!",
                        recusada + "05/05/2022) NÃO FOI ENVIADO NO XML!!!",
                        "(14)VENCIMENTOEMPENHO - ERRO: CAMPO \"NDOC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                    });
    EXPECT_EQ(tela.memo(), esperado) << "the groups refused leave a line each, so the run is not booked as clean";
    EXPECT_EQ(gravadas(Tabela, "05"),
              (std::vector<std::string>{"6291|7|71||2022|2022-05-06|631100000|0.00|C|4.00|0.00|4.00|C",
                                        "6291|7|71|55|2022|2022-05-07|631100000|0.00|C|5.00|0.00|5.00|C"}))
        << "an NDOC of blanks is no missing NDOC: it is stored without number";
    EXPECT_EQ(lista().back(), "(15)InscricaoRPNaoProcessado 1");
    const auto linhas = lista();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "(14)VencimentoEmpenho 0"), linhas.end());
}

// Type 14 compares a row with the month stored before only when it has an opening balance; type 16,
// as the frame, compares every row.
struct Comparacao {
    // Used twice: as the suffix of the test's name, which must hold only characters that
    // googletest accepts there, and as the text that PrintTo shows.
    const char* nome;
    int tipo;
    const char* tabela;
    std::vector<std::string> memo;
};

// Googletest finds this by the namespace of the type, so it must stay beside Comparacao; without
// it the parameter would be printed as raw bytes.
void PrintTo(const Comparacao& c, std::ostream* saida) { *saida << c.nome; }

class ComparacaoComMesAnteriorTest : public EmpenhoTeste, public testing::WithParamInterface<Comparacao> {};

TEST_P(ComparacaoComMesAnteriorTest, SaldoInicialZeroSoEhComparadoForaDoVencimento)
{
    const Comparacao& c = GetParam();
    parte(c.tipo == 14 ? 3 : 4);
    const std::string conta = contaDoTipo(c.tipo);
    // The credit and the debit of 10.00 cancel out, so April ends at zero and May opens at zero.
    // Both carry the same dataXml, which keeps them in one group.
    lanca(
        LancamentoDetalhado{.data = Date(2022, 4, 5), .balco = conta, .credito = "10.00", .dataXml = Date(2022, 4, 5)});
    lanca(
        LancamentoDetalhado{.data = Date(2022, 4, 6), .balco = conta, .debito = "10.00", .dataXml = Date(2022, 4, 5)});
    executaMes(4);
    // The stored balance becomes 30 against the zero of the diary, a difference that type 16 must
    // report and type 14 must pass over.
    conexao().execute("UPDATE " + std::string(c.tabela) + " SET SALDOFINAL = 30 WHERE MES = '04'");
    // Posted in May but with April's dataXml, so it falls in the group that April stored; another
    // date would open a new group with no earlier row to differ from.
    lanca(LancamentoDetalhado{.balco = conta, .credito = "5.00", .dataXml = Date(2022, 4, 5)});
    // Drops what the run for April wrote, so that the comparison below sees the messages of May
    // alone.
    tela.limpaMemo();
    executaMes(5);
    EXPECT_EQ(tela.memo(), c.memo);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ComparacaoComMesAnteriorTest,
    testing::Values(Comparacao{"Vencimento", 14, Tabela, {}},
                    Comparacao{
                        "Pagamento",
                        16,
                        "ADP_CCR_PAGEMPENHO",
                        {"PAGAMENTOEMPENHO(16): SALDO DO XML ANTERIOR (30.00) DIFERENTE DO SALDO DO DIÁRIO (0.00) "
                         "PARA O EMPENHO >= NUMERO: 123/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DE PAGAMENTO: "
                         "2022-04-05, CONTA CONTABIL: 632200000, ENTIDADE KOVA: 1!"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
