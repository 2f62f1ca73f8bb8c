/*
 * Runs the yearly totals of TdmAuxiliar against a database filled by the AnualTeste fixture and
 * compares the rows left in QrGeral with amounts worked out by hand. The diary totals share one
 * parameterized test: a case gives the lines, the test posts them, calls the total through a
 * member pointer and reads the balance back. The revenue and expense figures have their own
 * fixture, which inserts budget and movement rows and looks the results up by code. In both,
 * accounts and rows must exist before the total runs, since it leaves its result in QrGeral for
 * the reading calls. Plain lookups and the print log are tested at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnualTeste.h"

namespace audesp::teste {
namespace {

using Total = void (TdmAuxiliar::*)(int, const FiltroAnual&);
using L = AnualTeste::Lancamento;

// The opening balance takes the lines of this day: 100 + (5 - 1) = 104 in the first case. The
// RESTOS totals treat it by part: 531700000 counts on it while 451120000 does not, and for the
// expense 896210200 counts while 351120100 does not.
const Date PrimeiroDeJaneiro{AnualTeste::Exercicio, 1, 1};
// The first day past the opening: the 7 posted on it stays out of SALDO_ANTERIOR_CONTAS, whereas
// 451120000 enters RESTOS_PAGAR_RECEITA from here on, giving 100 + 40 + 5 = 145 without the 40 of
// the day before.
const Date DoisDeJaneiro{AnualTeste::Exercicio, 1, 2};
// Goes with ie 34 in the cases. Such lines count in SALDO_EXERCICIO_SEGUINTE (100 - 30 + 5 = 75)
// and ATIVO_FINANCEIRO (100 - 40 = 60), but not in RECEITA_ORCAMENTARIA, where 500 + (200 - 50) =
// 650 leaves out the 900.
const Date TrintaEUmDeDezembro{AnualTeste::Exercicio, 12, 31};

// A diary fixture of one total: the lines, the total, how many rows it leaves and what the Balancos
// generator reads of them (the first row's SALDO, or the sum of all for the extra-budgetary totals).
struct CasoTotal {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters and
    // digits, as GoogleTest demands.
    const char* nome;
    Total total;
    // Designated initializers must follow the declaration order of Lancamento, and a field left
    // out keeps its default there. That matters for the amounts: in the ATIVO_FINANCEIRO case the
    // line with 999 and no credito is not counted, while SALDO_EXERCICIO_SEGUINTE does count lines
    // that give one side only.
    std::vector<L> lancamentos;
    // Tells an absent row from a row of zero, which read the same. A balance of 20 - 20 in
    // DESPESA_ORCAMENTARIA leaves no row, SALDO_ANTERIOR_CONTAS without lines still leaves one,
    // and RESTOS_PAGAR_DESPESA leaves three.
    size_t linhas;
    // Kept as text and parsed to Decimal, so the comparison is exact and never passes through a
    // floating-point value.
    const char* esperado;
    // Last and defaulted, so that only the RESTOS cases, whose amount is spread over three rows,
    // need to give it.
    bool soma = false;
};

std::string Nome(const ::testing::TestParamInfo<CasoTotal>& info) { return info.param.nome; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoTotal. Without it a failure would print the raw bytes of the case.
void PrintTo(const CasoTotal& caso, std::ostream* os) { *os << caso.nome; }

class TotaisDoAnoTest : public AnualTeste, public ::testing::WithParamInterface<CasoTotal> {
protected:
    // Runs anew for each case, so the lines of one case do not reach the next through the fixture
    // object.
    void SetUp() override
    {
        // This override replaces the base set-up, which GoogleTest will not call by itself.
        AnualTeste::SetUp();
        // F and P are the indicators of the accounts. A line may bring its own in isf, and that
        // one wins: 100 on 111110100 sent as P and 50 on 123110100 sent as F both drop out of the
        // opening balance, which stays 0.
        for (const char* f : {"111110100", "111310100", "121110100", "211110100", "218810000"}) conta(f, "F");
        for (const char* p : {"114110100", "123110100", "221110100", "231110100", "211120000"}) conta(p, "P");
        conta("111120000", "F", "999999");  // its N6 is no account of the chart
        // Accounts without an indicator. 621290000 and 621300000 are left out on purpose: the
        // RECEITA_ORCAMENTARIA case shows that its total does not need them in the chart, so
        // adding them here would empty that case of its meaning.
        for (const char* c : {"622130100", "631100000", "631700000", "531700000", "532700000", "451120000", "896210200",
                              "896220300", "351120100", "411110100", "311110100"})
            conta(c, "");
    }
};

TEST_P(TotaisDoAnoTest, SelecionaSinalizaEAgrupaComoOTotalDiz)
{
    const CasoTotal& caso = GetParam();
    for (const L& l : caso.lancamentos) lanca(l);
    (auxiliar().*caso.total)(Exercicio, FiltroAnual::DaEntidade(1));
    // Checked apart from the amount, because SaldoDaPrimeiraLinha gives 0 even when there is no
    // row at all.
    EXPECT_EQ(auxiliar().QrGeral.rows.size(), caso.linhas);
    const Decimal lido = caso.soma ? auxiliar().SomaDosSaldos() : auxiliar().SaldoDaPrimeiraLinha();
    EXPECT_EQ(lido, Decimal::parse(caso.esperado));
}

// The cases pair lines that must count with lines that must not, using amounts that show which one
// slipped in. PASSIVO_PERMANENTE takes the 80 of 221110100 and leaves the 1000 of 231110100;
// VARIACOES_AUMENTATIVAS_ATIVAS takes the 100 of ie 33 and leaves the 50 of ie 34;
// RESTOS_PAGAR_DESPESA adds 20 + 7 = 27 and leaves the 900 of ie 33. When adding a case, keep the
// amounts distinct enough for a wrong sum to be recognised.
INSTANTIATE_TEST_SUITE_P(
    Diario, TotaisDoAnoTest,
    ::testing::Values(
        CasoTotal{"SaldoAnteriorContaAte1DeJaneiro",
                  &TdmAuxiliar::SALDO_ANTERIOR_CONTAS,
                  {{.balco = "111110100", .debito = "100", .data = PrimeiroDeJaneiro},
                   {.balco = "111110100", .debito = "7", .data = DoisDeJaneiro},
                   {.balco = "114110100", .debito = "5", .credito = "1", .data = PrimeiroDeJaneiro}},
                  1,
                  "104"},
        CasoTotal{"SaldoAnteriorSemLinhasEhUmaLinhaNula", &TdmAuxiliar::SALDO_ANTERIOR_CONTAS, {}, 1, "0"},
        CasoTotal{"SaldoAnteriorIndicadorDaLinhaAntesDoDaConta",
                  &TdmAuxiliar::SALDO_ANTERIOR_CONTAS,
                  {{.balco = "111110100", .debito = "100", .data = PrimeiroDeJaneiro, .isf = "P"},
                   {.balco = "123110100", .debito = "50", .data = PrimeiroDeJaneiro, .isf = "F"}},
                  1,
                  "0"},
        CasoTotal{"SaldoAnteriorContaCujoN6NaoEstaNoPlano",
                  &TdmAuxiliar::SALDO_ANTERIOR_CONTAS,
                  {{.balco = "111120000", .debito = "100", .data = PrimeiroDeJaneiro},
                   {.balco = "111199999", .debito = "100", .data = PrimeiroDeJaneiro}},
                  1,
                  "0"},
        CasoTotal{"SaldoSeguinteIgnoraOTipoDeLancamentoEValoresNulos",
                  &TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE,
                  {{.balco = "111110100", .debito = "100"},
                   {.balco = "111110100", .credito = "30", .data = TrintaEUmDeDezembro, .ie = 34},
                   {.balco = "111310100", .debito = "5"}},
                  1,
                  "75"},
        CasoTotal{"ReceitaOrcamentariaSemPlanoEAntesDoFechamento",
                  &TdmAuxiliar::RECEITA_ORCAMENTARIA,
                  {{.balco = "621290000", .debito = "0", .credito = "500"},
                   {.balco = "621300000", .debito = "50", .credito = "200"},
                   {.balco = "621300000", .debito = "0", .credito = "900", .data = TrintaEUmDeDezembro, .ie = 34}},
                  1,
                  "650"},
        CasoTotal{"DespesaOrcamentaria",
                  &TdmAuxiliar::DESPESA_ORCAMENTARIA,
                  {{.balco = "622130100", .debito = "20", .credito = "320"}},
                  1,
                  "300"},
        CasoTotal{"DespesaOrcamentariaZeroNaoDaLinha",
                  &TdmAuxiliar::DESPESA_ORCAMENTARIA,
                  {{.balco = "622130100", .debito = "20", .credito = "20"}},
                  0,
                  "0"},
        CasoTotal{"AtivoFinanceiroComOFechamentoESemLinhaDeValorNulo",
                  &TdmAuxiliar::ATIVO_FINANCEIRO,
                  {{.balco = "121110100", .debito = "100", .credito = "0"},
                   {.balco = "121110100", .debito = "0", .credito = "40", .data = TrintaEUmDeDezembro, .ie = 34},
                   {.balco = "121110100", .debito = "999"}},
                  1,
                  "60"},
        CasoTotal{"AtivoPermanenteZeradoNaoDaLinha",
                  &TdmAuxiliar::ATIVO_PERMANENTE,
                  {{.balco = "123110100", .debito = "10", .credito = "10"}},
                  0,
                  "0"},
        CasoTotal{"PassivoFinanceiroZeradoSomaSo6311",
                  &TdmAuxiliar::PASSIVO_FINANCEIRO,
                  {{.balco = "211110100", .debito = "15", .credito = "15"},
                   {.balco = "631100000", .debito = "0", .credito = "10"}},
                  1,
                  "10"},
        CasoTotal{"PassivoPermanenteSemAsContas23",
                  &TdmAuxiliar::PASSIVO_PERMANENTE,
                  {{.balco = "221110100", .debito = "0", .credito = "80"},
                   {.balco = "231110100", .debito = "0", .credito = "1000"}},
                  1,
                  "80"},
        CasoTotal{"VariacoesAtivasSemOFechamentoFinal",
                  &TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS,
                  {{.balco = "411110100", .debito = "0", .credito = "100", .ie = 33},
                   {.balco = "411110100", .debito = "0", .credito = "50", .ie = 34}},
                  1,
                  "100"},
        CasoTotal{"VariacoesPassivas",
                  &TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA,
                  {{.balco = "311110100", .debito = "70", .credito = "0"}},
                  1,
                  "70"},
        CasoTotal{"RestosReceitaPrimeiroDeJaneiroSoNaPrimeiraParte",
                  &TdmAuxiliar::RESTOS_PAGAR_RECEITA,
                  {{.balco = "531700000", .debito = "100", .credito = "0", .data = PrimeiroDeJaneiro},
                   {.balco = "451120000", .debito = "0", .credito = "40", .data = PrimeiroDeJaneiro},
                   {.balco = "451120000", .debito = "0", .credito = "40", .data = DoisDeJaneiro},
                   {.balco = "218810000", .credito = "5"}},
                  3,
                  "145",
                  true},
        CasoTotal{"RestosDespesaPrimeiroDeJaneiroSoNaSegundaParte",
                  &TdmAuxiliar::RESTOS_PAGAR_DESPESA,
                  {{.balco = "351120100", .debito = "30", .credito = "0", .data = PrimeiroDeJaneiro},
                   {.balco = "896210200", .debito = "0", .credito = "20", .data = PrimeiroDeJaneiro, .ie = 32},
                   {.balco = "896210200", .debito = "0", .credito = "900", .ie = 33},
                   {.balco = "218810000", .debito = "7"}},
                  3,
                  "27",
                  true},
        CasoTotal{"RestosSemLinhasSaoTresLinhasNulas", &TdmAuxiliar::RESTOS_PAGAR_DESPESA, {}, 3, "0", true},
        CasoTotal{"LinhasDeOutraEntidadeNaoContam",
                  &TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA,
                  {{.balco = "311110100", .debito = "70", .credito = "0", .ug = 2}},
                  1,
                  "0"}),
    Nome);

TEST_F(AnualTeste, FiltroPorCodigoCobreAsEntidadesDoCodigoEOVazioTodas)
{
    // Entities 1 and 2 now share code 6291, so filtering by it gives 70 + 30 = 100, and no entity
    // is left with 6292, whose total is 0.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    lanca({.balco = "311110100", .debito = "70", .credito = "0", .ug = 1});
    lanca({.balco = "311110100", .debito = "30", .credito = "0", .ug = 2});
    auxiliar().VARIACOES_AUMENTATIVAS_PASSIVA(Exercicio, FiltroAnual::DoCodigo(6291));
    EXPECT_EQ(auxiliar().SaldoDaPrimeiraLinha(), Decimal(100));
    auxiliar().VARIACOES_AUMENTATIVAS_PASSIVA(Exercicio, FiltroAnual::DoCodigo(6292));
    EXPECT_EQ(auxiliar().SaldoDaPrimeiraLinha(), Decimal(0));
    // A default filter restricts nothing. Each call replaces the previous result, so the 0 read
    // just before does not linger.
    auxiliar().VARIACOES_AUMENTATIVAS_PASSIVA(Exercicio, FiltroAnual{});
    EXPECT_EQ(auxiliar().SaldoDaPrimeiraLinha(), Decimal(100));
}

class ReceitaDespesaTest : public AnualTeste {
protected:
    // Each kind of row comes with one that a filter must drop: EXTRA 'S', another entity or a date
    // in 2024. Call it before receita_despesa, which reads these tables.
    void orcamento()
    {
        auto& c = conexao();
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (10, 10, 1, 'N', 1000)");
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (11, 11, 1, 'S', 777)");
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (12, 12, 2, 'N', 300)");
        c.execute("INSERT INTO RECALP (NLANC, FICHA, FK_RECDIS, DTLAN, VALOR) VALUES (1, 10, 10, '2023-03-01', 50)");
        c.execute("INSERT INTO RECALP (NLANC, FICHA, FK_RECDIS, DTLAN, VALOR) VALUES (2, 11, 11, '2023-03-01', 9)");
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 10, 10, '2023-04-01', 400)");
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (2, 11, 11, '2023-04-01', 60)");
        // An EXTRA 'S' sheet whose 200 still counts in code 3, unlike the 777 of the revenue sheet
        // in code 1. The 80 spent on it below stays out of code 4.
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, DOTAC) VALUES (3, 3, 1, 'S', 200)");
        // The last day of the year is included; the 99 dated one day later is not. Sheet 1 is not
        // inserted here: it comes from the base fixture with 1000.
        c.execute("INSERT INTO DESALD (NLANC, FICHA, FK_DESDIS, DTLAN, VALOR) VALUES (1, 1, 1, '2023-12-31', 25)");
        c.execute("INSERT INTO DESALD (NLANC, FICHA, FK_DESDIS, DTLAN, VALOR) VALUES (2, 1, 1, '2024-01-01', 99)");
        c.execute("INSERT INTO DESPES (PKEMP, FK_DESDIS, FICHA, DATAE, VADEM) VALUES (1, 1, 1, '2023-05-01', 120.5)");
        c.execute("INSERT INTO DESPES (PKEMP, FK_DESDIS, FICHA, DATAE, VADEM) VALUES (2, 3, 3, '2023-05-01', 80)");
        c.execute("INSERT INTO DESPES (PKEMP, FK_DESDIS, FICHA, DATAE, VADEM) VALUES (3, 1, 1, '2024-01-02', 5)");
    }
    // An empty optional means that the code has no value, which the tests tell apart from a value
    // of 0.
    std::optional<Decimal> cod(const char* c) { return auxiliar().SaldoDoCodigo(c); }
};

TEST_F(ReceitaDespesaTest, QuatroValoresDaEntidadeEADotacaoSemACondicaoExtra)
{
    orcamento();
    auxiliar().receita_despesa(FiltroAnual::DaEntidade(1), Exercicio);
    ASSERT_EQ(auxiliar().QrGeral.rows.size(), 4u);
    // Forecast 1000 plus its change of 50; the EXTRA rows of 777 and 9 are left out.
    EXPECT_EQ(cod("1"), Decimal(1050));
    EXPECT_EQ(cod("2"), Decimal(400));
    EXPECT_EQ(cod("3"), Decimal(1225));  // 1000 + 200 of the EXTRA sheet + the change up to 31 December
    EXPECT_EQ(cod("4"), Decimal::parse("120.5"));
}

TEST_F(ReceitaDespesaTest, SemFiltroCobreTodasAsEntidades)
{
    orcamento();
    auxiliar().receita_despesa(FiltroAnual{}, Exercicio);
    // 1000 + 300 of entity 2 + 50. Code 3 likewise grows from 1225 to 1725 with the 500 of sheets
    // outside entity 1.
    EXPECT_EQ(cod("1"), Decimal(1350));
    EXPECT_EQ(cod("3"), Decimal(1725));
}

TEST_F(ReceitaDespesaTest, SemPrevisaoNemArrecadacaoOsValoresFaltam)
{
    auxiliar().receita_despesa(FiltroAnual::DaEntidade(1), Exercicio);
    // Without revenue rows codes 1 and 2 have no value, whereas code 4 without expenses is 0.
    EXPECT_EQ(cod("1"), std::nullopt);
    EXPECT_EQ(cod("2"), std::nullopt);
    EXPECT_EQ(cod("3"), Decimal(1000));
    EXPECT_EQ(cod("4"), Decimal(0));
}

TEST_F(AnualTeste, CodigoDaEntidadeSoDaListaDasEntidadesComOrcamento)
{
    // Entity 3 has a code but no row in DESORC, and entity 4 has the row but no code; both must
    // give 0, the answer for no entity. Blanks around the number are accepted, but 1A is not read
    // as 1.
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'SEM ORCAMENTO', 7000)");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'SEM CODIGO')");
    conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (1, 1, 4)");
    const std::pair<const char*, int> casos[] = {{"", 0},  {"0", 0}, {"1", 6291}, {" 2 ", 6292},
                                                 {"3", 0}, {"4", 0}, {"99", 0},   {"1A", 0}};
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(auxiliar().RETORNA_ENTIDADE(entrada), esperado) << entrada;
}

TEST(TdmAuxiliarAuxiliares, NomeDoMes)
{
    // Month 13 is the closing; numbers outside 1 to 13 give an empty name.
    const std::pair<int, const char*> casos[] = {{1, "JANEIRO"},       {3, "MARCO"}, {12, "DEZEMBRO"},
                                                 {13, "ENCERRAMENTO"}, {14, ""},     {0, ""}};
    for (const auto& [mes, nome] : casos) EXPECT_EQ(TdmAuxiliar::RETORNA_NOME_MES(mes), nome) << mes;
}

TEST(TdmAuxiliarAuxiliares, BancoSoPorCodigoInteiro)
{
    const std::pair<const char*, bool> casos[] = {{"", true},    {"237", true}, {"757", true},   {"999", false},
                                                  {"01", false}, {"-", false},  {"1 - 0", false}};
    for (const auto& [codigo, valido] : casos) {
        // VALIDA_BANCO takes a string it may change: an empty code is valid and comes back as 001,
        // so it needs a variable of its own. 01 fails although it is the tail of 001.
        std::string e = codigo;
        EXPECT_EQ(TdmAuxiliar::VALIDA_BANCO(e), valido) << codigo;
    }
    std::string vazio;
    TdmAuxiliar::VALIDA_BANCO(vazio);
    EXPECT_EQ(vazio, "001");
}

TEST(LogImpressao, AgrupaPorEntidadeEDeixaODescritorDeFora)
{
    LogImpressao log;
    for (const char* d :
         {"Descritor", "Entidade: PREFEITURA", "BALANÇO ORÇAMENTÁRIO", "Entidade: CAMARA", "BALANÇO FINANCEIRO"})
        log.insere(d);
    // Five inserts leave four rows: the descriptor is dropped, and an Entidade line becomes a row
    // with an empty Descr that heads its group. CAMARA comes first although inserted later. ASSERT
    // stops here on a wrong count, before the indexes below are used.
    ASSERT_EQ(log.linhas().size(), 4u);
    EXPECT_EQ(log.linhas()[0].Entidade, "Entidade: CAMARA");
    EXPECT_EQ(log.linhas()[0].Descr, "");
    EXPECT_EQ(log.linhas()[1].Descr, "BALANÇO FINANCEIRO");
    EXPECT_EQ(log.linhas()[2].Entidade, "Entidade: PREFEITURA");
    EXPECT_EQ(log.linhas()[3].Descr, "BALANÇO ORÇAMENTÁRIO");
    log.limpa();
    log.insere("Linha");
    EXPECT_EQ(log.linhas().front().Entidade, "Entidade: CAMARA");  // the group outlives the document
}

}  // namespace
}  // namespace audesp::teste
