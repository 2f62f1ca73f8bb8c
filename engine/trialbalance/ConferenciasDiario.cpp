/*
 * Checks the accounting diary and the month's trial balance against the totals of the CONTAS
 * module, and writes the differences to the memo of the shared ContextoRegras. A rule gathers one
 * amount per side through somaDoMes or soma, compares them after rounding, and calls achou before
 * its text when the difference counts as a finding; plain alerts only write. CONFERE_CONTAS_DIARIO
 * has to run before RestosAPagarPorEmpenho, because it sets the ERRO_SALDO_RESTOS flag that the
 * latter reads to decide whether to go down to single commitments. RestosAPagarPorEmpenho and
 * CronogramaExtrasERepasse also replace FiltroUG and FiltroEmpresa in the context, so rules that
 * run after them on the same context see the new filters.
 */
#include "trialbalance/ConferenciasDiario.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/DataHora.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "trialbalance/ComparacoesBalancete.h"

namespace audesp {

namespace {

constexpr const char* CondicaoIncorporacao =
    "((coalesce(tabempresa.incorporado,'N')='N') OR ((coalesce(tabempresa.incorporado,'N')='S') and "
    "(coalesce(tabempresa.incorporado,'N')='S')))  AND COALESCE(tabempresa.incorporado_detalhado,'N')='N' ";
// Closing note shared by the alerts that do not call achou: the transfer estimate and the
// bank-detail alerts. A rule that does record a finding should not print it.
constexpr const char* SemImpedimento =
    "OBSERVAÇÃO: ESTE AVISO NÃO GERA SITUAÇÃO IMPEDITIVA PARA ARMAZENAMENTO NO AUDESP";
// The court's page of the accounting guides the bank-detail alerts cite.
constexpr const char* EnderecoRoteiros = "https://www.tce.sp.gov.br/audesp";
// The financial-surplus indicator of a row of the month: its own, else the account's default.
constexpr const char* IndicadorDaLinha = "COALESCE(NULLIF(A.ISF, '-'), B.IDENTIFICADOR_SUP_FINAN)";

// Binds a single date under the given name, which must match the placeholder in the SQL it goes
// with. A query may use that placeholder more than once, as the opening balance of the extras
// does.
db::Params comData(const char* nome, Date data) { return db::Params{{nome, data}}; }

// SUM(A.SALDO_FINAL) of the analytic accounts of a month that meet `condicao`, with the unit filter;
// `negativa` turns the sign (the credit balances of liabilities and controls read as positive).
Decimal somaDoMes(ContextoRegras& c, const std::string& condicao, int mes, bool negativa = false)
{
    // The condition goes inside parentheses because callers pass chains of OR. Without them the
    // month and the unit filter would bind only to the last alternative, and rows of other months
    // would enter the sum. Conditions may use the aliases A (month row) and B (chart row).
    const db::QueryResult r = c.consulta(
        Sql(std::string("SELECT SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON "
                        "A.BALCO=B.BALCO WHERE B.TIPO='A' AND (") +
                condicao + ") AND A.MES=:MES_SOMA",
            db::Params{{"MES_SOMA", std::int64_t{mes}}}) +
        c.FiltroUG.em("A.UG"));
    // An aggregate without GROUP BY returns one row even when nothing matched, with a null sum, so
    // the amount is read from the first row and not from a row count.
    const Decimal soma = Valor(PrimeiroValor(r, "SALDO_FINAL"));
    return negativa ? soma.negate() : soma;
}

// Reads a single amount; the query must name its column TOTAL. The callers build it from a text
// that stops at a point where the next condition or filter can be appended.
Decimal soma(ContextoRegras& c, const CondicaoSql& sql) { return Valor(PrimeiroValor(c.consulta(sql), "TOTAL")); }

// --- CONFERE_CONTAS_DIARIO ---

// One comparison of the diary with the module and its texts.
struct Conferencia {
    // The texts are written in the order of the fields. saldoNoMes, the month and rotuloDiario
    // form one line with the diary amount, and rotuloModulo forms the next one after the date, so
    // these labels carry their own blanks and arrows.
    const char* cabecalho;
    std::string enunciado;
    const char* saldoNoMes;  // "-> SALDO FINAL NO MÊS " (two blanks before NO in the unprocessed payables)
    const char* rotuloDiario;
    const char* rotuloModulo;
    std::string observacao;
    bool restos;  // a difference sets ERRO_SALDO_RESTOS
};

// Compares without regard to sign, because the two sides may hold the same amount with opposite
// signs. With -100.004 in the diary and 100.00 in the module both become 100.00 and nothing is
// written. With 100.00 and 99.50 the finding shows a difference of 0.50.
void confere(ContextoRegras& c, const Conferencia& k, const std::string& data, const Decimal& diario,
             const Decimal& modulo)
{
    const Decimal d = Arredondado(ValorAbsoluto(diario));
    const Decimal m = Arredondado(ValorAbsoluto(modulo));
    if (d == m) return;
    c.achou();
    // Raised only by the two comparisons of payables. It is never lowered here, so a later
    // comparison that matches does not hide an earlier difference.
    if (k.restos) c.ERRO_SALDO_RESTOS = true;
    // The two balances are shown as received, with their sign and before rounding, while the
    // difference comes from the rounded absolute values. For -100.00 against 90.00 the memo
    // therefore shows both as they are and a difference of 10.00.
    c.escreve({k.cabecalho, k.enunciado, k.saldoNoMes + c.MM() + k.rotuloDiario + Formata(diario),
               "-> SALDO FINAL EM " + data + k.rotuloModulo + Formata(modulo),
               "-> DIFERENÇA = " + Formata(ValorAbsoluto(d - m)), k.observacao, " "});
}

// Both totals start at zero and are only added to, so a class without rows in the query simply
// stays at zero.
struct RestosDoModulo {
    Decimal processados, naoProcessados;
};

// Takes the module's payables at a date from CALCULA_APAGAR and splits them into processed and
// unprocessed. DB is joined with IS NOT DISTINCT FROM so that a null on both sides counts as a
// match; a plain equality would drop those fiches.
RestosDoModulo restosDoModulo(ContextoRegras& c, Date data)
{
    RestosDoModulo restos;
    // With this setting the budget commitments of the exercise (EXTRA = 'N') count along with the
    // 3211 fiches. The IIF gives them class 'E' before RPROC is looked at, so a fiche with EXTRA =
    // 'N' and RPROC = 'S' is still class 'E' and is not added twice.
    if (c.vInscricaoRestosMes12) {
        const db::QueryResult r = c.consulta(
            Sql("SELECT IIF(A.EXTRA = 'N', 'E', A.RPROC) CLASSE, SUM(C.APAGAR) APAGAR, SUM(C.PROCESSADO) PROCESSADO, "
                "SUM(C.NPROCESSADO) NPROCESSADO FROM CALCULA_APAGAR(:DATA) C INNER JOIN DESDIS A ON A.FICHA = C.FICHA "
                "AND A.DB IS NOT DISTINCT FROM C.DB WHERE (A.BALCO LIKE '3211%' OR A.EXTRA = 'N')",
                comData("DATA", data)) +
            c.FiltroEmpresa.em("A.EMPRESA") + " GROUP BY 1");
        for (const auto& l : r.rows) {
            const std::string classe = data::textoDe(Coluna(r, l, "CLASSE"));
            // A class 'E' row feeds both totals, since one commitment may be partly processed.
            // With PROCESSADO 300 and NPROCESSADO 200, 300 goes to one side and 200 to the other;
            // APAGAR is left out because the split already covers the row.
            if (classe == "E") {
                restos.processados += Valor(Coluna(r, l, "PROCESSADO"));
                restos.naoProcessados += Valor(Coluna(r, l, "NPROCESSADO"));
            } else if (classe == "S") {
                restos.processados += Valor(Coluna(r, l, "APAGAR"));
            } else {
                // Whatever is not 'S' lands here, including a null RPROC, so no 3211 amount
                // returned by the query is lost. The shorter query below follows the same rule.
                restos.naoProcessados += Valor(Coluna(r, l, "APAGAR"));
            }
        }
        return restos;
    }
    const db::QueryResult r = c.consulta(Sql("SELECT A.RPROC, SUM(C.APAGAR) APAGAR FROM CALCULA_APAGAR(:DATA) C INNER "
                                             "JOIN DESDIS A ON A.FICHA = C.FICHA "
                                             "AND A.DB IS NOT DISTINCT FROM C.DB WHERE A.BALCO LIKE '3211%'",
                                             comData("DATA", data)) +
                                         c.FiltroEmpresa.em("A.EMPRESA") + " GROUP BY A.RPROC");
    // The conditional picks which of the two totals receives the amount; it yields a reference, so
    // the addition changes the member itself.
    for (const auto& l : r.rows)
        (data::textoDe(Coluna(r, l, "RPROC")) == "S" ? restos.processados : restos.naoProcessados) +=
            Valor(Coluna(r, l, "APAGAR"));
    return restos;
}

// The unprocessed payables accounts of the client, as the diary side and its hint name them.
std::vector<std::string> contasNaoProcessados(const ContextoRegras& c)
{
    // These codes only feed the hint text of the unprocessed payables. The sum itself uses the
    // prefix list in CONFERE_CONTAS_DIARIO, so an account that changes with a new exercise has to
    // be changed in both places.
    if (c.exercicio() < 2014) return {"63110000", "63130000", "63170000"};
    if (c.SP() && c.exercicio() > 2022) return {"63110000", "63120000", "63130000", "63180000", "63170000"};
    if (c.SP() && c.exercicio() == 2022) return {"63110000", "63120000", "63130000", "63150000", "63170000"};
    return {"63110000", "63120000", "63130000", "63170000"};
}

// Joins the codes for the hint. Only the first passes through CompletaConta; the others follow as
// they are, with a slash before and a blank after. {"63110000", "63130000"} gives the completed
// first code and then "/63130000 ". The caller's text goes on directly with "do balancete", so it
// relies on that last blank.
std::string listaDaObservacao(const std::vector<std::string>& contas)
{
    std::string lista;
    for (std::size_t i = 0; i < contas.size(); ++i) lista += i == 0 ? CompletaConta(contas[i]) : "/" + contas[i] + " ";
    return lista;
}

// --- the payables per commitment ---

using Empenho = std::pair<std::int64_t, std::string>;  // number and year

// Turns a query with the columns EMPENHO, ANO and VALOR into amounts per commitment. Rows with the
// same number and year are added together, and the map's order by number, then by year as text,
// becomes the order of the lines in the memo.
std::map<Empenho, Decimal> valoresPorEmpenho(ContextoRegras& c, const CondicaoSql& sql)
{
    std::map<Empenho, Decimal> valores;
    const db::QueryResult r = c.consulta(sql);
    for (const auto& l : r.rows)
        valores[{data::inteiroDe(Coluna(r, l, "EMPENHO")), data::textoDe(Coluna(r, l, "ANO"))}] +=
            Valor(Coluna(r, l, "VALOR"));
    return valores;
}

// Describes one pass of conferePorEmpenho as data: which fiches and accounts to read, which side
// supplies the lines, and the texts. A new comparison normally needs a new table entry and no new
// code.
struct ConferenciaPorEmpenho {
    const char* filtroProcessado;  // the fiches of the module side; nullptr: every fiche
    // A pass only looks at commitments present on the side chosen here. One that exists on the
    // other side alone goes unnoticed in that pass, which is why the table holds entries for both
    // directions.
    bool dosEmpenhos;              // rows of the commitments of the module (else of the diary's documents)
    bool depoisDe2009;             // runs only for exercises after 2009
    const char* contas;            // the accounts of the diary side
    // Chooses the sign of the diary amount. For accounts that grow by debits, 500 debited and 200
    // credited gives 300; the credit accounts of the other entries use credits less debits, so
    // that an open balance is positive there too.
    bool devedoras;                // debits less credits (53 accounts)
    int moldura;                   // the length of the frame line
    int separador;
    const char* titulo1;
    const char* titulo2;
    const char* prefixoConta;  // the first row line up to " EMPENHO:"
    const char* rotuloDiario;  // the second row line up to the diary amount
    const char* rotuloModulo;  // then up to the module amount
};

constexpr const char* TituloProcessado = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM ";
constexpr const char* TituloNaoProcessado =
    "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM ";
constexpr const char* TituloTotal = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM ";
constexpr const char* Diario6321 = "(A.BALCO LIKE '6321%')";
constexpr const char* Diario53 =
    "(A.BALCO LIKE '5312%' OR A.BALCO LIKE '5317%' OR A.BALCO LIKE '5322%' OR A.BALCO LIKE '5327%')";
constexpr const char* Processados = " AND DESDIS.RPROC = 'S' ";
// conferePorEmpenho recognises this filter by its pointer, not by its text. Table entries must
// therefore use this constant; an equal literal written in the table could have another address
// and would miss the rule for exercises before 2010.
constexpr const char* NaoProcessados = " AND DESDIS.RPROC = 'N' ";

// The entries run in this order, which is also the order of the blocks in the memo. The first two
// compare processed payables, the next two unprocessed ones, and the last two use the 53 accounts.
// Within a pair one entry starts from the module's commitments and the other from the diary's
// documents.
const ConferenciaPorEmpenho ConferenciasPorEmpenho[] = {
    {Processados, true, false, Diario6321, false, 67, 74, TituloProcessado,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*",
     "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:", "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": ",
     " NO \"CONTAS\"-> PROC: "},
    {Processados, false, true, Diario6321, false, 67, 74, TituloProcessado,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*",
     "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:", "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": ",
     " NO \"CONTAS\"-> PROC: "},
    {NaoProcessados, true, false, "(A.BALCO LIKE '6311%' OR A.BALCO LIKE '6312%' OR A.BALCO LIKE '6313%')", false, 94,
     94, TituloNaoProcessado,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000/63170000!*",
     "->CONTA \"63130000/63110000/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:",
     "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": ", " NO \"CONTAS\"-> NÃO PROC: "},
    {NaoProcessados, false, true,
     "(A.BALCO LIKE '6311%' OR A.BALCO LIKE '6312%' OR A.BALCO LIKE '6313%' OR A.BALCO LIKE '6317%')", false, 67, 74,
     TituloNaoProcessado, "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000!*",
     "->CONTA \"63110000/63130000/63170000-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:",
     "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": ", " NO \"CONTAS\"-> PROC: "},
    {NaoProcessados, false, false, Diario53, true, 67, 74, TituloTotal,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*",
     "->RESTOS A PAGAR EMPENHO:", "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : "},
    {nullptr, true, false, Diario53, true, 67, 74, TituloTotal, "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*",
     "->RESTOS A PAGAR EMPENHO:", "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : "},
};

void conferePorEmpenho(ContextoRegras& c, const ConferenciaPorEmpenho& k, Date data)
{
    const char* filtro = k.filtroProcessado;
    // Before 2010 the unprocessed entries read the 3211 fiches without a filter on RPROC. Only the
    // module query changes; the accounts of the diary side and the texts stay those of the entry.
    if (filtro == NaoProcessados && c.exercicio() < 2010) filtro = nullptr;
    std::map<Empenho, Decimal> modulo, diario;
    // A database error in either query leaves as ErroConsultaRestos with the same message, so a
    // caller can tell a failure of this step from that of another rule. Nothing has been written
    // to the memo for this entry by then.
    try {
        modulo = valoresPorEmpenho(
            c, Sql("SELECT CAST(D.NEMPG AS BIGINT) EMPENHO, D.ANO_RESTO ANO, CAST(SUM(D.VADEM) AS NUMERIC(14,2)) VALOR "
                   "FROM DESPES D INNER JOIN DESDIS ON DESDIS.PK_DESDIS = D.FK_DESDIS WHERE DESDIS.FICHA > 0 AND "
                   "DESDIS.BALCO LIKE '3211%' AND D.DATAE <= :DATA" +
                       std::string(filtro ? filtro : " "),
                   comData("DATA", data)) +
                   c.FiltroEmpresa.em("DESDIS.EMPRESA") + " GROUP BY 1, 2");
        // ExpressaoNDOC comes from the context and must yield a number, because it is cast to
        // BIGINT to meet NEMPG. The key also needs ANO_DOC to equal ANO_RESTO as text, or the same
        // commitment would show up as missing on the other side.
        diario = valoresPorEmpenho(
            c, Sql("SELECT CAST(" + c.ExpressaoNDOC + " AS BIGINT) EMPENHO, A.ANO_DOC ANO, CAST(SUM(" +
                       (k.devedoras ? "A.DEBIT - A.CREDI" : "A.CREDI - A.DEBIT") +
                       ") AS NUMERIC(14,2)) VALOR FROM CONDIA_TCE A WHERE " + k.contas + " AND A.DATAE <= :DATA",
                   comData("DATA", data)) +
                   c.FiltroUG.em("A.UG") + " GROUP BY 1, 2");
    } catch (const db::DbError& erro) {
        throw ErroConsultaRestos(erro.what());
    }
    const auto& linhas = k.dosEmpenhos ? modulo : diario;
    const auto& outros = k.dosEmpenhos ? diario : modulo;
    std::vector<std::string> saida;
    for (const auto& [empenho, valor] : linhas) {
        const auto outro = outros.find(empenho);
        // A commitment missing from the other side counts as zero there. One with 150.00 in the
        // module and no diary entry is reported as 0.00 against 150.00, while one whose own amount
        // rounds to zero is left out.
        const Decimal valorOutro = outro == outros.end() ? Decimal() : outro->second;
        const Decimal noDiario = k.dosEmpenhos ? valorOutro : valor;
        const Decimal noModulo = k.dosEmpenhos ? valor : valorOutro;
        // Unlike confere, this keeps the sign: 100.00 against -100.00 is a difference here.
        if (Arredondado(noDiario) == Arredondado(noModulo)) continue;
        saida.push_back(k.prefixoConta + std::to_string(empenho.first) + "/" + empenho.second);
        saida.push_back(k.rotuloDiario + Formata(noDiario, "#,##0.00 ") + k.rotuloModulo +
                        Formata(noModulo, "#,##0.00 "));
        saida.push_back(Linha(k.separador, '-'));
    }
    // The lines are collected first so that the finding and the framed title appear only when at
    // least one commitment differs.
    if (saida.empty()) return;
    c.achou();
    c.escreve({"", "", Linha(k.moldura, '*'), k.titulo1 + data.toDDMMYYYYPontos(), k.titulo2, Linha(k.moldura, '*')});
    for (const std::string& linha : saida) c.WriteMemo(linha);
}

// --- the opening balances of the extra-budget accounts ---

struct SaldoPorConta {
    std::string titulo;
    Decimal contas, diario;
};

// Compares the balances at 1 January for one group of extra-budget accounts. Both sides are built
// as a shared FROM and WHERE, used once for the total and once more, grouped by unit and account,
// for the detail. A change to a condition thus reaches the total and its breakdown together.
void confereAberturaDasExtras(ContextoRegras& c, const char* prefixo)
{
    // The opening balance is what is dated 1 January of the exercise, whatever month is being
    // checked. The module's procedure gets the same day as start and end.
    const Date abertura(c.exercicio(), 1, 1);
    // Only "1138" selects the 1138 accounts in the diary; any other prefix reads 2188 there, while
    // the module side uses the prefix as given. The function is therefore meant for these two
    // values, and a third would compare different groups.
    const std::string contaDoDiario =
        std::string(prefixo) == "1138" ? "(A.BALCO LIKE '1138%')" : "(CONPLA_TCE.BALCO LIKE '2188%')";
    const std::string contaDoModulo = std::string(" (a.balco_tce like '") + prefixo + "%') ";
    // The fragment carries its bound date along with the text, so putting either SELECT in front
    // of it needs no further parameters. The account indicator falls back to the chart's default
    // when the row has none, and only 'F' counts.
    const CondicaoSql doDiario =
        Sql(std::string(" FROM CONDIA_TCE A LEFT JOIN CONPLA_TCE ON A.BALCO=CONPLA_TCE.BALCO  inner join tabempresa on "
                        "tabempresa.empresa=a.ug WHERE ") +
                CondicaoIncorporacao + " and  " + contaDoDiario +
                " AND COALESCE(A.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)='F'  AND  A.DATAE=:ABERTURA",
            comData("ABERTURA", abertura)) +
        c.FiltroUG.em("A.UG");
    const CondicaoSql doModulo =
        Sql(std::string(" from saldo_extra_data(:ABERTURA, :ABERTURA) b inner join extra a on a.extra=b.extra and "
                        "a.empresa=b.empresa  inner join tabempresa on tabempresa.empresa=a.empresa "
                        "LEFT JOIN CONPLA_TCE P ON P.BALCO = A.BALCO_TCE WHERE ") +
                CondicaoIncorporacao + " AND " + contaDoModulo,
            comData("ABERTURA", abertura)) +
        c.FiltroEmpresa.em("A.EMPRESA");
    const Decimal diario = Valor(PrimeiroValor(
        c.consulta(Sql("SELECT  CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS NUMERIC(14,2)) SALDO") + doDiario), "SALDO"));
    const Decimal contas =
        Valor(PrimeiroValor(c.consulta(Sql("SELECT  CAST(SUM(b.saldo)AS NUMERIC(14,2)) SALDO") + doModulo), "SALDO"));
    // The totals alone decide whether there is a finding. If one account is 10.00 above and
    // another 10.00 below, the totals agree and the breakdown is not produced.
    if (Arredondado(diario) == Arredondado(contas)) return;

    // Merges the two sides by unit and account: UG from the diary and EMPRESA from the module fill
    // the same part of the key. An account known to one side only keeps zero on the other, so it
    // shows up with its full balance as the difference.
    std::map<std::pair<std::int64_t, std::string>, SaldoPorConta> porConta;
    const db::QueryResult d = c.consulta(
        Sql("SELECT A.UG, A.BALCO, CONPLA_TCE.TITCO, CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS NUMERIC(14,2)) SALDO") +
        doDiario + " GROUP BY A.UG, A.BALCO, CONPLA_TCE.TITCO");
    for (const auto& l : d.rows) {
        auto& s = porConta[{data::inteiroDe(Coluna(d, l, "UG")), data::textoDe(Coluna(d, l, "BALCO"))}];
        s.titulo = data::textoDe(Coluna(d, l, "TITCO"));
        s.diario += Valor(Coluna(d, l, "SALDO"));
    }
    const db::QueryResult m =
        c.consulta(Sql("SELECT A.EMPRESA, A.BALCO_TCE, P.TITCO, CAST(SUM(b.saldo) AS NUMERIC(14,2)) SALDO") + doModulo +
                   " GROUP BY A.EMPRESA, A.BALCO_TCE, P.TITCO");
    for (const auto& l : m.rows) {
        auto& s = porConta[{data::inteiroDe(Coluna(m, l, "EMPRESA")), data::textoDe(Coluna(m, l, "BALCO_TCE"))}];
        // The diary's title has priority; the module's fills in only for accounts the diary did
        // not bring, or brought without a title.
        if (s.titulo.empty()) s.titulo = data::textoDe(Coluna(m, l, "TITCO"));
        s.contas += Valor(Coluna(m, l, "SALDO"));
    }

    c.achou();
    c.escreve({"", "", Linha(83, '*'),
               "ALERTA: SALDOS INICIAIS DAS EXTRAS DO DIÁRIO NÃO CONFEREM COM OS SALDOS INICIAIS DAS FICHAS EXTRAS NO "
               "CONTAS!",
               Linha(83, '*'), std::string("SALDO TOTAL DAS CONTAS ") + prefixo + "% ISF=F",
               "MÓDULO CONTAS = " + Formata(contas, "#,0.00"), "MÓDULO DIÁRIO = " + Formata(diario, "#,0.00"),
               "DIFERENÇA = " + Formata(Arredondado(contas - diario), "#,0.00"), Linha(74, '-'),
               "ANÁLISE INDIVIDUAL DAS CONTAS", Linha(74, '-')});
    for (const auto& [chave, s] : porConta) {
        // An exact comparison is enough here because the amounts were already cast to two decimals
        // in SQL. Accounts that agree are skipped, so the list shows just those that explain the
        // difference of the totals.
        if (s.contas == s.diario) continue;
        c.escreve({"UG:" + std::to_string(chave.first) + "  CONTA: " + chave.second + " - " + s.titulo,
                   "MÓDULO CONTAS = " + Formata(s.contas, "#,0.00"), "MÓDULO DIÁRIO = " + Formata(s.diario, "#,0.00"),
                   "DIFERENÇA = " + Formata(s.contas - s.diario, "#,0.00"), Linha(74, '-')});
    }
    c.escreve({Linha(76, '*'), "SOLUÇÃO: ENTRE ALTERANDO O SALDO INICIAL DAS FICHAS EXTRAS NO MÓDULO CONTAS,",
               "         AJUSTANDO OS VALORES COM O VALOR DA DIFERENÇA AQUI DEMONSTRADO!", Linha(76, '*')});
}

// --- the bank details of the refundable values ---

struct AlertaDomicilio {
    const char* consulta;  // DISTINCT rows, the entity of D.EMPRESA, the month's dates :INICIO_MM to :FIM_MM
    const char* abertura;
    const char* titulo;
    const char* rotulo;  // the row line starts with it and the column `coluna`; nullptr: no such start
    const char* coluna;
    std::vector<const char*> solucoes;
};

// Builds one memo line from a row, reading the columns by name, so their order in the SELECT does
// not matter here. Entries with a label start with the document number, such as "Receita: 12 -
// Conta Bancária: ..."; those without one begin at the bank account.
std::string linhaDoAlerta(const AlertaDomicilio& alerta, const db::QueryResult& r, const std::vector<db::Value>& l)
{
    const auto t = [&](std::string_view coluna) { return data::textoDe(Coluna(r, l, coluna)); };
    const std::string inicio = alerta.rotulo ? alerta.rotulo + t(alerta.coluna) + " - " : "";
    return inicio + "Conta Bancária: " + t("CONTA") + "/Detalh.:" + t("CONTADNUM") + " - FR: " + t("FONGRUPO") +
           " - CA: " + t("VINGRUPO") + "." + t("VINCODIGO") + " - UG: " + t("EMPRESA") +
           " - Conta Contábil: " + t("BALCO_TCE");
}

// Opens a parenthesis before the address that the alert's own text has to close, which is why
// those texts begin with a closing parenthesis.
std::string aberturaDoAlerta(const char* texto)
{
    return std::string("ALERTA DO KOVA: Conforme os roteiros contábeis essenciais 2022 do audesp (") +
           EnderecoRoteiros + texto;
}

// The first entry looks for details outside 1113 that had 2188 receipts or payments in the month;
// the other two look for receipts and payments that used a 1113 detail without being 2188 extras.
// Alternatives joined by OR are kept in parentheses, because the entity filter is appended after
// them and must apply to all of them.
const std::vector<AlertaDomicilio> AlertasDomicilio = {
    {"SELECT DISTINCT DD.CONTA, DD.CONTADNUM, DD.FONGRUPO, DD.VINGRUPO, DD.VINCODIGO, D.EMPRESA, DD.BALCO_TCE FROM "
     "DESCON_DETALHE DD INNER JOIN DESCON D ON D.CONTA = DD.CONTA WHERE DD.VINGRUPO = '190' AND COALESCE(DD.BALCO_TCE, "
     "'') NOT LIKE '1113%' AND (EXISTS (SELECT 1 FROM RECEIT R INNER JOIN RECDIS S ON S.PK_RECDIS = R.FK_FICHA INNER "
     "JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA AND X.EMPRESA = S.EMPRESA WHERE R.CONTA = DD.CONTA AND R.CONTAD = "
     "DD.CONTAD AND R.DTLAN BETWEEN :INICIO_MM AND :FIM_MM AND X.BALCO_TCE LIKE '2188%') OR EXISTS (SELECT 1 FROM "
     "RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP INNER JOIN DESDIS F ON F.PK_DESDIS = E.FK_DESDIS "
     "INNER JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA WHERE P.CONTA = DD.CONTA AND P.CONTAD = "
     "DD.CONTAD AND P.DTLAN BETWEEN :INICIO_MM AND :FIM_MM AND X.BALCO_TCE LIKE '2188%')) ",
     "), nas abas \"Receita Extra Orçamentária\" e \"Despesa Extra Orçamentária\", os lançamentos de \"Valores "
     "Restituíveis (Contas Contábeis 2188xx)\" devem ser lançandos em Detalhamentos de Contas Bancárias \"1113x - "
     "Caixa e Equivalentes de Caixa-Valores Restituíveis e Vinculados\" ",
     "Contas Bancárias com Fonte de Recurso Extra com Lançamentos de Receita e Despesa Extra (2188x) e Conta Contábil "
     "diferente de \"1113x\"",
     nullptr,
     nullptr,
     {"Solução 1: Alterar a Conta Contábil dos detalhamentos acima para \"1113x\". Esta alteração pode ser efetuada "
      "pelo cadastro de Conta bancária ou pelo módulo Diário > Menu Lançamentos Iniciais > Configurações Iniciais, "
      "entretanto, podem haver nestes mesmos detalhamentos, lançamentos em Fichas Extra 1138x que devem ser em Conta "
      "Contábil \"1111x\"; ",
      "Solução 2: Alterar o detalhamento de todos os Lançamentos de Receita e Pagamentos de Despesa Extra efetuados em "
      "Ficha com Conta Contábil \"2188x\" para um Detalhamento de Conta Bancária com Conta Contábil \"1113x\"; "}},
    {"SELECT DISTINCT R.NLANC, DD.CONTA, DD.CONTADNUM, DD.FONGRUPO, DD.VINGRUPO, DD.VINCODIGO, D.EMPRESA, DD.BALCO_TCE "
     "FROM RECEIT R INNER JOIN RECDIS S ON S.PK_RECDIS = R.FK_FICHA INNER JOIN DESCON_DETALHE DD ON DD.CONTA = R.CONTA "
     "AND DD.CONTAD = R.CONTAD INNER JOIN DESCON D ON D.CONTA = DD.CONTA LEFT JOIN EXTRA X ON X.EXTRA = S.FICHA_EXTRA "
     "AND X.EMPRESA = S.EMPRESA WHERE R.DTLAN BETWEEN :INICIO_MM AND :FIM_MM AND DD.BALCO_TCE LIKE '1113%' AND "
     "((S.EXTRA = "
     "'S' AND S.VINGRUPO = '190' AND X.BALCO_TCE LIKE '113%') OR S.EXTRA = 'N') ",
     "), apenas as Receitas Extras \"Valores Restituíveis (2188x) devem ser lançadas na Conta Contábil de Domicilio "
     "Bancário  \"1113x - Caixa e Equivalentes de Caixa-Valores Restituíveis e Vinculados\" ",
     "Lançamentos de Receita Extra 113x ou Receita Orçamentária lançadas em Conta Contábil \"1113x\"",
     "Receita: ",
     "NLANC",
     {"Solução: Efetue o acerto dos detalhamentos de Conta Bancária, para um Detalhamento com Conta Contábil \"1111x\" "
      "das receitas acima; "}},
    {"SELECT DISTINCT P.ORDPGSEQ, DD.CONTA, DD.CONTADNUM, DD.FONGRUPO, DD.VINGRUPO, DD.VINCODIGO, D.EMPRESA, "
     "DD.BALCO_TCE FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP INNER JOIN DESDIS F ON F.PK_DESDIS "
     "= E.FK_DESDIS INNER JOIN DESCON_DETALHE DD ON DD.CONTA = P.CONTA AND DD.CONTAD = P.CONTAD INNER JOIN DESCON D ON "
     "D.CONTA = DD.CONTA LEFT JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA WHERE P.DTLAN "
     "BETWEEN :INICIO_MM AND :FIM_MM AND DD.BALCO_TCE LIKE '1113%' AND ((F.EXTRA = 'S' AND F.VINGRUPO = '190' AND "
     "X.BALCO_TCE "
     "LIKE '113%') OR F.EXTRA = 'N' OR F.BALCO LIKE '3211%') ",
     "), apenas as Extras \"Valores Restituíveis (2188x) devem ser lançadas na Conta Contábil de Domicilio Bancário  "
     "\"1113x - Caixa e Equivalentes de Caixa-Valores Restituíveis e Vinculados\" ",
     "Lançamentos de Pagamento de Despesa Extra 113x ou Orçamentária lançadas em Conta Contábil \"1113x\"",
     "Ord.Pag.: ",
     "ORDPGSEQ",
     {"Solução: Efetue o acerto dos detalhamentos de Conta Bancária, para um Detalhamento com Conta Contábil \"1111x\" "
      "das Ordens de Pagamento acima; "}},
};

}  // namespace

// Compares the balances of the diary with the module for processed and unprocessed payables,
// receipts, liquidations and payments, in that order. The comparisons are independent: a
// difference in one does not stop the next.
void CONFERE_CONTAS_DIARIO(ContextoRegras& c)
{
    // Cleared before the early return, so a run that skips these comparisons does not leave an old
    // flag for RestosAPagarPorEmpenho.
    c.ERRO_SALDO_RESTOS = false;
    if (c.tipo() != 0 || c.mes() < 0 || c.mes() > 12) return;
    const int ano = c.exercicio();
    // The diary side is taken by month and the module side by date, so both must mean the same
    // moment. Month 0 is the opening and maps to 1 January; month 2 of 2023 maps to 28.02.2023.
    const Date dia = c.mes() == 0 ? Date(ano, 1, 1) : UltimoDiaDoMes(c.mes(), ano);
    const std::string data = dia.toDDMMYYYYPontos();
    const RestosDoModulo restos = restosDoModulo(c, dia);

    const Decimal processadosDiario = somaDoMes(c, CondicaoPrefixos({"63210000", "632700"}), c.mes(), true);
    confere(c,
            {"************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************",
             c.vInscricaoRestosMes12
                 ? "-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR DOS "
                   "RESTOS A "
                   "PAGAR PROCESSADOS MAIS O SALDO PROCESSADO APAGAR DOS EMPENHOS DO EXERÍCIO NO MÓDULO CONTAS"
                 : "-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR DOS "
                   "RESTOS A "
                   "PAGAR PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS",
             "-> SALDO FINAL NO MÊS ", " DE RP PROCESSADO DIÁRIO => ", " DE RP PROCESSADO CONTAS => ",
             "OBS: Tire o relatório de situação dos restos a pagar em " + data +
                 " no módulo contas e confronte com o saldo final da conta " + CompletaConta("632") +
                 " do balancete do Mês " + c.MM(),
             true},
            data, processadosDiario, restos.processados);

    // The accounts of unprocessed payables follow the exercise: SP adds 631500 in 2022 and 631800
    // from 2023 on, never both. Other states keep the four common prefixes.
    std::vector<std::string_view> naoProcessados = {"631100", "631200", "631300", "631700"};
    if (c.SP() && ano > 2022) naoProcessados.push_back("631800");
    if (c.SP() && ano == 2022) naoProcessados.push_back("631500");
    std::string condicao;
    for (std::string_view p : naoProcessados)
        condicao += (condicao.empty() ? "" : " OR ") + std::string("A.BALCO LIKE '") + std::string(p) + "%'";
    Decimal naoProcessadosDiario = somaDoMes(c, condicao, c.mes(), true);
    // In December the movement of event ZERA195 on 631300 is taken out, so that the balance
    // compares with the module as it was before that entry. If the balance is 100 and the event
    // debited 50, credits less debits is -50 and the result is 100 - (-50) = 150. This works only
    // because somaDoMes has already turned the sign.
    if (c.mes() == 12)
        naoProcessadosDiario -= soma(
            c,
            Sql("SELECT SUM(A.CREDI - A.DEBIT) TOTAL FROM CONDIA_TCE A WHERE A.IE = 13 AND A.BALCO LIKE '631300%' AND "
                "A.EVENTO = 'ZERA195' AND A.DATAE <= :DATA",
                comData("DATA", dia)) +
                c.FiltroUG.em("A.UG"));
    confere(
        c,
        {"************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************",
         "-> O SALDO FINAL DOS RESTOS A PAGAR NÃO PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO DOS RESTOS A PAGAR "
         "NÃO PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS",
         "-> SALDO FINAL  NO MÊS ", " DE RP NÃO PROCESSADO DIÁRIO => ", " DE RP NÃO PROCESSADO CONTAS => ",
         "OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em " + data +
             " no módulo contas e confronte com o saldo final da conta " + listaDaObservacao(contasNaoProcessados(c)) +
             "do balancete do " + c.MM(),
         true},
        data, naoProcessadosDiario, restos.naoProcessados);

    // Compares the receipts since the start up to the date, leaving out the extra-budget ones with
    // EXTRA = 'N'. The last field is false, so a difference here is a finding but does not trigger
    // the check per commitment.
    confere(
        c,
        {"************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************",
         "-> O SALDO FINAL DAS RECEITAS ARRECADADAS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE ARRECADADO DE RECEITAS ATÉ "
         "O PERIODO DO MÓDULO CONTAS",
         "-> SALDO FINAL NO MÊS ", " DE RECEITAS NO DIÁRIO => ", " DE RECEITAS ARRECADAS NO CONTAS => ",
         "OBS: Tire o Balancete da Receita em " + data + " no módulo contas e confronte com o saldo final da conta " +
             CompletaConta("62120000") + " do balancete de verificação do díario no Mês " + c.MM(),
         false},
        data, somaDoMes(c, CondicaoPrefixos({"6212", "6213"}), c.mes(), true),
        soma(c, Sql("SELECT SUM(RECEIT.VAREC) TOTAL FROM RECEIT  INNER JOIN RECDIS A ON A.FICHA=RECEIT.FICHA WHERE "
                    "A.EXTRA='N' AND RECEIT.DTLAN<=:DATA ",
                    comData("DATA", dia)) +
                    c.FiltroEmpresa.em("A.EMPRESA")));

    if (c.mcasp()) {
        std::string contas, observacao;
        // The branches must stay in this order. SP in 2022 also satisfies the test below, and
        // would take 622920104 instead of 622920105 if that came first. SP in 2021 and another
        // state in 2022 both fall to the second branch, and 2014 or earlier to the last.
        if (ano > 2021 && c.SP()) {
            contas = CondicaoPrefixos({"622920103", "622920105"});
            observacao =
                " no módulo contas e confronte o valor liquidado com o saldo final das contas 622920103 e 622920105 "
                "do balancete de verificação do díario no Mês ";
        } else if (ano > 2014) {
            contas = CondicaoPrefixos({"622920103", "622920104"});
            observacao =
                " no módulo contas e confronte o valor liquidado com o saldo final das contas 622920103 e 622920104 "
                "do balancete de verificação do díario no Mês ";
        } else {
            contas = CondicaoPrefixos({"622910300"});
            observacao =
                " no módulo contas e confronte o valor liquidado com o saldo final da conta 622910300 do balancete "
                "de verificação do díario no Mês ";
        }
        confere(
            c,
            {"************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************",
             "-> O SALDO FINAL DAS LIQUIDAÇÕES DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE LIQUIDAÇÕES ATÉ O PERIODO DO "
             "MÓDULO CONTAS",
             "-> SALDO FINAL NO MÊS ", " DE LIQUIDAÇÕES NO DIÁRIO => ", " DE LIQUIDAÇÕES NO CONTAS => ",
             "OBS: Tire o Balancete da Despesa em " + data + observacao + c.MM(), false},
            data, somaDoMes(c, contas, c.mes(), true),
            soma(c, Sql("SELECT SUM(VIEWLIQ.VADEM) TOTAL FROM VIEWLIQ  INNER JOIN DESPES ON "
                        "DESPES.PK_DESPES=VIEWLIQ.FK_DESPES INNER JOIN DESDIS A ON A.PK_DESDIS=DESPES.FK_DESDIS WHERE "
                        "A.EXTRA='N' AND VIEWLIQ.DATAE<=:DATA ",
                        comData("DATA", dia)) +
                        c.FiltroEmpresa.em("A.EMPRESA")));
    }

    if (c.SP()) {
        // The payment accounts changed group in 2018: 89112 and 89119 before, 89612 and 89619 from
        // then on. The sum and the account named in the hint depend on the same test and have to
        // change together.
        const bool antes2018 = ano < 2018;
        confere(
            c,
            {"************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************",
             "-> O SALDO FINAL DOS PAGAMENTOS ORÇAMENTÁRIOS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE PAGAMENTOS "
             "ORÇAMENTÁRIOS ATÉ O PERIODO DO MÓDULO CONTAS",
             "-> SALDO FINAL NO MÊS ", " DE PAGAMENTOS NO DIÁRIO => ", " DE PAGAMENTOS NO CONTAS => ",
             "OBS: Tire o Balancete da Despesa em " + data +
                 " no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o saldo final da conta " +
                 (antes2018 ? "891120000" : "896120000") + " do balancete de verificação do díario no Mês " + c.MM(),
             false},
            data,
            somaDoMes(c,
                      antes2018 ? CondicaoPrefixos({"8911200", "8911900"}) : CondicaoPrefixos({"8961200", "8961900"}),
                      c.mes(), true),
            soma(c, Sql("SELECT SUM(VIEWVAPAG.VAPAG) TOTAL FROM VIEWVAPAG  INNER JOIN DESPES ON "
                        "DESPES.PK_DESPES=VIEWVAPAG.FK_DESPES INNER JOIN DESDIS A ON A.PK_DESDIS=DESPES.FK_DESDIS "
                        "WHERE A.EXTRA='N' AND VIEWVAPAG.DTPAG<=:DATA ",
                        comData("DATA", dia)) +
                        c.FiltroEmpresa.em("A.EMPRESA")));
    }
}

// Two balance rules on the accounts with the financial indicator 'F': liabilities against the
// obligations behind them, then assets less liabilities against account 82111. The first one, when
// it fails, also lists the commitments that explain it. Month 13 is skipped altogether.
void ObrigacoesESuperavit(ContextoRegras& c)
{
    if (c.mes() == 13) return;
    const int ano = c.exercicio();
    const bool mtAbertura = c.MT() && c.mes() == 0;
    const bool so1135108 = c.RS() || c.SP() || c.MS() || c.RJ() || c.PI() || c.RO() || c.MG() || (c.RR() && ano > 2021);
    std::string contas1135 = mtAbertura || !so1135108 ? "A.BALCO LIKE '1135%'" : "A.BALCO LIKE '1135108%'";
    // An 1135 account that serves as a bank detail is left out here because DisponibilidadeDeCaixa
    // counts just those as cash. The two conditions complement each other. The opening of MT keeps
    // all 1135 accounts.
    if (!mtAbertura) contas1135 += " AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE DD WHERE DD.BALCO_TCE = A.BALCO)";
    const std::string excluiMT = mtAbertura ? " AND A.BALCO <> '21891029500'" : "";
    // Starts with AND so that it can be attached to one alternative of a condition. It has to stay
    // in the same parentheses as the prefixes it limits, or it would also restrict the control
    // accounts that carry no such demand.
    const std::string financeiro = std::string(" AND ") + IndicadorDaLinha + " = 'F'";

    // 1. The financial liabilities and 2. the obligations that should stand behind them.
    const Decimal passivo =
        somaDoMes(c, "(A.BALCO LIKE '2%' OR (" + contas1135 + "))" + financeiro + excluiMT, c.mes());
    // The prefixes depend on state and exercise, the SP cases being tested before the general
    // setting. rotulo is only the text shown beside the amount; the sum is made from this list.
    std::vector<std::string_view> obrigacoes;
    std::string rotulo;
    if (c.SP() && ano > 2022) {
        obrigacoes = {"6221302", "6221303", "63120", "63172", "63130", "63180", "63210", "63270"};
        rotulo = "6221302+6221303+6312000+63130+63180+63210+2188XXX(\"F\") =";
    } else if (c.SP() && ano == 2022) {
        obrigacoes = {"6221302", "6221303", "63120", "63172", "63130", "63150", "63210", "63270"};
        rotulo = "6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\") =";
    } else if (c.vInscricaoRestosMes12) {
        obrigacoes = {"6221302", "6221303", "6221306", "6221307", "63120", "63130", "63210"};
        rotulo = "6221302+6221303+6221306+6221307+6312000+63130+63210+63172+6327+2188XXX(\"F\") =";
    } else {
        obrigacoes = {"6221302", "6221303", "6221306", "6221307", "63120", "63172", "63130", "63210", "63270"};
        rotulo = "6221302+6221303+6221306+6221307+6312000+63130+63210+2188XXX(\"F\") =";
    }
    // Of the 2188 accounts only those with indicator 'F' count, while the control accounts below
    // are added whatever their indicator.
    std::string condicaoObrigacoes = "(A.BALCO LIKE '2188%'" + financeiro + ")";
    for (std::string_view p : obrigacoes) condicaoObrigacoes += " OR A.BALCO LIKE '" + std::string(p) + "%'";
    // Both sides keep the sign of the balances, where credits are negative, so an 1135 debit
    // balance offsets the liabilities. Liabilities of -1000 and 1135 of 200 give -800, which
    // agrees with obligations of -800. Turning the sign on one side only would break the
    // comparison.
    const Decimal obrigacao = somaDoMes(c, condicaoObrigacoes, c.mes());

    // 3. The court-ordered payments, up to 2013.
    const int mesDoDiario = c.mes() >= 13 ? 12 : c.mes();
    // Stays at zero for exercises after 2013, so the additions below leave the liabilities
    // unchanged there.
    Decimal precatorios;
    if (ano <= 2013)
        precatorios = soma(
            c,
            Sql("SELECT SUM(A.CREDI - A.DEBIT) TOTAL FROM CONDIA_TCE A LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                "WHERE A.BALCO LIKE '2%' AND A.BALCO NOT LIKE '2188%' AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = "
                "'F' AND A.IE = 10 AND A.EVENTO IN ('3.R.099', '3.R.0991', '3.R.0992') AND") +
                c.DatasAteOMes("A.DATAE", mesDoDiario) + c.FiltroUGDiario.em("A.UG"));

    if (Arredondado(passivo + precatorios) != Arredondado(obrigacao)) {
        c.achou();
        const std::string enunciado =
            c.SP() ? "->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEVEM "
                     "POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6221306+6221307+6312000+63130+63210+"
                     "2188XXX(\"F\"))! "
                   : "->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEVEM "
                     "POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6312000+63130+63210+2188XXX(\"F\"))! ";
        c.escreve(
            {"", "",
             "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X OBRIGAÇÃO ) "
             "****************************",
             enunciado, "SALDO DO MÊS",
             "2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  " +
                 Formata(passivo + precatorios, "#,0.00"),
             rotulo + Formata(obrigacao, "#,0.00"),
             "DIFERENÇA = " + Formata(obrigacao - (passivo + precatorios), "#,0.00"), Linha(72, '*'), " "});

        // 5. The commitments liquidated in the month that created no obligation.
        std::vector<std::string_view> liquidacoes = {"6221302", "6221303", "6312", "63130", "63210"};
        if (c.SP() && ano > 2022) liquidacoes.push_back("63180");
        if (c.SP() && ano == 2022) liquidacoes.push_back("63150");
        std::string contasLiquidadas;
        for (std::string_view p : liquidacoes)
            contasLiquidadas +=
                (contasLiquidadas.empty() ? "" : " OR ") + std::string("A.BALCO LIKE '") + std::string(p) + "%'";
        // The diary rows take their own indicator and fall back to the chart's. 2188 is left out,
        // as are the 2188 amounts from the liquidation prefixes, so the two parts of the query
        // describe the same obligations.
        const std::string passivoDoDiario = "((A.BALCO LIKE '2%' AND A.BALCO NOT LIKE '2188%') OR (" + contas1135 +
                                            ")) AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F'";
        // Gives the two groups opposite signs so that a matched liquidation cancels out. A
        // commitment that credits 6221303 with 500 and an 'F' liability with 500 gives -500 + 500
        // = 0 and HAVING drops it. If the liability is not 'F', only -500 remains and the
        // commitment is listed.
        const std::string valor = "CAST(SUM(IIF(A.BALCO LIKE '2%' OR A.BALCO LIKE '1135%', A.CREDI - A.DEBIT, "
                                  "A.DEBIT - A.CREDI)) AS NUMERIC(14,2))";
        const db::QueryResult r = c.consulta(
            Sql("SELECT A.UG, A.DATAE, A.NDOC, A.ANO_DOC, " + valor +
                " DIFERENCA FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.IE = 4 AND") +
            c.DatasDoMes("A.DATAE", mesDoDiario) +
            Sql("AND COALESCE(A.EVENTO, '') NOT IN ('3.R.060', '3.R.061') AND B.TIPO = 'A' AND ((" + contasLiquidadas +
                ") OR (" + passivoDoDiario + "))") +
            c.FiltroUGDiario.em("A.UG") + " GROUP BY A.UG, A.DATAE, A.NDOC, A.ANO_DOC HAVING " + valor +
            " <> 0 ORDER BY A.UG, A.DATAE, A.NDOC, A.ANO_DOC");
        // The difference of the balances is already recorded, so an empty result only means that
        // no commitment of the month explains it and the list is omitted.
        if (!r.rows.empty()) {
            std::string lista = "6221302+6221303+6312000+63130+63210+2188XXX(\"F\"))! ";
            if (c.SP() && ano > 2022) lista = "6221302+6221303+6312000+63130+63180+63210+2188XXX(\"F\"))! ";
            if (c.SP() && ano == 2022) lista = "6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\"))! ";
            c.escreve({"****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE OBRIGAÇÃO NA LIQUIDAÇÃO) "
                       "****************************",
                       "OS EMPENHOS ABAIXO LISTADOS ESTÃO LIQUIDADOS OU EM LIQUIDAÇÃO E NÃO ESTÃO GERANDO A OBRIGAÇÃO "
                       "FINANCEIRA NAS CONTAS DO PASSIVO GRUPO 2XXXX ",
                       "->CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEDUZIDOS OS "
                       "DEPÓSITOS AO TJ(1135xxxx) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(" +
                           lista});
            for (const auto& l : r.rows)
                c.WriteMemo("UG:" + data::textoDe(Coluna(r, l, "UG")) +
                            " EMPENHO:" + data::textoDe(Coluna(r, l, "NDOC")) + "/" +
                            data::textoDe(Coluna(r, l, "ANO_DOC")) + " DATA:" + data::textoDe(Coluna(r, l, "DATAE")) +
                            " DIFERENÇA:" + Formata(Valor(Coluna(r, l, "DIFERENCA"))));
            c.WriteMemo(Linha(72, '*'));
        }
    }

    // The financial surplus of account 821110000.
    std::string superavit =
        "((A.BALCO LIKE '1%' OR A.BALCO LIKE '2%')" + financeiro + ") OR " +
        (mtAbertura ? CondicaoPrefixos({"6221301", "6311"}) : CondicaoPrefixos({"6221301", "631100", "631710"}));
    // The outer parentheses are needed because AND binds tighter than OR: without them the
    // exclusion would touch only the last alternative.
    if (mtAbertura) superavit = "(" + superavit + ") AND A.BALCO <> '21891029500'";
    // The raw signs do the subtraction: assets of 1000, liabilities of -600, 6221301 of -150 and
    // 6311 of -50 add up to 200. Account 82111 has a credit balance, so its sign is turned before
    // the comparison and it must also read 200.
    const Decimal sobra = somaDoMes(c, superavit, c.mes());
    const Decimal disponivel = somaDoMes(c, "A.BALCO LIKE '82111%'", c.mes(), true);
    if (Arredondado(sobra) == Arredondado(disponivel)) return;
    c.achou();
    c.escreve(
        {"", "",
         "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************",
         "->OS SALDOS DAS CONTAS DO ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000 E "
         "63170000) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(821110000)! ",
         "SALDO FINAL",
         "ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000  =  " + Formata(sobra, "#,0.00"),
         "821110000 - Disponibilidade por destinação de recurso =" + Formata(disponivel, "#,0.00"),
         "DIFERENÇA = " + Formata(disponivel - sobra, "#,0.00"), Linha(72, '*'), " "});
}

// Compares the cash of the module, summed from ORDCAI, with the cash and investment accounts of
// the trial balance. Both sides use the same local month, which may differ from the month of the
// run.
void DisponibilidadeDeCaixa(ContextoRegras& c)
{
    const int ano = c.exercicio();
    int mes = c.mes();
    if (mes >= 13) {
        const db::QueryResult r = c.consulta(
            Sql("select first 1 extract(month from a.datae) AS MES from condia_tce a where a.ie in (33,34) ") +
            c.FiltroEmpresa.em("A.UG") + " ORDER BY A.DATAE");
        // In the closing months the earliest diary entry with IE 33 or 34 may move the comparison
        // to its own month. If that entry is of October, both sides are read at month 10; with a
        // December entry, or none, the month of the run stays.
        if (!r.rows.empty() && data::inteiroDe(PrimeiroValor(r, "MES")) != 12)
            mes = static_cast<int>(data::inteiroDe(PrimeiroValor(r, "MES")));
    }

    // From 2022 SP needs the chart account behind each bank detail. The joins are LEFT and a
    // missing indicator reads as 'F', so a movement without a detail or without an account still
    // counts; only an account marked 'P' is taken out.
    const bool porIndicador = c.SP() && ano > 2021;
    CondicaoSql caixa =
        Sql(std::string("SELECT SUM(O.CREDI - O.DEBIT) TOTAL FROM ORDCAI O INNER JOIN DESCON A ON "
                        "A.CONTA = O.CONTA ") +
            (porIndicador ? "LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = O.CONTA AND DD.CONTAD = O.CONTAD "
                            "LEFT JOIN CONPLA_TCE P ON P.BALCO = DD.BALCO_TCE "
                          : "") +
            "WHERE ");
    // The text so far ends in WHERE, so the date condition must come first and without AND. The
    // opening takes the movements of 1 January alone; the other months take everything up to their
    // end.
    caixa = caixa + (mes == 0 ? Sql("O.DTLAN = :ABERTURA", comData("ABERTURA", Date(ano, 1, 1)))
                              : c.DatasAteOMes("O.DTLAN", mes));
    if (porIndicador) caixa = caixa + " AND COALESCE(P.IDENTIFICADOR_SUP_FINAN, 'F') <> 'P'";
    const Decimal noContas = soma(c, caixa + c.FiltroEmpresa.em("A.EMPRESA"));

    // An 1135 account counts as cash only when a bank detail points to it. The whole group is in
    // parentheses because the states below add further alternatives with OR.
    std::string contas = "((A.BALCO LIKE '111%' OR (A.BALCO LIKE '1135%' AND EXISTS (SELECT 1 FROM DESCON_DETALHE DD "
                         "WHERE DD.BALCO_TCE = A.BALCO)) OR A.BALCO LIKE '114%') AND A.ISF = 'F')";
    // The additions for MT, MG and MS bring in 114 accounts with indicator 'P', which the base
    // condition leaves out. For MT the chart row, alias B in somaDoMes, must also contain one of
    // the two marks.
    if (c.MT() && ano > 2019)
        contas +=
            " OR (A.BALCO LIKE '114%' AND A.ISF = 'P' AND (B.ESPECIFIC CONTAINING '(55)' OR B.ESPECIFIC CONTAINING "
            "'(80)'))";
    if (c.MG() && ano > 2019) contas += " OR (A.BALCO LIKE '114%' AND A.BALCO NOT LIKE '1149%' AND A.ISF = 'P')";
    if (c.MS() && ano > 2021) {
        const db::QueryResult p =
            c.consulta(Sql("SELECT VALOR FROM CONFIG_KOVA WHERE MODULO = 'CONTAS' AND PARAMETRO = 'RPPS_G_P'"));
        // For MS the extra accounts depend on a setting in the database. Anything other than 'S'
        // after trimming keeps the base condition.
        if (Trim(data::textoDe(PrimeiroValor(p, "VALOR"))) == "S")
            contas += " OR (A.BALCO LIKE '114%' AND A.ISF = 'P')";
    }
    const Decimal noDiario = somaDoMes(c, contas, mes);
    // Rounding comes before the subtraction, and the memo shows these same rounded values, so the
    // printed difference always matches the two amounts above it.
    const Decimal contasArredondado = Arredondado(noContas), diarioArredondado = Arredondado(noDiario);
    if ((contasArredondado - diarioArredondado).isZero()) return;
    c.achou();
    c.escreve(
        {"", "", "************ ALERTA DO KOVA *************************************************",
         "A CONTA 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"  ESTÃO COM DIFERENÇA!*",
         Linha(77, '*'),
         "        AS CONTAS 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\" DEVERIAM ESTAR "
         "COM SEU SALDO ",
         "        IGUAL A DISPONIBILIDADE DO MÓDULO CONTAS!",
         "        DISPONIVEL NO CONTAS=" + Formata(contasArredondado),
         "        DISPONIVEL NO DIÁRIO=" + Formata(diarioArredondado),
         "        DIFERENÇA = " + Formata(contasArredondado - diarioArredondado),
         "SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - CONTA CORRENTE - DISPONIBILIDADE FINANCEIRA -> ",
         "         E COMPARE COM O SALDO DAS CONTAS 111000000 E 114000000 DO BALANCETE DE CONFERERENCIA!"});
}

// Breaks the payables down by commitment, but only for SP, in the opening month or January, and
// after CONFERE_CONTAS_DIARIO has found a difference in their totals.
void RestosAPagarPorEmpenho(ContextoRegras& c)
{
    if (!(c.SP() && (c.mes() == 0 || c.mes() == 1) && c.ERRO_SALDO_RESTOS)) return;
    try {
        const std::optional<std::int64_t> entidade = c.parametros.panelEntidadeVisible ? c.Entidade() : std::nullopt;
        // Replaces both filters of the context, not local copies, and they are not restored at the
        // end. Without a visible entity panel, or without a chosen entity, the comparison covers
        // all units.
        c.FiltroUG = c.FiltroEmpresa = entidade ? c.FiltroDaEntidade(*entidade) : FiltroUnidade::Todas();
    } catch (const db::DbError& erro) {
        throw ErroConsultaRestos(erro.what());
    }
    // January is also compared at 1 January, since the point of interest is the balance brought
    // into the exercise and not the movement of the month.
    const Date data(c.exercicio(), 1, 1);
    for (const ConferenciaPorEmpenho& k : ConferenciasPorEmpenho)
        if (!k.depoisDe2009 || c.exercicio() > 2009) conferePorEmpenho(c, k, data);
}

void CronogramaExtrasERepasse(ContextoRegras& c)
{
    const int ano = c.exercicio();
    // The budget schedule.
    if (c.mcasp() && ano >= 2017 && ano <= 2021 && c.mes() >= 1 && c.mes() <= 12) {
        const db::QueryResult r =
            c.consulta(Sql("select a.empresa, cast(sum(cast(a.dotac as numeric(18,2))) + coalesce((select sum(z.valor) "
                           "from desald z "
                           "inner join desdis y on y.ficha = z.ficha where y.empresa = a.empresa and extract(month "
                           "from z.dtlan) <= "
                           ":MES_CRONOGRAMA),0) as numeric(14,2)) valor from desdis a WHERE A.EXTRA = 'N' ",
                           db::Params{{"MES_CRONOGRAMA", std::int64_t{c.mes()}}}) +
                       c.FiltroEmpresa.em("A.EMPRESA") + " group by 1 ");
        Decimal dotacao;
        for (const auto& l : r.rows) dotacao += Valor(Coluna(r, l, "VALOR"));
        const Decimal cronograma = somaDoMes(c, "A.BALCO LIKE '8221101%'", c.mes(), true);
        if (Arredondado(dotacao) != Arredondado(cronograma)) {
            c.achou();
            c.escreve(
                {"", "", Linha(67, '*'),
                 "ALERTA: DOTAÇÃO ATUALIZADA DO CONTAS NÃO CONFERE COM AS CONTAS DE CRONOGRAMA DE DESEMBOLSO",
                 Linha(67, '*'), "->DOTAÇÃO ATUALIZADA CONTAS " + Formata(dotacao, "#,##0.00 "),
                 "->SALDO CONTA CONTABIL 8.2.2.1.1.01.00 (CRONOGRAMA DE DESEMBOLSO MENSAL - DESPESAS ORÇAMENTÁRIAS) " +
                     Formata(cronograma, "#,##0.00 "),
                 Linha(74, '-')});
        }
    }

    // From here on the filters are those of the entity when the window shows one, else none.
    const std::optional<std::int64_t> entidade = c.parametros.panelEntidadeVisible ? c.Entidade() : std::nullopt;
    // The opening checks below need the new filters, and the change stays in the context after the
    // function returns, as in RestosAPagarPorEmpenho.
    c.FiltroUG = c.FiltroEmpresa = entidade ? c.FiltroDaEntidade(*entidade) : FiltroUnidade::Todas();

    confereAberturaDasExtras(c, "1138");
    confereAberturaDasExtras(c, "2188");

    // The ten-day transfer estimate: an alert that leaves the final state as it is.
    if (!(c.SP() && ano > 2021 && c.tipo() == 0 && c.mes() >= 1 && c.mes() <= 12)) return;
    // The estimate needs one specific entity, so it asks for it directly, without regard to
    // whether the panel is visible, and ends quietly when there is none or when its TIPO is not 1.
    const std::optional<std::int64_t> daTransferencia = c.Entidade();
    if (!daTransferencia) return;
    const db::Value tipo = c.conexao.scalar("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                            db::Params{{"EMPRESA", *daTransferencia}});
    if (db::isNull(tipo) || data::inteiroDe(tipo) != 1) return;
    // Sums the receipts of the entity up to the month for the revenue codes with a prefix. The
    // dots are removed from the code first, so a code starting with "1.1.1" is found by "111".
    const auto receita = [&](const char* prefixo) {
        return soma(c, Sql("SELECT SUM(R.VAREC) TOTAL FROM RECEIT R INNER JOIN RECDIS S ON S.PK_RECDIS = R.FK_FICHA "
                           "INNER JOIN RECTAB T ON T.PK_RECTAB = S.FK_RECTAB WHERE S.EMPRESA = :EMPRESA AND "
                           "REPLACE(T.CODRE, '.', '') LIKE :PREFIXO AND",
                           db::Params{{"EMPRESA", *daTransferencia}, {"PREFIXO", std::string(prefixo) + "%"}}) +
                           c.DatasAteOMes("R.DTLAN", c.mes()));
    };
    const Decimal impostos = receita("111").multiply(Decimal::parse("0.25"), Arredondamento::MeioParaCima);
    // The receipts under 95 are expected as negative amounts, so the sign is turned to subtract
    // them. Taxes of 1000 give 250, receipts of -60 give deductions of 60, and the estimate is 250
    // - 60 = 190.
    const Decimal deducoes = receita("95").negate();
    // The account number changes in 2023. The same variable feeds the query and the memo, so the
    // text names the account that was summed.
    const char* conta = ano < 2023 ? "895110200" : "899110200";
    const Decimal repassado = soma(
        c,
        Sql(std::string("SELECT SUM(A.CREDI - A.DEBIT) TOTAL FROM CONDIA_TCE A WHERE A.UG = :EMPRESA AND A.BALCO = '") +
                conta + "' AND",
            db::Params{{"EMPRESA", *daTransferencia}}) +
            c.DatasAteOMes("A.DATAE", c.mes()));
    // Only a shortfall is reported. With an estimate of 190.00, a transfer of 190.00 or more ends
    // here and 189.99 brings the alert.
    if (!(Arredondado(impostos - deducoes) > Arredondado(repassado))) return;
    c.escreve({"", "", Linha(67, '*'), "ALERTA DO KOVA: Cálculo Estimado do Repasse Decendial até o mês!!!", "",
               "25% de Impostos == " + Formata(impostos, "#,0.00"),
               "Deduções do Fundeb == " + Formata(deducoes, "#,0.00"),
               "Valor Estimado a Repassar (25% de Impostos menos as Deduções do Fundeb) == " +
                   Formata(impostos - deducoes, "#,0.00"),
               std::string("Valor Repassado (Conta Contábil ") + conta + ") == " + Formata(repassado, "#,0.00"), "",
               "Acertos através dos Eventos Independente da Execução 8.R.014/8.R.014.1", SemImpedimento, Linha(67, '*'),
               "", ""});
}

// For SP, compares the balance of each 2188 extra fiche with the sum of the origins that make it
// up, and separately looks for negative origins. Entities marked as incorporated are left out.
void ANALISA_ORIGEM_EXTRA(ContextoRegras& c)
{
    if (!c.SP()) return;
    const int ano = c.exercicio();
    // Months 13 to 15 look at December, the opening month at 1 January.
    const int mes = c.mes() >= 13 ? 12 : (c.mes() == 0 ? 1 : c.mes());
    const Date data = c.mes() == 0 ? Date(ano, 1, 1) : UltimoDiaDoMes(mes, ano);
    c.consulta(Sql("SELECT A.EMPRESA FROM SALDO_EXTRA A WHERE EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE "
                   "Z.EMPRESA = A.EMPRESA AND COALESCE(Z.INCORPORADO,'N') <> 'S') "));
    // The balance, the sum of the origins and the number of negative ones come in a single row per
    // fiche. In the LIKE pattern the underscore stands for exactly one character, so 2188101 and
    // 2188201 both match.
    const db::QueryResult r = c.consulta(
        Sql("SELECT A.EXTRA, A.EMPRESA, (SELECT S.SALDO FROM SALDO_EXTRA_DATA(:INICIO, :DATA) S WHERE S.EXTRA = "
            "A.EXTRA "
            "AND S.EMPRESA = A.EMPRESA) SALDO_FICHA, (SELECT SUM(R.SALDO) FROM DESPES_SALDO_RETENCAO_EXTRA_F(:DATA, "
            "A.EXTRA, A.EMPRESA) R) SALDO_89, (SELECT COUNT(*) FROM DESPES_SALDO_RETENCAO_EXTRA_F(:DATA, A.EXTRA, "
            "A.EMPRESA) R WHERE R.SALDO < 0) NEGATIVAS FROM EXTRA A INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA "
            "WHERE COALESCE(T.INCORPORADO, 'N') <> 'S' AND A.BALCO_TCE LIKE '2188_01%'",
            db::Params{{"INICIO", Date(ano, 1, 1)}, {"DATA", data}}) +
        c.FiltroUG.em("A.EMPRESA") + " ORDER BY A.EMPRESA, A.EXTRA");
    // The two kinds of problem are collected apart in one pass so that each gets its own heading,
    // and its own call to achou, only when it has lines.
    std::vector<std::string> divergentes, negativas;
    for (const auto& l : r.rows) {
        const std::string extra = data::textoDe(Coluna(r, l, "EXTRA"));
        const std::string empresa = data::textoDe(Coluna(r, l, "EMPRESA"));
        const Decimal ficha = Valor(Coluna(r, l, "SALDO_FICHA"));
        const Decimal origem = Valor(Coluna(r, l, "SALDO_89"));
        if (ficha != origem)
            divergentes.push_back("A Ficha Extra " + extra + "/" + empresa + " possui saldo final de " +
                                  Formata(ficha) + " divegente do saldo da Origem Extra " + Formata(origem));
        // Tested apart from the totals because they can hide it: origins of 30 and -10 add up to
        // 20, which agrees with a fiche of 20, yet the fiche is listed here for the negative
        // origin.
        if (data::inteiroDe(Coluna(r, l, "NEGATIVAS")) > 0)
            negativas.push_back("Ficha Extra " + extra + " - Entidade: " + empresa);
    }
    if (!divergentes.empty()) {
        c.achou();
        c.escreve({" ", Linha(109, '*'), "Fichas Extras com divergências: "});
        for (const std::string& linha : divergentes) c.WriteMemo(linha);
        c.escreve({Linha(109, '*'), " "});
    }
    if (!negativas.empty()) {
        c.achou();
        c.escreve({" ", Linha(109, '*'), "Fichas Extras com Origem Extra negativa"});
        for (const std::string& linha : negativas) c.WriteMemo(linha);
        c.escreve({"Para verificar e corrigir entre no Menu Lançamento Rotina > Verificação e Ajuste de Extras "
                   "(LANÇAMENTO DE RETENÇÃO)",
                   Linha(109, '*'), " "});
    }
}

// Runs the three bank-detail queries for the regular months of SP from 2022 on. It only writes
// alerts and does not call achou, in line with the note printed at the end of each block.
void DomiciliosDosRestituiveis(ContextoRegras& c)
{
    if (!(c.SP() && c.exercicio() > 2021 && c.mes() >= 1 && c.mes() <= 12)) return;
    const db::Params doMes{{"INICIO_MM", PrimeiroDiaDoMes(c.mes(), c.exercicio())},
                           {"FIM_MM", UltimoDiaDoMes(c.mes(), c.exercicio())}};
    for (const AlertaDomicilio& alerta : AlertasDomicilio) {
        const db::QueryResult r =
            c.consulta(Sql(alerta.consulta, doMes) + c.FiltroEmpresa.em("D.EMPRESA") + " ORDER BY 1, 3");
        if (r.rows.empty()) continue;
        c.escreve({Linha(67, '*'), aberturaDoAlerta(alerta.abertura), "", alerta.titulo});
        for (const auto& l : r.rows) c.WriteMemo(linhaDoAlerta(alerta, r, l));
        c.WriteMemo("");
        for (const char* s : alerta.solucoes) c.WriteMemo(s);
        c.escreve({"", SemImpedimento, Linha(67, '*')});
    }
}

}  // namespace audesp
