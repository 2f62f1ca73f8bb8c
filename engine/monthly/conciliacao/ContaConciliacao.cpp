/*
 * Keeps the two bank-account lists of a month: CdsConta with the accounts that can still be
 * chosen, CdsSit with those that have a DESCON_CONCILIA row for the month. Choosing an account
 * inserts a row with SIT "S", taking it back deletes that row, and unlocking turns "E" into "S"
 * again. Prepara comes first, because the queries and checks use the year and dates it stores. The
 * SQL of both lists is put together from the same conditions, switched by a table of variants.
 * Refusals are shown as messages, and the database is then left as it was.
 */
#include "monthly/conciliacao/ContaConciliacao.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/conciliacao/DadosConciliacao.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

// Indexed by the month number minus one, so the order matters: "03" reads index 2, MARÇO.
const char* const NomesDosMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                     "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

const char* const SemRegistrosParaSelecionar = "Não há registros para selecionar!!!";
const char* const SemRegistrosSelecionados = "Não há registros selecionados!!!";

// The columns of DESCON the lists read.
const char* const ColunasDaConta =
    "D.CONTA, D.CONTAC, D.NOME_COMPLETO, D.BALCO_TCE, D.BANCO, D.AGENCIA, D.AGENCIA_XML, D.DVAGENCIA_XML, "
    "D.CONTA_XML, D.DV_CONTA_XML, D.CREDI, D.DEBIT, D.DTLAN, D.EMPRESA, D.BALCO, D.DATA_ENCERRA, D.TRAVA_CONCILIA";

// Which conditions a list takes besides its scope, the 3111 exclusion and its DESCON_CONCILIA
// condition: by list, mode and the box "Mostrar apenas contas com movimento ou pendências".
struct Variante {
    // These three are the key that variante() compares; the three below say which conditions
    // condicoesDaLista adds.
    bool superior, agrupado, apenasComMovimento;
    bool aberta, geradora, atividade;
};
// All eight combinations of the key are present, so the lookup finds its row. Example: the lower
// list, grouped, with the box off is {false, true, false} and takes only the "geradora" condition.
constexpr Variante Variantes[] = {
    {true, true, true, true, false, true},   {true, true, false, true, true, false},
    {true, false, true, true, true, true},   {true, false, false, true, true, false},
    {false, true, true, true, false, true},  {false, true, false, false, true, false},
    {false, false, true, false, true, true}, {false, false, false, false, true, false},
};

const Variante& variante(bool superior, bool agrupado, bool apenasComMovimento)
{
    // The keys are distinct, so at most one row matches and the order of the table has no effect.
    for (const Variante& v : Variantes)
        if (v.superior == superior && v.agrupado == agrupado && v.apenasComMovimento == apenasComMovimento) return v;
    return Variantes[0];
}

// The accounts `D` (DESCON, joined with its TABEMPRESA row `T`) of the window's entity or group.
std::string condicaoEscopo(bool agrupado)
{
    // Grouped: the scope is widened through the CODAUDESP of the window's entity, and the list
    // comes out empty unless that entity has a row in CADCLI.
    if (agrupado)
        return NasEntidadesDoCodigo("D.EMPRESA", "(SELECT R.CODAUDESP FROM TABEMPRESA R WHERE R.EMPRESA = :ENTIDADE)") +
               " AND EXISTS (SELECT 1 FROM CADCLI K WHERE K.EMPRESA = :ENTIDADE)";
    return NaEntidade("D.EMPRESA", ":ENTIDADE");
}

// Activity of the account `conta` (a column or a parameter) in the month :MM_ATIVIDADE with the dates
// :D1_ATIVIDADE and :D2_ATIVIDADE.
std::string condicaoAtividade(const std::string& conta)
{
    // Any one of the tests joined by OR is enough. The first is an entry in the month with a debit
    // or credit other than zero; COALESCE makes a null amount count as zero.
    std::string c = "(EXISTS (SELECT 1 FROM ORDCAI O WHERE O.CONTA = " + conta +
                    " AND (COALESCE(O.DEBIT, 0) <> 0 OR COALESCE(O.CREDI, 0) <> 0) AND EXTRACT(MONTH FROM O.DTLAN) = "
                    ":MM_ATIVIDADE)";
    // At both dates, a row outside groups 0 and 5 counts by merely existing, while groups 0 and 5
    // carry the balances and count only when not zero. A zero balance alone therefore does not
    // make an account active.
    for (const char* data : {":D1_ATIVIDADE", ":D2_ATIVIDADE"}) {
        const std::string procedimento = std::string("CONCILIA_AUDESP_CONTA(") + data + ", " + conta + ") P";
        c += " OR EXISTS (SELECT 1 FROM " + procedimento + " WHERE P.GRUPO NOT IN (0, 5))";
        c += " OR EXISTS (SELECT 1 FROM " + procedimento +
             " WHERE P.GRUPO IN (0, 5) AND CAST(COALESCE(P.SALDO, 0) AS NUMERIC(18,2)) <> 0)";
    }
    // Balance up to and including the month, then balance before it. An account with a credit of
    // 100 in January and nothing since still counts in March, because both sums are 100.
    for (const char* comparacao : {"<=", "<"})
        c += " OR (SELECT COALESCE(SUM(CAST(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) AS NUMERIC(18,2))), 0) FROM "
             "ORDCAI O WHERE O.CONTA = " +
             conta + " AND EXTRACT(MONTH FROM O.DTLAN) " + comparacao + " :MM_ATIVIDADE) <> 0";
    // The outer parentheses keep the OR chain together when a caller puts AND in front of it.
    return c + ")";
}

void informa(Dialogos& dialogos, const std::string& texto)
{
    dialogos.MostraMensagem(texto, TipoDialogo::mtInformation, Botoes::OK());
}

std::int64_t entidadeDe(const std::string& entidade)
{
    // Text that is not a number becomes -1, so the queries still receive an integer for :ENTIDADE.
    std::int64_t codigo = 0;
    return TryStrToInt64(entidade, codigo) ? codigo : -1;
}

// With nothing in the list: the message, and true.
bool vazia(Dialogos& dialogos, const db::TClientDataSet& lista, const char* mensagem)
{
    // A list that was never opened is treated like an empty one, so callers may read the current
    // row once this returns false.
    if (lista.active() && !lista.isEmpty()) return false;
    informa(dialogos, mensagem);
    return true;
}

// Removes the current row from a list without sending anything to the database.
void retiraDaLista(db::TClientDataSet& lista)
{
    lista.remove();
    // Merging the log turns the deletion into part of the loaded data, leaving no pending change
    // that a later apply would send as a delete.
    lista.mergeChangeLog();
}

}  // namespace

// Only connects the lists; no query runs until abre_cds, which needs the dates from Prepara.
ContaConciliacao::ContaConciliacao(TDM& dm) : CdsConta("CdsConta"), CdsSit("CdsSit"), dm_(dm)
{
    for (db::TClientDataSet* d : {&CdsConta, &CdsSit}) {
        d->setConnection(&dm_.Conexao);
        d->setContext(dm_.ContextoDataSet());
    }
}

std::string ContaConciliacao::TituloDoMes(std::string_view mes)
{
    // Both digits are required: "03" gives the title with MARÇO, while "3", "13" or an empty text
    // gives the title without a month.
    int numero = 0;
    if (mes.size() == 2 && TryStrToInt(mes, numero) && numero >= 1 && numero <= 12)
        return std::string("Mês de Referência: ") + NomesDosMeses[numero - 1];
    return "Mês de Referência";
}

void ContaConciliacao::Prepara()
{
    // Closed and reopened so that the year and the CONTATCE option are read again and not taken
    // from an earlier opening.
    dm_.QrCliente.close();
    dm_.QrCliente.open();
    exercicio_ = Trim(dm_.QrCliente.field("MEXER").asText());
    mostraContaTce_ = dm_.QrCliente.field("CONTATCE").asText() == "S";
    // The dates are stored while MES is read again at each use, so Prepara has to run again after
    // MES changes or the two would disagree.
    dtFim_ = conciliacao::FimDoMes(MES, exercicio_);
    dtInicio_ = conciliacao::InicioDoMes(MES, exercicio_);
    dtAnterior_ = conciliacao::FimDoMesAnterior(MES, exercicio_);
}

bool ContaConciliacao::agrupado()
{
    dm_.AbreCliente();
    return dm_.QrCliente.field("ADP_TIPOBALANC").asText() == "G";
}

db::Params ContaConciliacao::parametros() const
{
    // One set serves both lists, though some variants do not mention every name. The activity
    // dates have names of their own because TemAtividade binds the same condition to another
    // month.
    return db::Params{{"ENTIDADE", entidadeDe(ENTIDADE)},
                      {"MES", MES},
                      {"DTFIM", Date::parse(dtFim_)},
                      {"DTANTERIOR", Date::parse(dtAnterior_)},
                      {"MM_ATIVIDADE", std::int64_t{StrToInt(MES)}},
                      {"D1_ATIVIDADE", Date::parse(dtAnterior_)},
                      {"D2_ATIVIDADE", Date::parse(dtFim_)}};
}

std::string ContaConciliacao::condicoesDaLista(bool superior)
{
    const bool grupo = agrupado();
    const Variante& v = variante(superior, grupo, apenasComMovimento);
    // COALESCE keeps accounts with a null BALCO: without it the comparison would be unknown and
    // the row would drop out.
    std::string c = condicaoEscopo(grupo) + " AND COALESCE(D.BALCO, '') NOT STARTING WITH '3111'";
    // Open at the month's end: an account closed on that very day is already left out, one closed
    // the day after stays.
    if (v.aberta) c += " AND D.DTLAN <= :DTFIM AND (D.DATA_ENCERRA > :DTFIM OR D.DATA_ENCERRA IS NULL)";
    if (v.geradora) c += " AND (T.GERA_AUDESP = 'S' OR EXISTS (SELECT 1 FROM CADCLI K WHERE K.EMPRESA = D.EMPRESA))";
    if (v.atividade) c += " AND " + condicaoAtividade("D.CONTA");
    // Any row for the month takes the account off the upper list, whatever its SIT, so no account
    // stands in both lists.
    if (superior) c += " AND NOT EXISTS (SELECT 1 FROM DESCON_CONCILIA S WHERE S.CONTA = D.CONTA AND S.MES = :MES)";
    return c;
}

void ContaConciliacao::abreContas()
{
    CdsConta.close();
    // Group 0 gives the bank balance and group 5 the book balance; with no rows the sum is null,
    // not zero. Pending items are the remaining groups, looked for at the end of the previous
    // month as well as of this one.
    CdsConta.setCommandText(
        std::string("SELECT ") + ColunasDaConta +
        ", (SELECT SUM(P.SALDO) FROM CONCILIA_AUDESP_CONTA(:DTFIM, D.CONTA) P WHERE P.GRUPO = 0) AS SALDO_BANCO, "
        "(SELECT SUM(P.SALDO) FROM CONCILIA_AUDESP_CONTA(:DTFIM, D.CONTA) P WHERE P.GRUPO = 5) AS SALDO_CONTABIL, "
        "IIF(EXISTS (SELECT 1 FROM CONCILIA_AUDESP_CONTA(:DTANTERIOR, D.CONTA) P WHERE P.GRUPO NOT IN (0, 5)) OR "
        "EXISTS (SELECT 1 FROM CONCILIA_AUDESP_CONTA(:DTFIM, D.CONTA) P WHERE P.GRUPO NOT IN (0, 5)), 'SIM', 'NÃO') "
        "AS POSSUI_PENDENCIAS FROM DESCON D INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA WHERE " +
        condicoesDaLista(true) + " ORDER BY D.CONTA");
    CdsConta.params() = parametros();
    CdsConta.open();
}

void ContaConciliacao::abreSituacao()
{
    CdsSit.close();
    // RetiraConta compares the text "ENVIADO" produced here, so the two must change together. A
    // SIT other than "E" or "S" still lists the account, with a null SITUACAO.
    CdsSit.setCommandText(std::string("SELECT ") + ColunasDaConta +
                          ", CASE C.SIT WHEN 'E' THEN 'ENVIADO' WHEN 'S' THEN 'SELECIONADO' END AS SITUACAO "
                          "FROM DESCON D INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
                          "INNER JOIN DESCON_CONCILIA C ON C.CONTA = D.CONTA AND C.MES = :MES WHERE " +
                          condicoesDaLista(false) + " ORDER BY D.CONTA");
    CdsSit.params() = parametros();
    CdsSit.open();
}

void ContaConciliacao::abre_cds()
{
    abreContas();
    abreSituacao();
}

namespace {

void pesquisa(db::TClientDataSet& lista, const PesquisaContas& p)
{
    // Filters the rows already loaded, without a new query. Fields holding only blanks are
    // ignored, the others must all match, and their text is used as typed, including outer spaces.
    std::vector<db::Filter::Predicate> condicoes;
    if (!Trim(p.contaReduzida).empty()) condicoes.push_back(db::Filter::beginsWith("CONTA", p.contaReduzida));
    if (!Trim(p.contaCompleta).empty()) condicoes.push_back(db::Filter::beginsWith("CONTAC", p.contaCompleta));
    if (!Trim(p.descricao).empty()) condicoes.push_back(db::Filter::containsLower("NOME_COMPLETO", p.descricao));
    if (condicoes.empty()) {
        // With nothing to search for, the earlier filter is removed and the whole list shows
        // again.
        lista.setFiltered(false);
        lista.setFilter({});
        return;
    }
    lista.setFilter(db::Filter::allOf(std::move(condicoes)));
    lista.setFiltered(true);
}

}  // namespace

void ContaConciliacao::PesquisaConta(const PesquisaContas& p) { pesquisa(CdsConta, p); }
void ContaConciliacao::PesquisaSituacao(const PesquisaContas& p) { pesquisa(CdsSit, p); }

bool ContaConciliacao::TemAtividade(const std::string& conta, const std::string& mm, const std::string& d1,
                                    const std::string& d2)
{
    // RDB$DATABASE has exactly one row, so the count is 1 when the condition holds and 0 when it
    // does not.
    const auto r = dm_.Conexao.scalar("SELECT COUNT(*) FROM RDB$DATABASE WHERE " + condicaoAtividade(":CONTA"),
                                      db::Params{{"CONTA", conta},
                                                 {"MM_ATIVIDADE", std::int64_t{StrToInt(mm)}},
                                                 {"D1_ATIVIDADE", Date::parse(d1)},
                                                 {"D2_ATIVIDADE", Date::parse(d2)}});
    return data::inteiroDe(r) > 0;
}

bool ContaConciliacao::mesAnteriorEnviado(const std::string& conta)
{
    // An empty result means there is no earlier month to demand, so the account passes.
    const std::string anterior = conciliacao::MesAnterior(MES);
    if (anterior.empty()) return true;
    const auto enviado =
        dm_.Conexao.scalar("SELECT COUNT(*) FROM DESCON_CONCILIA WHERE CONTA = :CONTA AND MES = :MES AND SIT = 'E'",
                           db::Params{{"CONTA", conta}, {"MES", anterior}});
    if (data::inteiroDe(enviado) > 0) return true;
    // An account opened during the month had nothing to conciliate before it.
    const db::Field& abertura = CdsConta.field("DTLAN");
    // The date comes from the current row of CdsConta, so the caller must have the list positioned
    // on this account. A null date passes too, and so does an opening on the first day of the
    // month.
    if (abertura.isNull() || !(abertura.asDate() < Date::parse(dtInicio_))) return true;
    // Last resort for an older account that was not sent: it passes only if the previous month,
    // tested with its own pair of dates, had no activity.
    return !TemAtividade(conta, anterior, conciliacao::FimDoMesAnterior(anterior, exercicio_),
                         conciliacao::FimDoMes(anterior, exercicio_));
}

bool ContaConciliacao::detalhe114ComSaldo(const std::string& conta)
{
    // Looks for a detail of the account under a 114 plan code that exists in CONPLA_TCE, with
    // credits above debits up to the month. A zero or negative balance does not block the account.
    const auto r = dm_.Conexao.scalar(
        "SELECT COUNT(*) FROM DESCON_DETALHE T WHERE T.CONTA = :CONTA AND T.BALCO_TCE STARTING WITH '114' "
        "AND EXISTS (SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = T.BALCO_TCE) "
        "AND (SELECT COALESCE(SUM(CAST(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) AS NUMERIC(18,2))), 0) "
        "FROM ORDCAI O WHERE O.CONTA = T.CONTA AND O.CONTAD = T.CONTAD AND EXTRACT(MONTH FROM O.DTLAN) <= :MES) > 0",
        db::Params{{"CONTA", conta}, {"MES", std::int64_t{StrToInt(MES)}}});
    return data::inteiroDe(r) > 0;
}

bool ContaConciliacao::passaNasVerificacoes(const std::string& conta)
{
    // The checks stop at the first refusal, so an account gets at most one message; both run
    // before anything is inserted.
    if (!mesAnteriorEnviado(conta)) {
        informa(dm_.dialogos(), "Não foi enviada Conciliação da Conta " + conta + " no mês anterior!!!");
        return false;
    }
    if (detalhe114ComSaldo(conta)) {
        const std::string cr = QuebraLinha();
        dm_.dialogos().MostraMensagem(
            "Atenção: Conta: " + conta +
                "!!! O Audesp não aceita detalhamento de conta bancária com plano de contas iniciados com "
                "114xx para as Conciliações Bancárias!!!" +
                cr +
                "Caso possua na mesma conta bancária detalhamentos com plano de contas 111x e 114x, "
                "cadastre uma nova conta para o detalhamento 114x e efetue a transferência dos saldos "
                "114x para a nova conta equivalente!!!" +
                cr +
                "Caso já tenha efetuado o envio do Balancete Contábil referente ao Mês, efetue o "
                "procedimento no Mês seguinte!!!",
            TipoDialogo::mtWarning, Botoes::OK());
        return false;
    }
    return true;
}

void ContaConciliacao::insereEscolha(const std::string& conta)
{
    dm_.Conexao.execute("INSERT INTO DESCON_CONCILIA (CONTA, MES, SIT) VALUES (:CONTA, :MES, 'S')",
                        db::Params{{"CONTA", conta}, {"MES", MES}});
}

bool ContaConciliacao::AdicionaConta()
{
    if (vazia(dm_.dialogos(), CdsConta, SemRegistrosParaSelecionar)) return false;
    // Copied before the row is removed, since the current row is a different one afterwards.
    const std::string conta = CdsConta.field("CONTA").asText();
    if (!passaNasVerificacoes(conta)) return false;
    insereEscolha(conta);
    // The upper list only loses this row and is not queried again; the lower one is reopened so
    // that the new choice appears and can be located.
    retiraDaLista(CdsConta);
    abreSituacao();
    CdsSit.locate("CONTA", db::Value{conta});
    return true;
}

void ContaConciliacao::AdicionaTodas()
{
    if (vazia(dm_.dialogos(), CdsConta, SemRegistrosParaSelecionar)) return;
    // By position: a chosen account leaves the list and the next one takes its place.
    for (int posicao = 1; posicao <= CdsConta.recordCount();) {
        CdsConta.setRecNo(posicao);
        const std::string conta = CdsConta.field("CONTA").asText();
        if (passaNasVerificacoes(conta)) {
            insereEscolha(conta);
            retiraDaLista(CdsConta);
        } else {
            ++posicao;
        }
    }
    abre_cds();
}

bool ContaConciliacao::RetiraConta()
{
    if (vazia(dm_.dialogos(), CdsSit, SemRegistrosSelecionados)) return false;
    // A sent account has to be unlocked first, which turns its row back to "S".
    if (Trim(CdsSit.field("SITUACAO").asText()) == "ENVIADO") {
        informa(dm_.dialogos(), "Registro já enviado ao Audesp!!!");
        return false;
    }
    const std::string conta = CdsSit.field("CONTA").asText();
    dm_.Conexao.execute("DELETE FROM DESCON_CONCILIA WHERE CONTA = :CONTA AND MES = :MES",
                        db::Params{{"CONTA", conta}, {"MES", MES}});
    retiraDaLista(CdsSit);
    // The account is eligible again, so the upper list is queried anew and placed on it.
    abreContas();
    CdsConta.locate("CONTA", db::Value{conta});
    return true;
}

void ContaConciliacao::RetiraTodas()
{
    if (vazia(dm_.dialogos(), CdsSit, SemRegistrosSelecionados)) return;
    // Sent accounts stay because of SIT = 'S', and the scope protects choices of other entities
    // for the same month. A search filter on the list does not narrow the deletion.
    dm_.Conexao.execute("DELETE FROM DESCON_CONCILIA WHERE MES = :MES AND SIT = 'S' AND CONTA IN (SELECT D.CONTA FROM "
                        "DESCON D INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA WHERE " +
                            condicaoEscopo(agrupado()) + ")",
                        db::Params{{"MES", MES}, {"ENTIDADE", entidadeDe(ENTIDADE)}});
    abre_cds();
}

bool ContaConciliacao::DESBLOQUEIA_CONTA(const std::string& mes, const std::string& conta)
{
    // Months are compared as text, which follows the calendar only with two digits: "09" comes
    // before "10". A later month already sent blocks the unlocking.
    const auto posterior =
        dm_.Conexao.scalar("SELECT COUNT(*) FROM DESCON_CONCILIA WHERE CONTA = :CONTA AND SIT = 'E' AND MES > :MES",
                           db::Params{{"CONTA", conta}, {"MES", mes}});
    if (data::inteiroDe(posterior) > 0) {
        informa(dm_.dialogos(),
                "A Conta Bancária \"" + conta +
                    "\" não pode ser desbloqueada pois já foi efetuada a conciliação em mês posterior!!!");
        return false;
    }
    db::Params travaDaConta{{"CONTA", conta}};
    // The lock goes back to the end of the month before: unlocking "03" leaves it at the end of
    // February. For "01" it is cleared to null.
    travaDaConta.set("TRAVA", mes == "01" ? db::Value{}
                                          : db::Value{Date::parse(conciliacao::FimDoMesAnterior(mes, exercicio_))});
    // The lock and the month's state change together or not at all.
    db::TransactionScope transacao(dm_.Conexao);
    dm_.Conexao.execute("UPDATE DESCON SET TRAVA_CONCILIA = :TRAVA WHERE CONTA = :CONTA", travaDaConta);
    // The row is kept as selected, not deleted, so the account stays in the lower list, ready to
    // be sent again or taken back.
    dm_.Conexao.execute("UPDATE DESCON_CONCILIA SET SIT = 'S' WHERE CONTA = :CONTA AND MES = :MES",
                        db::Params{{"CONTA", conta}, {"MES", mes}});
    transacao.commit();
    return true;
}

void ContaConciliacao::DesbloqueiaConta()
{
    if (!CdsSit.active() || CdsSit.isEmpty()) return;
    const std::string conta = CdsSit.field("CONTA").asText();
    // The result is not needed: a refusal has already shown its message, and the lists are
    // reopened in both cases.
    DESBLOQUEIA_CONTA(MES, conta);
    abre_cds();
    CdsSit.locate("CONTA", db::Value{conta});
}

void ContaConciliacao::DesbloqueiaTodas()
{
    // The unlocking writes straight through the connection and does not touch CdsSit, so the walk
    // is not disturbed; the lists are reopened only after it. A refused account shows its message
    // and the loop goes on.
    if (CdsSit.active())
        for (CdsSit.first(); !CdsSit.eof(); CdsSit.next()) DESBLOQUEIA_CONTA(MES, CdsSit.field("CONTA").asText());
    abre_cds();
}

}  // namespace audesp
