/*
 * Holds the shared steps around the building of current accounts: the nature of balances, checks
 * of the modules against the diary CONDIA_TCE, and changes to the diary under its lock. State
 * travels in the ContextoContaCorrente: the checks bind its Parametros, and the diary change drops
 * its cached readings. Most checks answer with a bool, having first written their explanation to
 * the memo through ctx.Mensais. The revenue code repair reads the irregular codes first, then
 * rewrites them through NaTravaDoDiario, and last reports the accounts whose code is blank.
 */
#include "monthly/contascorrentes/RotinasContaCorrente.h"

#include <initializer_list>
#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/TravaDiario.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "services/TrataErro.h"

namespace audesp::contascorrentes {

namespace {

// The rule that closes each memo block written here, as wide as the heading lines of the total
// checks.
const std::string Hifens71(71, '-');

// SUM over no rows gives NULL, which counts as zero here, so a period without postings on either
// side compares as equal. Rounding to two decimals keeps smaller remainders from showing up as a
// difference.
Decimal totalDe(db::Connection& conexao, const std::string& sql, const db::Params& parametros)
{
    const db::Value total = conexao.scalar(sql, parametros);
    return Arredonda(2, db::isNull(total) ? Decimal() : db::FieldConvert::toDecimal(total));
}

std::string formataTotal(const Decimal& valor) { return TdmMensais::FormataValor("#,##0.00", valor); }

// The module's total against the diary's, both at two decimals: with an entity and a difference,
// the memo block (its heading lines, then both totals and a rule) and false.
bool confereTotais(ContextoContaCorrente& ctx, const std::string& sqlModulo, const std::string& sqlDiario,
                   std::initializer_list<const char*> cabecalho)
{
    TdmMensais& dm = *ctx.Mensais;
    // Both queries filter by entity, so a run without one has nothing to compare and passes before
    // any query is run.
    if (ctx.Execucao.entidade == 0) return true;
    const Decimal modulo = totalDe(dm.Conexao(), sqlModulo, ctx.Parametros);
    const Decimal diario = totalDe(dm.Conexao(), sqlDiario, ctx.Parametros);
    if (modulo == diario) return true;
    for (const char* linha : cabecalho) dm.adicionaLinhaMemo(linha);
    dm.adicionaLinhaMemo("MODULO CONTAS        =" + formataTotal(modulo));
    dm.adicionaLinhaMemo("MÓDULO DIÁRIO-AUDESP =" + formataTotal(diario));
    dm.adicionaLinhaMemo(Hifens71);
    return false;
}

}  // namespace

// The sign decides first and the account only settles a zero: zero on an account starting with 6
// gives "C" (even digit), on one starting with 5 "D" (odd).
void NaturezaSaldo(std::string_view conta, std::string& natureza, const Decimal& valor)
{
    if (valor.isNegative()) {
        natureza = "C";
        return;
    }
    if (!valor.isZero()) {
        natureza = "D";
        return;
    }
    // Leaves the caller's letter alone; front() on an empty view would be undefined.
    if (conta.empty()) return;
    const char digito = conta.front();
    if (digito >= '1' && digito <= '8') natureza = (digito - '0') % 2 == 1 ? "D" : "C";
}

// Starts from an empty letter, so a zero amount on an account that is empty or starts with 0 or 9
// yields an empty string.
std::string NaturezaSaldo(std::string_view conta, const Decimal& valor)
{
    std::string natureza;
    NaturezaSaldo(conta, natureza, valor);
    return natureza;
}

Decimal ValorAbsoluto(const Decimal& valor) { return valor.abs(); }

// Works on CreditoPeriodo and DebitoPeriodo in the context, so it must run after they are filled
// for the account and before the period sums use them.
void ZeraSaldoAnterior(ContextoContaCorrente& ctx)
{
    const int mes = ctx.Execucao.mes;
    if (mes == 1 || mes == 14) return;
    ctx.CreditoPeriodo = Decimal();
    ctx.DebitoPeriodo = Decimal();
}

bool VerificaNaturezaInvertida(ContextoContaCorrente& ctx, std::string_view conta, std::string_view natureza,
                               const Decimal& valor)
{
    // An exercise that is not a number reads as 0 and so counts as before 2014: no inversion is
    // reported.
    if (StrToIntDef(ctx.Exercicio, 0) < 2014) return false;
    if (Arredonda(2, valor).isZero()) return false;
    db::TClientDataSet& balco = ctx.Mensais->CdsBalco;
    if (!balco.active()) balco.open();
    // findKey searches by the current index, so the order by BALCO must be set before it. The
    // dataset is shared and keeps this index afterwards.
    if (balco.indexFieldNames() != "BALCO") balco.setIndexFieldNames("BALCO");
    if (!balco.findKey({db::Value{std::string(conta)}})) return false;
    return balco.field("D_C").asText() != natureza;
}

bool AteOFimDoExercicio(const ContextoContaCorrente& ctx)
{
    int ano = 0;
    return TryStrToInt(ctx.Exercicio, ano) && !(ctx.Fim < Date(ano, 12, 31));
}

// Cumulative up to DATAFINAL, with no starting date. Revenue accounts grow by credit, hence credit
// minus debit on the diary's side.
bool ConfereReceitaOrcamentaria(ContextoContaCorrente& ctx)
{
    // Adding 0 leaves the date as it is but turns the column into an expression, which an index on
    // DATAE cannot serve.
    const std::string data = AteOFimDoExercicio(ctx) ? "DATAE+0" : "DATAE";
    return confereTotais(ctx,
                         "SELECT SUM(VAREC) TOTAL FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA=RECEIT.FICHA WHERE "
                         "RECEIT.DTLAN<=:DATAFINAL AND EXTRA='N' AND RECDIS.EMPRESA=:ENTIDADE",
                         "SELECT SUM(CREDI)-SUM(DEBIT) TOTAL FROM CONDIA_TCE WHERE " + data +
                             "<=:DATAFINAL AND (CONDIA_TCE.BALCO LIKE '6212%' OR CONDIA_TCE.BALCO LIKE '6213%') AND "
                             "IE <= 32 AND CONDIA_TCE.UG=:ENTIDADE",
                         {"Receitas orçamentárias lançadas até o periodo não estão atualizadas no diário Razão. ",
                          "Efetue novamente no diário razão os lançamentos de rotina do periodo ! ",
                          "-----------------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------------"});
}

// Unlike the revenue check, this one is bounded at both ends of the period, and the diary's side
// is debit minus credit.
bool ConfereDespesaEmpenhada(ContextoContaCorrente& ctx)
{
    return confereTotais(
        ctx,
        "SELECT SUM(DESPES.VADEM) TOTAL FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA WHERE "
        "DESPES.DATAE>=:DATAINICIAL AND DESPES.DATAE<=:DATAFINAL AND EXTRA='N' AND DESDIS.EMPRESA=:ENTIDADE AND "
        "TPEM IN ('OR','GL','ES','AD') AND VADEM>0 AND (DESPES.REFORCO <> 'S' OR REFORCO IS NULL)",
        "SELECT SUM(DEBIT)-SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>=:DATAINICIAL AND DATAE<=:DATAFINAL AND "
        "BALCO LIKE '522920101%' AND IE < 32 AND UG=:ENTIDADE",
        {"Despesas orçamentárias (OR,GL,ES,AD) lançadas no periodo não estão atualizadas no diário Razão. ",
         "Efetue novamente no diário razão os lançamentos de rotina do periodo ! ", "",
         "-----------------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------------"});
}

bool VerificaTravaDiario(ContextoContaCorrente& ctx)
{
    TdmMensais& dm = *ctx.Mensais;
    const int mes = ctx.Execucao.mes;
    if (mes < 1 || mes > 12) return true;
    const int ano = StrToInt(ctx.Exercicio);
    const Date ultimo = UltimoDiaDoMes(mes, ano);
    const db::QueryResult r =
        dm.Conexao().query("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :ENTIDADE", ctx.Parametros);
    const std::optional<Date> trava = r.rows.empty() ? std::nullopt : data::dataDe(r.rows[0][0]);
    // A missing entity row and an empty TRAVA both leave no date and fail like an early one. For
    // February 2023 a lock on 28/02/2023 passes and one on 27/02/2023 does not.
    if (trava && *trava >= ultimo) return true;
    const std::string dia = ultimo.toDDMMYYYY();
    dm.adicionaLinhaMemo("--------LANÇAMENTOS DO DIÁRIO-AUDESP ESTÃO DESATUALIZADOS-------------");
    dm.adicionaLinhaMemo("  QUANDO É MOSTRADO ALGUM ERRO NO LOG E FOR FEITA ALGUMA CORREÇÃO OU ");
    dm.adicionaLinhaMemo("LANÇAMENTO NO CONTAS QUE POSSA INTERFERIR NOS LANÇAMENTOS DO DIÁRIO É ");
    dm.adicionaLinhaMemo("NECESSÁRIO EFETUAR O LANÇAMENTO DE ROTINA NOVAMENTE!!!");
    dm.adicionaLinhaMemo("  ENTRE NO MÓDULO DIÁRIO-AUDESP E EFETUE OS LANÇAMENTOS DE ROTINA NOVAMENTE");
    dm.adicionaLinhaMemo("PELO MENOS ATÉ O DIA " + dia);
    dm.adicionaLinhaMemo(Hifens71);
    dm.MsgDialog("XML não pode ser Gerado! Efetue o lançamento de Rotina do diário pelo menos até o dia " + dia + "!",
                 "Atenção", TipoDialogo::mtWarning);
    return false;
}

// Zero must become empty rather than "0", because NaTravaDoDiario takes any text that is not blank
// as an entity to unlock.
std::string EntidadeDaExecucao(const ContextoContaCorrente& ctx)
{
    return ctx.Execucao.entidade == 0 ? std::string() : std::to_string(ctx.Execucao.entidade);
}

void NaTravaDoDiario(ContextoContaCorrente& ctx, const std::string& empresa, const std::function<void()>& alteracao)
{
    TdmMensais& dm = *ctx.Mensais;
    db::Connection& conexao = dm.Conexao();
    // Readings taken before the change would be stale after it, so they are dropped up front,
    // whether or not the change succeeds.
    ctx.LeiturasDoPeriodo.clear();
    ctx.DiarioSemVariantes.reset();
    db::TransactionScope transacao(conexao);
    const bool travada = !Trim(empresa).empty();
    const bool conjunto = ctx.Execucao.conjunto;
    // The lock dates pass through ctx.TravaDiarioSalva from here to the relocking, which must come
    // before the commit. An exception in alteracao skips both, and the transaction's end undoes
    // the unlocking too.
    if (travada) DestravaDiario(conexao, "TDO", empresa, conjunto, ctx.TravaDiarioSalva);
    alteracao();
    if (travada) TravaDiario(conexao, "TDO", empresa, ctx.TravaDiarioSalva, conjunto);
    transacao.commit();
}

void VerificaCodigoReceitaAbertura(ContextoContaCorrente& ctx)
{
    TdmMensais& dm = *ctx.Mensais;
    db::Connection& conexao = dm.Conexao();
    // Only the codes with points and the blank ones matter, which the index of irregular codes holds.
    const std::string irregular = " AND " + std::string(ReceitaIrregular) + " = 1";
    const std::string codigos =
        "SELECT DISTINCT CODRE FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL" + irregular;
    // The changes are collected before any is made, so the lock is lifted only when there is
    // something to rewrite, and the updates do not touch rows still being read.
    std::vector<std::pair<std::string, std::string>> trocas;
    bool semCodigo = false;
    for (const auto& linha : conexao.query(codigos).rows) {
        const std::string codigo = data::textoDe(linha[0]);
        if (Trim(codigo).empty()) {
            semCodigo = true;
            continue;
        }
        // "1.1.2" becomes "112". A code that only starts with a blank comes through the same test
        // but holds no point, so it is not queued.
        const std::string semPontos = SubstituiTodos(codigo, ".", "");
        if (semPontos != codigo) trocas.emplace_back(codigo, semPontos);
    }
    if (!trocas.empty())
        NaTravaDoDiario(ctx, EntidadeDaExecucao(ctx), [&] {
            db::Statement troca = conexao.prepare("UPDATE CONDIA_TCE SET CODRE=:NOVO WHERE CODRE=:ANTIGO" + irregular);
            for (const auto& [antigo, novo] : trocas) troca.execute(db::Params{{"NOVO", novo}, {"ANTIGO", antigo}});
        });
    if (!semCodigo) return;
    // Runs after the rewriting, and adds BALCO because the first query gave only codes and the
    // message has to name the account.
    for (const auto& linha :
         conexao
             .query("SELECT DISTINCT CODRE,BALCO FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL" +
                    irregular)
             .rows) {
        if (!Trim(data::textoDe(linha[0])).empty()) continue;
        dm.MsgDialog("O Código de receita na abertura não foi informado para a conta " + data::textoDe(linha[1]) +
                         "! Entre no Diário-Audesp lançamento inicial manutenção e altere essa conta informando o "
                         "código de receita!",
                     "Atenção", TipoDialogo::mtWarning);
    }
}

// For group "001" the unfolding is ignored. Otherwise "002" with " 0010 " gives "0020010"; the
// group itself is not trimmed.
std::string CodigoAplicacao(std::string_view vingrupo, std::string_view vincodigo)
{
    if (vingrupo == "001") return "1100000";
    return std::string(vingrupo) + Trim(vincodigo);
}

std::string TextoDaFalha(const std::exception& e)
{
    // The translation may fail in its turn while an error is already being reported; the
    // exception's own text then stands in, so the first failure is not lost.
    try {
        if (auto traduzido = TraduzErro(e)) return *traduzido;
        return TextoTecnico(e);
    } catch (...) {
        return e.what();
    }
}

}  // namespace audesp::contascorrentes
