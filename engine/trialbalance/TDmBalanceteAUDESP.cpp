/*
 * Calculates the monthly or closing trial balance, stores it in CONPLA_TCE_MES and offers it
 * through qryBalancete. A calculation settles the entities and the period, sums the diary
 * CONDIA_TCE, carries the sums through the account levels of the chart CONPLA_TCE and replaces the
 * stored rows in one transaction. The chart must already have its levels filled in, and the flag
 * for entities sharing a code must be settled before the scope is built. Viewing and printing are
 * handed to visualizacao_ and the check to inconsistencias_, while the methods that show the state
 * of the check reach the screen through sincroniza.
 */
#include "trialbalance/TDmBalanceteAUDESP.h"

#include <stdexcept>
#include <utility>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/FiltroGrupoEmpresas.h"
#include "data/ILogDB.h"
#include "data/IPCASP.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "trialbalance/DataDoEncerramento.h"
#include "trialbalance/ExecucaoInconsistencias.h"
#include "trialbalance/RotinasDiario.h"

namespace audesp {

namespace {

using db::FieldConvert;
using db::Params;

constexpr const char* MensagemPlanoDesatualizado =
    "É necessário atualizar o plano de contas! Entre no módulo de prestação de contas Audesp, no menu plano de "
    "contas, opção atualizar plano, e efetue a atualização!";

// Only reached for the closing months 13 to 15, so the default text about the accumulated balance
// is the one for month 15.
const char* mensagemSemEncerramento(int mes)
{
    switch (mes) {
    case 13:
        return "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o balancete!";
    case 14:
        return "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!";
    default:
        return "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete "
               "acumulado! Finalize o diário na data que deseja tirar o relatório acumulado até a data informada!";
    }
}

// The entity number typed or passed as text; throws std::invalid_argument with the text.
std::int64_t entidadeDe(std::string_view texto)
{
    int numero = 0;
    if (!TryStrToInt(Trim(texto), numero))
        throw std::invalid_argument("Entidade inválida para o balancete: \"" + std::string(texto) + "\"!");
    return numero;
}

// Both sets end up in one query, so the names in `origem` must differ from those already in
// `destino`; leSaldos joins the scope's parameters to the seven of the period this way.
void juntaParametros(Params& destino, const Params& origem)
{
    for (const auto& [nome, valor] : origem.items()) destino.set(nome, valor);
}

// Keeps the audit log of the database from recording the rows of CONPLA_TCE_MES while they are
// replaced, and gives the session its empty exclusion list back however the replacement ends.
class BalanceteForaDoLog {
public:
    // Must be built before the first DELETE or INSERT on the table, and on the same connection
    // that runs them.
    explicit BalanceteForaDoLog(db::Connection& conexao) : conexao_(conexao)
    {
        CriaLogDB(&conexao_)->addTabelaIgnoraLog("CONPLA_TCE_MES");
    }
    ~BalanceteForaDoLog()
    {
        try {
            CriaLogDB(&conexao_)->addTabelaIgnoraLog("");
        } catch (const std::exception&) {
            // The replacement already ended (or failed with its own error); a lost reset only
            // affects what this attachment logs, and the next calculation sets the list again.
        }
    }
    BalanceteForaDoLog(const BalanceteForaDoLog&) = delete;
    BalanceteForaDoLog& operator=(const BalanceteForaDoLog&) = delete;

private:
    db::Connection& conexao_;
};

// Calls the window's blocking hook with false now and with true when the calculation ends.
class BloqueioDaJanela {
public:
    // If the hook throws here, the object was never completed and its destructor does not run, so
    // the hook gets no closing call with true.
    explicit BloqueioDaJanela(const std::function<void(bool)>& bloqueia) : bloqueia_(bloqueia)
    {
        if (bloqueia_) bloqueia_(false);
    }
    ~BloqueioDaJanela()
    {
        if (!bloqueia_) return;
        try {
            bloqueia_(true);
        } catch (const std::exception&) {
            // A window hook must not turn the end of the calculation into a crash.
        }
    }
    BloqueioDaJanela(const BloqueioDaJanela&) = delete;
    BloqueioDaJanela& operator=(const BloqueioDaJanela&) = delete;

private:
    // Held by reference: the function object must outlive this guard. CALCULA_BALANCETE passes the
    // member _BloquearFunc, which does.
    const std::function<void(bool)>& bloqueia_;
};

// The opening part of the balance query (DATAE before the limit, kinds of the opening range) and
// the movement part (DATAE within the period, kinds of the movement range).
constexpr const char* CondicaoAbertura = "CT.DATAE < :LIMITE_ABERTURA AND CT.IE BETWEEN :ABERTURA_DE AND :ABERTURA_ATE";
// The opening limit is exclusive while both ends of the movement period are inclusive. Each part
// also has its own range of kinds (IE), so a row needs both a fitting date and a fitting kind to
// be summed.
constexpr const char* CondicaoMovimento =
    "CT.DATAE BETWEEN :INICIO AND :FIM AND CT.IE BETWEEN :MOVIMENTO_DE AND :MOVIMENTO_ATE";

// Supplies each name used in CondicaoAbertura and CondicaoMovimento; a placeholder added to either
// text needs its value here.
Params parametrosDoPeriodo(const PeriodoBalancete& p)
{
    return Params{{"LIMITE_ABERTURA", p.limiteAbertura},
                  {"ABERTURA_DE", std::int64_t{p.abertura.de}},
                  {"ABERTURA_ATE", std::int64_t{p.abertura.ate}},
                  {"INICIO", p.inicio},
                  {"FIM", p.fim},
                  {"MOVIMENTO_DE", std::int64_t{p.movimento.de}},
                  {"MOVIMENTO_ATE", std::int64_t{p.movimento.ate}}};
}

// Keeps a null apart from 0, because a row without a database number is a different key from a row
// with number 0.
std::optional<std::int64_t> inteiroOpcional(const db::Value& valor)
{
    if (db::isNull(valor)) return std::nullopt;
    return data::inteiroDe(valor);
}

// The ";"-list as "(UPPER(<campo>) LIKE CAST(:<prefixo>_1 AS VARCHAR(255)) OR ...)", each parameter
// the trimmed, upper-cased word followed by "%" (the cast keeps the pattern from taking the
// column's length, so a longer word finds nothing instead of failing); empty for a list without
// words.
std::string filtroOu(std::string_view campo, std::string_view lista, const std::string& prefixo, Params& parametros)
{
    // The list "111; ;62" with the prefix FILTRO_CONTA gives two terms, FILTRO_CONTA_1 = "111%"
    // and FILTRO_CONTA_2 = "62%". The blank word is skipped before the counter rises, so the
    // numbers have no gaps. The outer brackets keep the ORs together when the caller joins the
    // result with AND.
    std::string condicao;
    int n = 0;
    for (const std::string& palavra : Divide(lista, ';')) {
        const std::string valor = Maiusculas(Trim(palavra));
        if (valor.empty()) continue;
        const std::string nome = prefixo + "_" + std::to_string(++n);
        condicao += (condicao.empty() ? "(" : " OR ") +
                    ("UPPER(" + std::string(campo) + ") LIKE CAST(:" + nome + " AS VARCHAR(255))");
        parametros.set(nome, valor + "%");
    }
    return condicao.empty() ? condicao : condicao + ")";
}

// Only the first letter counts, in either case, and picks two account classes by the first digit
// of the code: "p" gives the classes 1 and 2. Empty text or another letter gives nullptr, which
// the caller takes as no filter. The conditions are fixed text, so nothing typed by the user
// enters the SQL.
const char* filtroNatureza(std::string_view natureza)
{
    switch (natureza.empty() ? '\0' : Maiusculas(natureza.substr(0, 1))[0]) {
    case 'P':
        return "(BALCO LIKE '1%' OR BALCO LIKE '2%')";
    case 'V':
        return "(BALCO LIKE '3%' OR BALCO LIKE '4%')";
    case 'O':
        return "(BALCO LIKE '5%' OR BALCO LIKE '6%')";
    case 'C':
        return "(BALCO LIKE '7%' OR BALCO LIKE '8%')";
    default:
        return nullptr;
    }
}

}  // namespace

// fd_ is built from the parameters of the main connection, not from the connection itself, so the
// calculation reads and writes through FDCnx on its own. Work done there is in a different
// transaction from work done on dm_.Conexao.
TDmBalanceteAUDESP::TDmBalanceteAUDESP(TDM& dm)
    : dm_(dm), fd_(std::make_unique<TDmFD>(dm.Conexao.params())),
      inconsistencias_(std::make_unique<ExecucaoInconsistencias>(*this))
{
    // Uses fd_ for the connection of qryBalancete, so it has to run after fd_ exists. The
    // visualisation is created last and finds the view query already prepared.
    preparaQryBalancete();
    visualizacao_ = std::make_unique<VisualizacaoBalancete>(*this, dm_);
}

// Defined here, where the header of ExecucaoInconsistencias is included, because deleting an
// object through a unique_ptr needs its complete type.
TDmBalanceteAUDESP::~TDmBalanceteAUDESP() = default;

// Hands the text to the window, when a hook is set, and then lets the window process its messages,
// so that the new text can be drawn during a long calculation.
void TDmBalanceteAUDESP::etapa(const std::string& texto)
{
    if (Andamento.etapa) Andamento.etapa(texto);
    processaMensagens();
}

void TDmBalanceteAUDESP::processaMensagens()
{
    if (Andamento.processaMensagens) Andamento.processaMensagens();
}

// Returns false when the calculation stops before anything is stored: outdated chart, a refused
// warning or no closing entry. In these cases the rows already in CONPLA_TCE_MES stay as they
// were. Invalid arguments and database errors leave as exceptions. Months 0 to 12 take a calendar
// period, 13 to 15 a closing period.
bool TDmBalanceteAUDESP::CALCULA_BALANCETE(int MES, int TIPO, const std::string& ENTIDADE)
{
    if (MES < 0 || MES > 15)
        throw std::invalid_argument("Mês inválido para o cálculo do balancete: " + std::to_string(MES) + ".");
    if (TIPO < 0 || TIPO > 2) throw std::invalid_argument("Tipo de balancete inválido: " + std::to_string(TIPO) + ".");
    // Called only for its exception: a bad entity number is refused before the window is blocked
    // and before any query runs.
    if (TIPO == 0) entidadeDe(ENTIDADE);

    etapa("Iniciando cálculos");
    // Lives until the method returns, so each exit below, by return or by exception, releases the
    // window again.
    BloqueioDaJanela bloqueio(_BloquearFunc);
    // Sets CALCULA_MESMO_CODAUDESP and CODAUDESP, which escopoDoCalculo reads further down, so it
    // must come first. With another Tag the two members keep whatever values they had.
    if (Tag == TagDoMensal) VERIFICA_MESMO_CODIGO_AUDESP(ENTIDADE, TIPO);
    dm_.AbreCliente();
    int ano = 0;
    if (!TryStrToInt(dm_.CADCLI().Exercicio(), ano))
        throw std::invalid_argument("O exercício do cadastro do cliente (CADCLI.MEXER) não é um ano: \"" +
                                    dm_.CADCLI().Exercicio() + "\"!");

    if (!planoAtualizado()) {
        dm_.dialogos().MostraMensagem(MensagemPlanoDesatualizado, TipoDialogo::mtInformation, Botoes::OK());
        return false;
    }
    const EscopoBalancete escopo = escopoDoCalculo(TIPO, ENTIDADE);
    // The closing date of months 13 to 15 is not known yet at this point, so the check of the
    // entities uses 31 December for them.
    const Date fimDoPeriodo = MES <= 12 ? PeriodoDoMes(MES, ano).fim : Date(ano, 12, 31);
    // The consolidated balance warns about entities whose own balance for the month is not stored;
    // answering no ends the calculation here.
    if (TIPO == 2 && !entidades_balancete_sem_calcular(MES, fimDoPeriodo)) return false;

    PeriodoBalancete periodo;
    if (MES <= 12) {
        periodo = PeriodoDoMes(MES, ano);
    } else {
        const std::optional<Date> encerramento = dataDeEncerramento(MES, ano, escopo);
        if (!encerramento) return false;
        // The question about the closing entries is asked only for month 15: for 13 and 14 the
        // left side of the || is already true and consideraEncerramento is not called.
        periodo = PeriodoDeEncerramento(MES, ano, *encerramento, MES != 15 || consideraEncerramento(ENTIDADE));
    }

    etapa("Buscando saldo");
    const std::vector<SaldoDiario> saldos = leSaldos(escopo, periodo);
    etapa("Calculando saldo");
    const std::vector<LinhaBalancete> linhas = somaNiveis(saldos, TIPO == 2);
    etapa("Salvando...");
    substituiBalancete(MES, escopo, linhas);
    return true;
}

// The flag for a shared code matters only to the balance of a single entity (TIPO 0), since the
// two collective kinds return before it is read. With the flag set, the entity text is ignored and
// the scope follows CODAUDESP.
EscopoBalancete TDmBalanceteAUDESP::escopoDoCalculo(int TIPO, const std::string& ENTIDADE) const
{
    if (TIPO == 1) return EscopoBalancete::DeTodas();
    if (TIPO == 2) return EscopoBalancete::Consolidado();
    if (CALCULA_MESMO_CODAUDESP) return EscopoBalancete::DoCodigoAudesp(CODAUDESP);
    return EscopoBalancete::DaEntidade(entidadeDe(ENTIDADE));
}

// The chart counts as up to date when no account of the client's database has an empty first level
// N1. A chart without accounts also passes, as its count is 0.
bool TDmBalanceteAUDESP::planoAtualizado()
{
    fd_->qryAux.close();
    const db::Value quantos = fd_->FDCnx.scalar(
        "SELECT COUNT(CT.BALCO) AS QUANTOS FROM CONPLA_TCE CT WHERE CT.N1 IS NULL" + dm_.CADCLI().FiltraDB({}, "AND"));
    return data::inteiroDe(quantos) == 0;
}

PlanoContas TDmBalanceteAUDESP::lePlano()
{
    // The condition "1 = 1" gives the AND of the database filter something to follow. The columns
    // are read by position below: the levels start at index 2, TIPO is 9 and the indicator 10, so
    // a change in this list must be repeated there.
    const db::QueryResult contas = fd_->FDCnx.query(
        "SELECT CT.BALCO, CT.DB, CT.N1, CT.N2, CT.N3, CT.N4, CT.N5, CT.N6, CT.N7, CT.TIPO, CT.IDENTIFICADOR_SUP_FINAN "
        "FROM CONPLA_TCE CT WHERE 1 = 1" +
        dm_.CADCLI().FiltraDB("CT", "AND"));
    PlanoContas plano(NiveisMascaraConta());
    for (const auto& r : contas.rows) {
        ContaPlano conta;
        conta.balco = data::textoDe(r[0]);
        conta.db = inteiroOpcional(r[1]);
        for (std::size_t i = 0; i < conta.niveis.size(); ++i) conta.niveis[i] = data::textoDe(r[2 + i]);
        conta.tipo = data::textoDe(r[9]);
        conta.isf = data::textoDe(r[10]);
        plano.adiciona(std::move(conta));
    }
    // Closes the chart after the last account was added; the caller gets it only in this state.
    plano.fecha();
    return plano;
}

// Finds the date of a closing period in three steps: the date DataDoEncerramento finds; without
// one, a message and no date if the accounts 82114 still have a balance; otherwise 31 December. An
// empty result makes CALCULA_BALANCETE stop, and the user has then already been told why.
std::optional<Date> TDmBalanceteAUDESP::dataDeEncerramento(int MES, int ano, const EscopoBalancete& escopo)
{
    db::Connection& c = fd_->FDCnx;
    if (const std::optional<Date> data = DataDoEncerramento(c, escopo, dm_.CADCLI())) return data;
    const CondicaoSql condicao = escopo.noDiario("CT");
    const std::string filtroDB = dm_.CADCLI().FiltraDB("CT", "AND");

    // The balance is credits less debits over the entries up to kind 32. COALESCE turns missing
    // amounts, and a sum over no rows, into 0, so a diary without such entries goes on to 31
    // December. With credits of 500.00 and debits of 480.00 the result is 20.00 and the
    // calculation is refused.
    const db::Value valor = c.scalar(
        "SELECT CAST(COALESCE(SUM(COALESCE(CT.CREDI, 0) - COALESCE(CT.DEBIT, 0)), 0) AS NUMERIC(14,2)) AS VALOR "
        "FROM CONDIA_TCE CT WHERE CT.IE <= 32 AND CT.BALCO LIKE '82114%'" +
            condicao.texto + filtroDB,
        condicao.parametros);
    if (!FieldConvert::toDecimal(valor).isZero()) {
        dm_.dialogos().MostraMensagem(mensagemSemEncerramento(MES), TipoDialogo::mtInformation, Botoes::OK());
        return std::nullopt;
    }
    return Date(ano, 12, 31);
}

// Besides returning the answer, it stores it as the parameter MES15 of month 15, "34" for yes and
// "32" for no. Anything but an explicit yes counts as no. An empty entity, possible for the
// collective kinds, is stored under unit 0.
bool TDmBalanceteAUDESP::consideraEncerramento(const std::string& ENTIDADE)
{
    const bool considera =
        dm_.dialogos().Pergunta("Considerar os lançamentos de encerramento no relatório?", TipoDialogo::mtConfirmation,
                                Botoes::SimNao(), Botao::mbYes) == ResultadoModal::mrYes;
    const int ug = Trim(ENTIDADE).empty() ? 0 : static_cast<int>(entidadeDe(ENTIDADE));
    GravaParametroBalancete(ug, 15, "MES15", considera ? "34" : "32");
    return considera;
}

// Gives one row per unit, database, account and indicator, read by column position. With opening
// debits of 100 and credits of 30, and in the period credits of 20 and debits of 5, the row holds
// SALDO_I 70, CREDI 20 and DEBIT 5. A key found in only one of the two parts still gets a row,
// with zeros for the other part.
std::vector<SaldoDiario> TDmBalanceteAUDESP::leSaldos(const EscopoBalancete& escopo, const PeriodoBalancete& periodo)
{
    const CondicaoSql condicao = escopo.noDiario("CT");
    Params parametros = parametrosDoPeriodo(periodo);
    juntaParametros(parametros, condicao.parametros);
    // Both halves of the query share this scope and one parameter set. A restriction added to only
    // one half would set the opening balance of some entities against the movement of others.
    const std::string escopoDoDiario = condicao.texto + dm_.CADCLI().FiltraDB("CT", "AND");
    const std::string chave = "CT.UG, CT.DB, CT.BALCO, CT.ISF";
    // The opening rows and the movement rows each summed by account, unit and indicator (each read
    // through the date index once, with plain sums and no test per row), the two sets of sums then
    // added up per key: the opening balance and the movement of every key of the period.
    const db::QueryResult r = fd_->FDCnx.query(
        "SELECT U.UG, U.DB, U.BALCO, U.ISF, SUM(U.SALDO_I) AS SALDO_I, SUM(U.CREDI) AS CREDI, SUM(U.DEBIT) AS DEBIT "
        "FROM (SELECT " +
            chave +
            ", COALESCE(SUM(CT.DEBIT), 0) - COALESCE(SUM(CT.CREDI), 0) AS SALDO_I, 0 AS CREDI, 0 AS DEBIT FROM "
            "CONDIA_TCE CT WHERE " +
            CondicaoAbertura + escopoDoDiario + " GROUP BY " + chave + " UNION ALL SELECT " + chave +
            ", 0, COALESCE(SUM(CT.CREDI), 0), COALESCE(SUM(CT.DEBIT), 0) FROM CONDIA_TCE CT WHERE " +
            CondicaoMovimento + escopoDoDiario + " GROUP BY " + chave + ") U GROUP BY U.UG, U.DB, U.BALCO, U.ISF",
        parametros);
    std::vector<SaldoDiario> saldos;
    saldos.reserve(r.rows.size());
    for (const auto& linha : r.rows)
        saldos.push_back({data::inteiroDe(linha[0]), inteiroOpcional(linha[1]), data::textoDe(linha[2]),
                          data::textoDe(linha[3]), FieldConvert::toDecimal(linha[4]), FieldConvert::toDecimal(linha[5]),
                          FieldConvert::toDecimal(linha[6])});
    return saldos;
}

std::vector<LinhaBalancete> TDmBalanceteAUDESP::somaNiveis(const std::vector<SaldoDiario>& saldos, bool consolidado)
{
    const PlanoContas plano = lePlano();
    // Rounds up to about a hundredth of the rows, so progress is reported some hundred times at
    // most instead of once per row: 250 rows give a step of 3, with reports at 3, 6 and so on to
    // 249, and then at 250. The minimum of 1 keeps the % below from dividing by zero when there
    // are no rows.
    const std::size_t passo = std::max<std::size_t>(1, (saldos.size() + 99) / 100);
    return SomaNiveis(plano, saldos, consolidado, [&](std::size_t feitos, std::size_t total) {
        if (feitos % passo != 0 && feitos != total) return;
        if (Andamento.progresso) Andamento.progresso(static_cast<int>(feitos), static_cast<int>(total));
        // The test guards the division, as the callback may be called with a total of 0.
        if (total > 0) etapa("Calculando saldo: " + std::to_string(feitos * 100 / total) + "%");
    });
}

// Deletes the stored rows of the month in this scope and inserts the new ones. Both happen in one
// transaction, so other connections see either the old balance or the complete new one. An empty
// `linhas` still clears the stored rows.
void TDmBalanceteAUDESP::substituiBalancete(int MES, const EscopoBalancete& escopo,
                                            const std::vector<LinhaBalancete>& linhas)
{
    db::Connection& c = fd_->FDCnx;
    const TCadCli& cliente = dm_.CADCLI();
    // A negative database number means that the client has none, and the rows are stored with a
    // null DB.
    const db::Value db = cliente.DB() >= 0 ? db::Value{std::int64_t{cliente.DB()}} : db::Value{};
    CondicaoSql condicao = escopo.noBalancete("CTM");
    condicao.parametros.set("MES", std::int64_t{MES});

    // The view's rows are about to be replaced.
    qryBalancete.close();
    fd_->qryAux.close();
    // Declared before the transaction because locals are destroyed in reverse order: the
    // transaction scope ends first, and the exclusion list is reset only after that.
    BalanceteForaDoLog foraDoLog(c);
    db::TransactionScope transacao(c);
    c.execute("DELETE FROM CONPLA_TCE_MES CTM WHERE CTM.MES = :MES" + condicao.texto + cliente.FiltraDB("CTM", "AND"),
              condicao.parametros);
    // Prepared once and executed for each line, so that the server does not parse the same INSERT
    // again for every account.
    db::Statement insere =
        c.prepare("INSERT INTO CONPLA_TCE_MES (MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL, ISF, "
                  "PK_CONPLA_TCE_MES, DB) "
                  "VALUES (:MES, :UG, :BALCO, :SALDO_INICIAL, :CREDI, :DEBIT, :SALDO_FINAL, :ISF, -1, :DB)");
    for (const LinhaBalancete& l : linhas)
        insere.execute(Params{{"MES", std::int64_t{MES}},
                              {"UG", l.ug},
                              {"BALCO", l.balco},
                              {"SALDO_INICIAL", l.saldoInicial},
                              {"CREDI", l.credito},
                              {"DEBIT", l.debito},
                              {"SALDO_FINAL", l.saldoFinal},
                              {"ISF", l.isf},
                              {"DB", db}});
    transacao.commit();
}

// Stores one setting per unit, month and name, and creates the table on first use. It works on
// dm_.Conexao, so it is independent of the transaction that later replaces the balance.
void TDmBalanceteAUDESP::GravaParametroBalancete(int UG, int MES, const std::string& PARAMETRO,
                                                 const std::string& VALOR)
{
    db::Connection& c = dm_.Conexao;
    try {
        db::TransactionScope criacao(c);
        const db::Value existe = c.scalar("SELECT COUNT(*) QTD FROM RDB$RELATIONS WHERE RDB$FLAGS=1 and "
                                          "UPPER(RDB$RELATION_NAME)='CONPLA_TCE_MES_CONFIG' ");
        if (data::inteiroDe(existe) == 0)
            c.execute("CREATE TABLE CONPLA_TCE_MES_CONFIG ( UG        INTEGER,  MES       INTEGER,  PARAMETRO "
                      "VARCHAR(80),  VALOR     VARCHAR(100) )");
        // Firebird makes a new table usable only once the transaction that created it has
        // committed, so the creation cannot share the transaction of the write below.
        criacao.commit();
    } catch (const std::exception&) {
        // Left for the write below, which names the table when it is still missing.
    }

    const Params parametros{
        {"UG", std::int64_t{UG}}, {"MES", std::int64_t{MES}}, {"PARAMETRO", PARAMETRO}, {"VALOR", VALOR}};
    db::TransactionScope gravacao(c);
    // Updates first and inserts only when no row was changed, which keeps a repeated write from
    // adding a second row for the same unit, month and name.
    if (c.execute(
            "UPDATE CONPLA_TCE_MES_CONFIG SET VALOR = :VALOR WHERE UG = :UG AND MES = :MES AND PARAMETRO = :PARAMETRO",
            parametros) == 0)
        c.execute(
            "INSERT INTO CONPLA_TCE_MES_CONFIG (UG, MES, PARAMETRO, VALOR) VALUES (:UG, :MES, :PARAMETRO, :VALOR)",
            parametros);
    gravacao.commit();
}

// Decides whether the balance of one entity must cover all entities that share its CODAUDESP, and
// leaves the answer in CALCULA_MESMO_CODAUDESP and CODAUDESP. This applies only to a client in SP
// with the balance type "G" and to the single-entity kind.
void TDmBalanceteAUDESP::VERIFICA_MESMO_CODIGO_AUDESP(const std::string& ENTIDADE, int COMBOTIPOITEMINDEX)
{
    db::TClientDataSet& cliente = dm_.QrCliente;
    // Closing before opening reads the client record again, so that a change made since the last
    // opening is taken into account.
    cliente.close();
    cliente.open();
    const bool agrupaPorCodigo = Maiusculas(Trim(cliente.field("EST").asText())) == "SP" && COMBOTIPOITEMINDEX == 0 &&
                                 Maiusculas(Trim(cliente.field("ADP_TIPOBALANC").asText())) == "G";
    if (!agrupaPorCodigo) {
        // CODAUDESP keeps its earlier value on this path, so readers must test the flag before
        // they use the code.
        CALCULA_MESMO_CODAUDESP = false;
        return;
    }

    db::Connection& c = dm_.Conexao;
    const std::int64_t entidade = entidadeDe(ENTIDADE);
    const auto codigoDe = [&](const std::string& sql, const Params& p) -> std::optional<std::int64_t> {
        const db::QueryResult r = c.query(sql, p);
        if (r.rows.empty()) return std::nullopt;
        return data::inteiroDe(r.rows.front()[0]);
    };
    // An entity missing from TABEMPRESA gets the code 0.
    CODAUDESP = static_cast<int>(
        codigoDe("SELECT A.CODAUDESP FROM TABEMPRESA A WHERE A.EMPRESA = :EMPRESA", Params{{"EMPRESA", entidade}})
            .value_or(0));

    // Another entity than the client's own is grouped when both have the same code; the client's
    // own is grouped when some other company shares its code. If the client is company 1 with code
    // 500, company 3 with 500 is grouped, company 4 with 600 is not, and company 1 is grouped
    // because of company 3.
    if (Trim(cliente.field("EMPRESA").asText()) != std::to_string(entidade)) {
        const std::optional<std::int64_t> doCliente =
            codigoDe("SELECT A.CODAUDESP FROM TABEMPRESA A WHERE A.EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI)", {});
        CALCULA_MESMO_CODAUDESP = doCliente && *doCliente == CODAUDESP;
    } else {
        CALCULA_MESMO_CODAUDESP =
            !db::isNull(c.scalar("SELECT FIRST 1 A.EMPRESA FROM TABEMPRESA A WHERE A.EMPRESA <> :EMPRESA AND "
                                 "A.CODAUDESP = :CODAUDESP",
                                 Params{{"EMPRESA", entidade}, {"CODAUDESP", std::int64_t{CODAUDESP}}}));
    }
}

// Returns true when the calculation may go on, either because no entity is missing or because the
// user accepted the list. Only an explicit no gives false; a dialog closed in another way goes on.
bool TDmBalanceteAUDESP::entidades_balancete_sem_calcular(int mes, Date fim)
{
    try {
        // The test "ug is not null" is essential: a single null in the list of a NOT IN makes the
        // condition unknown for the companies not found there, and none would be reported.
        // Companies whose data_ext lies before the end of the period are left out.
        const db::QueryResult r = dm_.Conexao.query(
            "select empresa,nome from tabempresa where empresa not in (select distinct ug from conpla_tce_mes "
            "where mes = :MES and ug is not null) and (tabempresa.data_ext is null or tabempresa.data_ext >= :FIM) "
            "order by empresa",
            Params{{"MES", std::int64_t{mes}}, {"FIM", fim}});
        if (r.rows.empty()) return true;
        std::string lista;
        for (const auto& linha : r.rows)
            lista += QuebraLinha() + data::textoDe(linha[0]) + "-" + data::textoDe(linha[1]);
        return dm_.dialogos().Pergunta(
                   "As seguintes entidades não tiveram seus balancetes do mês " + std::to_string(mes) +
                       " calculados individualmente para poder apurar o balancete consolidado corretamente!" + lista +
                       QuebraLinha() + " Deseja continuar mesmo assim?",
                   TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbYes) != ResultadoModal::mrNo;
    } catch (const std::exception&) {
        // A failing warning never stops the calculation.
        return true;
    }
}

// Fills memo1 with one line per diary entry whose account is not in the chart, and returns true
// when there is at least one. The shared code goes before the entity, and CALCULA_MESMO_CODAUDESP
// is used as it was last set. Kind 2, or an empty entity without the flag, searches all units.
bool TDmBalanceteAUDESP::CONTAS_INEXISTENTES_COM_LANCAMENTO(const std::string& ENTIDADE,
                                                            std::vector<std::string>& memo1, int COMBOTIPOITEMINDEX)
{
    memo1.clear();
    TSQLQuery& consulta = fd_->qryAux;
    consulta.close();
    // qryAux is shared, so the parameters of its previous use are dropped before new ones are set.
    consulta.params() = Params{};
    std::string escopo;
    if (COMBOTIPOITEMINDEX != 2 && CALCULA_MESMO_CODAUDESP) {
        dm_.AbreCliente();
        escopo = " AND EXISTS (SELECT TE.EMPRESA FROM TABEMPRESA TE WHERE TE.EMPRESA = CONDIA_TCE.UG AND "
                 "TE.CODAUDESP = :CODAUDESP)";
        consulta.params().set("CODAUDESP", std::int64_t{CODAUDESP});
    } else if (COMBOTIPOITEMINDEX != 2 && !Trim(ENTIDADE).empty()) {
        escopo = " AND CONDIA_TCE.UG = :UG";
        consulta.params().set("UG", entidadeDe(ENTIDADE));
    }
    // IS NOT DISTINCT FROM treats two nulls as equal. With a plain "=", each entry without a
    // database number would be reported as missing from the chart, even when its account exists.
    consulta.setCommandText(
        "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, CONDIA_TCE.DISCRI FROM CONDIA_TCE "
        "WHERE NOT EXISTS (SELECT CONPLA_TCE.PK_CONPLA_TCE FROM CONPLA_TCE WHERE CONPLA_TCE.DB IS NOT DISTINCT FROM "
        "CONDIA_TCE.DB AND CONPLA_TCE.BALCO = CONDIA_TCE.BALCO)" +
        escopo + " ORDER BY CONDIA_TCE.DB, CONDIA_TCE.BALCO");
    consulta.open();
    for (consulta.first(); !consulta.eof(); consulta.next())
        memo1.push_back("CONTA N.º " + consulta.field("BALCO").asText() +
                        " NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º " + consulta.field("SEQUENCIA").asText() +
                        " - UG " + consulta.field("UG").asText() + " -" + consulta.field("DISCRI").asText());
    consulta.close();
    return !memo1.empty();
}

// Builds the filter of the view from the choices on the screen. The text starts with a space and
// has no leading AND, so the caller must supply the joining word. Unit "3" and "S" give "
// (UG=:FILTRO_UG) AND (TIPO = 'S')"; without any choice the text is empty.
CondicaoSql TDmBalanceteAUDESP::retorna_filtro(int TIPO, bool MOSTRAENTIDADES, std::string_view GRUPOUG,
                                               std::string_view UG, std::string_view conta, std::string_view natureza,
                                               std::string_view isf, std::string_view SinteticaAnalitica)
{
    CondicaoSql filtro;
    std::vector<std::string> condicoes;
    const auto doGrupo = [&] {
        // The rows of unit 0 are always kept beside those of the group. A group that yields no
        // condition leaves unit 0 alone, not all units.
        const std::string membros = MontaFiltroGrupoEmpresas(dm_.Conexao, "UG", GRUPOUG).condicao;
        return membros.empty() ? std::string("(UG=0)") : "(" + membros + " or UG=0)";
    };
    // The unit is left unrestricted when kind 0 has no entity, or when kind 1, or kind 2 with its
    // entities shown, has no group. Kind 2 without its entities shows only unit 0.
    if (TIPO == 0 && !Trim(UG).empty()) {
        condicoes.push_back("(UG=:FILTRO_UG)");
        filtro.parametros.set("FILTRO_UG", entidadeDe(UG));
    } else if ((TIPO == 1 || (TIPO == 2 && MOSTRAENTIDADES)) && !Trim(GRUPOUG).empty()) {
        condicoes.push_back(doGrupo());
    } else if (TIPO == 2 && !MOSTRAENTIDADES) {
        condicoes.push_back("(UG=0)");
    }
    if (std::string c = filtroOu("BALCO", conta, "FILTRO_CONTA", filtro.parametros); !c.empty())
        condicoes.push_back(std::move(c));
    if (const char* c = filtroNatureza(Trim(natureza))) condicoes.push_back(c);
    if (std::string c = filtroOu("ISF", isf, "FILTRO_ISF", filtro.parametros); !c.empty())
        condicoes.push_back(std::move(c));
    // Any text other than "S" selects the analytic accounts; only blank text leaves both sorts in.
    if (!Trim(SinteticaAnalitica).empty())
        condicoes.push_back(Trim(SinteticaAnalitica) == "S" ? "(TIPO = 'S')" : "(TIPO = 'A')");

    for (const std::string& c : condicoes) filtro.texto += (filtro.texto.empty() ? " " : " AND ") + c;
    return filtro;
}

void TDmBalanceteAUDESP::preparaQryBalancete()
{
    using db::FieldDef;
    using db::FieldKind;
    using db::FieldType;
    qryBalancete.setConnection(&fd_->FDCnx);
    // The query joins two tables, but changes are written to this one only, which is why the
    // fields from the chart are made read-only and kept out of updates below.
    qryBalancete.setUpdateTableName("CONPLA_TCE_MES");
    qryBalancete.setCommandText(
        "SELECT CTM.MES, CTM.UG, CTM.BALCO, CTM.SALDO_INICIAL, CTM.CREDI, CTM.DEBIT, CTM.SALDO_FINAL, CTM.ISF, "
        "CTM.PK_CONPLA_TCE_MES, CTM.DB, CT.GRUPO, CT.TIPO, CT.D_C, CT.TITCO, CT.ESPECIFIC "
        "FROM CONPLA_TCE_MES CTM JOIN CONPLA_TCE CT ON CT.BALCO = CTM.BALCO");

    std::vector<FieldDef> defs;
    for (const char* chave : {"MES", "UG", "BALCO", "ISF"}) {
        FieldDef d = FieldDef::of(chave, FieldType::Text);
        d.flags = {true, true, true};
        defs.push_back(d);
    }
    defs.push_back(FieldDef::of("PK_CONPLA_TCE_MES", FieldType::Int64, true));
    for (const char* doPlano : {"GRUPO", "TIPO", "D_C", "TITCO", "ESPECIFIC"}) {
        FieldDef d = FieldDef::of(doPlano, FieldType::Text);
        d.readOnly = true;
        d.flags.update = false;
        defs.push_back(d);
    }
    FieldDef cc = FieldDef::text("CC", 50);
    // Calculated fields do not come from the SELECT; onCalcFields fills them for each row.
    cc.kind = FieldKind::Calculated;
    defs.push_back(cc);
    for (const char* dividido : {"SALDO_INICIAL_D", "SALDO_INICIAL_C", "SALDO_FINAL_D", "SALDO_FINAL_C"}) {
        FieldDef d = FieldDef::decimal(dividido, 18, 2);
        d.kind = FieldKind::Calculated;
        defs.push_back(d);
    }
    qryBalancete.setFieldDefs(std::move(defs));

    // Masks and formats are set again at each opening, on the fields of the dataset that has just
    // been opened.
    qryBalancete.afterOpen = [](db::Dataset& ds) {
        ds.field("BALCO").editMask = RetornaMascaraConta();
        for (const char* valor : {"SALDO_INICIAL", "CREDI", "DEBIT", "SALDO_FINAL", "SALDO_INICIAL_D",
                                  "SALDO_INICIAL_C", "SALDO_FINAL_D", "SALDO_FINAL_C"})
            ds.field(valor).displayFormat = "#,##0.00";
    };
    // Gives a new row the same key value, -1, that substituiBalancete writes in its INSERT.
    qryBalancete.afterInsert = [](db::Dataset& ds) { ds.field("PK_CONPLA_TCE_MES").setInteger(-1); };
    qryBalancete.onCalcFields = [](db::Dataset& ds) {
        const std::string especific = ds.field("ESPECIFIC").asText();
        // Only the digits of the description are kept and put in brackets. An account without a
        // description gets no CC.
        if (!especific.empty()) ds.field("CC").setText("(" + SoNumeros(especific) + ")");
        const auto divide = [&](const char* saldo, const char* debito, const char* credito) {
            const Decimal valor = ds.field(saldo).asDecimal();
            // A debit balance is positive and a credit balance negative, and the credit column
            // keeps the sign: 120.00 becomes 120.00 and 0, while -250.00 becomes 0 and -250.00.
            // Code that adds or prints the credit column has to expect negative values.
            ds.field(debito).setDecimal(valor.isNegative() ? Decimal() : valor);
            ds.field(credito).setDecimal(valor.isNegative() ? valor : Decimal());
        };
        divide("SALDO_INICIAL", "SALDO_INICIAL_D", "SALDO_INICIAL_C");
        divide("SALDO_FINAL", "SALDO_FINAL_D", "SALDO_FINAL_C");
    };
    // The message is shown first, then Fail makes the post end as failed. A reconcile error, in
    // contrast, is reported and its row skipped.
    qryBalancete.onPostError = [this](db::Dataset&, const std::exception& erro) {
        dm_.dialogos().MostraMensagem("Atenção: O seguinte erro ocorreu: " + QuebraLinha() + QuebraLinha() +
                                          erro.what() + QuebraLinha() + QuebraLinha() + "Operação Cancelada !!!",
                                      TipoDialogo::mtInformation, Botoes::OK());
        return db::PostErrorAction::Fail;
    };
    qryBalancete.onReconcileError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        TrataErro(dm_.dialogos(), erro);
        return db::ReconcileAction::Skip;
    };
}

// Validates its arguments before the check starts, so that errors reach the caller directly. An
// empty entity is accepted here, unlike in a calculation of kind 0.
void TDmBalanceteAUDESP::INCONSISTENCIAS(const std::string& ENTIDADE, bool panelEntidadeVisible, int RzMesITEMINDEX,
                                         int COMBOTIPOITEMINDEX, bool AnaliseOrigemExtra)
{
    if (RzMesITEMINDEX < 0 || RzMesITEMINDEX > 15)
        throw std::invalid_argument(
            "Mês inválido para as inconsistências do balancete: " + std::to_string(RzMesITEMINDEX) + ".");
    if (COMBOTIPOITEMINDEX < 0 || COMBOTIPOITEMINDEX > 2)
        throw std::invalid_argument("Tipo de balancete inválido: " + std::to_string(COMBOTIPOITEMINDEX) + ".");
    if (!Trim(ENTIDADE).empty()) entidadeDe(ENTIDADE);
    // The check gets connection parameters instead of the open connection. The client data and the
    // displayed totals are read here, before Inicia is entered, so it is given values and need not
    // touch these datasets for them.
    inconsistencias_->Inicia(
        dm_.Conexao.params(),
        ParametrosRegras{ENTIDADE, panelEntidadeVisible, RzMesITEMINDEX, COMBOTIPOITEMINDEX, AnaliseOrigemExtra},
        clienteDasRegras(), totaisVisualizados());
}

bool TDmBalanceteAUDESP::InconsistenciasEmAndamento() const { return inconsistencias_->EmAndamento(); }

void TDmBalanceteAUDESP::AguardaInconsistencias() { inconsistencias_->Aguarda(); }

// Reads the client record afresh. An exercise that is not a number becomes 0 instead of an error,
// and without a PCASP_OBJ the mcasp rule is off. porCodigoAudesp looks only at the balance type
// "G", not at the state as VERIFICA_MESMO_CODIGO_AUDESP does.
ClienteRegras TDmBalanceteAUDESP::clienteDasRegras()
{
    db::TClientDataSet& cliente = dm_.QrCliente;
    cliente.close();
    cliente.open();
    ClienteRegras r;
    r.exercicio = StrToIntDef(Trim(cliente.field("MEXER").asText()), 0);
    r.estado = Maiusculas(Trim(cliente.field("EST").asText()));
    r.porCodigoAudesp = Maiusculas(Trim(cliente.field("ADP_TIPOBALANC").asText())) == "G";
    r.mcasp = dm_.PCASP_OBJ && dm_.PCASP_OBJ->GetUtilizaPlanoPadrao();
    return r;
}

// Takes the totals from the first row of cds_saldos, so they belong to the balance last shown.
// When nothing is shown, a default-constructed result is returned.
TotaisBalancete TDmBalanceteAUDESP::totaisVisualizados() const
{
    TotaisBalancete t;
    if (!cds_saldos.active() || cds_saldos.isEmpty()) return t;
    const auto valor = [&](const char* campo) {
        return FieldConvert::toDecimal(cds_saldos.valueAt(0, cds_saldos.fieldIndex(campo)));
    };
    t.SALDO_INICIAL = valor("SALDO_INICIAL");
    t.CREDI = valor("CREDI");
    t.DEBIT = valor("DEBIT");
    t.SALDO_FINAL = valor("SALDO_FINAL");
    return t;
}

// Each access to the screen goes through here: with a screen, its Sincroniza runs the call;
// without one, the call runs at once in the current thread. The lambdas passed in capture locals
// by reference, so Sincroniza must finish the call before it returns.
void TDmBalanceteAUDESP::sincroniza(const std::function<void()>& chamada)
{
    if (_InconsTela)
        _InconsTela->Sincroniza(chamada);
    else
        chamada();
}

void TDmBalanceteAUDESP::WriteMemo(const std::string& pText)
{
    sincroniza([&] {
        // The screen is tested again because sincroniza also runs the call when there is none; the
        // text is then dropped.
        if (_InconsTela && _InconsTela->TemMemo()) _InconsTela->EscreveMemo(pText);
    });
}

void TDmBalanceteAUDESP::ClearMemo()
{
    sincroniza([&] {
        if (_InconsTela && _InconsTela->TemMemo()) _InconsTela->LimpaMemo();
    });
}

void TDmBalanceteAUDESP::AtualizaInconsistencias()
{
    sincroniza([&] { mostraEstadoNaTela(); });
}

// Sets the state, runs `antes` and updates the screen inside a single synchronised call, so that
// `antes` already finds the new state and finishes before it is displayed.
void TDmBalanceteAUDESP::MostraEstadoInconsistencias(const std::string& estado, const std::function<void()>& antes)
{
    sincroniza([&] {
        LInconsistencias = estado;
        if (antes) antes();
        mostraEstadoNaTela();
    });
}

// Shows the current state and blocks or releases the window. It must be called through sincroniza.
// Without a screen that can show a state it returns at once, and _BloquearFunc is not called
// either. A state outside the four known ones changes nothing.
void TDmBalanceteAUDESP::mostraEstadoNaTela()
{
    if (!_InconsTela || !_InconsTela->TemEstado()) return;
    const auto libera = [&](bool liberado) {
        if (_BloquearFunc) _BloquearFunc(liberado);
    };
    const auto mostraValidacoes = [&] {
        if (_InconsTela->TemPaginas()) _InconsTela->MostraPagina(1);
    };
    if (LInconsistencias == EstadoVerificando) {
        _InconsTela->MostraEstado("Verificando inconsistências...", {0, 0, 0}, 0);
        // Each of the three final states below calls libera(true); a new final state must do so
        // too, or the window stays blocked.
        libera(false);
    } else if (LInconsistencias == EstadoEncontradas) {
        _InconsTela->MostraEstado("Foram encontradas inconsistências", {231, 75, 59}, 2);
        // The window is released only after the user has closed this message and the validations
        // page has been selected.
        dm_.dialogos().MostraMensagem("Foram encontradas inconsistencias, favor verificar.", TipoDialogo::mtInformation,
                                      Botoes::OK());
        mostraValidacoes();
        libera(true);
    } else if (LInconsistencias == EstadoOK) {
        _InconsTela->MostraEstado("Balancete sem inconsistências", {45, 204, 112}, 1);
        libera(true);
    } else if (LInconsistencias == EstadoErro) {
        _InconsTela->MostraEstado("Erro ao verificar as inconsistências do balancete!", {231, 75, 59}, 2);
        mostraValidacoes();
        libera(true);
    }
}

void TDmBalanceteAUDESP::MensagemDasInconsistencias(const std::string& texto, TipoDialogo tipo)
{
    sincroniza([&] { dm_.dialogos().MostraMensagem(texto, tipo, Botoes::OK()); });
}

void TDmBalanceteAUDESP::INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                                     const std::string& TIPO)
{
    // The lock covers the creation of the dataset, the counter and the whole append, so errors
    // reported from different threads can neither create it twice nor mix their fields or numbers.
    std::lock_guard trava(errosMutex_);
    // The dataset is created with the first error, so it stays inactive while none has been
    // reported; readers must check active() first.
    if (!CDSERROS.active()) {
        CDSERROS.setFieldDefs({db::FieldDef::of("ORDEM", db::FieldType::Int32), db::FieldDef::text("NERRO", 700),
                               db::FieldDef::text("LERRO", 700), db::FieldDef::text("ERRO", 1024),
                               db::FieldDef::text("TIPO", 50)});
        CDSERROS.createDataSet();
        for (const auto& [campo, legenda] : {std::pair{"NERRO", "NUM ERRO"}, std::pair{"LERRO", "NOME ERRO"},
                                             std::pair{"ERRO", "DESCRIÇÃO"}, std::pair{"TIPO", "VALIDAÇÃO"}})
            CDSERROS.field(campo).displayLabel = legenda;
    }
    CDSERROS.append();
    // The number rises before it is stored and is not reset here, so starting a new list at 1
    // requires setting ORDEMERRO back to 0 elsewhere.
    CDSERROS.field("ORDEM").setInteger(++ORDEMERRO);
    CDSERROS.field("NERRO").setText(NERRO);
    CDSERROS.field("LERRO").setText(LERRO);
    CDSERROS.field("ERRO").setText(ERRO);
    CDSERROS.field("TIPO").setText(TIPO);
    CDSERROS.post();
}

// This and the methods after it pass their arguments unchanged to visualizacao_, which keeps the
// state of the view, such as the last unit shown.
void TDmBalanceteAUDESP::VISUALIZAR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                                    bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT, bool panelEntidadeVisible,
                                    bool AnaliseOrigemExtra)
{
    visualizacao_->VISUALIZAR(ENTIDADE, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELGRUPOVISIBLE, EDGRUPOTEXT,
                              panelEntidadeVisible, AnaliseOrigemExtra);
}

void TDmBalanceteAUDESP::IMPRIMIR_BALANCETE(const ArgumentosImpressao& argumentos)
{
    visualizacao_->IMPRIMIR_BALANCETE(argumentos);
}

void TDmBalanceteAUDESP::IMPRIMIR_BALANCETE_PE_ANX7(const ArgumentosImpressao& argumentos)
{
    visualizacao_->IMPRIMIR_BALANCETE_PE_ANX7(argumentos);
}

void TDmBalanceteAUDESP::ImpANX35() { visualizacao_->ImpANX35(); }

void TDmBalanceteAUDESP::MontaAnexo35(const std::string& entidade) { visualizacao_->MontaAnexo35(entidade); }

bool TDmBalanceteAUDESP::ExisteContaCorrenteDetalhe() { return visualizacao_->ExisteContaCorrenteDetalhe(); }

void TDmBalanceteAUDESP::CARREGA_SQL_CREDOR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                                            bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT,
                                            const std::string& EDFILTRACONTATEXT)
{
    visualizacao_->CARREGA_SQL_CREDOR(ENTIDADE, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELGRUPOVISIBLE, EDGRUPOTEXT,
                                      EDFILTRACONTATEXT);
}

const std::string& TDmBalanceteAUDESP::UltimaUGVisualizada() const { return visualizacao_->UltimaUGVisualizada(); }

}  // namespace audesp
