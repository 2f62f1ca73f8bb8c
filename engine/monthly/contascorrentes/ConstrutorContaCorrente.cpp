/*
 * Turns the diary's postings into the rows and XML items of one account type. executa drives the
 * stages: postings without details are looked for, accounts at zero with open details are listed,
 * the month's balances are stored in the type's table, and the items are written from that table.
 * The descriptor supplies columns, joins, keys and messages, and its hooks step in where a type
 * differs. The context is shared between builders and carries the error mark, the period's dates
 * and filters, cached readings and the running sums of the current row. preparaContas has to come
 * first, because the diary queries use the account restriction it sets, and a reading made by the
 * first check is handed on to the storing.
 */
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

const std::string Iguais97(97, '=');
const std::string Hifens97(97, '-');
const std::string Asteriscos101(101, '*');
// Both sums are cast to two decimals before the subtraction, so the tests = 0 and <> 0 built on
// this text compare whole cents.
const std::string SaldoDaConta =
    "CAST(SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) - CAST(SUM(CONDIA_TCE.CREDI) AS NUMERIC(14,2))";
// The day a stored month stands for: the first of its month, 31 December for months 13 and 14.
const std::string DataDoMes = "CAST((CASE WHEN MES >= 13 THEN '31.' ELSE '01.' END)||(CASE WHEN MES >= 13 THEN "
                              "'12' ELSE MES END)||'.'||EXERC AS DATE)";

// An unknown code gives an empty text, as does an unreadable one, which the caller turns into 0.
// The memo line then shows no kind of posting but keeps its other fields.
std::string legendaIE(int ie, LegendasIE legendas)
{
    const bool curtas = legendas == LegendasIE::Curtas;
    switch (ie) {
    case 1:
        return "SALDO DE BALANÇO";
    case 2:
        return curtas ? "LANÇ.INICIAL ORÇAMENTARIO" : "LANÇAMENTO INICIAL ORÇAMENTARIO";
    case 4:
        return curtas ? "LANÇ.ROTINA MENSAL" : "LANÇAMENTO DE ROTINA MENSAL";
    case 10:
        return curtas ? "INDEP.EXECUÇÃO (MENSAL)" : "INDEPENDENTE DA EXECUÇÃO (MENSAL)";
    case 32:
        return curtas ? "INDEP.EXECUÇÃO (13º)" : "INDEPENDENTE DA EXECUÇÃO (13º)";
    case 33:
        return curtas ? "LANÇ.ROTINA 13º" : "LANÇAMENTO DE ROTINA 13º";
    case 34:
        return curtas ? "LANÇ.ROTINA 14º" : "LANÇAMENTO DE ROTINA 14º";
    default:
        return {};
    }
}

// The amounts of the tables and the document: two decimals, a point, no grouping.
std::string formata(const Decimal& valor) { return TdmMensais::FormataValor("0.00", valor); }

// Half a cent goes up: 2.345 becomes 2.35. Applied when amounts are put into the record, after the
// sums have been worked out unrounded.
Decimal duasCasas(const Decimal& valor) { return valor.round(2, Arredondamento::MeioParaCima); }

// Blank or non-numeric text counts as 0 rather than failing, so a NULL count or an odd code does
// not stop the run.
std::int64_t inteiroOuZero(std::string_view texto)
{
    std::int64_t n = 0;
    return TryStrToInt64(Trim(texto), n) ? n : 0;
}

// The template with each {NAME} replaced by its value.
std::string expandeModelo(std::string_view modelo, const std::function<std::string(std::string_view)>& valorDe)
{
    // The template is scanned once from left to right and inserted values are not scanned again,
    // so braces inside a creditor's number are copied as they are. With NUMCONV 12, "Nº
    // {NUMCONV}!" copies "Nº ", adds 12 and resumes after the closing brace.
    std::string saida;
    std::size_t de = 0;
    while (de < modelo.size()) {
        const std::size_t abre = modelo.find('{', de);
        if (abre == std::string_view::npos) break;
        const std::size_t fecha = modelo.find('}', abre);
        // An opening brace without its closing one ends the search; the rest of the template,
        // brace included, is appended literally below.
        if (fecha == std::string_view::npos) break;
        saida.append(modelo, de, abre - de);
        saida += valorDe(modelo.substr(abre + 1, fecha - abre - 1));
        de = fecha + 1;
    }
    saida.append(modelo, de, std::string_view::npos);
    return saida;
}

// A stored column as a key of the month stored before: an empty text counts as NULL, since the
// rows loaded from other entities' files leave a missing detail empty or NULL alike.
std::optional<std::string> chaveArmazenada(const db::Value& valor)
{
    if (db::isNull(valor)) return std::nullopt;
    std::string texto = db::FieldConvert::toText(valor);
    if (texto.empty()) return std::nullopt;
    return texto;
}

// A balance without a nature is stored as NULL rather than as an empty text.
db::Value textoOuNulo(const std::string& texto) { return texto.empty() ? db::Value{} : db::Value{texto}; }

// Lets the hooks swap the whole sheet for this run, for instance by the context; a null answer
// keeps the type's own. The constructor does this once, so the stages all work from the same
// choice.
const DescritorContaCorrente& folhaDaExecucao(const DescritorContaCorrente& descritor, const ContextoContaCorrente& ctx,
                                              const TdmMensais& dm)
{
    const DescritorContaCorrente* variante = descritor.ganchos ? descritor.ganchos->variante(ctx, dm) : nullptr;
    return variante ? *variante : descritor;
}

// A marker of this many accounts reads the month's postings through the diary's date index alone:
// the list of its accounts would make the database walk the account index once per account, over
// every posting of the exercise, to narrow a month that the date index reads at once.
constexpr std::size_t MinimoDeContasPeloIndiceDeData = 64;

// The chart joined to the diary so that the database reads the diary first (through its date and
// account indexes) and looks each posting's account up in the chart: with the diary's account written
// as an expression, which no index serves, the database cannot walk the diary's account index once
// per marked account of the chart instead, which reads the same postings scattered over the whole
// diary many times over. The rows joined are the same.
std::string diarioAntesDoPlano(std::string juncoes)
{
    // The three spellings of the join end up as one. The result still contains the text being
    // looked for, so the function must be applied once per text: a second pass would append the
    // empty string again.
    for (const char* juncao : {"CONPLA_TCE.BALCO=CONDIA_TCE.BALCO", "CONDIA_TCE.BALCO=CONPLA_TCE.BALCO",
                               "CONPLA_TCE.BALCO = CONDIA_TCE.BALCO"})
        juncoes = SubstituiTodos(juncoes, juncao, "CONPLA_TCE.BALCO=CONDIA_TCE.BALCO||''");
    return juncoes;
}

// The rows of a query over the summed diary, none when the database refuses it (a name the sums do
// not carry: the query over the postings says what is wrong) or a group holds texts apart in their
// trailing blanks alone.
std::optional<LeituraSequencial> semVariantesEmBranco(db::Connection& conexao, const std::string& sql,
                                                      const db::Params& parametros)
{
    std::optional<LeituraSequencial> lida;
    try {
        lida.emplace(conexao, sql, parametros);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
    // A group with a non-zero count of variants gives up the whole summed reading, since the sums
    // could show its texts differently from the postings. The test walks the rows to the end,
    // hence the rewind before the reading is handed over.
    while (lida->proxima())
        if (!lida->decimal(VariantesEmBranco).isZero()) return std::nullopt;
    lida->reinicia();
    return lida;
}

// Whether the joins bring in tables other than the chart, which a reading then joins once per sum of
// the diary rather than once per posting (without them the sums cost more than they spare).
bool juntaOutrasTabelas(std::string_view juncoes) { return !Trim(SeparaJuncaoDoPlano(juncoes).outras).empty(); }

// A query with its parameters as one text: the same text for the same reading.
std::string chaveDaLeitura(const std::string& sql, const db::Params& parametros)
{
    // The index of the value's type is part of the text, so the number 5 and the text "5" give
    // different keys, and NULL is written without the equals sign, which keeps it apart from an
    // empty text.
    std::string chave = sql;
    for (const auto& [nome, valor] : parametros.items())
        chave += "\n" + nome +
                 (db::isNull(valor) ? std::string(" NULL")
                                    : "=" + std::to_string(valor.index()) + ":" + db::FieldConvert::toText(valor));
    return chave;
}

}  // namespace

// Changes a detail in place and adds none: montaRegistro has already laid out the table's columns,
// and gravaRegistros binds the values by that order. An unknown column is a programming error and
// throws.
void RegistroContaCorrente::define(std::string_view coluna, db::Value novo)
{
    for (auto& [nome, valor] : detalhes)
        if (nome == coluna) {
            valor = std::move(novo);
            return;
        }
    throw std::logic_error("Coluna de detalhe desconhecida: " + std::string(coluna));
}

// An empty optional means that the column does not exist, while a detail not filled yet comes back
// as a present NULL. expande depends on the difference: it throws for the first and prints the
// second. The fixed columns are looked at before the details.
std::optional<db::Value> RegistroContaCorrente::valor(std::string_view coluna) const
{
    if (coluna == "ENTIDADE_KOVA") return db::Value{entidadeKova};
    if (coluna == "ENTIDADE_AUDESP") return db::Value{entidadeAudesp};
    if (coluna == "MES") return db::Value{mes};
    if (coluna == "EXERC") return db::Value{exerc};
    if (coluna == "CONTACONTABIL") return db::Value{contaContabil};
    if (coluna == "SALDOINICIAL") return db::Value{saldoInicial};
    if (coluna == "NATINICIAL") return db::Value{natInicial};
    if (coluna == "MOVIMENTOCREDITO") return db::Value{movimentoCredito};
    if (coluna == "MOVIMENTODEBITO") return db::Value{movimentoDebito};
    if (coluna == "SALDOFINAL") return db::Value{saldoFinal};
    if (coluna == "NATFINAL") return db::Value{natFinal};
    for (const auto& [nome, v] : detalhes)
        if (nome == coluna) return v;
    return std::nullopt;
}

// chaveSaldoAnterior_ is split from desc_, the sheet after a possible swap by the hooks, and not
// from the parameter. desc_ must therefore be initialised before it, which the order of the
// declarations in the class decides, not the order of this list.
ConstrutorContaCorrente::ConstrutorContaCorrente(TdmMensais& mensais, ContextoContaCorrente& contexto,
                                                 const TipoContaCorrente& tipo, const DescritorContaCorrente& descritor)
    : dm_(mensais), ctx_(contexto), tipo_(tipo), desc_(folhaDaExecucao(descritor, contexto, mensais)),
      detalhes_(tipo.detalhes()), chaveSaldoAnterior_(Divide(desc_.chaveSaldoAnterior, ';'))
{
}

db::Connection& ConstrutorContaCorrente::conexao() { return dm_.Conexao(); }

// Read from the database once and kept in the context, so the builders of later types reuse it.
// After a refusal an empty result is kept as well, and the query is not tried again.
const ColunasSemVariantes& ConstrutorContaCorrente::semVariantes()
{
    if (!ctx_.DiarioSemVariantes) {
        try {
            ctx_.DiarioSemVariantes = LeColunasSemVariantes(conexao());
        } catch (const db::DbError&) {
            ctx_.DiarioSemVariantes.emplace();  // every column keeps its test
        }
    }
    return *ctx_.DiarioSemVariantes;
}

// Works on a copy, so what a stage adds for its own query does not reach the context. MES is the
// two-digit text of the run's month, the form in which the rows are stored and looked up.
db::Params ConstrutorContaCorrente::parametros() const
{
    db::Params p = ctx_.Parametros;
    p.set("MES", MesComDoisDigitos(ctx_.Execucao));
    p.set("EXERC", ctx_.Exercicio);
    return p;
}

void ConstrutorContaCorrente::memo(const std::string& linha) { dm_.adicionaLinhaMemo(linha); }

// Reports and marks the error, but drops nothing by itself: the caller decides about the row.
// aceitaMovimento follows it with false to leave the row out, while converte uses it for an
// invalid field and the row goes on with that detail NULL.
void ConstrutorContaCorrente::descarta(const std::string& motivo)
{
    memo(motivo);
    marcaErro();
}

void ConstrutorContaCorrente::naTravaDoDiario(const std::string& empresa, const std::function<void()>& alteracao)
{
    NaTravaDoDiario(ctx_, empresa, alteracao);
}

// Without the rules every code is accepted, and the notice appears once per context, however many
// rows and types ask. With them the answer is that of the rules.
bool ConstrutorContaCorrente::confereGrupoVinculo(const std::string& grupo, const std::string& onde)
{
    if (!dm_.Verificacoes) {
        if (!ctx_.RegrasAusentesAvisadas)
            memo("AS REGRAS DE CADASTRO DO AUDESP NÃO ESTÃO INSTALADAS: OS CÓDIGOS DE APLICAÇÃO NÃO FORAM CONFERIDOS!");
        ctx_.RegrasAusentesAvisadas = true;
        return true;
    }
    return dm_.VERIFICA_CODIGO_APLICACAO(grupo, onde);
}

bool ConstrutorContaCorrente::confereDesdobro(const std::string& grupo, const std::string& desdobro,
                                              const std::string& onde)
{
    // The number is tested first, so a group such as "A1" is refused even when the rules are not
    // installed. The parsed value itself is not used further: the rules get the original text.
    int numero = 0;
    if (!TryStrToInt(Trim(grupo), numero)) {
        dm_.alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
        memo(onde + "GRUPO DO VINCULO \"" + grupo + "\" NÃO É UM NÚMERO VÁLIDO");
        return false;
    }
    if (!dm_.Verificacoes) return confereGrupoVinculo(grupo, onde);
    return dm_.VERIFICA_DESDOBRO_CODIGO_APLICACAO(grupo, desdobro, onde);
}

// The sheets are written with {UG} where the unit's column belongs, because that column depends on
// the run. Parts of a query that may hold the mark have to pass through here before they reach the
// database.
std::string ConstrutorContaCorrente::fragmento(std::string_view texto) const
{
    return SubstituiTodos(texto, "{UG}", ctx_.Execucao.mensal.campoEntidadeAudesp);
}

// The text ends in a blank so that further conditions, most of which begin with AND, can be
// appended directly.
std::string ConstrutorContaCorrente::marcadorNoPlano() const
{
    return "CONPLA_TCE.ESPECIFIC LIKE '%" + tipo_.marcador() + "%' ";
}

// Adding 0 makes the date an expression, which an index on the plain column cannot serve. That is
// wanted when the reading runs to the end of the exercise, where the date narrows little, or when
// the account restriction asks for it; the rows found are the same.
std::string ConstrutorContaCorrente::dataAteOFim() const
{
    return contasDoMarcador_.semIndiceDeData || AteOFimDoExercicio(ctx_) ? "CONDIA_TCE.DATAE+0" : "CONDIA_TCE.DATAE";
}

Date ConstrutorContaCorrente::inicioDaVerificacao() const { return ctx_.Execucao.mes > 12 ? ctx_.Fim : ctx_.Inicio; }

std::string ConstrutorContaCorrente::marcador() const { return marcadorNoPlano() + contasDoPeriodo_; }

// Queries that contain the account restriction need its parameters as well as the common ones.
// They exist after preparaContas has run.
db::Params ConstrutorContaCorrente::parametrosDoDiario() const
{
    db::Params p = parametros();
    for (const auto& [nome, valor] : contasDoMarcador_.parametros.items()) p.set(nome, valor);
    return p;
}

// The accounts of the markers are read once per context; a marker without any gets an empty
// restriction. For the period's queries the list is kept up to 63 accounts and left out from 64
// on, where the marker condition on the chart does the selecting. The reading that goes back
// before the period uses doSaldoAnterior whatever the count.
void ConstrutorContaCorrente::preparaContas()
{
    if (!ctx_.ContasDosMarcadores) ctx_.ContasDosMarcadores = LeContasPorMarcador(conexao());
    const auto contas = ctx_.ContasDosMarcadores->find(tipo_.marcador());
    contasDoMarcador_ =
        RestringeAsContas(contas != ctx_.ContasDosMarcadores->end() ? contas->second : ContasDoMarcador{});
    const std::size_t quantasContas = contas != ctx_.ContasDosMarcadores->end() ? contas->second.contas.size() : 0;
    contasDoPeriodo_ = quantasContas < MinimoDeContasPeloIndiceDeData ? contasDoMarcador_.doPeriodo : std::string();
}

void ConstrutorContaCorrente::executa()
{
    preparaContas();
    if (desc_.pergunta == PerguntaCancelar::NaEntrada && !dm_.CONTINUA()) return;
    if (desc_.ganchos) desc_.ganchos->preEtapas(*this);
    if (ctx_.Execucao.mensal.isolado) verificaLancamentosSemDetalhe();
    if (desc_.pergunta == PerguntaCancelar::AposVerificacao && !dm_.CONTINUA()) return;
    if (ctx_.Execucao.mensal.verificaDetalhamento && !desc_.selecaoDetalhamento.empty()) verificaDetalhamentoZerado();
    // For such a type the findings of the two checks stay in the memo but no longer decide the
    // final status; what counts is what is marked from here on.
    if (desc_.erroSoDaGravacao) ctx_.ErroTag = false;
    if (desc_.pergunta == PerguntaCancelar::AposDetalhamento && !dm_.CONTINUA()) return;
    // False stands for a cancel. A refusal by the database returns true and is told apart by
    // gravacaoRecusada_ below.
    if (ctx_.Execucao.mensal.gravaTabelas && ctx_.Execucao.mensal.isolado && !gravaSaldosContaCorrente()) return;
    if (desc_.ganchos) desc_.ganchos->aposGravacao(*this);
    // After a refused store the table still holds what it had before this run. Emitting now would
    // put those old rows into the file as if they were the new ones, so the items are left out and
    // the memo says why.
    if (gravacaoRecusada_) {
        memo(std::string(tipo_.legenda) + ": NENHUM ITEM FOI INCLUÍDO NO ARQUIVO, POIS A GRAVAÇÃO DA TABELA " +
             std::string(tipo_.tabela) + " FOI RECUSADA!");
    } else {
        // The clean-up comes before the emission, so rows with nothing in them do not become
        // items. It is skipped when the storing has already seen that it wrote none.
        if (desc_.apagaLinhasZeradas && !mesSemLinhasZeradas_) limpaSaldosZerados();
        if (ctx_.Execucao.conjunto || ctx_.Execucao.mensal.isolado) emiteItensContaCorrente();
    }
    // The storing and the emission add the list line themselves when they get that far; this
    // covers the runs in which neither did, with a count of zero.
    if (!linhaAdicionada_) adicionaLinhaDaLista(0);
    conclui();
}

// --- stage 2 ---

std::string ConstrutorContaCorrente::condicoesVazias() const
{
    // Builds one parenthesised OR. A plain expression such as CONDIA_TCE.NUMCONV becomes
    // (CONDIA_TCE.NUMCONV IS NULL), and one that already starts with a parenthesis is taken as a
    // finished test. Entries without a condition are passed over here but still take part in the
    // listing. At least one entry needs a condition, since the opening parenthesis comes with the
    // first.
    std::string vazias;
    for (const ColunaObrigatoria& c : desc_.obrigatorias) {
        if (c.condicao.empty()) continue;
        const std::string teste =
            c.condicao.starts_with("(") ? std::string(c.condicao) : "(" + std::string(c.condicao) + " IS NULL)";
        vazias += (vazias.empty() ? "(" : " OR ") + teste;
    }
    return vazias + ")";
}

void ConstrutorContaCorrente::verificaLancamentosSemDetalhe()
{
    const std::string vazias = condicoesVazias();
    // A diary without such postings is the usual case: the storing's pass over the period counts
    // them, and only when it finds some are they listed by their own query.
    if (verificacaoNaLeitura()) {
        // The reading is kept in the member because, if the check finds nothing, the storing takes
        // the very same rows for its movement and the diary is read once.
        periodo_ = lePeriodo(&vazias);
        if (periodo_) {
            std::int64_t semDetalhe = 0;
            while (periodo_->proxima()) semDetalhe += inteiroOuZero(periodo_->texto("SEM_DETALHE"));
            // Counting has walked to the end; the storing expects to start at the first row.
            periodo_->reinicia();
            if (semDetalhe == 0) {
                ctx_.ErroTag = false;
                return;
            }
            // With such postings present the sums may include some that were read for the check
            // alone, so the reading is thrown away and the storing makes its own.
            periodo_.reset();
        }
    }
    // In the closing months the period ends on the closing date and begins the day after it: the
    // closing postings checked are those of the closing date itself.
    db::Params p = parametrosDoDiario();
    p.set("INICIOVERIFICACAO", inicioDaVerificacao());
    LeituraSequencial linhas(
        conexao(),
        "SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.EVENTO, CONDIA_TCE.GRUPO, CONDIA_TCE.IE, CONDIA_TCE.DISCRI, " +
            fragmento(desc_.selecaoVerificacao) + " FROM CONDIA_TCE " +
            diarioAntesDoPlano("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO " +
                               fragmento(desc_.juncoesVerificacao)) +
            "WHERE " + marcador() + ctx_.FiltroConta + " " + ctx_.FiltroVerificacao +
            " AND CONDIA_TCE.DATAE >= :INICIOVERIFICACAO AND CONDIA_TCE.DATAE <= :DATAFINAL AND " + vazias +
            " ORDER BY " + std::string(desc_.ordemVerificacao),
        p);
    // Assigned, not added to: a clean result also clears the mark left by a previous type. The
    // later stages can only set it, apart from the types that clear it after the checks.
    ctx_.ErroTag = linhas.quantidade() > 0;
    if (!ctx_.ErroTag) return;
    memo(Iguais97);
    memo(std::string(desc_.tagVerificacao));
    while (linhas.proxima()) {
        memo("");
        memo("");
        memo("TIPO DE LANÇAMENTO: " +
             Trim(legendaIE(static_cast<int>(inteiroOuZero(linhas.texto("IE"))), desc_.legendas)) +
             " -- EVENTO: " + linhas.texto("EVENTO") + " -- GRUPO: " + linhas.texto("GRUPO") +
             " -- CONTROLE: " + linhas.texto("SEQUENCIA"));
        memo("HISTÓRICO: " + linhas.texto("DISCRI"));
        memo(Hifens97);
        // The fields are tested again on the texts read, so a row found through one NULL column
        // gets a line for each field that is blank, including those holding blanks or having no
        // condition of their own.
        for (const ColunaObrigatoria& c : desc_.obrigatorias)
            if (Trim(linhas.texto(c.coluna)).empty()) memo(std::string(c.linha));
    }
    memo(Iguais97);
}

// --- stage 3 ---

void ConstrutorContaCorrente::verificaDetalhamentoZerado()
{
    // Looks for accounts whose total is zero while details below it are not. If an account has one
    // agreement at 100 and another at -100, it sums to 0 and both lines are reported. The first
    // query finds the accounts at zero, the second the groups that are not, and the two are
    // matched here rather than in SQL.
    const db::Params p = parametrosDoDiario();
    std::set<std::string> zeradas;
    LeituraSequencial contas(
        conexao(),
        "SELECT CONDIA_TCE.BALCO, " + SaldoDaConta +
            " AS SALDO FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO||'' "
            "WHERE " +
            marcador() + ctx_.FiltroDetalhamento + " GROUP BY 1 HAVING " + SaldoDaConta + " = 0 ",
        p);
    while (contas.proxima()) zeradas.insert(contas.texto("BALCO"));
    if (zeradas.empty()) return;

    const std::string ordem =
        desc_.ordemDetalhamento.empty() ? std::string() : " ORDER BY " + fragmento(desc_.ordemDetalhamento);
    LeituraSequencial detalhes(
        conexao(),
        "SELECT " + fragmento(desc_.selecaoDetalhamento) + ", " + SaldoDaConta + " AS SALDO FROM CONDIA_TCE " +
            diarioAntesDoPlano(fragmento(desc_.juncoes)) + "WHERE " + marcador() + ctx_.FiltroDetalhamento +
            " GROUP BY " + fragmento(desc_.agrupamentoDetalhamento) + " HAVING " + SaldoDaConta + " <> 0" + ordem,
        p);
    std::vector<std::string> linhas;
    while (detalhes.proxima()) {
        // A non-zero detail under an account that has a balance is normal and is passed over.
        if (!zeradas.count(detalhes.texto("BALCO"))) continue;
        linhas.push_back(
            expandeModelo(desc_.linhaDetalhamento, [&](std::string_view nome) { return detalhes.texto(nome); }));
    }
    if (linhas.empty()) return;
    marcaErro();
    memo("");
    memo(Iguais97);
    memo(std::string(desc_.tagDetalhamento));
    memo("OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ");
    memo("");
    for (const std::string& linha : linhas) memo(linha);
    memo("");
    const bool encerramento = ctx_.Execucao.mes > 12;
    memo(std::string(desc_.inicioSolucaoDetalhamento) + "\"" +
         (encerramento ? "LANÇAMENTO FINAL" : "LANÇAMENTO ROTINA") + "\", \rEM SEGUIDA NA OPÇÃO \"" +
         (encerramento ? "AJUSTE DE DETALHAMENTO NO 13º <TODOS>" : "AJUSTE DE DETALHAMENTO <TODOS>") +
         "\" \rE EFETUE OS ACERTOS");
    memo(Iguais97);
    memo("");
}

// --- stages 4 and 5 ---

bool ConstrutorContaCorrente::entidadeCadastrada()
{
    // Asked once per builder and remembered, since several decisions about the joins depend on it.
    if (!entidadeCadastrada_)
        entidadeCadastrada_ =
            !conexao().query("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = :ENTIDADE", parametros()).rows.empty();
    return *entidadeCadastrada_;
}

bool ConstrutorContaCorrente::verificacaoNaLeitura()
{
    // The check can share the storing's reading when there will be a storing and both see the same
    // postings, that is, when their joins besides the chart are equal or differ in the entities'
    // join alone. In other cases the check runs its own query.
    if (!ctx_.Execucao.mensal.gravaTabelas) return false;
    const JuncaoDoPlano juncoes = SeparaJuncaoDoPlano(fragmento(desc_.juncoes));
    if (juncoes.plano.empty()) return false;
    const std::string daVerificacao = fragmento(desc_.juncoesVerificacao);
    if (juncoes.outras == daVerificacao) return true;
    // The storing's inner join of the entities leaves out the postings of a unit missing from
    // TABEMPRESA, which the check lists: none can be of the run's entity when it is there, or of the
    // units of its code, which the entity filter finds in TABEMPRESA.
    return juncoes.outras == JuncaoDasEntidades && daVerificacao.empty() && !ctx_.FiltroEntidade.empty() &&
           (ctx_.Execucao.porCodigoAudesp || entidadeCadastrada());
}

// Joins that only filter whole groups are left to the program: the entities' inner join, when the
// run's one entity is known to be there; the chart's, when every account of the marker has one chart
// row with it and the groups keep the posting's account (the rows of other accounts that the account
// restriction lets through are dropped after the reading).
ConstrutorContaCorrente::JuncoesDaLeitura ConstrutorContaCorrente::juncoesDaLeitura(const std::string& usos,
                                                                                    bool contaAgrupada)
{
    JuncoesDaLeitura j{fragmento(desc_.juncoes), false};
    const JuncaoDoPlano doPlano = SeparaJuncaoDoPlano(j.texto);
    // The entities' join may be left out when nothing in the query names TABEMPRESA and the one
    // entity filtered is known to be registered: the join would then keep every posting. In a run
    // by code it stays.
    const bool semEntidades = doPlano.outras == JuncaoDasEntidades && !ctx_.Execucao.porCodigoAudesp &&
                              !ctx_.FiltroEntidade.empty() && !NomeiaTabela(usos, "TABEMPRESA") &&
                              !NomeiaTabela(ctx_.Execucao.mensal.campoEntidadeAudesp, "TABEMPRESA") &&
                              entidadeCadastrada();
    if (semEntidades) j.texto = SubstituiTodos(j.texto, JuncaoDasEntidades, "");
    const auto contas = ctx_.ContasDosMarcadores->find(tipo_.marcador());
    // The chart may be left out when its condition can be replaced by the list of accounts. BALCO
    // must be among the grouped columns for that, because lePeriodo uses it to drop the rows of
    // accounts without the marker.
    j.semPlano = !doPlano.plano.empty() && contas != ctx_.ContasDosMarcadores->end() &&
                 contas->second.umaLinhaPorConta && !contasDoMarcador_.doSaldoAnterior.empty() &&
                 ctx_.FiltroConta.empty() && contaAgrupada && !NomeiaTabela(usos + doPlano.outras, "CONPLA_TCE");
    if (j.semPlano) j.texto = SubstituiTodos(j.texto, doPlano.plano, "");
    return j;
}

// What makes a posting part of the opening balances, of the movement and of the check's list. From
// January to December both sums test the same IE, which the reading then tests once: the postings
// read for the check alone would add to the sums, but any such posting makes the builder read again
// as the stages say (see verificaLancamentosSemDetalhe). There a group has a movement or a posting
// of the check when it has a posting on or after DATAINICIAL, the first day of both; and when every
// posting read is of the opening balances or of the movement, of one of them only, the opening sums
// are the group's whole sums less the movement's, which spares the database a test per posting.
std::optional<std::string> ConstrutorContaCorrente::consultaDoPeriodo(const std::string& selecao,
                                                                      const std::string& agrupamento,
                                                                      const JuncoesDaLeitura& juncoes,
                                                                      const std::string* vazias, bool somada)
{
    const bool mesmoIe = ctx_.IeSaldoAnterior == ctx_.IeMovimento && ctx_.FiltroConta.empty();
    const std::string anterior = "CONDIA_TCE.DATAE<:DATAINICIAL" + (mesmoIe ? "" : " AND " + ctx_.IeSaldoAnterior);
    // An empty text means that the movement is made of all the postings read, opening days
    // included; soma then writes a plain SUM and no group is filtered out for want of movement.
    const std::string doMovimento =
        mesmoIe ? (ctx_.MovimentoDesdeOInicio ? "CONDIA_TCE.DATAE>=:DATAINICIAL" : "")
                : "1=1" + ctx_.FiltroPeriodo + "AND " + ctx_.IeMovimento + " " + ctx_.FiltroConta;
    const std::string verificadas = vazias ? this->verificadas(*vazias) : "";
    std::string lidas = mesmoIe ? ctx_.IeSaldoAnterior : "(" + anterior + ") OR (" + doMovimento + ")";
    if (vazias) lidas += " OR (" + verificadas + ")";
    // Postings outside the condition contribute NULL, so a group without a match sums to NULL,
    // which is later read as zero.
    const auto soma = [](const std::string& condicao, const char* coluna, const char* nome) {
        return condicao.empty() ? "SUM(CONDIA_TCE." + std::string(coluna) + ") " + nome
                                : "SUM(IIF(" + condicao + ", CONDIA_TCE." + coluna + ", NULL)) " + nome;
    };
    // Over the summed diary a posting counts as many times as its sum holds postings.
    const auto conta = [somada](const std::string& condicao) {
        // SUM gives NULL where COUNT gives 0, hence the COALESCE: the comparison > 0 and the total
        // of SEM_DETALHE need a number.
        return somada ? "COALESCE(SUM(IIF(" + condicao + ", CONDIA_TCE.LANCAMENTOS, NULL)), 0)"
                      : "COUNT(IIF(" + condicao + ", 1, NULL))";
    };
    // Tells calculaSaldos which columns the reading carries. With CREDI_TOTAL 150 and CREDI 40 the
    // opening credit is 110; otherwise it is read from CREDI_ANTERIOR. The flag must match the
    // text built here, and so changes with it.
    anteriorPelaDiferenca_ = mesmoIe && !doMovimento.empty();
    std::string cabeca =
        "SELECT " + selecao + ", " +
        (anteriorPelaDiferenca_
             ? soma("", "CREDI", "CREDI_TOTAL") + ", " + soma("", "DEBIT", "DEBIT_TOTAL")
             : soma(anterior, "CREDI", "CREDI_ANTERIOR") + ", " + soma(anterior, "DEBIT", "DEBIT_ANTERIOR")) +
        ", " + soma(doMovimento, "CREDI", "CREDI") + ", " + soma(doMovimento, "DEBIT", "DEBIT");
    if (vazias) cabeca += ", " + conta(verificadas) + " SEM_DETALHE";
    const std::string doDiario =
        contasDoMarcador_.doSaldoAnterior + " AND " + dataAteOFim() + "<=:DATAFINAL" + ctx_.FiltroEntidade;
    std::string cauda = diarioAntesDoPlano(juncoes.texto) + "WHERE " +
                        (juncoes.semPlano ? std::string("1=1") : marcadorNoPlano()) + doDiario + " AND (" + lidas +
                        ") GROUP BY " + agrupamento;
    // Groups with nothing but opening postings are left out when the movement has a condition of
    // its own, just as they would be missing from a query over the period alone. Those needed by
    // the check are let through.
    if (!mesmoIe)
        cauda += " HAVING " + conta(doMovimento) + " > 0" + (vazias ? " OR " + conta(verificadas) + " > 0" : "");
    else if (!doMovimento.empty())
        cauda += " HAVING MAX(CONDIA_TCE.DATAE)>=:DATAINICIAL";
    if (!desc_.ordemMovimento.empty()) cauda += " ORDER BY " + fragmento(desc_.ordemMovimento);
    if (!somada) return cabeca + " FROM CONDIA_TCE " + cauda;
    const std::optional<std::string> somado = DiarioSomado(
        selecao + " " + anterior + " " + doMovimento + " " + verificadas + " " + cauda, doDiario, semVariantes());
    // Without a value the sums cannot carry some column of the query, and the caller goes on to
    // the query over the postings.
    if (!somado) return std::nullopt;
    return cabeca + ", " + VariantesDaSelecao(selecao, semVariantes()) + " FROM " + *somado + cauda;
}

std::string ConstrutorContaCorrente::verificadas(const std::string& vazias) const
{
    // The same range and filters as the check's own query, written as a condition so that it can
    // be counted inside another one. INICIOVERIFICACAO has to be bound by whoever uses it.
    return "CONDIA_TCE.DATAE>=:INICIOVERIFICACAO AND CONDIA_TCE.DATAE<=:DATAFINAL " + ctx_.FiltroConta + " " +
           ctx_.FiltroVerificacao + " AND " + vazias;
}

// Works out the text, parameters and cache key of the reading without running it, so that a
// partner type's reading can be planned as well.
ConstrutorContaCorrente::PlanoDaLeitura ConstrutorContaCorrente::planoDaLeitura(const std::string* vazias)
{
    const std::string selecao = fragmento(desc_.selecaoSaldos);
    const std::string agrupamento = fragmento(desc_.agrupamentoSaldos);
    const std::optional<std::size_t> agrupadas = ColunasAgrupadas(selecao, agrupamento);
    const std::vector<ItemDaSelecao> itens = ItensDaSelecao(selecao);
    // Only the columns that are grouped count: a BALCO under another name, or inside an
    // expression, could not be used to tell the accounts apart afterwards.
    const bool contaAgrupada =
        agrupadas &&
        std::any_of(itens.begin(), itens.begin() + static_cast<std::ptrdiff_t>(*agrupadas),
                    [](const ItemDaSelecao& i) { return i.expressao == "CONDIA_TCE.BALCO" && i.nome == "BALCO"; });
    const JuncoesDaLeitura juncoes = juncoesDaLeitura(
        selecao + " " + agrupamento + " " + fragmento(desc_.ordemMovimento) + " " + (vazias ? *vazias : std::string()),
        contaAgrupada);

    db::Params p = parametrosDoDiario();
    if (vazias) p.set("INICIOVERIFICACAO", inicioDaVerificacao());
    // Dereferenced directly because the query over the postings is always built; the empty result
    // belongs to the summed form.
    std::string sql = *consultaDoPeriodo(selecao, agrupamento, juncoes, vazias, false);
    std::string chave = chaveDaLeitura(sql, p);
    return {itens, agrupadas, juncoes, std::move(p), std::move(sql), std::move(chave)};
}

std::optional<LeituraSequencial> ConstrutorContaCorrente::lePeriodo(const std::string* vazias)
{
    // The opening balances cover the days before DATAINICIAL and the movement ends on DATAFINAL: one
    // reading up to DATAFINAL holds both when the first day is at most the day after the last.
    if (ctx_.Fim.addDays(1) < ctx_.Inicio) return std::nullopt;
    // Tries the cache first, then a reading shared with another type, then the summed diary if
    // other tables are joined, and last the plain query. Each attempt that fails falls through to
    // the next; an empty result sends the caller to the separate queries of the stages.
    const PlanoDaLeitura plano = planoDaLeitura(vazias);
    const JuncoesDaLeitura& juncoes = plano.juncoes;
    const std::optional<std::size_t>& agrupadas = plano.agrupadas;
    auto lida = ctx_.LeiturasDoPeriodo.find(plano.chave);
    if (lida == ctx_.LeiturasDoPeriodo.end()) {
        std::optional<LeituraSequencial> lidas;
        if (vazias) lidas = leComOutroTipo(plano, *vazias);
        if (!lidas && juntaOutrasTabelas(juncoes.texto))
            if (const auto somada = consultaDoPeriodo(fragmento(desc_.selecaoSaldos),
                                                      fragmento(desc_.agrupamentoSaldos), juncoes, vazias, true))
                lidas = semVariantesEmBranco(conexao(), *somada, plano.parametros);
        try {
            if (!lidas) lidas.emplace(conexao(), plano.sql, plano.parametros);
        } catch (const db::DbError&) {
            return std::nullopt;  // the stages' own queries say what is wrong
        }
        // Stored as read, before the accounts of this type are picked out, because the key covers
        // the query and its parameters but not that selection.
        lida = ctx_.LeiturasDoPeriodo.emplace(plano.chave, std::move(*lidas)).first;
    }
    // The selection below and the walk through the rows are done on a copy, so the cached entry
    // can serve the next type that asks for the same text.
    std::optional<LeituraSequencial> leitura = lida->second;
    if (juncoes.semPlano) {
        std::unordered_set<std::string> marcadas;
        // Trailing blanks are taken off on both sides, so an account matches whether or not one of
        // the columns is padded.
        for (const std::string& c : ctx_.ContasDosMarcadores->at(tipo_.marcador()).contas)
            marcadas.insert(SemBrancosAoFim(c));
        leitura->retem("BALCO", [&](const db::Value& balco) {
            return !db::isNull(balco) && marcadas.count(SemBrancosAoFim(db::FieldConvert::toText(balco))) > 0;
        });
    }
    // Each row's opening sums are those its key finds when the key names every grouped column: no
    // two groups then share a key.
    saldoNaLinha_ = agrupadas.has_value();
    // For type 31 the nine grouped columns are all in chaveSaldoAnterior, so the row's own opening
    // sums can be used. If a grouped column were missing from the key, several rows would share
    // one opening balance, and it has to be looked up by key instead.
    for (std::size_t i = 0; saldoNaLinha_ && i < *agrupadas; ++i)
        saldoNaLinha_ = std::find(chaveSaldoAnterior_.begin(), chaveSaldoAnterior_.end(),
                                  Maiusculas(leitura->nomeDaColuna(i))) != chaveSaldoAnterior_.end();
    return leitura;
}

bool ConstrutorContaCorrente::leituraConjuntaPossivel(const PlanoDaLeitura& plano) const
{
    // The pass whose opening sums are its whole sums less the movement's, without joins, grouped by
    // every diary column it selects and ordered by them (or not at all), on a list of accounts.
    const bool doMesmoModo = ctx_.IeSaldoAnterior == ctx_.IeMovimento && ctx_.FiltroConta.empty() &&
                             ctx_.MovimentoDesdeOInicio && anteriorPelaDiferenca_;
    // The flag anteriorPelaDiferenca_ was set when the plan was built, so the plan has to be made
    // before this question is asked.
    if (!doMesmoModo || !Trim(plano.juncoes.texto).empty() || plano.agrupadas != plano.itens.size()) return false;
    std::string posicoes;
    for (std::size_t i = 0; i < plano.itens.size(); ++i) {
        const ItemDaSelecao& item = plano.itens[i];
        // Expressions holding a blank, a parenthesis, a concatenation or a quote are ruled out:
        // what remains is a plain column of the diary, which the shared query can select for both
        // types.
        if (!item.expressao.starts_with("CONDIA_TCE.") || item.nome.empty() ||
            item.expressao.find_first_of(" ()|'", 0) != std::string::npos)
            return false;
        // For three columns this gives 1,2,3, the one explicit order accepted.
        posicoes += (i == 0 ? "" : ",") + std::to_string(i + 1);
    }
    const std::string ordem = SubstituiTodos(Trim(fragmento(desc_.ordemMovimento)), " ", "");
    if (!ordem.empty() && ordem != posicoes) return false;
    if (contasDoMarcador_.doSaldoAnterior.empty()) return false;
    // The partner's parameters are renamed through this prefix; one with another name would keep
    // its old name in the text and clash or go unbound.
    for (const auto& [nome, valor] : contasDoMarcador_.parametros.items())
        if (!nome.starts_with("CONTA_")) return false;
    return true;
}

// The two passes become one query over the union of their accounts, grouped by the columns of both,
// whose rows each builder sums again by its own; the server works out with each builder's own
// conditions which rows are of its accounts and how many of their postings its check lists.
std::optional<LeituraSequencial> ConstrutorContaCorrente::leComOutroTipo(const PlanoDaLeitura& plano,
                                                                         const std::string& vazias)
{
    // Saves a pass over the diary when a later type reads the same accounts in the same way. Any
    // condition that does not hold returns empty, and the type reads alone.
    if (!leituraConjuntaPossivel(plano)) return std::nullopt;
    const auto tipos = TiposContaCorrente();
    const auto proprio =
        std::find_if(tipos.begin(), tipos.end(), [&](const TipoContaCorrente& t) { return t.numero == tipo_.numero; });
    if (proprio == tipos.end()) return std::nullopt;
    const std::vector<std::string>& minhas = ctx_.ContasDosMarcadores->at(tipo_.marcador()).contas;
    // The search starts after this type in the list, so a type looks for partners among those
    // still ahead of it. At least one account in common is required, or there would be no postings
    // to share.
    const auto outro = std::find_if(proprio + 1, tipos.end(), [&](const TipoContaCorrente& t) {
        const auto contas = ctx_.ContasDosMarcadores->find(t.marcador());
        if (!DescritorDoTipo(t.numero) || contas == ctx_.ContasDosMarcadores->end()) return false;
        return std::any_of(contas->second.contas.begin(), contas->second.contas.end(), [&](const std::string& c) {
            return std::find(minhas.begin(), minhas.end(), c) != minhas.end();
        });
    });
    if (outro == tipos.end()) return std::nullopt;
    // A temporary builder on the same context plans the partner's reading with the partner's own
    // sheet. It needs preparaContas like any other, or its account restriction would be empty.
    ConstrutorContaCorrente parceiro(dm_, ctx_, *outro, *DescritorDoTipo(outro->numero));
    parceiro.preparaContas();
    if (!parceiro.verificacaoNaLeitura()) return std::nullopt;
    const std::string vaziasDoParceiro = parceiro.condicoesVazias();
    const PlanoDaLeitura doParceiro = parceiro.planoDaLeitura(&vaziasDoParceiro);
    // A partner whose reading is already in the cache gains nothing from being read again.
    if (!parceiro.leituraConjuntaPossivel(doParceiro) || ctx_.LeiturasDoPeriodo.count(doParceiro.chave))
        return std::nullopt;

    // The partner's accounts under names of their own.
    db::Params p = plano.parametros;
    for (const auto& [nome, valor] : parceiro.contasDoMarcador_.parametros.items()) p.set("PARCEIRO_" + nome, valor);
    // Text and parameters are renamed alike: :CONTA_1 becomes :PARCEIRO_CONTA_1 here and CONTA_1
    // was bound as PARCEIRO_CONTA_1 above, so both lists fit into one query.
    const std::string contasDoParceiro =
        SubstituiTodos(parceiro.contasDoMarcador_.doSaldoAnterior, ":CONTA_", ":PARCEIRO_CONTA_");
    const LeituraConjunta leitura =
        ConsultaConjunta({{plano.itens, "1=1" + contasDoMarcador_.doSaldoAnterior, verificadas(vazias)},
                          {doParceiro.itens, "1=1" + contasDoParceiro, parceiro.verificadas(vaziasDoParceiro)}},
                         ctx_.IeSaldoAnterior, "CONDIA_TCE.DATAE>=:DATAINICIAL",
                         dataAteOFim() + "<=:DATAFINAL" + ctx_.FiltroEntidade, semVariantes());
    db::QueryResult conjunta;
    try {
        conjunta = conexao().query(leitura.sql, p);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
    // The partner's rows are left in the cache under the key it will compute for itself, where its
    // lePeriodo finds them. This happens before this type's own rows are regrouped, so a failure
    // there does not cost the partner its share.
    if (std::optional<db::QueryResult> suas = ReagrupaLeituraConjunta(conjunta, leitura.partes[1]))
        ctx_.LeiturasDoPeriodo.emplace(doParceiro.chave, LeituraSequencial(std::move(*suas)));
    std::optional<db::QueryResult> minhasLinhas = ReagrupaLeituraConjunta(conjunta, leitura.partes[0]);
    if (!minhasLinhas) return std::nullopt;
    return LeituraSequencial(std::move(*minhasLinhas));
}

// Reads the opening sums by key, from the summed diary if that query is given and holds up, else
// from the postings. Should two rows give the same key, the first one is kept, because emplace
// does not overwrite.
std::map<ChaveContaCorrente, ConstrutorContaCorrente::Saldo>
ConstrutorContaCorrente::saldosAnteriores(const std::string& sql, const std::optional<std::string>& somadaAntes)
{
    std::map<ChaveContaCorrente, Saldo> saldos;
    std::optional<LeituraSequencial> lida;
    if (somadaAntes) lida = semVariantesEmBranco(conexao(), *somadaAntes, parametrosDoDiario());
    if (!lida) lida.emplace(conexao(), sql, parametrosDoDiario());
    LeituraSequencial& linhas = *lida;
    while (linhas.proxima()) {
        ChaveContaCorrente k;
        for (const std::string& coluna : chaveSaldoAnterior_) k.push_back(linhas.chave(coluna));
        saldos.emplace(std::move(k), Saldo{linhas.decimal("CREDI"), linhas.decimal("DEBIT")});
    }
    return saldos;
}

void ConstrutorContaCorrente::leMesesAnteriores()
{
    const int ano = StrToInt(ctx_.Exercicio);
    const int mes = ctx_.Execucao.mes;
    // Stored months count from the first day, and 13 and 14 from 31 December. For month 13 the
    // reference is 31 December, so December, dated the 1st, is the latest one before it. For month
    // 14 it is 1 January of the next year, which lets month 13 in; the entity's own rows of month
    // 14 bear the same date, but the storing has deleted them by then.
    const Date referencia = mes == 13 ? Date(ano, 12, 31) : mes == 14 ? Date(ano + 1, 1, 1) : Date(ano, mes, 1);
    db::Params p = parametros();
    p.set("REFERENCIA", referencia);
    const std::string tabela(tipo_.tabela);

    mesesAnteriores_.clear();
    LeituraSequencial meses(conexao(),
                            "SELECT DISTINCT ENTIDADE_KOVA, MES, EXERC, " + DataDoMes + " AS DATA_REF FROM " + tabela +
                                " WHERE " + DataDoMes +
                                " < :REFERENCIA AND ENTIDADE_KOVA = :ENTIDADE "
                                "ORDER BY ENTIDADE_KOVA ASC, EXERC DESC, MES DESC",
                            p);
    while (meses.proxima()) mesesAnteriores_.push_back({meses.texto("MES"), meses.texto("EXERC")});
    // Kept for saldosArmazenados, whose indexes are filled later and must cover the same months;
    // those built for another reference are discarded.
    referenciaArmazenada_ = referencia;
    saldosArmazenados_.clear();
}

const ConstrutorContaCorrente::SaldosArmazenados& ConstrutorContaCorrente::saldosArmazenados(std::string_view chave)
{
    // An index is built the first time its key text is asked for, since the hooks may have some
    // rows compared by another sheet with other columns. From then on a lookup needs no query.
    const auto pronto = saldosArmazenados_.find(chave);
    if (pronto != saldosArmazenados_.end()) return pronto->second;
    SaldosArmazenados& indice = saldosArmazenados_[std::string(chave)];
    indice.colunas = Divide(chave, ';');
    db::Params p = parametros();
    p.set("REFERENCIA", referenciaArmazenada_);
    LeituraSequencial linhas(
        conexao(),
        "SELECT * FROM " + std::string(tipo_.tabela) + " WHERE " + DataDoMes + " < :REFERENCIA ORDER BY CODIGO ASC", p);
    while (linhas.proxima()) {
        ChaveContaCorrente k;
        for (const std::string& coluna : indice.colunas) k.push_back(chaveArmazenada(linhas.valor(coluna)));
        // On a repeated key the row with the lowest CODIGO stays, as the rows come in that order
        // and emplace keeps the first.
        indice.saldos.emplace(std::move(k), linhas.decimal("SALDOFINAL"));
    }
    return indice;
}

void ConstrutorContaCorrente::converte(const Conversao& c, const LeituraSequencial& movimento,
                                       RegistroContaCorrente& registro)
{
    // The hook gets the field before the test for blanks, so it has to deal with an empty value
    // itself.
    if (c.regra == Regra::Gancho) {
        if (!desc_.ganchos) throw std::logic_error("Conversão sem gancho: " + std::string(c.origem));
        desc_.ganchos->converteCampo(*this, c, movimento, registro);
        return;
    }
    const db::Value& valor = movimento.valor(c.origem);
    const std::string texto = Trim(db::FieldConvert::toText(valor));
    // A blank field leaves the detail NULL and the row goes on. Message and error mark are
    // separate settings: a type may report without marking, or stay silent.
    if (texto.empty()) {
        if (!c.mensagemVazio.empty()) memo(expande(c.mensagemVazio, registro));
        if (c.vazioEhErro) marcaErro();
        return;
    }
    const auto invalido = [&] {
        descarta(std::string(desc_.prefixoErro) + "CAMPO \"" + std::string(c.origem) +
                 "\" DO DIÁRIO COM VALOR INVÁLIDO (" + texto + ")");
    };
    switch (c.regra) {
    case Regra::Texto:
        registro.define(c.destino, valor);
        return;
    case Regra::ZerosAEsquerda:
        // Pads the text as it stands and does not ask for a number, unlike the integer rules
        // below.
        registro.define(c.destino, PreencheZeros(2, db::FieldConvert::toText(valor)));
        return;
    case Regra::Data: {
        // Dates are kept as ISO text, so those from different column types end up in one form for
        // the table and the keys.
        const std::optional<Date> data = data::dataDe(valor);
        if (data)
            registro.define(c.destino, data->toISO());
        else
            invalido();
        return;
    }
    case Regra::Inteiro:
    case Regra::InteiroDoisDigitos: {
        std::int64_t numero = 0;
        // A 7 is stored as the number 7 under Inteiro and as the text "07" under
        // InteiroDoisDigitos; "7A" is reported and leaves the detail NULL.
        if (!TryStrToInt64(texto, numero))
            invalido();
        else if (c.regra == Regra::Inteiro)
            registro.define(c.destino, numero);
        else
            registro.define(c.destino, FormatFloat("00", static_cast<double>(numero)));
        return;
    }
    case Regra::Gancho:
        return;  // converted above
    }
}

int ConstrutorContaCorrente::entidadeAudespDaUg(const std::string& ug)
{
    // One lookup per unit and builder: the movement brings the same unit in many rows.
    auto it = entidadesAudesp_.find(ug);
    if (it == entidadesAudesp_.end()) it = entidadesAudesp_.emplace(ug, dm_.RETORNA_ENTIDADE(ug)).first;
    return it->second;
}

// Fills everything but the amounts. False means that the hooks refused the row, at the start by
// the movement or at the end by the converted details, and such a row gets neither balances nor
// checks.
bool ConstrutorContaCorrente::montaRegistro(const LeituraSequencial& movimento, RegistroContaCorrente& registro)
{
    if (desc_.ganchos && !desc_.ganchos->aceitaMovimento(*this, movimento)) return false;
    // Every detail column of the table is created as NULL first, in the table's order: define
    // looks for an existing name, and the insert binds by position.
    for (const std::string& coluna : detalhes_) registro.detalhes.emplace_back(coluna, db::Value{});
    registro.ug = movimento.texto("UG");
    if (ctx_.Execucao.porCodigoAudesp) {
        // The rows of every entity of the code are the run's entity's: under it they are removed,
        // cleaned, read back, compared with earlier months and booked.
        const int daExecucao = ctx_.Execucao.entidade;
        registro.entidadeKova = daExecucao != 0 ? daExecucao : dm_.RETORNA_ENTIDADE_KOVA(registro.ug);
        registro.entidadeAudesp = inteiroOuZero(registro.ug);
    } else {
        registro.entidadeKova = inteiroOuZero(registro.ug);
        registro.entidadeAudesp = entidadeAudespDaUg(registro.ug);
    }
    registro.mes = MesComDoisDigitos(ctx_.Execucao);
    registro.exerc = ctx_.Exercicio;
    registro.contaContabil = movimento.texto("BALCO");
    for (const Conversao& c : desc_.conversoes) converte(c, movimento, registro);
    // Runs after the conversions, so the hook finds their results in the record and may complete
    // or replace them.
    return !desc_.ganchos || desc_.ganchos->converteLinha(*this, movimento, registro);
}

// Works out the row's amounts from its own sums and the opening ones, which come from the map if
// there is one and from the row itself if the pointer is null. The context's three amounts must be
// zero on entry, as the loop leaves them, because they stay so when no opening balance is found.
void ConstrutorContaCorrente::calculaSaldos(const LeituraSequencial& movimento,
                                            const std::map<ChaveContaCorrente, Saldo>* anteriores,
                                            RegistroContaCorrente& registro)
{
    ChaveContaCorrente chave;
    for (const std::string& coluna : chaveSaldoAnterior_) chave.push_back(movimento.chave(coluna));
    bool procura = true;
    if (desc_.chavePorLinha) {
        ctx_.ChaveAtual = chave;
        // In a run of rows with the same key the first takes the opening balance and the following
        // ones start from zero, so it is not counted twice. This compares with the previous row
        // only, so equal keys have to come one after the other.
        procura = ctx_.ChaveAtual != ctx_.ChaveAnterior;
    }
    if (procura) {
        std::optional<Saldo> saldo;
        if (!anteriores) {
            // A key without opening postings has NULL sums, which read as the zero it gets when the
            // opening balances do not hold it.
            saldo = anteriorPelaDiferenca_
                        ? Saldo{movimento.decimal("CREDI_TOTAL") - movimento.decimal("CREDI"),
                                movimento.decimal("DEBIT_TOTAL") - movimento.decimal("DEBIT")}
                        : Saldo{movimento.decimal("CREDI_ANTERIOR"), movimento.decimal("DEBIT_ANTERIOR")};
        } else if (const auto achou = anteriores->find(chave); achou != anteriores->end()) {
            saldo = achou->second;
        }
        if (saldo) {
            ctx_.SaldoAnterior = saldo->debito - saldo->credito;
            ctx_.CreditoPeriodo = saldo->credito;
            ctx_.DebitoPeriodo = saldo->debito;
            ZeraSaldoAnterior(ctx_);
        }
    }
    // Example where the sums read include the opening days and ZeraSaldoAnterior changes nothing:
    // opening credit 100 and debit 30 give -70. With CREDI 150 and DEBIT 50 the period has credit
    // 50 and debit 20, and the final balance is -70 + 20 - 50 = -100, the same as 50 - 150.
    ctx_.CreditoPeriodo = movimento.decimal("CREDI") - ctx_.CreditoPeriodo;
    ctx_.DebitoPeriodo = movimento.decimal("DEBIT") - ctx_.DebitoPeriodo;
    const Decimal saldoFinal = ctx_.SaldoAnterior + ctx_.DebitoPeriodo - ctx_.CreditoPeriodo;
    // Balances are stored without sign, the side being kept in the nature. The nature is taken
    // from the signed, unrounded amount, so a sign lost here cannot be recovered from the record.
    registro.saldoInicial = duasCasas(ValorAbsoluto(ctx_.SaldoAnterior));
    NaturezaSaldo(registro.contaContabil, registro.natInicial, ctx_.SaldoAnterior);
    registro.movimentoCredito = duasCasas(ctx_.CreditoPeriodo);
    registro.movimentoDebito = duasCasas(ctx_.DebitoPeriodo);
    registro.saldoFinal = duasCasas(ValorAbsoluto(saldoFinal));
    NaturezaSaldo(registro.contaContabil, registro.natFinal, saldoFinal);
}

std::string ConstrutorContaCorrente::expande(std::string_view modelo, const RegistroContaCorrente& registro,
                                             const std::optional<Decimal>& saldoXmlAnterior) const
{
    // UG and the balance of the earlier month are not columns of the record and are answered
    // first. Amounts get two decimals like those in the table, other values their plain text, and
    // an unknown name throws.
    return expandeModelo(modelo, [&](std::string_view nome) -> std::string {
        if (nome == "UG") return registro.ug;
        if (nome == "SALDO_XML_ANTERIOR") return saldoXmlAnterior ? formata(*saldoXmlAnterior) : std::string();
        const std::optional<db::Value> valor = registro.valor(nome);
        if (!valor) throw std::logic_error("Valor desconhecido na mensagem: " + std::string(nome));
        if (const auto* d = std::get_if<Decimal>(&*valor)) return formata(*d);
        return db::FieldConvert::toText(*valor);
    });
}

std::optional<Decimal> ConstrutorContaCorrente::saldoDoMesArmazenado(const DescritorContaCorrente& folha,
                                                                     const RegistroContaCorrente& registro)
{
    if (mesesAnteriores_.empty()) return std::nullopt;
    const SaldosArmazenados& armazenados = saldosArmazenados(folha.chaveMesAnterior);
    // Goes from the newest stored month back, putting that month's EXERC and MES into the key and
    // taking the rest from the row. A key missing in March but present in February is therefore
    // compared with February; the first hit ends the search.
    for (const MesArmazenado& m : mesesAnteriores_) {
        ChaveContaCorrente k;
        for (const std::string& coluna : armazenados.colunas) {
            if (coluna == "EXERC")
                k.push_back(chaveArmazenada(m.exerc));
            else if (coluna == "MES")
                k.push_back(chaveArmazenada(m.mes));
            else
                k.push_back(chaveArmazenada(registro.valor(coluna).value_or(db::Value{})));
        }
        const auto achou = armazenados.saldos.find(k);
        if (achou != armazenados.saldos.end()) return achou->second;
    }
    return std::nullopt;
}

void ConstrutorContaCorrente::confereSaldoAnterior(const DescritorContaCorrente& folha,
                                                   const RegistroContaCorrente& registro)
{
    const std::optional<Decimal> armazenado = saldoDoMesArmazenado(folha, registro);
    if (armazenado) {
        // Both amounts are without sign, so 100 debit and 100 credit count as equal here.
        if (*armazenado != registro.saldoInicial) {
            memo(expande(folha.mensagemDiferenca, registro, armazenado));
            marcaErro();
        }
        return;
    }
    // A key without any stored month is fine when it opens at zero, as a new one does; with an
    // opening balance it should have been there before and is reported.
    if (!registro.saldoInicial.isZero()) {
        memo(expande(folha.mensagemNaoEncontrado, registro));
        marcaErro();
    }
}

void ConstrutorContaCorrente::confereRegistro(const RegistroContaCorrente& registro)
{
    // The hook may name another sheet for this row, which then supplies the messages and the key
    // of the earlier month. The setting comparaSoSaldoInicialNaoZero is still read from the type's
    // own sheet.
    const DescritorContaCorrente* propria = desc_.ganchos ? desc_.ganchos->conferencia(*this, registro) : nullptr;
    const DescritorContaCorrente& folha = propria ? *propria : desc_;
    if (VerificaNaturezaInvertida(ctx_, registro.contaContabil, registro.natFinal, registro.saldoFinal)) {
        memo(expande(folha.mensagemNaturezaInvertida, registro));
        marcaErro();
        naturezaInvertida_ = true;
    }
    if (ctx_.VerificaSaldo && !(desc_.comparaSoSaldoInicialNaoZero && registro.saldoInicial.isZero()))
        confereSaldoAnterior(folha, registro);
}

int ConstrutorContaCorrente::gravaRegistros(const std::vector<RegistroContaCorrente>& registros)
{
    // Columns and parameters are written side by side and bound by position, so a column added to
    // one list needs the same place in the other and in the values assembled for each row.
    std::string colunas = "CODIGO, " + std::string(tipo_.colunaChave) + ", ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC";
    std::string valores = "0, -1, :ENTIDADE_KOVA, :ENTIDADE_AUDESP, :MES, :EXERC";
    for (const std::string& coluna : detalhes_) {
        colunas += ", " + coluna;
        valores += ", :" + coluna;
    }
    colunas += ", CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL";
    valores +=
        ", :CONTACONTABIL, :SALDOINICIAL, :NATINICIAL, :MOVIMENTOCREDITO, :MOVIMENTODEBITO, :SALDOFINAL, :NATFINAL";
    db::Statement insere =
        conexao().prepare("INSERT INTO " + std::string(tipo_.tabela) + " (" + colunas + ") VALUES (" + valores + ")");
    int recusados = 0;
    std::vector<db::Value> linha;
    for (const RegistroContaCorrente& r : registros) {
        // In the order of the parameters above: the row's details are in the order of detalhes_.
        linha.assign({r.entidadeKova, r.entidadeAudesp, r.mes, r.exerc});
        for (const auto& detalhe : r.detalhes) linha.push_back(detalhe.second);
        linha.insert(linha.end(), {r.contaContabil, r.saldoInicial, textoOuNulo(r.natInicial), r.movimentoCredito,
                                   r.movimentoDebito, r.saldoFinal, textoOuNulo(r.natFinal)});
        try {
            insere.execute(linha);
        } catch (const db::DbError& erro) {
            // A refused row does not stop the loop: the remaining ones are tried as well, so a
            // single run reports every refusal. The caller undoes the whole store if the count is
            // not zero.
            ++recusados;
            dm_.ponte().registroRecusado(erro);
        }
    }
    return recusados;
}

// Sets the flag that keeps the type from getting a second line in the list, whichever stage comes
// first.
void ConstrutorContaCorrente::adicionaLinhaDaLista(int registros)
{
    dm_.atualizaProgressBar(BarraProgresso::Etapa, 0, registros, false, false);
    dm_.Insere(std::string(tipo_.legenda));
    dm_.alteraStatusXML(static_cast<int>(StatusArquivo::EmAndamento));
    linhaAdicionada_ = true;
}

// Replaces the entity's rows of the month in one transaction: delete, read opening balances and
// movement, compute and check the rows, insert. False means that the user cancelled; leaving
// without a commit then keeps the old rows. The month's rows are deleted before the earlier months
// are read, which leMesesAnteriores counts on.
bool ConstrutorContaCorrente::gravaSaldosContaCorrente()
{
    const std::string tabela(tipo_.tabela);
    const db::Params p = parametrosDoDiario();
    // The month's old rows go in the same transaction as the new ones: a refused store or a cancel
    // at the question leaves them in place.
    std::optional<db::TransactionScope> transacao;
    transacao.emplace(conexao());
    conexao().execute("DELETE FROM " + tabela + " WHERE ENTIDADE_KOVA = :ENTIDADE AND EXERC = :EXERC AND MES = :MES",
                      p);
    if (desc_.pergunta == PerguntaCancelar::AntesDoSaldoAnterior && !dm_.CONTINUA()) return false;

    const std::string colunas = fragmento(desc_.selecaoSaldos);
    const std::string juncoes = diarioAntesDoPlano(fragmento(desc_.juncoes));
    const std::string selecao =
        "SELECT " + colunas + std::string(SomasDoDiario) + " FROM CONDIA_TCE " + juncoes + "WHERE " + marcadorNoPlano();
    const std::string consulta = selecao + contasDoPeriodo_;
    const std::string agrupamento = " GROUP BY " + fragmento(desc_.agrupamentoSaldos);
    const auto ordem = [this](std::string_view o) { return o.empty() ? std::string() : " ORDER BY " + fragmento(o); };
    std::optional<LeituraSequencial> movimento = std::move(periodo_);
    // A moved-from optional still reports a value, so it is emptied explicitly.
    periodo_.reset();
    if (!movimento) movimento = lePeriodo(nullptr);
    std::optional<std::map<ChaveContaCorrente, Saldo>> anteriores;
    // A second query for the opening balances is needed when there is no joint reading or when its
    // rows cannot carry them. anteriores stays empty otherwise, which calculaSaldos takes as the
    // sign to use the row's own sums.
    if (!movimento || !saldoNaLinha_) {
        const std::string doDiario = contasDoMarcador_.doSaldoAnterior +
                                     (contasDoMarcador_.semIndiceDeData ? "AND CONDIA_TCE.DATAE+0<:DATAINICIAL "
                                                                        : "AND CONDIA_TCE.DATAE<:DATAINICIAL ") +
                                     ctx_.FiltroSaldoAnterior;
        const std::string resto = agrupamento + ordem(desc_.ordemSaldoAnterior);
        anteriores = saldosAnteriores(
            selecao + doDiario + resto,
            juntaOutrasTabelas(fragmento(desc_.juncoes))
                ? SomadaAntesDasJuncoes(colunas, juncoes, marcadorNoPlano(), doDiario, resto, semVariantes())
                : std::nullopt);
    }
    if (desc_.pergunta == PerguntaCancelar::EntreAsConsultas && !dm_.CONTINUA()) return false;

    dm_.ProcessaMensagens();
    if (!movimento) {
        try {
            movimento.emplace(conexao(),
                              consulta + ctx_.FiltroPeriodo + ctx_.FiltroMovimento + ctx_.FiltroConta + agrupamento +
                                  ordem(desc_.ordemMovimento),
                              p);
        } catch (const std::exception& e) {
            // The failure is shown, logged and marked here, then thrown as FalhaRelatada so that a
            // caller can tell that it has already been reported. The exception leaves the
            // transaction uncommitted.
            const std::string mensagem = TextoDaFalha(e);
            dm_.alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
            memo("ERRO: " + mensagem);
            dm_.MsgDialog(mensagem, "Atenção", TipoDialogo::mtWarning);
            throw FalhaRelatada(mensagem);
        }
    }
    adicionaLinhaDaLista(static_cast<int>(movimento->quantidade()));
    if (ctx_.VerificaSaldo) leMesesAnteriores();

    std::vector<RegistroContaCorrente> registros;
    while (movimento->proxima()) {
        // The types differ in how they stop. Under NoPedido a pending request ends the loop
        // without a question; otherwise the question is put at each row. Breaking out stores the
        // rows gathered so far, while PerguntaPorLinhaTudoOuNada gives up the whole store.
        if (desc_.cancelamento == CancelamentoNoLaco::NoPedido && dm_.CANCELA()) break;
        // Without this a row that finds no opening balance would inherit the amounts of the row
        // before.
        ctx_.SaldoAnterior = ctx_.CreditoPeriodo = ctx_.DebitoPeriodo = Decimal();
        dm_.ProcessaMensagens();
        if (desc_.cancelamento != CancelamentoNoLaco::NoPedido && !dm_.CONTINUA()) {
            if (desc_.cancelamento == CancelamentoNoLaco::PerguntaPorLinhaTudoOuNada) return false;
            break;
        }
        RegistroContaCorrente registro;
        if (montaRegistro(*movimento, registro)) {
            calculaSaldos(*movimento, anteriores ? &*anteriores : nullptr, registro);
            confereRegistro(registro);
            if (desc_.ganchos) desc_.ganchos->aposRegistro(*this, *movimento, registro);
            registros.push_back(std::move(registro));
        }
        // Done for refused rows too; their key was not computed, so ChaveAtual still holds that of
        // the last row calculated.
        if (desc_.chavePorLinha) ctx_.ChaveAnterior = ctx_.ChaveAtual;
        dm_.atualizaProgressBar(BarraProgresso::Etapa, static_cast<int>(movimento->numero()), -1, false, false);
    }

    // The month's rows of the entity are now those of this run, which the clean-up need not read
    // again when none has its four amounts zero.
    const bool semLinhasZeradas = std::none_of(registros.begin(), registros.end(), [](const RegistroContaCorrente& r) {
        return r.saldoInicial.isZero() && r.movimentoCredito.isZero() && r.movimentoDebito.isZero() &&
               r.saldoFinal.isZero();
    });
    // A builder with nothing to save leaves ERROR as the run has it and commits.
    if (registros.empty()) {
        // The commit makes the deletion last: with no movement, the month ends up without rows for
        // this entity, and there is nothing to clean up either.
        transacao->commit();
        mesSemLinhasZeradas_ = true;
        return true;
    }
    dm_.ERROR = gravaRegistros(registros);
    if (dm_.ERROR != 0) {
        // Rolls back before anything is reported, which brings back the month's old rows and drops
        // those that had been accepted.
        transacao.reset();
        memo(std::string(desc_.mensagemGravacao));
        marcaErro();
        gravacaoRecusada_ = true;
    } else {
        transacao->commit();
        mesSemLinhasZeradas_ = semLinhasZeradas;
    }
    return true;
}

void ConstrutorContaCorrente::limpaSaldosZerados()
{
    // The four amounts must be zero together. A row with 50 debit and 50 credit in the month opens
    // and closes at zero but had movement, and stays.
    conexao().execute("DELETE FROM " + std::string(tipo_.tabela) +
                          " WHERE ENTIDADE_KOVA = :ENTIDADE AND EXERC = :EXERC AND MES = :MES AND SALDOINICIAL = 0 AND "
                          "MOVIMENTOCREDITO = 0 AND MOVIMENTODEBITO = 0 AND SALDOFINAL = 0",
                      parametros());
}

// --- stage 6 ---

void ConstrutorContaCorrente::escreveElementos(IXMLNode no, const std::string& prefixo, const LeituraSequencial& linha,
                                               const std::vector<ElementoItem>& elementos)
{
    // The node's type sets the order in which elements are written, not the order of the list. A
    // path such as MovimentoContabil/SaldoInicial is not found at the top level, but its first
    // part matches as a prefix, so the function calls itself on that child with the prefix
    // MovimentoContabil/. Names that neither match nor lead to a match are left out of the
    // document.
    for (std::string_view nome : no->Tipo().elementos) {
        const std::string caminho = prefixo + std::string(nome);
        if (desc_.ganchos && desc_.ganchos->omiteElemento(*this, caminho, linha)) continue;
        const auto proprio = std::find_if(elementos.begin(), elementos.end(),
                                          [&](const ElementoItem& e) { return e.caminho == caminho; });
        if (proprio == elementos.end()) {
            const std::string grupo = caminho + "/";
            if (std::any_of(elementos.begin(), elementos.end(),
                            [&](const ElementoItem& e) { return e.caminho.starts_with(grupo); }))
                escreveElementos(no->ChildNode(nome), grupo, linha, elementos);
            continue;
        }
        switch (proprio->forma) {
        case FormaElemento::Inteiro: {
            const db::Value& valor = linha.valor(proprio->coluna);
            // NULL is written as 0, so the element is present in any case.
            no->ChildNode(nome)->SetText(std::to_string(db::isNull(valor) ? 0 : db::FieldConvert::toInt64(valor)));
            break;
        }
        case FormaElemento::Texto:
            no->ChildNode(nome)->SetText(linha.texto(proprio->coluna));
            break;
        case FormaElemento::TextoSeNaoVazio: {
            const std::string texto = linha.texto(proprio->coluna);
            // A blank value leaves the child untouched instead of writing an empty text into it.
            if (!Trim(texto).empty()) no->ChildNode(nome)->SetText(AtribuiTexto(texto));
            break;
        }
        case FormaElemento::Valor:
            no->ChildNode(nome)->SetText(formata(linha.decimal(proprio->coluna)));
            break;
        case FormaElemento::Gancho:
            if (!desc_.ganchos) throw std::logic_error("Elemento sem gancho: " + caminho);
            desc_.ganchos->emiteElemento(*this, caminho, no->ChildNode(nome), linha);
            break;
        }
    }
}

void ConstrutorContaCorrente::emiteItensContaCorrente()
{
    const std::string tabela(tipo_.tabela);
    // A joint run takes the month's rows of all entities in one list, an isolated one those of its
    // own entity. The items come from the table and not from the records in memory, so they show
    // what was stored and cleaned.
    LeituraSequencial linhas(conexao(),
                             ctx_.Execucao.conjunto
                                 ? "SELECT * FROM " + tabela + " WHERE MES = :MES AND EXERC = :EXERC ORDER BY CODIGO"
                                 : "SELECT * FROM " + tabela +
                                       " WHERE MES = :MES AND EXERC = :EXERC AND ENTIDADE_KOVA = :ENTIDADE "
                                       "ORDER BY ENTIDADE_KOVA, CODIGO",
                             parametros());
    if (!linhaAdicionada_) adicionaLinhaDaLista(static_cast<int>(linhas.quantidade()));
    std::vector<ElementoItem> elementos = desc_.elementos;
    // Account and amounts are common to the types and are appended to the type's own elements. The
    // search takes the first match, so a path that the sheet lists itself goes before the one
    // added here.
    elementos.insert(elementos.end(), {{"ContaContabil", "CONTACONTABIL", FormaElemento::Texto},
                                       {"MovimentoContabil/SaldoInicial", "SALDOINICIAL", FormaElemento::Valor},
                                       {"MovimentoContabil/NatInicial", "NATINICIAL", FormaElemento::Texto},
                                       {"MovimentoContabil/MovimentoCredito", "MOVIMENTOCREDITO", FormaElemento::Valor},
                                       {"MovimentoContabil/MovimentoDebito", "MOVIMENTODEBITO", FormaElemento::Valor},
                                       {"MovimentoContabil/SaldoFinal", "SALDOFINAL", FormaElemento::Valor},
                                       {"MovimentoContabil/NatFinal", "NATFINAL", FormaElemento::Texto}});
    while (linhas.proxima()) {
        // The new item is also kept in the context, where the hooks can reach it while its
        // elements are written.
        ctx_.ItemAtual = tipo_.novoItem(ctx_.ListaContasCorrentes);
        escreveElementos(ctx_.ItemAtual, "", linhas, elementos);
        if (desc_.avancaBarraNaEmissao) dm_.atualizaProgressBar(BarraProgresso::Etapa, -1, -1, true, false);
    }
}

void ConstrutorContaCorrente::conclui()
{
    // The status comes from the error mark as it stands at the end, replacing the one set while
    // the stages ran.
    dm_.alteraStatusXML(static_cast<int>(ctx_.ErroTag ? StatusArquivo::Erro : StatusArquivo::Concluido));
    if (!naturezaInvertida_) return;
    // The advice on inverted balances is given once after the rows, not per row, and months 13 and
    // 14 have their own text because another menu applies. A type without a text still gets the
    // closing line of asterisks.
    const std::string_view solucao =
        ctx_.Execucao.mes > 12 ? desc_.solucaoNaturezaInvertidaEncerramento : desc_.solucaoNaturezaInvertida;
    if (!solucao.empty()) memo(std::string(solucao));
    memo(Asteriscos101);
    memo("");
    memo("");
}

}  // namespace audesp::contascorrentes
