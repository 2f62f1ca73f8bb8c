/*
 * Checks the rules one case at a time: a table pairs the data to insert with the memo blocks that
 * must appear, the texts that must not, and the final state. Small helpers write revenue, expense
 * and extra sheets straight into the database, beside the fixture's own accounts, balances and
 * diary entries, and then roda produces the memo to search. Further suites cover a failing query,
 * a run without an entity, missing window controls, and a sweep over states, exercises and months
 * that only asks that no rule fails. Data has to be in place before roda, because the rules read
 * it during the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RegrasTeste.h"

namespace audesp::teste {
namespace {

using db::Params;
using Linhas = std::vector<std::string>;

// Separator rows of the memo, named after their length; a row one character longer or shorter
// would not match.
const std::string A67(67, '*'), A72(72, '*'), A77(77, '*'), A83(83, '*'), A76(76, '*'), A109(109, '*');
const std::string T74(74, '-');

// A revenue sheet of entity 1 with one collection; `codigo` its revenue code.
void receita(RegrasTeste& t, int ficha, const char* codigo, Date data, const char* valor, const char* extra = "N",
             int fichaExtra = 0)
{
    db::Connection& c = t.banco();
    // The sheet number doubles as the key of the three rows, so a test uses a new number for each
    // call and can find the collection again by NLANC.
    c.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (:PK, :CODRE, 'RECEITA DE TESTE')",
              Params{{"PK", std::int64_t{ficha}}, {"CODRE", std::string(codigo)}});
    // A fichaExtra of 0 stands for no link and is stored as an empty value, not as the number 0.
    c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, EXTRA, FICHA_EXTRA) VALUES "
              "(:PK, :FICHA, :PK, 1, :EXTRA, :FICHA_EXTRA)",
              Params{{"PK", std::int64_t{ficha}},
                     {"FICHA", std::int64_t{ficha}},
                     {"EXTRA", std::string(extra)},
                     {"FICHA_EXTRA", fichaExtra ? db::Value{std::int64_t{fichaExtra}} : db::Value{}}});
    c.execute(
        "INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (:FICHA, :FICHA, :FICHA, :DTLAN, :VAREC)",
        Params{{"FICHA", std::int64_t{ficha}}, {"DTLAN", data}, {"VAREC", Decimal::parse(valor)}});
}

// An expense sheet of entity 1 and one commitment on it.
void empenho(RegrasTeste& t, int ficha, const char* balco, const char* extra, int fichaExtra, const char* rproc,
             const char* nempg, const char* anoResto, Date data, const char* valor, const char* pago = nullptr,
             Date dataPagamento = {})
{
    db::Connection& c = t.banco();
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO, RPROC, FICHA_EXTRA) VALUES "
              "(:FICHA, :FICHA, 1, :EXTRA, :BALCO, :RPROC, :FICHA_EXTRA)",
              Params{{"FICHA", std::int64_t{ficha}},
                     {"EXTRA", std::string(extra)},
                     {"BALCO", std::string(balco)},
                     {"RPROC", std::string(rproc)},
                     {"FICHA_EXTRA", fichaExtra ? db::Value{std::int64_t{fichaExtra}} : db::Value{}}});
    // The sheet number is also the key and the link of the commitment, which gives one commitment
    // per sheet. Without pago both VAPAG and DTPAG stay empty, and dataPagamento is then ignored.
    c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FK_DESDIS, FICHA, NEMPG, ANO_RESTO, DATAE, VADEM, VAPAG, DTPAG) "
              "VALUES (:FICHA, :FICHA, :FICHA, :FICHA, :NEMPG, :ANO, :DATAE, :VADEM, :VAPAG, :DTPAG)",
              Params{{"FICHA", std::int64_t{ficha}},
                     {"NEMPG", std::string(nempg)},
                     {"ANO", std::string(anoResto)},
                     {"DATAE", data},
                     {"VADEM", Decimal::parse(valor)},
                     {"VAPAG", pago ? db::Value{Decimal::parse(pago)} : db::Value{}},
                     {"DTPAG", pago ? db::Value{dataPagamento} : db::Value{}}});
}

// Adds an extra sheet of entity 1 whose opening balance the rules set against the diary or against
// the entries that point to the sheet through FICHA_EXTRA.
void fichaExtra(RegrasTeste& t, int extra, const char* balco, const char* saldoInicial)
{
    t.banco().execute(
        "INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO, BALCO_TCE, SALDO_INICIAL) VALUES "
        "(:EXTRA, 1, 'RETENÇÃO DE TESTE', :BALCO, :SALDO)",
        Params{{"EXTRA", std::int64_t{extra}}, {"BALCO", std::string(balco)}, {"SALDO", Decimal::parse(saldoInicial)}});
}

// March of entity 1 with its budget accounts, the month the decennial transfer is checked in.
void mesDoRepasse(RegrasTeste& t)
{
    // The 1000 on 621200000 equals the revenue that the transfer cases collect up to March. The
    // revenue rule therefore finds no difference, and those cases can end in "OK" with only the
    // warning in the memo.
    t.mesLimpo(3);
    t.conta("621200000", "A", "C", "O");
    t.conta("621100000", "A", "D", "O");
    t.saldo(3, 1, "621200000", "-1000", "0", "0");
    t.saldo(3, 1, "621100000", "1000", "0", "0");
}

// One row of the rule table: what to insert, how to call roda and what to look for. Fields left
// out at the end of a row keep their defaults, so a case without estado does not check the final
// state.
struct CasoRegra {
    const char* nome;
    int mes;
    int tipo;
    bool origemExtra;
    // Takes the fixture as a parameter because the table is built before any fixture exists; the
    // test passes itself in.
    std::function<void(RegrasTeste&)> prepara;
    std::vector<Linhas> trechos;        // blocks of the memo, in this order
    std::vector<std::string> ausentes;  // texts no line may hold
    const char* estado = nullptr;       // the final state, when it matters
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const CasoRegra& caso, std::ostream* os) { *os << caso.nome; }

class RegrasPorCaso : public RegrasTeste, public testing::WithParamInterface<CasoRegra> {};

TEST_P(RegrasPorCaso, EscreveOsBlocosDaRegra)
{
    const CasoRegra& caso = GetParam();
    caso.prepara(*this);
    const Linhas memo = roda(caso.mes, caso.tipo, "1", caso.origemExtra);
    std::size_t inicio = 0;
    for (const Linhas& trecho : caso.trechos) {
        // Searches only what follows the previous block, which is how the order of the blocks is
        // enforced and why one stretch of memo cannot satisfy two blocks.
        const Linhas resto(memo.begin() + static_cast<std::ptrdiff_t>(inicio), memo.end());
        const std::size_t achado = PosicaoDoTrecho(resto, trecho);
        // Has to end the test: adding npos to inicio would make the next search start at a
        // meaningless position.
        ASSERT_NE(achado, std::string::npos) << "bloco ausente ou fora de ordem:\n"
                                             << Juntas(trecho) << "no memo:\n"
                                             << Juntas(memo);
        inicio += achado + trecho.size();
    }
    // A text is refused even as part of a line, so a rule number such as "47.4.3" is enough to
    // prove that its block is absent. It would also match "47.4.39", which matters when choosing
    // the text.
    for (const std::string& ausente : caso.ausentes)
        for (const std::string& linha : memo) EXPECT_EQ(linha.find(ausente), std::string::npos) << linha;
    // A null estado means the case says nothing about the verdict, as when a rule must merely stay
    // silent.
    if (caso.estado) {
        EXPECT_EQ(modulo().LInconsistencias, caso.estado);
    }
}

// The two 47.4.14 blocks share their heading and account line and differ only in the period named
// in the second line, so that line is what tells them apart in the search.
const Linhas Bloco47_4_14Ano = {"************ VALIDAÇÃO: 47.4.14 (IMPEDITIVO) **************",
                                "->O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO "
                                "CONTAS='531700000','532700000'",
                                "531700000  =>CREDITO= 10,00 CONTA 531700000", " "};
const Linhas Bloco47_4_14Fevereiro = {"************ VALIDAÇÃO: 47.4.14 (IMPEDITIVO) **************",
                                      "->O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE FEVEREIRO AO 14º "
                                      "CONTAS='531700000','532700000'",
                                      "531700000  =>CREDITO= 10,00 CONTA 531700000", " "};

// The figures come from receitaDiferente: 300 is the balance of 621200000 with its sign turned,
// 250 the collection of 5 March, and 300 - 250 gives the 50.
const Linhas BlocoReceita = {
    "************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************",
    "-> O SALDO FINAL DAS RECEITAS ARRECADADAS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE ARRECADADO DE RECEITAS ATÉ O "
    "PERIODO DO MÓDULO CONTAS",
    "-> SALDO FINAL NO MÊS 03 DE RECEITAS NO DIÁRIO => 300,00",
    "-> SALDO FINAL EM 31.03.2022 DE RECEITAS ARRECADAS NO CONTAS => 250,00",
    "-> DIFERENÇA = 50,00",
    "OBS: Tire o Balancete da Receita em 31.03.2022 no módulo contas e confronte com o saldo final da conta 621200000 "
    "do "
    "balancete de verificação do díario no Mês 03",
    " "};

// Books 300 of revenue in the diary accounts against 250 collected. Three cases share it: an
// ordinary March run must report the gap, while a run with tipo 1 and a run of month 13 must not
// mention it.
void receitaDiferente(RegrasTeste& t)
{
    t.mesLimpo(3);
    t.conta("621200000", "A", "C", "O");
    t.conta("621100000", "A", "D", "O");
    t.saldo(3, 1, "621200000", "-300", "0", "0");
    t.saldo(3, 1, "621100000", "300", "0", "0");
    receita(t, 10, "1.1.2.1.01.1.1", Date(2022, 3, 5), "250");
}

// Has to stay below the separators and blocks it copies: objects in one source file are
// initialized from top to bottom, and a block defined later would be copied while still empty.
const std::vector<CasoRegra> Casos = {
    {"CreditoNa5317EmFevereiroSaiNasDuasRegras47_4_14",
     2,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(2);
         t.conta("531700000", "A", "C", "O");
         // The amounts are opening balance, credit and debit, in that order. The 10 is thus a
         // February credit, which breaks both the rule for the whole year and the one that starts
         // in February.
         t.saldo(2, 1, "531700000", "0", "10", "0");
     },
     {Bloco47_4_14Ano, Bloco47_4_14Fevereiro},
     {},
     "E"},
    {"ParComUmaSoContaNoMesNaoAcusa",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         t.conta("621000000", "S", "C", "O");
         // The partner 521000000 has no balance in the month. The -900 would differ from zero, yet
         // a pair with one side missing is not reported and the run ends in "OK".
         t.saldo(3, 1, "621000000", "-900", "0", "0");
     },
     {},
     {"47.4.3"},
     "OK"},
    {"JaneiroSemAsContas5221E6221Acusa47_4_39SemListarContas",
     1,
     0,
     false,
     [](RegrasTeste& t) { t.mesLimpo(1); },
     {{"************ VALIDAÇÃO: 47.4.39 (IMPEDITIVO) **************",
       "->O SALDO FINAL DAS SEGUINTES CONTAS NÃO PODE SER ZERO NO MES DE JANEIRO CONTAS='522100000','622100000'", " "}},
     {"47.4.40"},
     "E"},
    {"IdentidadePatrimonialComparaSaldosComSinal",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         // No mesLimpo here, so the two accounts are the only amounts and the sums can be read
         // directly from them.
         t.conta("111110101", "A", "D", "P", "F");
         t.conta("211000000", "A", "C", "P", "P");
         t.saldo(3, 1, "111110101", "500", "0", "0", "F");
         // A debit balance on a liability. The rule turns the sign of the 2XXX side and compares
         // 500 with -500; a comparison by size alone would find the two equal and miss the error.
         t.saldo(3, 1, "211000000", "500", "0", "0", "P");
     },
     {{"", "",
       "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************",
       "->OS SALDOS DAS CONTAS DO GRUPO PATRIMONIAL NÃO PODEM POSSUIR SALDOS DIFERENTES ENTRE CONTAS DO GRUPO (1XXX + "
       "3XXX) = (2XXX + 4XXXX) ! ",
       "SALDO DO MÊS", "1XXX + 3XXX =0,00", "2XXX + 4XXX =0,00", A72, "SALDO DO FINAL", "1XXX + 3XXX =500,00",
       "2XXX + 4XXX =-500,00", T74, " "}},
     {},
     "E"},
    {"ReceitaDoDiarioDiferenteDaArrecadadaNoModulo", 3, 0, false, receitaDiferente, {BlocoReceita}, {}, "E"},
    {"BalanceteConjuntoNaoComparaODiarioComOModulo", 3, 1, false, receitaDiferente, {}, {"RECEITA ARRECADADA"}},
    {"EncerramentoParcialNaoComparaODiarioComOModulo",
     13,
     0,
     false,
     [](RegrasTeste& t) {
         receitaDiferente(t);
         // Gives month 13 a balance of its own on the revenue account, so the silence of the rule
         // comes from the month and not from a lack of data.
         t.saldo(13, 1, "621200000", "-300", "0", "0");
     },
     {},
     {"RECEITA ARRECADADA"}},
    {"CaixaDoDiarioDiferenteDoLivroCaixaDoMes",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         // The clean month already has 500 on both sides. This receipt raises the cash book to 600
         // while the diary stays at 500, hence the difference of 100.
         t.caixa(Date(2022, 3, 1), "100", "0");
         // Falls after the month and must not count: with it the available amount would be
         // 1.599,00.
         t.caixa(Date(2022, 4, 10), "999", "0");
     },
     {{"", "", "************ ALERTA DO KOVA *************************************************",
       "A CONTA 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"  ESTÃO COM DIFERENÇA!*", A77,
       "        AS CONTAS 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\" DEVERIAM ESTAR COM "
       "SEU "
       "SALDO ",
       "        IGUAL A DISPONIBILIDADE DO MÓDULO CONTAS!", "        DISPONIVEL NO CONTAS=600,00",
       "        DISPONIVEL NO DIÁRIO=500,00", "        DIFERENÇA = 100,00",
       "SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - CONTA CORRENTE - DISPONIBILIDADE FINANCEIRA -> ",
       "         E COMPARE COM O SALDO DAS CONTAS 111000000 E 114000000 DO BALANCETE DE CONFERERENCIA!"}},
     {},
     "E"},
    {"DisponibilidadePorDestinacaoDiferenteDoSuperavit",
     3,
     0,
     false,
     [](RegrasTeste& t) { t.mesLimpo(3, "400"); },
     {{"", "",
       "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************",
       "->OS SALDOS DAS CONTAS DO ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000 E "
       "63170000) "
       "DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(821110000)! ",
       "SALDO FINAL", "ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000  =  500,00",
       "821110000 - Disponibilidade por destinação de recurso =400,00", "DIFERENÇA = -100,00", A72, " "}},
     {},
     "E"},
    {"LiquidacaoSemObrigacaoListaOEmpenho",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         t.conta("213110000", "A", "C", "P", "F");
         // The balance drives the comparison of the groups: -200 on the liability side against 0
         // on the other gives the difference of 200.
         t.saldo(3, 1, "213110000", "0", "200", "0", "F");
         // The diary entry supplies the number, year and date that the list of commitments prints;
         // the balance above holds none of them.
         t.diario(1, Date(2022, 3, 15), 4, "213110000", "0", "200", "000045", "2022");
     },
     {{"", "",
       "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X OBRIGAÇÃO ) "
       "****************************",
       "->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEVEM POSSUIR SEUS "
       "SALDOS IGUAIS AS CONTAS(6221302+6221303+6221306+6221307+6312000+63130+63210+2188XXX(\"F\"))! ",
       "SALDO DO MÊS", "2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  -200,00",
       "6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\") =0,00", "DIFERENÇA = 200,00", A72, " ",
       "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE OBRIGAÇÃO NA LIQUIDAÇÃO) "
       "****************************",
       "OS EMPENHOS ABAIXO LISTADOS ESTÃO LIQUIDADOS OU EM LIQUIDAÇÃO E NÃO ESTÃO GERANDO A OBRIGAÇÃO FINANCEIRA NAS "
       "CONTAS DO PASSIVO GRUPO 2XXXX ",
       "->CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEDUZIDOS OS DEPÓSITOS AO "
       "TJ(1135xxxx) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6312000+63130+63150+63210+"
       "2188XXX(\"F\"))! ",
       "UG:1 EMPENHO:000045/2022 DATA:15/03/2022 DIFERENÇA:200,00", A72}},
     {},
     "E"},
    // The month is its dates: its last day is in, the days around it are out.
    {"LiquidacaoSemObrigacaoSoListaOsDiasDoMes",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         t.conta("213110000", "A", "C", "P", "F");
         t.saldo(3, 1, "213110000", "0", "200", "0", "F");
         // Different amounts on the three days show which entries were taken: only the 200 of 31
         // March is listed, and neither the 50 before it nor the 70 after it. The expected block
         // ends with the separator, so 000046 must also be the last one in the list.
         t.diario(1, Date(2022, 2, 28), 4, "213110000", "0", "50", "000044", "2022");
         t.diario(1, Date(2022, 3, 31), 4, "213110000", "0", "200", "000046", "2022");
         t.diario(1, Date(2022, 4, 1), 4, "213110000", "0", "70", "000047", "2022");
     },
     {{"UG:1 EMPENHO:000046/2022 DATA:31/03/2022 DIFERENÇA:200,00", A72}},
     {"000044", "000047"},
     "E"},
    {"RepasseDecendialSoAvisaETerminaVerde",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         mesDoRepasse(t);
         // 25% of 1000 is the 250,00 in the memo, with no deductions and nothing transferred yet.
         // The alert leaves the state at "OK".
         receita(t, 11, "1.1.1.2.50.0.1", Date(2022, 3, 5), "1000");
     },
     {{"", "", A67, "ALERTA DO KOVA: Cálculo Estimado do Repasse Decendial até o mês!!!", "",
       "25% de Impostos == 250,00", "Deduções do Fundeb == 0,00",
       "Valor Estimado a Repassar (25% de Impostos menos as Deduções do Fundeb) == 250,00",
       "Valor Repassado (Conta Contábil 895110200) == 0,00", "",
       "Acertos através dos Eventos Independente da Execução 8.R.014/8.R.014.1",
       "OBSERVAÇÃO: ESTE AVISO NÃO GERA SITUAÇÃO IMPEDITIVA PARA ARMAZENAMENTO NO AUDESP", A67, "", ""}},
     {},
     "OK"},
    // Up to the month is from January to its last day: the next month's revenue is out.
    {"RepasseDecendialSoSomaAteOMes",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         mesDoRepasse(t);
         // The dates sit on the edges of the period: 600 on 1 January and 400 on 31 March make
         // 1000, so 250,00. If 1 April were included, the base would be 6000 and the memo would
         // say 1.500,00.
         receita(t, 11, "1.1.1.2.50.0.1", Date(2022, 1, 1), "600");
         receita(t, 12, "1.1.1.2.50.0.2", Date(2022, 3, 31), "400");
         receita(t, 13, "1.1.1.2.50.0.3", Date(2022, 4, 1), "5000");
     },
     {{"25% de Impostos == 250,00"}},
     {},
     "OK"},
    {"SaldoInicialDaFichaExtraDiferenteDoDiario",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         t.conta("218810100", "A", "C", "P", "F");
         // The opening balance in the diary is an entry of 1 January whose third argument is 1,
         // where the ordinary movements pass 4. Its 80 against the 100 of the sheet gives the
         // difference of 20.
         t.diario(1, Date(2022, 1, 1), 1, "218810100", "0", "80");
         fichaExtra(t, 5, "218810100", "100");
     },
     {{"",
       "",
       A83,
       "ALERTA: SALDOS INICIAIS DAS EXTRAS DO DIÁRIO NÃO CONFEREM COM OS SALDOS INICIAIS DAS FICHAS EXTRAS NO CONTAS!",
       A83,
       "SALDO TOTAL DAS CONTAS 2188% ISF=F",
       "MÓDULO CONTAS = 100,00",
       "MÓDULO DIÁRIO = 80,00",
       "DIFERENÇA = 20,00",
       T74,
       "ANÁLISE INDIVIDUAL DAS CONTAS",
       T74,
       "UG:1  CONTA: 218810100 - CONTA 218810100",
       "MÓDULO CONTAS = 100,00",
       "MÓDULO DIÁRIO = 80,00",
       "DIFERENÇA = 20,00",
       T74,
       A76,
       "SOLUÇÃO: ENTRE ALTERANDO O SALDO INICIAL DAS FICHAS EXTRAS NO MÓDULO CONTAS,",
       "         AJUSTANDO OS VALORES COM O VALOR DA DIFERENÇA AQUI DEMONSTRADO!",
       A76}},
     {"SALDO TOTAL DAS CONTAS 1138%"},
     "E"},
    {"OrigemDaFichaExtraDivergenteENegativa",
     3,
     0,
     true,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         fichaExtra(t, 5, "218810101", "100");
         // Paying 30 brings the sheet from 100 to 70. The opening 100 has no origin entry behind
         // it, so the origin side is 0 - 30 = -30, and one payment triggers both the divergence
         // and the negative origin.
         empenho(t, 30, "", "S", 5, "N", "30", "2022", Date(2022, 3, 1), "30", "30", Date(2022, 3, 10));
     },
     {{" ", A109, "Fichas Extras com divergências: ",
       "A Ficha Extra 5/1 possui saldo final de 70,00 divegente do saldo da Origem Extra -30,00", A109, " "},
      {" ", A109, "Fichas Extras com Origem Extra negativa", "Ficha Extra 5 - Entidade: 1",
       "Para verificar e corrigir entre no Menu Lançamento Rotina > Verificação e Ajuste de Extras (LANÇAMENTO DE "
       "RETENÇÃO)",
       A109, " "}},
     {},
     "E"},
    {"SemAnaliseDaOrigemAsFichasExtrasNaoSaoVistas",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         fichaExtra(t, 5, "218810101", "0");
         // The same payment as in the case before, but with origemExtra false: the sheet would go
         // negative, and still no line about extra sheets may appear.
         empenho(t, 30, "", "S", 5, "N", "30", "2022", Date(2022, 3, 1), "30", "30", Date(2022, 3, 10));
     },
     {},
     {"Fichas Extras"}},
    {"RetencaoRecebidaEmDetalheForaDe1113SoAvisa",
     3,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(3);
         // The bank detail carries account 111110101, outside the 1113 group that the alert asks
         // for; its source and codes return in the memo as FR 01 and CA 190.000.
         t.banco().execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, CONTADNUM, DESCRICAO, FONGRUPO, VINGRUPO, "
                           "VINCODIGO, BALCO_TCE) VALUES ('1', '2', 2, 'RETENÇÕES', '01', '190', '000', '111110101')");
         // Opens at zero, so the opening balance comparison has no difference to report and the
         // run can end in "OK".
         fichaExtra(t, 7, "218810100", "0");
         receita(t, 12, "9.1.1.1.01.0.0", Date(2022, 3, 8), "40", "S", 7);
         // receita leaves the bank account empty. The update ties its entry, whose NLANC is the
         // sheet number 12, to the detail inserted above, and so can only come after the call.
         t.banco().execute("UPDATE RECEIT SET CONTA = '1', CONTAD = '2' WHERE NLANC = 12");
     },
     {{A67,
       "ALERTA DO KOVA: Conforme os roteiros contábeis essenciais 2022 do audesp (https://www.tce.sp.gov.br/audesp), "
       "nas abas \"Receita Extra Orçamentária\" e \"Despesa Extra Orçamentária\", os lançamentos de \"Valores "
       "Restituíveis (Contas Contábeis 2188xx)\" devem ser lançandos em Detalhamentos de Contas Bancárias \"1113x - "
       "Caixa e Equivalentes de Caixa-Valores Restituíveis e Vinculados\" ",
       "",
       "Contas Bancárias com Fonte de Recurso Extra com Lançamentos de Receita e Despesa Extra (2188x) e Conta "
       "Contábil "
       "diferente de \"1113x\"",
       "Conta Bancária: 1/Detalh.:2 - FR: 01 - CA: 190.000 - UG: 1 - Conta Contábil: 111110101", "",
       "Solução 1: Alterar a Conta Contábil dos detalhamentos acima para \"1113x\". Esta alteração pode ser efetuada "
       "pelo "
       "cadastro de Conta bancária ou pelo módulo Diário > Menu Lançamentos Iniciais > Configurações Iniciais, "
       "entretanto, podem haver nestes mesmos detalhamentos, lançamentos em Fichas Extra 1138x que devem ser em Conta "
       "Contábil \"1111x\"; ",
       "Solução 2: Alterar o detalhamento de todos os Lançamentos de Receita e Pagamentos de Despesa Extra efetuados "
       "em "
       "Ficha com Conta Contábil \"2188x\" para um Detalhamento de Conta Bancária com Conta Contábil \"1113x\"; ",
       "", "OBSERVAÇÃO: ESTE AVISO NÃO GERA SITUAÇÃO IMPEDITIVA PARA ARMAZENAMENTO NO AUDESP", A67}},
     {},
     "OK"},
    {"RestosProcessadosDiferentesListamOsEmpenhosNaAbertura",
     1,
     0,
     false,
     [](RegrasTeste& t) {
         t.mesLimpo(1);
         // A processed leftover of 2021 with 100 to pay and no diary entry: the diary side shows
         // 0,00 in the totals and in both lists by commitment. The list of unprocessed ones must
         // stay out.
         empenho(t, 20, "321100000", "N", 0, "S", "123", "2021", Date(2021, 12, 31), "100");
     },
     {{"************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************",
       "-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR DOS RESTOS A PAGAR "
       "PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS",
       "-> SALDO FINAL NO MÊS 01 DE RP PROCESSADO DIÁRIO => 0,00",
       "-> SALDO FINAL EM 31.01.2022 DE RP PROCESSADO CONTAS => 100,00", "-> DIFERENÇA = 100,00",
       "OBS: Tire o relatório de situação dos restos a pagar em 31.01.2022 no módulo contas e confronte com o saldo "
       "final da conta 632000000 do balancete do Mês 01",
       " "},
      {"", "", A67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM 01.01.2022",
       "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*", A67,
       "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:123/2021",
       "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": 0,00  NO \"CONTAS\"-> PROC: 100,00 ", T74},
      {"", "", A67, "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM 01.01.2022",
       "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", A67, "->RESTOS A PAGAR EMPENHO:123/2021",
       "  SALDO A PAGAR NO \"DIARIO\": 0,00  NO \"CONTAS\"-> : 100,00 ", T74}},
     {"NÃO PROCESSADO EM"},
     "E"},
};

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so the rule numbers in nome are written as 47_4_14.
INSTANTIATE_TEST_SUITE_P(Casos, RegrasPorCaso, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoRegra>& info) { return std::string(info.param.nome); });

TEST_F(RegrasTeste, ErroNasConsultasDosRestosPorEmpenhoMostraOErroETerminaEmErro)
{
    mesLimpo(1);
    // The same data as the leftover case in the table except for the letter in the number: "12A"
    // instead of "123" makes the queries by commitment fail.
    empenho(*this, 20, "321100000", "N", 0, "S", "12A", "2021", Date(2021, 12, 31), "100");
    const Linhas memo = roda(1);
    EXPECT_EQ(modulo().LInconsistencias, "ERRO");
    ASSERT_FALSE(dialogos->chamadas.empty());
    const auto& mensagem = dialogos->chamadas.front();
    EXPECT_EQ(mensagem.texto.rfind("O seguinte erro ocorreu:", 0), 0u) << mensagem.texto;
    EXPECT_EQ(mensagem.tipo, TipoDialogo::mtError);
    // The block with the totals is written before the failing queries and must survive the error,
    // which is then added as the last line of the memo.
    EXPECT_NE(
        PosicaoDoTrecho(memo, {"************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************"}),
        std::string::npos);
    EXPECT_EQ(memo.back().rfind("ERRO: ", 0), 0u);
}

// One row per set of totals: the opening balance to put in, then the memo, state and dialog texts
// that must result.
struct CasoEntidade {
    const char* nome;
    const char* saldoInicial;
    Linhas memo;
    const char* estado;
    Linhas mensagens;
};

void PrintTo(const CasoEntidade& caso, std::ostream* os) { *os << caso.nome; }

class SemEntidade : public RegrasTeste, public testing::WithParamInterface<CasoEntidade> {};

TEST_P(SemEntidade, AvisaETerminaPelosTotais)
{
    const CasoEntidade& caso = GetParam();
    // With a blank entity the verdict rests on the totals in this dataset, so the test fills it by
    // hand. The fields must be defined before createDataSet, and the row counts only once it is
    // posted.
    db::Dataset& totais = modulo().cds_saldos;
    totais.setFieldDefs({db::FieldDef::decimal("SALDO_INICIAL", 18, 2), db::FieldDef::decimal("CREDI", 18, 2),
                         db::FieldDef::decimal("DEBIT", 18, 2), db::FieldDef::decimal("SALDO_FINAL", 18, 2)});
    totais.createDataSet();
    totais.append();
    totais.field("SALDO_INICIAL").setDecimal(Decimal::parse(caso.saldoInicial));
    // Credit and debit are equal, so the movement balances and only the opening and final totals
    // can be reported. The final total repeats the opening one, which is why a 10 gives two lines.
    totais.field("CREDI").setDecimal(Decimal(7));
    totais.field("DEBIT").setDecimal(Decimal(7));
    totais.field("SALDO_FINAL").setDecimal(Decimal::parse(caso.saldoInicial));
    totais.post();
    mesLimpo(3);
    // The month holds valid data, but the blank entity keeps the rules from being judged on it:
    // the memo has at most the lines about the totals.
    EXPECT_EQ(roda(3, 0, " "), caso.memo);
    EXPECT_EQ(modulo().LInconsistencias, caso.estado);
    EXPECT_EQ(dialogos->textos(), caso.mensagens);
}

// The request for the entity is shown in both cases; the second dialog comes only with the nonzero
// total.
INSTANTIATE_TEST_SUITE_P(
    Casos, SemEntidade,
    testing::Values(CasoEntidade{"TotaisZeradosTerminaVerde", "0", {}, "OK", {"Informe a Entidade!"}},
                    CasoEntidade{"TotalInicialNaoZeradoTerminaVermelho",
                                 "10",
                                 {"SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:10,00",
                                  "SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:10,00"},
                                 "E",
                                 {"Informe a Entidade!", "Foram encontradas inconsistencias, favor verificar."}}),
    [](const testing::TestParamInfo<CasoEntidade>& info) { return std::string(info.param.nome); });

// memo and estado say which controls the window has; memoEscrito and estadoMostrado say which
// outputs must then appear.
struct CasoAnexos {
    const char* nome;
    bool memo, estado;
    bool memoEscrito, estadoMostrado;
};

void PrintTo(const CasoAnexos& caso, std::ostream* os) { *os << caso.nome; }

class AnexosDaJanela : public RegrasTeste, public testing::WithParamInterface<CasoAnexos> {};

// Each control left out switches off its own output only: the findings still decide the state and
// fill the error rows.
TEST_P(AnexosDaJanela, CadaControleAusenteSoDesligaASuaSaida)
{
    const CasoAnexos& caso = GetParam();
    // Set before roda, since the run decides by these flags what it writes.
    tela.memo = caso.memo;
    tela.estado = caso.estado;
    mesLimpo(3);
    conta("211000000", "A", "C", "P", "P");
    // A debit balance of 10 on a liability is the single finding; the -10 on the next line offsets
    // it, so the group totals stay as they were.
    saldo(3, 1, "211000000", "10", "0", "0", "P");
    saldo(3, 1, "237000000", "-10", "0", "0", "P");
    roda(3);
    EXPECT_EQ(!tela.linhas.empty(), caso.memoEscrito);
    EXPECT_EQ(!tela.estados.empty(), caso.estadoMostrado);
    EXPECT_EQ(!bloqueios.empty(), caso.estadoMostrado) << "the window is blocked and released with the state display";
    // The same verdict and the single error row are expected in all three cases, whether or not
    // the memo or the state is shown.
    EXPECT_EQ(modulo().LInconsistencias, "E");
    ASSERT_TRUE(modulo().CDSERROS.active());
    EXPECT_EQ(modulo().CDSERROS.recordCount(), 1);
}

// The block and release signals follow estado and not memo: a window without a memo is still
// blocked during the run.
INSTANTIATE_TEST_SUITE_P(Casos, AnexosDaJanela,
                         testing::Values(CasoAnexos{"JanelaCompleta", true, true, true, true},
                                         CasoAnexos{"SemMemo", false, true, false, true},
                                         CasoAnexos{"SemRotuloImagemOuListaDeImagens", true, false, true, false}),
                         [](const testing::TestParamInfo<CasoAnexos>& info) { return std::string(info.param.nome); });

// Every rule group of every state, exercise and month runs its queries to the end: a month with
// findings of most kinds, so the listings after the findings run too.
class TodosOsRamos : public RegrasTeste, public testing::WithParamInterface<const char*> {};

TEST_P(TodosOsRamos, NenhumaRegraFalhaEmNenhumExercicioOuMes)
{
    const std::vector<int> meses = {0, 1, 12, 13, 14};
    // The 400 is set against the 500 of net assets, the same gap of 100 that the availability case
    // in the table reports, so that rule has a finding in each of these months.
    for (int mes : meses) mesLimpo(mes, "400");
    for (const char* parametro : {"PAG_RET_EXTRA", "RPPS_G_P"})
        banco().execute(
            "INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR) VALUES (-1, 'CONTAS', :P, 'S')",
            Params{{"P", std::string(parametro)}});
    conta("213110000", "A", "C", "P", "F");
    conta("112210101", "A", "D", "P", "P", "N");
    conta("895310100", "A", "D", "C");
    // Repeats the breaks in each month, because a month without findings would skip the listings
    // that follow them: the 200 opens the list of commitments and the -10 is an inverted balance
    // on an account that may not invert.
    for (int mes : meses) {
        saldo(mes, 1, "213110000", "0", "200", "0", "F");
        saldo(mes, 1, "112210101", "-10", "0", "0", "P");
        saldo(mes, 1, "895310100", "30", "0", "30");
    }
    diario(1, Date(2022, 1, 15), 4, "213110000", "0", "200", "000045", "2022");
    // A commitment number with a letter in the diary must not stop the run, whereas the same kind
    // of number on a leftover commitment does in the test above.
    diario(1, Date(2022, 1, 1), 1, "218810100", "0", "80", "000046A", "2021");
    // One processed and one unprocessed leftover, from different years, give both kinds of
    // leftover rules something to compare.
    empenho(*this, 20, "321100000", "N", 0, "S", "123", "2021", Date(2021, 12, 31), "100");
    empenho(*this, 21, "321100000", "N", 0, "N", "124", "2020", Date(2021, 12, 31), "50");
    fichaExtra(*this, 5, "218810101", "100");
    receita(*this, 11, "1.1.1.2.50.0.1", Date(2022, 1, 5), "1000");
    // The exercises where the rules change, 2022 being the one of the other tests.
    for (int ano : {2013, 2019, 2020, 2021, 2023}) {
        cliente(GetParam(), ano, true);
        for (int mes : meses) {
            roda(mes, 0, "1", true);
            // "E" is welcome here, only "ERRO" fails the test. The last memo line is then the
            // error text, and as GoogleTest evaluates the message only on failure, back() is not
            // called on an empty memo of a good run.
            EXPECT_NE(modulo().LInconsistencias, "ERRO")
                << GetParam() << " " << ano << " mês " << mes << ": " << tela.linhas.back();
        }
    }
    // These runs use the exercise set last by the loop, 2023, and pass no entity. With the 25 runs
    // above, that makes 27 for each state.
    for (int tipo : {1, 2}) {
        roda(12, tipo, "", true, false);
        EXPECT_NE(modulo().LInconsistencias, "ERRO") << GetParam() << " tipo " << tipo << ": " << tela.linhas.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, TodosOsRamos, testing::Values("SP", "MT", "TO", "GO", "MG", "MS", "RR", "PA"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace audesp::teste
