// Type 18, the daily collection: the revenue code checked and kept as the diary holds it, the funding
// source and application code, and the revenue total checked against the diary after the storing.

#include "EmpenhoTeste.h"

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_ARRECADACAODIARIA";
const std::string Conta = "621200000";

class ArrecadacaoDiariaTest : public EmpenhoTeste {
protected:
    // Adds source group 1 to FONGRUPO on top of the base data; most collections below are posted
    // with that source.
    void SetUp() override
    {
        EmpenhoTeste::SetUp();
        parte(4);
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('1', 'FONTE')");
    }

    // Posts one credit on the revenue account, with dia as both the posting date and the date
    // detail, so each day posted gives a separate MESDIA. Passing std::nullopt for grupo or
    // desdobro leaves that detail without a value, which is how the empty-field messages are
    // provoked.
    void arrecadacao(const char* codre, const char* fonte, std::optional<std::string> grupo,
                     std::optional<std::string> desdobro, const Date& dia, const char* valor)
    {
        lanca(LancamentoDetalhado{.data = dia,
                                  .balco = Conta,
                                  .credito = valor,
                                  .dataXml = dia,
                                  .fongrupo = std::string(fonte),
                                  .vingrupo = std::move(grupo),
                                  .vincodigo = std::move(desdobro),
                                  .codre = std::string(codre)});
    }

    // Finds the entry by its prefix, since rfind at position 0 matches only at the start of the
    // text, and keeps the last match when several runs have written one. With no match it returns
    // "sem linha", so a failed comparison says what happened.
    std::string linhaDaLista() const
    {
        std::string ultima = "sem linha";
        for (const std::string& l : lista())
            if (l.rfind("(18)ArrecadacaoDiaria ", 0) == 0) ultima = l;
        return ultima;
    }
};

TEST_F(ArrecadacaoDiariaTest, CodigosDaReceitaFonteEAplicacaoComoOTribunalOsLe)
{
    // Source 1 is stored as 01, and group 001 gives application code 1100000 whatever unfolding
    // comes with it, here 0005.
    arrecadacao("1112500100", "1", std::string("001"), std::string("0005"), Date(2022, 5, 5), "10.00");
    // The unfolding " 000" loses its leading blank and joins group 110 as 110000, one digit
    // shorter than the usual code. Source 110 keeps its three digits.
    arrecadacao("1112500100", "110", std::string("110"), std::string(" 000"), Date(2022, 5, 6), "20.00");
    arrecadacao("9999999999", "1", std::nullopt, std::nullopt, Date(2022, 5, 7), "30.00");
    // Matches the diary, 10.00 + 20.00 + 30.00 = 60.00, so the block of totals stays out of the
    // memo compared below.
    arrecada(Date(2022, 5, 7), "60.00");
    executaMes(5);

    // Only the third posting lacks the application code, hence the {3}; the block of checks comes
    // first and the error lines follow it.
    std::vector<std::string> esperado =
        blocoDeVerificacao("(18)ARRECADACAODIARIA", {3},
                           {"**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"});
    esperado.insert(esperado.end(),
                    {"(18)ARRECADAÇÃODIARIA - ERRO: MÓDULO CONTAS -  CODIGO DE RECEITA 9999999999 INVÁLIDO PARA AUDESP",
                     "(18)ARRECADAÇÃODIARIA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER "
                     "VAZIO"});
    EXPECT_EQ(tela.memo(), esperado) << tela.textoMemo();
    // These rows are not sorted by the test, so their order is part of the expectation: the
    // collection posted last comes first. The document's items are read by position further down
    // and follow the same order.
    EXPECT_EQ(gravadas(Tabela, "05"),
              (std::vector<std::string>{"9999999999|01||2022-05-07|621200000|0.00|C|30.00|0.00|30.00|C",
                                        "1112500100|01|1100000|2022-05-05|621200000|0.00|C|10.00|0.00|10.00|C",
                                        "1112500100|110|110000|2022-05-06|621200000|0.00|C|20.00|0.00|20.00|C"}))
        << "a code the chart rejects is kept; group 001 is 1100000; the unfolding is trimmed, the group is not";
    EXPECT_EQ(linhaDaLista(), "(18)ArrecadacaoDiaria 0");

    LeituraXml xml(documentoDaParte());
    const auto lidos = itens(xml, "ArrecadacaoDiaria");
    // Stops the test on a wrong count, because the items are indexed next.
    ASSERT_EQ(lidos.size(), 3u);
    const std::string movimento =
        "MovimentoContabil[SaldoInicial NatInicial MovimentoCredito MovimentoDebito SaldoFinal NatFinal]";
    // Checks the names and order of the elements separately from their contents, which valores
    // compares afterwards.
    EXPECT_EQ(estrutura(lidos[1]),
              (std::vector<std::string>{"Entidade", "ClassificacaoEconomicaReceita", "FonteRecursos", "CodigoAplicacao",
                                        "MesDia", "ContaContabil", movimento}));
    EXPECT_EQ(valores(lidos[1]),
              "Entidade=6291 ClassificacaoEconomicaReceita=1112500100 FonteRecursos=01 "
              "CodigoAplicacao=1100000 MesDia=2022-05-05 ContaContabil=621200000 SaldoInicial=0.00 "
              "NatInicial=C MovimentoCredito=10.00 MovimentoDebito=0.00 SaldoFinal=10.00 NatFinal=C");
    EXPECT_EQ(valores(lidos[0]), "Entidade=6291 ClassificacaoEconomicaReceita=9999999999 FonteRecursos=01 "
                                 "MesDia=2022-05-07 ContaContabil=621200000 SaldoInicial=0.00 NatInicial=C "
                                 "MovimentoCredito=30.00 MovimentoDebito=0.00 SaldoFinal=30.00 NatFinal=C")
        << "no application code, no element";
}

// One case of the totals check: the amount collected according to the accounts module, the whole
// memo expected and the entry expected in the list. The name also becomes the test's suffix, so it
// may hold only letters, digits and underscores.
struct Totais {
    const char* nome;
    const char* arrecadado;
    std::vector<std::string> memo;
    const char* linha;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Totais. It makes a failing case show its name instead of a dump of the structure's bytes.
void PrintTo(const Totais& t, std::ostream* saida) { *saida << t.nome; }

// Adds the parameter to the existing fixture, so the cases share its setup and its arrecadacao and
// linhaDaLista helpers.
class TotaisDaReceitaTest : public ArrecadacaoDiariaTest, public testing::WithParamInterface<Totais> {};

TEST_P(TotaisDaReceitaTest, ReceitaArrecadadaDiferenteDoDiarioEscreveOBlocoDosTotais)
{
    // The diary's side is fixed at 99.99 and only the module's amount comes from the parameter,
    // which leaves the comparison of the two as the sole difference between the cases.
    arrecadacao("1112500100", "1", std::string("110"), std::string("0000"), Date(2022, 5, 5), "99.99");
    arrecada(Date(2022, 5, 5), GetParam().arrecadado);
    executaMes(5);
    EXPECT_EQ(tela.memo(), GetParam().memo);
    EXPECT_EQ(linhaDaLista(), GetParam().linha);
    LeituraXml xml(documentoDaParte());
    EXPECT_EQ(itens(xml, "ArrecadacaoDiaria").size(), 1u) << "the items are emitted either way";
}

// A difference of one cent, 100.00 against 99.99, is enough to write the six lines and turn the
// list's entry from 1 to 0. Equal totals leave the memo empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisDaReceitaTest,
    testing::Values(Totais{"Iguais", "99.99", {}, "(18)ArrecadacaoDiaria 1"},
                    Totais{"Diferentes",
                           "100.00",
                           {"Receitas orçamentárias lançadas até o periodo não estão atualizadas no "
                            "diário Razão. ",
                            "Efetue novamente no diário razão os lançamentos de rotina do periodo ! ",
                            "-----------------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------------",
                            "MODULO CONTAS        =100.00", "MÓDULO DIÁRIO-AUDESP =99.99", std::string(71, '-')},
                           "(18)ArrecadacaoDiaria 0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ArrecadacaoDiariaTest, ApontaSaldosDoMesAnteriorENaturezaInvertida)
{
    arrecadacao("1112500100", "1", std::string("110"), std::string("0000"), Date(2022, 4, 5), "100.00");
    arrecadacao("1112500100", "1", std::string("110"), std::string("0000"), Date(2022, 4, 6), "50.00");
    executaMes(4);
    // Each April row is spoiled in its own way: the one of day 5 is stored as 90 against 100.00 in
    // the diary, and the one of day 6 is removed. They bring the "different" and the "not found"
    // message respectively.
    conexao().execute(
        "UPDATE ADP_CCR_ARRECADACAODIARIA SET SALDOFINAL = 90 WHERE MES = '04' AND MESDIA = '2022-04-05'");
    conexao().execute("DELETE FROM ADP_CCR_ARRECADACAODIARIA WHERE MES = '04' AND MESDIA = '2022-04-06'");
    // These two credits bear the April days in their date detail. The messages still name 100.00
    // and 50.00, so the 1.00 does not count in the opening balances.
    lanca(LancamentoDetalhado{
        .balco = Conta, .credito = "1.00", .dataXml = Date(2022, 4, 5), .fongrupo = std::string("1")});
    lanca(LancamentoDetalhado{
        .balco = Conta, .credito = "1.00", .dataXml = Date(2022, 4, 6), .fongrupo = std::string("1")});
    // A debit with no credit before it: 0.00 less 20.00 leaves the balance on the side opposite to
    // the account's nature C, and the message gives the amount without a sign.
    lanca(LancamentoDetalhado{
        .balco = Conta, .debito = "20.00", .dataXml = Date(2022, 5, 5), .fongrupo = std::string("1")});
    tela.limpaMemo();
    executaMes(5);

    const std::string linha = "1112500100, FONTE DE RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, MÊS/DIA: ";
    // Picks out the lines of the balance comparison alone, as the memo may hold other blocks too.
    EXPECT_EQ(linhasQueComecam("ARRECADACAODIARIA(18)"),
              (std::vector<std::string>{
                  "ARRECADACAODIARIA(18): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA A "
                  "RECEITA >= CLASSIFICAÇÃO: " +
                      linha + "2022-04-05, CONTA CONTABIL: 621200000, ENTIDADE KOVA: 1!",
                  "ARRECADACAODIARIA(18): CLASSIFICAÇÃO: " + linha +
                      "2022-04-06, CONTA CONTABIL: 621200000, ENTIDADE KOVA: 1 COM SALDO DE 50.00 E NÃO ENCONTRANDO "
                      "NO XML ANTERIOR!",
                  "ARRECADACAODIARIA(18): CLASSIFICAÇÃO: " + linha +
                      "2022-05-05, CONTA CONTABIL: 621200000, ENTIDADE KOVA: 1 COM SALDO FINAL DE 20.00 INVERTIDO EM "
                      "RELAÇÃO A SUA NATUREZA!"}));
    const auto& memo = tela.memo();
    // Needed before the next line, where memo.end() - 3 would be invalid on a shorter memo.
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(memo.end() - 3, memo.end()),
              (std::vector<std::string>{std::string(101, '*'), "", ""}))
        << "the closing block has no solution line";
}

}  // namespace
}  // namespace audesp::teste
