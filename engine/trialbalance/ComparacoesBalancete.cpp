/*
 * Checks sums of the month's trial balance against each other or against zero, and writes a block
 * of text for those that disagree. Apart from the check of the totals, which finds them ready in
 * the context, a check queries the month's rows, compares, stays silent when the values agree, and
 * otherwise calls achou() and writes to the memo. The context is the shared state: it supplies the
 * state and exercise that select the rules, runs the queries and receives the findings. No check
 * uses another's result, so their order only decides the order of the report.
 */
#include "trialbalance/ComparacoesBalancete.h"

#include <vector>

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

// The per-account query of the comparisons: one row per listed account with its sums in the month,
// the movement columns named as `credito` and `debito`.
db::QueryResult porConta(ContextoRegras& c, const std::string& lista, const char* credito, const char* debito)
{
    // noMes() extends the WHERE clause, so it has to stand between the account list and GROUP BY.
    // Because of the inner join, an account without a row in the month is missing from the result,
    // not present with zero. A caller that later reads the credit or debit column must use the
    // alias it passed here.
    return c.consulta(Sql(std::string("SELECT B.BALCO,B.TITCO,SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) ") +
                          credito + ",SUM(A.DEBIT) " + debito +
                          ",SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                          "A.DB IS NOT DISTINCT FROM B.DB AND A.BALCO=B.BALCO  WHERE B.BALCO IN (" +
                          lista + ")") +
                      c.noMes() + " GROUP BY B.BALCO,B.TITCO ORDER BY B.BALCO");
}

// One column of the group-sum query over the listed accounts.
Decimal somaDoGrupo(ContextoRegras& c, const ListaDeContas& grupo, const std::string& coluna)
{
    // `coluna` has to be one of the aliases of this query. SALDO_FINAL2 is the month's credits
    // minus its debits, not a stored balance. Having no GROUP BY, the query gives a single row
    // even when no account matches.
    const db::QueryResult r = c.consulta(
        Sql("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDITO,SUM(A.DEBIT) DEBITO,SUM(A.SALDO_FINAL) "
            "SALDO_FINAL,CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS NUMERIC(14,2)) SALDO_FINAL2  FROM CONPLA_TCE_MES A  INNER "
            "JOIN CONPLA_TCE B ON A.DB IS NOT DISTINCT FROM B.DB AND A.BALCO=B.BALCO  WHERE B.BALCO IN (" +
            grupo.sql + ")") +
        c.noMes());
    return Valor(PrimeiroValor(r, coluna));
}

// The two sums of a side of an identity (the month's movement and the final balance).
struct SomaMesEFinal {
    // `final` is a keyword only in class and virtual function declarations, so it is a valid
    // member name here.
    Decimal mes, final;
};

// The query passed in must name its columns SALDO_MES and SALDO_FINAL, and it must already carry
// the sign the identity needs, because nothing is negated here.
SomaMesEFinal somaMesEFinal(ContextoRegras& c, const CondicaoSql& sql)
{
    const db::QueryResult r = c.consulta(sql);
    return {Valor(PrimeiroValor(r, "SALDO_MES")), Valor(PrimeiroValor(r, "SALDO_FINAL"))};
}

// Tests each account by itself, so +50 on one account and -50 on another do not cancel out. One
// offending account is enough for a finding, and the block then lists all the accounts returned,
// including those that passed, with their values shown without sign.
void verificaValor(ContextoRegras& c, const std::string& lista, const std::string& cabecalho, const std::string& coluna,
                   const std::string& mensagem, bool deveSerZero)
{
    const db::QueryResult r = porConta(c, lista, "CREDITO", "DEBITO");
    // An empty result counts as a finding only when the value must not be zero: an account without
    // movement in the month cannot have the amount required. When the value must be zero, no rows
    // means nothing to report.
    bool achou = !deveSerZero && r.rows.empty();
    for (const auto& linha : r.rows) {
        const Decimal valor = Valor(Coluna(r, linha, coluna));
        achou = achou || (deveSerZero ? !Arredondado(valor).isZero() : valor.isZero());
    }
    if (!achou) return;
    c.achou();
    c.escreve({cabecalho, "->" + mensagem + " CONTAS=" + lista});
    for (const auto& linha : r.rows)
        c.WriteMemo(data::textoDe(Coluna(r, linha, "BALCO")) + "  =>" + coluna + "= " +
                    Formata(ValorAbsoluto(Valor(Coluna(r, linha, coluna)))) + " " +
                    data::textoDe(Coluna(r, linha, "TITCO")));
    c.WriteMemo(" ");
}

// `valor` is the side's result with the deduction already taken off, even though the text names
// the deduction before it. For a group of 100 less 30, the caller passes 70.
std::string ladoDoGrupo(const ListaDeContas& grupo, const ListaDeContas& deducao, const std::string& coluna,
                        const Decimal& valor)
{
    const std::string soma = coluna + "=" + Formata(valor);
    if (deducao.vazia()) return "->" + grupo.texto + " => " + soma;
    return "->" + grupo.texto + " MENOS O SALDO DE " + deducao.texto + " => " + soma;
}

// A pair of accounts of "47.4.3" and when it applies.
struct ParIdentico {
    // A plain function pointer is enough because the lambdas of the table capture nothing, and
    // this lets the table be constexpr. Conditions of different rows may hold together; rows meant
    // as alternatives must exclude each other, as with 822110302, which under mcasp() is paired
    // with 351120200 from 2015 on and with 351120100 before.
    bool (*quando)(const ContextoRegras&);
    std::string_view primeira, segunda;
};

bool sempre(const ContextoRegras&) { return true; }

// In the order the court lists them; the codes are completed to the chart's length.
constexpr ParIdentico Pares47_4_3[] = {
    {[](const ContextoRegras& c) { return c.mcasp(); }, "822110100", "722110100"},
    {[](const ContextoRegras& c) { return c.mcasp(); }, "822110200", "722110200"},
    {[](const ContextoRegras& c) { return c.mcasp(); }, "722110300", "822110300"},
    {[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() >= 2015; }, "822110302", "351120200"},
    {[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() < 2015; }, "822110302", "351120100"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2022; }, "899000000", "799000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2017; }, "895000000", "795000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2017; }, "896000000", "796000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2017; }, "896200000", "796200000"},
    {sempre, "892000000", "792000000"},
    {sempre, "621000000", "521000000"},
    {sempre, "522000000", "622000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "522910000", "622910000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "522920000", "622920000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014 && c.PA(); }, "52292", "62213"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014 && !c.PA() && c.MT(); }, "52293", "62213"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014 && !c.PA() && !c.MT(); }, "522920000", "622130000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "700000000", "800000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "710000000", "810000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "720000000", "820000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "730000000", "830000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "740000000", "840000000"},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "790000000", "890000000"},
    {[](const ContextoRegras& c) { return c.exercicio() <= 2014; }, "522910000", "622910000"},
    {[](const ContextoRegras& c) { return c.exercicio() <= 2014 && c.PA(); }, "52292", "62213"},
    {[](const ContextoRegras& c) { return c.exercicio() <= 2014 && !c.PA(); }, "522910000", "622130000"},
    {sempre, "791100000", "891100000"},
    {sempre, "630000000", "530000000"},
    {sempre, "891200000", "791200000"},
};

// Only the extra comparison for SP in SaldosIdenticos47_4_3 passes this text; the pairs of the
// table are compared with an empty solution.
constexpr const char* Solucao822110302 =
    "SOLUÇÃO: Faça um lançamento independente da execução no evento \"8.R.03-RECLASSIFICAÇÃO DE VPD\" creditando a "
    "conta 3.5.1.1.2.02.00 e debitando uma das contas do grupo 3.5.1.3.2.XX.XX o valor da diferença.";

// The pairs of the PCASP classes whose final balances must be identical.
constexpr std::pair<std::string_view, std::string_view> ParesPcasp[] = {
    {"510000000", "610000000"}, {"520000000", "620000000"}, {"521000000", "621000000"},
    {"522000000", "622000000"}, {"530000000", "630000000"}, {"531000000", "631000000"},
    {"532000000", "632000000"}, {"710000000", "810000000"}, {"720000000", "820000000"},
};

// The sums of one system (GRUPO) over its analytic accounts, and the validations of each sum.
struct SomaDoSistema {
    // Goes into the SQL as the value of B.GRUPO, while `nome` appears only in the messages.
    const char* grupo;
    const char* nome;          // as the messages name the system
    const char* saldoInicial;  // the validations of each sum
    const char* movimento;
    const char* saldoFinal;
};

// The words IMPEDITIVO and INDICATIVO are only part of the heading: SomasDosSistemas calls achou()
// in the same way for both.
constexpr SomaDoSistema Sistemas[] = {
    {"C", "COMPENSADO", "9.5.6 (INDICATIVO)", "9.5.5 (IMPEDITIVO)", "9.5.7 (INDICATIVO)"},
    {"O", "ORÇAMENTÁRIO", "9.5.9 (INDICATIVO)", "9.5.11 (INDICATIVO)", "9.5.10 (INDICATIVO)"},
};

std::string cabecalhoSistema(const char* validacao)
{
    return std::string("--------------------------VALIDAÇÃO ") + validacao +
           "------------------------------------------------";
}

// One identity of the financial assets of a state (CONFERE_ATIVO_FINANCEIRO).
struct AtivoFinanceiro {
    // `grupo` and `deducao` are SQL conditions joined to others with AND; the remaining texts go
    // to the memo as they stand, and `separador` is the length of the closing line of asterisks.
    const char* cabecalho;
    const char* grupo;
    const char* deducao;
    const char* mensagem1;
    const char* mensagem2;
    const char* rotulo;
    int separador;
};

constexpr const char* CabecalhoAplic =
    "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) ****************************";

// Used from exercise 2016 on. The codes in the conditions are repeated by hand in the messages and
// in the label, so a change to one has to be made in the others as well.
constexpr AtivoFinanceiro AtivoMT2016{CabecalhoAplic,
                                      "A.BALCO IN ('72111000000', '72112000000', '72113000000')",
                                      "A.BALCO LIKE '82114%'",
                                      "->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                                      "CONTAS(72111000000 + 72112000000 +",
                                      "72113000000) MENOS O SALDO DA CONTA (82114000000)!",
                                      "(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ",
                                      108};

// Used for exercises up to 2015. It differs from the later rule in the three accounts of the
// group; the deduction is the same.
constexpr AtivoFinanceiro AtivoMTAntes2016{CabecalhoAplic,
                                           "A.BALCO IN ('72111010000', '72111020000', '72111030000')",
                                           "A.BALCO LIKE '82114%'",
                                           "->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS "
                                           "IGUAIS AS CONTAS(72111010000 + 72111020000 +",
                                           "72111030000) MENOS O SALDO DA CONTA (82114000000)!",
                                           "(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ",
                                           108};

// The parentheses around the OR are needed: "AND B.TIPO='A'" is appended to the deduction, and AND
// binds tighter, so without them the type filter would reach only the 82115 accounts.
constexpr AtivoFinanceiro AtivoTO{
    "****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) ****************************",
    "A.BALCO like '7211%'",
    "(A.BALCO LIKE '82114%' OR A.BALCO LIKE '82115%')",
    "->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(7211XXXXXXX",
    "MENOS O SALDO DA CONTA (82114XXXXXX + 82115XXXXXX)!",
    "(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ",
    109};

// Ends in WHERE, so whatever follows must begin with a condition. IS NOT DISTINCT FROM also
// matches rows whose DB is null on both sides, which a plain "=" would drop.
constexpr const char* JuncaoPlano =
    " FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON  A.DB IS NOT DISTINCT FROM B.DB "
    "AND A.BALCO=B.BALCO WHERE ";

}  // namespace

// The quoted list serves both the query and the messages, so the report shows the codes just as
// the SQL receives them.
ListaDeContas ListaDeContas::Citada(std::initializer_list<std::string_view> contas)
{
    const std::string lista = ListaContas(contas);
    return {lista, lista};
}

// Keeps the codes as written for the messages, apart from the list that ListaDeCodigos builds from
// them.
ListaDeContas ListaDeContas::Nua(std::string_view codigos) { return {std::string(codigos), ListaDeCodigos(codigos)}; }

Decimal ValorAbsoluto(const Decimal& valor) { return valor.abs(); }

// Compares final balances by size alone, so 100 on one account and -100 on its counterpart are
// identical. That suits pairs where one account carries a debit balance and the other a credit
// one.
void COMPARA_SALDOS_IDENTICOS(ContextoRegras& c, const std::string& lista, const std::string& titulo,
                              const std::string& solucao)
{
    const db::QueryResult r = porConta(c, lista, "CREDI", "DEBIT");
    // With fewer than two rows there is no counterpart to compare, so a pair with only one account
    // present in the month gives no finding.
    if (r.rows.size() < 2) return;
    // The first row, which is the lowest account code because of the ORDER BY, is the reference.
    // Comparing the others with it is enough to show whether all are equal.
    const Decimal referencia = Arredondado(ValorAbsoluto(Valor(Coluna(r, r.rows.front(), "SALDO_FINAL"))));
    bool achou = false;
    for (const auto& linha : r.rows)
        achou = achou || Arredondado(ValorAbsoluto(Valor(Coluna(r, linha, "SALDO_FINAL")))) != referencia;
    if (!achou) return;
    c.achou();
    c.escreve({"************ VALIDAÇÃO: " + titulo + " **************",
               "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS " + lista + " DEVEM SER IDÊNTICOS"});
    for (const auto& linha : r.rows)
        c.WriteMemo(data::textoDe(Coluna(r, linha, "BALCO")) +
                    "  =>SALDO FINAL= " + Formata(ValorAbsoluto(Valor(Coluna(r, linha, "SALDO_FINAL")))) + " " +
                    data::textoDe(Coluna(r, linha, "TITCO")));
    c.escreve({solucao, " "});
}

void VERIFICA_VALOR_ZERO(ContextoRegras& c, const std::string& lista, const std::string& cabecalho,
                         const std::string& coluna, const std::string& mensagem)
{
    verificaValor(c, lista, cabecalho, coluna, mensagem, true);
}

void VERIFICA_VALOR_NAO_ZERO(ContextoRegras& c, const std::string& lista, const std::string& cabecalho,
                             const std::string& coluna, const std::string& mensagem)
{
    verificaValor(c, lista, cabecalho, coluna, mensagem, false);
}

// Compares two sides, each a group sum less an optional deduction taken from the same column. The
// subtraction is done on signed values and the sign is dropped only afterwards: 100 less 30 on one
// side matches -70 on the other, while a deduction of -30 would raise the first side to 130.
void COMPARA_GRUPOS_CONTAS(ContextoRegras& c, const ListaDeContas& grupo1, const std::string& coluna1,
                           const ListaDeContas& deducao1, const ListaDeContas& grupo2, const std::string& coluna2,
                           const ListaDeContas& deducao2, const std::string& cabecalho)
{
    Decimal valor1 = somaDoGrupo(c, grupo1, coluna1);
    if (!deducao1.vazia()) valor1 -= somaDoGrupo(c, deducao1, coluna1);
    Decimal valor2 = somaDoGrupo(c, grupo2, coluna2);
    if (!deducao2.vazia()) valor2 -= somaDoGrupo(c, deducao2, coluna2);
    const Decimal absoluto1 = ValorAbsoluto(valor1), absoluto2 = ValorAbsoluto(valor2);
    // Rounding applies only to the test; the messages below format the unrounded values.
    if (Arredondado(absoluto1) == Arredondado(absoluto2)) return;

    c.achou();
    c.WriteMemo(cabecalho);
    // The heading text selects the wording: one that contains "47.4.52" gets the messages about
    // the 2188_01xx accounts. The comparison itself is already done and does not depend on it.
    const bool retencoes = cabecalho.find("47.4.52") != std::string::npos;
    // The counterpart account named in these messages changes with the exercise: 895510000 up to
    // 2022, 899510000 from 2023.
    const bool ate2022 = c.exercicio() < 2023;
    if (retencoes)
        c.WriteMemo(ate2022 ? "O saldo final dos Códigos Contábeis 2188_01xx e 895510000 devem ser iguais."
                            : "O saldo final dos Códigos Contábeis 2188_01xx e 899510000 devem ser iguais.");
    else
        c.WriteMemo("-> MOVIMENTO DE " + coluna1 + " DAS SEGUINTES CONTAS " + grupo1.texto + " DEVEM SER IGUAIS AO " +
                    coluna2 + " DAS SEGUINTES CONTAS " + grupo2.texto);
    // The difference is between the sizes of the two sides, so sides of 70 and -50 show 20, not
    // 120.
    c.escreve({ladoDoGrupo(grupo1, deducao1, coluna1, absoluto1), ladoDoGrupo(grupo2, deducao2, coluna2, absoluto2),
               "->DIFERENÇA = " + Formata(ValorAbsoluto(absoluto1 - absoluto2))});
    if (retencoes)
        c.WriteMemo(ate2022 ? "OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes a "
                              "movimentação da 8955xx."
                            : "OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes a "
                              "movimentação da 8995xx.");
    c.WriteMemo(" ");
}

// Checks that the financial assets equal a group of control accounts less a deduction, using the
// rule of the state. MT has one rule from 2016 and another before it, TO has a single rule, and
// for other states the method returns without a query.
void CONFERE_ATIVO_FINANCEIRO(ContextoRegras& c)
{
    const AtivoFinanceiro* regra = nullptr;
    if (c.MT())
        regra = c.exercicio() >= 2016 ? &AtivoMT2016 : &AtivoMTAntes2016;
    else if (c.TO())
        regra = &AtivoTO;
    if (!regra) return;

    const Decimal grupo = Arredondado(
        somaMesEFinal(c, Sql(std::string("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL ") +
                             JuncaoPlano + "B.TIPO='A' AND " + regra->grupo) +
                             c.noMes())
            .final);
    // The deduction's final balance is negated in the SQL because credit balances are stored as
    // negative. With a group sum of 100 and a stored deduction of -30, `deducao` is 30 and the
    // expected value 70; without the negation it would be 130.
    const Decimal deducao = Arredondado(
        somaMesEFinal(c, Sql(std::string("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL") +
                             JuncaoPlano + regra->deducao + " AND B.TIPO='A'") +
                             c.noMes())
            .final);
    // Takes the analytic accounts of class 1 whose row carries the indicator F. The indicator is
    // read from the month's row, not from the chart, since one account can have rows with
    // different indicators.
    const Decimal ativo =
        somaMesEFinal(c, Sql(std::string("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL") +
                             JuncaoPlano + "A.BALCO LIKE '1%' AND B.TIPO='A' and A.ISF = 'F'") +
                             c.noMes())
            .final;
    const Decimal esperado = grupo - deducao;
    // The signs count here, unlike in the comparisons that use ValorAbsoluto: assets of -70
    // against an expected 70 are a finding.
    if (Arredondado(ativo) == Arredondado(esperado)) return;
    c.achou();
    c.escreve({"", "", regra->cabecalho, regra->mensagem1, regra->mensagem2, "", "SALDO FINAL",
               "ATIVO(1XXX \"F\") = " + Formata(ativo, "#,0.00"), regra->rotulo + Formata(esperado, "#,0.00"),
               "DIFERENÇA = " + Formata(ativo - esperado, "#,0.00"), Linha(regra->separador, '*'), " "});
}

// Works on the totals held in the context, so they must be filled in before this call. The three
// tests are independent and one run can report all of them. Balances add up to zero because debit
// balances are positive and credit ones negative.
void ConfereTotais(ContextoRegras& c)
{
    const TotaisBalancete& t = c.totais;
    if (!Arredondado(t.SALDO_INICIAL).isZero()) {
        c.achou();
        c.WriteMemo("SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:" + Formata(t.SALDO_INICIAL));
    }
    if (Arredondado(t.CREDI) != Arredondado(t.DEBIT)) {
        c.achou();
        c.WriteMemo("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS VALOR ATUAL É: C->" +
                    Formata(t.CREDI) + " D->" + Formata(t.DEBIT));
    }
    if (!Arredondado(t.SALDO_FINAL).isZero()) {
        c.achou();
        c.WriteMemo("SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:" + Formata(t.SALDO_FINAL));
    }
}

// Each pair that applies is a validation of its own with its own finding, so several blocks may
// appear under the same heading.
void SaldosIdenticos47_4_3(ContextoRegras& c)
{
    for (const ParIdentico& par : Pares47_4_3)
        if (par.quando(c))
            COMPARA_SALDOS_IDENTICOS(c, ListaContas({par.primeira, par.segunda}), "47.4.3 (IMPEDITIVO)", "");
    // This comparison depends on the state and not on mcasp(), and its finding also carries the
    // entry that corrects the difference.
    if (c.SP() && c.exercicio() > 2014)
        COMPARA_SALDOS_IDENTICOS(c, ListaContas({"822110302", "351120200"}), "47.4.3 (IMPEDITIVO)", Solucao822110302);
}

void SomasDosSistemas(ContextoRegras& c)
{
    for (const SomaDoSistema& s : Sistemas) {
        // Only analytic accounts are summed. The rows of synthetic accounts already contain the
        // amounts of the accounts below them, so including them would count the same amount more
        // than once.
        const db::QueryResult r = c.consulta(
            Sql(std::string("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDI,SUM(A.DEBIT) DEBIT,"
                            "SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                            "A.BALCO=B.BALCO  WHERE B.TIPO='A' AND B.GRUPO='") +
                s.grupo + "'") +
            c.noMes());
        const std::string sistema = std::string("\"") + s.nome + "\"";
        const Decimal inicial = Valor(PrimeiroValor(r, "SALDO_INICIAL"));
        const Decimal creditos = Valor(PrimeiroValor(r, "CREDI"));
        const Decimal debitos = Valor(PrimeiroValor(r, "DEBIT"));
        const Decimal final = Valor(PrimeiroValor(r, "SALDO_FINAL"));
        // Both balance tests take the sum as it was read, while the movement test between them
        // compares rounded values.
        if (!inicial.isZero()) {
            c.achou();
            c.escreve({cabecalhoSistema(s.saldoInicial), "SOMATÓRIA DOS SALDOS INICIAIS NO SISTEMA " + sistema +
                                                             " DEVEM SER ZERO O VALOR ATUAL É:" + Formata(inicial)});
        }
        if (Arredondado(creditos) != Arredondado(debitos)) {
            c.achou();
            c.escreve({cabecalhoSistema(s.movimento), "SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DO SISTEMA " +
                                                          sistema + " DEVEM SER IGUAIS! O VALOR ATUAL É: C->" +
                                                          Formata(creditos) + " D->" + Formata(debitos)});
        }
        if (!final.isZero()) {
            c.achou();
            c.escreve({cabecalhoSistema(s.saldoFinal), "SOMATÓRIA DOS SALDOS FINAIS DO SISTEMA " + sistema +
                                                           " DEVEM SER ZERO O VALOR ATUAL É:" + Formata(final)});
        }
    }
}

// Checks classes 1 and 3 against classes 2 and 4, then the pairs of ParesPcasp. The second query
// reverses both signs so that balanced books give equal values: a debit of 50 in class 1 against a
// credit of 50 in class 2 gives -50 on both sides for the month and, from zero balances, 50 on
// both sides for the final balance.
void IdentidadesPcasp(ContextoRegras& c)
{
    const SomaMesEFinal devedoras = somaMesEFinal(
        c,
        Sql("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  FROM CONPLA_TCE_MES A  INNER JOIN "
            "CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE  B.GRUPO='P' AND  (A.BALCO LIKE '1%' OR A.BALCO LIKE '3%') AND "
            "B.TIPO='A' ") +
            c.noMes());
    const SomaMesEFinal credoras = somaMesEFinal(
        c,
        Sql("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL FROM CONPLA_TCE_MES A  INNER "
            "JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE   B.GRUPO='P' AND  (A.BALCO LIKE '2%' OR A.BALCO LIKE '4%') "
            "AND B.TIPO='A' ") +
            c.noMes());
    // A difference in either the month or the final balance gives a single finding, and the block
    // shows both pairs of values, including the one that agrees.
    if (Arredondado(devedoras.mes) != Arredondado(credoras.mes) ||
        Arredondado(devedoras.final) != Arredondado(credoras.final)) {
        c.achou();
        c.escreve({"", "",
                   "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) "
                   "****************************",
                   "->OS SALDOS DAS CONTAS DO GRUPO PATRIMONIAL NÃO PODEM POSSUIR SALDOS DIFERENTES ENTRE CONTAS DO "
                   "GRUPO (1XXX + 3XXX) = (2XXX + 4XXXX) ! ",
                   "SALDO DO MÊS", "1XXX + 3XXX =" + Formata(devedoras.mes, "#,0.00"),
                   "2XXX + 4XXX =" + Formata(credoras.mes, "#,0.00"), Linha(72, '*'), "SALDO DO FINAL",
                   "1XXX + 3XXX =" + Formata(devedoras.final, "#,0.00"),
                   "2XXX + 4XXX =" + Formata(credoras.final, "#,0.00"), Linha(74, '-'), " "});
    }
    // These pairs go through COMPARA_SALDOS_IDENTICOS, so the sign is ignored and a pair with an
    // account absent from the month is passed over. The heading names both codes because each pair
    // is reported separately.
    for (const auto& [primeira, segunda] : ParesPcasp)
        COMPARA_SALDOS_IDENTICOS(c, ListaContas({primeira, segunda}),
                                 "ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS FINAIS DAS CONTAS " +
                                     std::string(primeira) + "=" + std::string(segunda),
                                 "");
}

}  // namespace audesp
