/*
 * Gives the monthly generators one place for window calls, court-code lookups, diary locks and the
 * datasets they work on. A run enters through GerarXML, which hands the request to ExecucaoMensal;
 * progress, memo and message calls pass through ponte() to the window set in tela. Refused records
 * go the same way during a run and to a dialog otherwise. Revenue and expense codes are checked
 * against tables loaded once from the PCASP connection. query.qrAtualiza is a shared scratch
 * query, so the methods here close it and set its text and parameters before each use.
 */
#include "monthly/TdmMensais.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "common/DataHora.h"
#include "common/ErroConversao.h"
#include "common/Texto.h"
#include "data/CodigosDoTribunal.h"
#include "data/EntidadeOuCodigo.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/ExecucaoMensal.h"
#include "monthly/VerificacaoMensal.h"
#include "monthly/cadastros/RegrasCadastros.h"
#include "services/TrataErro.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// Selects the entities that generate AUDESP files plus the client's own entity, even when that one
// is not flagged. EntidadeAudesp, SqlPesquisaEntidades and the package's lock update repeat this
// condition; a change here has to reach them too, or the count and the choice of entities would
// disagree.
const char* const SqlAudesp =
    "SELECT TABEMPRESA.* FROM TABEMPRESA WHERE (GERA_AUDESP = 'S' OR EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI))";

// Accepts the trimmed text only when all of it is one number that fits 64 bits: " 12 " gives 12,
// while "", "12a" and "+12" give nothing.
std::optional<std::int64_t> inteiro(std::string_view texto)
{
    const std::string t = Trim(texto);
    std::int64_t n = 0;
    const auto fim = t.data() + t.size();
    const auto [p, erro] = std::from_chars(t.data(), fim, n);
    if (t.empty() || erro != std::errc() || p != fim) return std::nullopt;
    return n;
}

std::string semPontos(std::string_view texto) { return SubstituiTodos(texto, ".", ""); }

// Removes the dataset's filter when the scope ends, whatever happened in it.
class FiltroTemporario {
public:
    FiltroTemporario(db::Dataset& conjunto, std::string_view expressao) : conjunto_(conjunto)
    {
        // The text is set before the filter is switched on, and the destructor undoes them in the
        // opposite order, so no half-set filter is ever active.
        conjunto_.setFilterText(expressao);
        conjunto_.setFiltered(true);
    }
    ~FiltroTemporario()
    {
        // An exception leaving a destructor while another one unwinds would end the program, so
        // errors of the clean-up are swallowed here.
        try {
            conjunto_.setFiltered(false);
            conjunto_.setFilterText("");
        } catch (...) {
        }
    }
    FiltroTemporario(const FiltroTemporario&) = delete;
    FiltroTemporario& operator=(const FiltroTemporario&) = delete;

private:
    db::Dataset& conjunto_;
};

// Uses only the server's part of the error text, framed as a notice that the operation was
// cancelled.
std::string avisoDeReconciliacao(const db::DbError& erro)
{
    const std::string cr = QuebraLinha();
    return "Atenção: O seguinte erro ocorreu: " + cr + cr + erro.serverText() + cr + cr + "Operação Cancelada !!!";
}

}  // namespace

TdmMensais::TdmMensais(TDM& dm, EtapasMensais etapas)
    : TdmBase(dm), cds{dm.QrGeral, dm.CdsAux, dm.CdsAux2, dm.CdsAux3, dm.QrAux, dm.QRAUX2, dm.Qraux3},
      CdsConcilia("CdsConcilia"), CdsConciliaMov("CdsConciliaMov"), CdsDescon("CdsDescon"), CdsLocaliza("CdsLocaliza"),
      CdsBalco("CdsBalco"), CdsFiltro("CdsFiltro"), CdsDescritor("CdsDescritor"), CdsTabela("CdsTabela"),
      CdsTabAnt("CdsTabAnt"), CdsLocReceita("CdsLocReceita"), CdsLocDespesa("CdsLocDespesa"),
      CdsConjunto("CdsConjunto"), CdsEnt("CdsEnt"), CdsEntidade("CdsEntidade"), CDS_UO("CDS_UO"), CDS_UE("CDS_UE"),
      cdsbalancete("cdsbalancete"), Etapas(std::move(etapas))
{
    preparaDatasets();
}

TdmMensais::~TdmMensais() = default;

void TdmMensais::preparaDatasets()
{
    // These datasets work on the main connection. CdsFiltro is left out because its rows exist
    // only in memory, and the two code tables take the PCASP connection below.
    AnexaConexao({&query.qrAtualiza, &query.qrAtualiza2, &CdsConcilia, &CdsConciliaMov, &CdsDescon, &CdsLocaliza,
                  &CdsBalco, &CdsDescritor, &CdsTabela, &CdsTabAnt, &CdsConjunto, &CdsEnt, &CdsEntidade, &CDS_UO,
                  &CDS_UE, &cdsbalancete});
    CdsLocReceita.setConnection(&DM().ConexaoPCASP);
    CdsLocDespesa.setConnection(&DM().ConexaoPCASP);
    // The context goes to the datasets of both connections and to the in-memory one, so a dataset
    // added to the class must be entered here as well as in the connection list above.
    for (db::TClientDataSet* d : {&CdsConcilia, &CdsConciliaMov, &CdsDescon, &CdsLocaliza, &CdsBalco, &CdsFiltro,
                                  &CdsDescritor, &CdsTabela, &CdsTabAnt, &CdsLocReceita, &CdsLocDespesa, &CdsConjunto,
                                  &CdsEnt, &CdsEntidade, &CDS_UO, &CDS_UE, &cdsbalancete})
        d->setContext(DM().ContextoDataSet());

    CdsConcilia.setCommandText("SELECT * FROM ADP_CONCILIA ");
    CdsConcilia.setUpdateTableName("ADP_CONCILIA");
    CdsConciliaMov.setCommandText("SELECT * FROM ADP_CONCILIAMOV");
    CdsConciliaMov.setUpdateTableName("ADP_CONCILIAMOV");
    CdsDescon.setCommandText("SELECT * FROM DESCON");
    CdsDescon.setUpdateTableName("DESCON");
    CdsBalco.setCommandText(
        "select a.balco, a.d_c, a.especific, a.inverte_saldo from conpla_tce a where inverte_saldo = 'N'");
    CdsFiltro.setFieldDefs({db::FieldDef::text("BALCO", 20)});
    CdsDescritor.setUpdateTableName("DESCRITOR");

    // Only reports the refused record; during a run it reaches the window through the bridge.
    CdsTabela.onUpdateError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        trataRegistroRecusado(erro);
    };
    // The index order is dropped with the rows, so the next command opened in this dataset need
    // not contain the columns of the old index.
    CdsTabAnt.beforeClose = [](db::Dataset& d) { d.setIndexFieldNames(""); };

    // For a refused deletion the pending change is cancelled; a refused insert or edit is answered
    // with Correct. The error is reported first in both cases.
    const auto cancelaOuCorrige = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind tipo) {
        trataRegistroRecusado(erro);
        return tipo == db::UpdateKind::Delete ? db::ReconcileAction::Cancel : db::ReconcileAction::Correct;
    };
    // Shows a warning and skips the refused record, so the remaining changes can still be applied.
    const auto avisaEPula = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        mostraErroDeReconciliacao(erro);
        return db::ReconcileAction::Skip;
    };
    // Cancels a new row as soon as it is begun: the lists that use this handler allow edits to
    // existing records but no additions.
    const auto recusaInsercao = [](db::Dataset& d) { d.cancel(); };
    // Sends an edit to the database as soon as it is posted and tolerates no error. A tag other
    // than 0 suspends this, which lets a caller post several rows and apply them itself.
    const auto aplicaNaHora = [](db::Dataset& d) {
        if (d.tag == 0) d.applyUpdates(0);
    };

    CdsEnt.setCommandText("select * from tabempresa\n where\n empresa = :cod");
    CdsEnt.setUpdateTableName("TABEMPRESA");
    CdsEnt.onReconcileError = cancelaOuCorrige;

    // Lists only entities used by at least one of the four tables tested, so an entity without
    // budget, payment or plan records there does not appear. RETORNA_ENTIDADE_KOVA searches this
    // list and inherits that limit.
    CdsEntidade.setCommandText("SELECT TABEMPRESA.*\n"
                               "FROM TABEMPRESA\n"
                               "WHERE (EXISTS (SELECT 1 FROM DESORC WHERE DESORC.EMPRESA = TABEMPRESA.EMPRESA)\n"
                               "OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.EMPRESA = TABEMPRESA.EMPRESA)\n"
                               "OR EXISTS (SELECT 1 FROM DESCON WHERE DESCON.EMPRESA = TABEMPRESA.EMPRESA)\n"
                               "OR EXISTS (SELECT 1 FROM PPA_ACOES WHERE PPA_ACOES.EMPRESA = TABEMPRESA.EMPRESA))\n"
                               "ORDER BY TABEMPRESA.EMPRESA");
    CdsEntidade.setUpdateTableName("TABEMPRESA");
    CdsEntidade.afterInsert = recusaInsercao;
    CdsEntidade.afterPost = aplicaNaHora;
    CdsEntidade.onReconcileError = avisaEPula;

    CDS_UO.setCommandText(
        "SELECT TABORGAO.PODER||TABORGAO.ORGAO UO,TABORGAO.NOME,TABORGAO.CODAUDESP,TABORGAO.PODER,TABORGAO.ORGAO FROM "
        "TABORGAO\n"
        "WHERE (EXISTS (SELECT 1 FROM DESORC WHERE DESORC.PODER = TABORGAO.PODER AND DESORC.ORGAO = TABORGAO.ORGAO)\n"
        "OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.EXTRA='N' AND DESDIS.PODER = TABORGAO.PODER AND DESDIS.ORGAO = "
        "TABORGAO.ORGAO) \n"
        "OR EXISTS (select 1 from PPA_ACOES WHERE PPA_ACOES.PODER = TABORGAO.PODER AND PPA_ACOES.ORGAO = "
        "TABORGAO.ORGAO) \n"
        "OR EXISTS (select 1 from CONDIA_TCE WHERE CONDIA_TCE.CDPODER = TABORGAO.PODER AND CONDIA_TCE.CDORGAO = "
        "TABORGAO.ORGAO AND CONDIA_TCE.CDPODER <> '99')) \n"
        "ORDER BY TABORGAO.PODER,TABORGAO.ORGAO");
    CDS_UO.setUpdateTableName("TABORGAO");
    CDS_UO.afterInsert = recusaInsercao;
    // UO is a column the query builds from PODER and ORGAO, so it is rebuilt before the row is
    // stored: "01" and "02" give "0102".
    CDS_UO.beforePost = [](db::Dataset& d) {
        d.field("UO").setText(d.field("PODER").asText() + d.field("ORGAO").asText());
    };
    // The unit's own edit is sent first, then the dependent row in TABUNIDADE is updated by a
    // separate statement. That statement does not look at the tag, so it also runs while immediate
    // applying is suspended.
    CDS_UO.afterPost = [this, aplicaNaHora](db::Dataset& d) {
        aplicaNaHora(d);
        // The budget unit's court code also reaches its unit "00": 0 when it has one, none otherwise.
        TSQLQuery& q = query.qrAtualiza;
        q.close();
        q.setCommandText(
            d.field("CODAUDESP").isNull()
                ? "UPDATE TABUNIDADE SET CODAUDESP= NULL  WHERE PODER = :PODER AND ORGAO = :ORGAO AND UNIDADE='00' "
                : "UPDATE TABUNIDADE SET CODAUDESP=0  WHERE PODER = :PODER AND ORGAO = :ORGAO AND UNIDADE='00' ");
        q.params() = db::Params{{"PODER", d.field("PODER").asText()}, {"ORGAO", d.field("ORGAO").asText()}};
        q.ExecSQL();
    };
    CDS_UO.onReconcileError = avisaEPula;

    CDS_UE.setCommandText("SELECT TABUNIDADE.* FROM TABUNIDADE\n"
                          "WHERE (EXISTS (SELECT 1 FROM DESORC WHERE DESORC.PODER = TABUNIDADE.PODER AND DESORC.ORGAO "
                          "= TABUNIDADE.ORGAO AND DESORC.UNIDADE = TABUNIDADE.UNIDADE)\n"
                          "OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.EXTRA='N' AND DESDIS.PODER = TABUNIDADE.PODER "
                          "AND DESDIS.ORGAO = TABUNIDADE.ORGAO AND DESDIS.UNIDADE = TABUNIDADE.UNIDADE)\n"
                          "OR EXISTS (SELECT 1 FROM PPA_ACOES WHERE PPA_ACOES.PODER = TABUNIDADE.PODER AND "
                          "PPA_ACOES.ORGAO = TABUNIDADE.ORGAO AND PPA_ACOES.UNIDADE = TABUNIDADE.UNIDADE)\n"
                          "OR EXISTS (select 1 FROM CONDIA_TCE WHERE CONDIA_TCE.CODLO = TABUNIDADE.CODLO AND "
                          "CONDIA_TCE.CODLO NOT LIKE '99%'))\n"
                          "ORDER BY TABUNIDADE.PODER,TABUNIDADE.ORGAO,TABUNIDADE.UNIDADE");
    CDS_UE.setUpdateTableName("TABUNIDADE");
    CDS_UE.afterInsert = recusaInsercao;
    CDS_UE.afterPost = aplicaNaHora;
    CDS_UE.onReconcileError = avisaEPula;

    cdsbalancete.setCommandText("SELECT A.*,B.GRUPO,B.TIPO,B.D_C,B.TITCO,B.ESPECIFIC FROM CONPLA_TCE_MES A \n"
                                "INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO");
    cdsbalancete.setUpdateTableName("CONPLA_TCE_MES");
    {
        // MES, UG and BALCO form the key of a trial-balance row and carry all the provider flags;
        // the joined columns of CONPLA_TCE are not part of it.
        auto chave = [](const char* nome, db::FieldType tipo) {
            db::FieldDef d = db::FieldDef::of(nome, tipo);
            d.flags = db::ProviderFlags{true, true, true};
            return d;
        };
        // CC is filled by onCalcFields and has no column in the query. With an ESPECIFIC of "CC
        // 12" it shows "(12)"; when ESPECIFIC is blank it stays empty.
        db::FieldDef cc = db::FieldDef::text("CC", 4);
        cc.kind = db::FieldKind::Calculated;
        cdsbalancete.setFieldDefs({chave("MES", db::FieldType::Int32), chave("UG", db::FieldType::Int32),
                                   chave("BALCO", db::FieldType::Text), cc});
    }
    cdsbalancete.onCalcFields = [](db::Dataset& d) {
        const std::string especific = d.field("ESPECIFIC").asText();
        if (!Trim(especific).empty()) d.field("CC").setText("(" + SoNumeros(especific) + ")");
    };
    // Database errors are shown to the user, other exceptions are not, and the post fails in
    // either case.
    cdsbalancete.onPostError = [this](db::Dataset&, const std::exception& e) {
        if (const auto* erro = dynamic_cast<const db::DbError*>(&e)) mostraErroDeReconciliacao(*erro);
        return db::PostErrorAction::Fail;
    };
    cdsbalancete.onReconcileError = cancelaOuCorrige;
}

void TdmMensais::mostraErroDeReconciliacao(const db::DbError& erro)
{
    dialogos().MostraMensagem(avisoDeReconciliacao(erro), TipoDialogo::mtWarning, Botoes::OK());
}

// Depends on the flag GerarXML sets: in a run the bridge takes the error and no separate dialog is
// opened here, while an edit made outside a run goes to TrataErro.
void TdmMensais::trataRegistroRecusado(const db::DbError& erro)
{
    if (emExecucao_)
        ponte().registroRecusado(erro);
    else
        TrataErro(dialogos(), erro);
}

// A missing window is a mistake of the calling program, not of the user, hence a logic_error.
// Methods that use tela directly must call this first.
void TdmMensais::exigeTela() const
{
    if (!tela) throw std::logic_error("A execução mensal não tem tela definida.");
}

// Needs tela to be set beforehand. The check comes before the flag, so a refused start leaves
// emExecucao_ untouched.
void TdmMensais::GerarXML(const PedidoMensal& pedido)
{
    exigeTela();
    emExecucao_ = true;
    // Clears the flag on normal return and when the run throws. Without it, errors in later edits
    // would still be sent to the bridge as part of a run.
    const struct FimDaExecucao {
        bool& emExecucao;
        ~FimDaExecucao() { emExecucao = false; }
    } fim{emExecucao_};
    ExecucaoMensal(*this, pedido).executa();
}

// --- the bridge ---

PonteTela& TdmMensais::ponte() const
{
    exigeTela();
    // The bridge is created at first use and kept, so its state lasts between calls. On later
    // calls it is only pointed at the current window, since tela may have been replaced meanwhile.
    if (!ponte_)
        ponte_.emplace(*tela);
    else
        ponte_->usaTela(*tela);
    return *ponte_;
}

void TdmMensais::ArquivoGravado(const std::string& caminho) { ponte().arquivoGravado(caminho); }

void TdmMensais::alteraLabel(const std::string& Texto) { ponte().alteraLabel(Texto); }

void TdmMensais::alteraStatusXML(int Status) { ponte().alteraStatus(static_cast<StatusArquivo>(Status)); }

void TdmMensais::atualizaProgressBar(BarraProgresso Bar, int Posicao, int Total, bool Incrementa, bool Completa)
{
    ponte().atualizaProgresso(Bar, Posicao, Total, Incrementa, Completa);
}

// Changes the bar's total, not its position: generators call it when they find more work than was
// first counted. decrementaProgressBar passes the negated quantity to the same routine.
void TdmMensais::incrementaProgressBar(BarraProgresso Bar, int Qtd) { ponte().somaAoTotal(Bar, Qtd); }

void TdmMensais::decrementaProgressBar(BarraProgresso Bar, int Qtd) { ponte().somaAoTotal(Bar, -Qtd); }

void TdmMensais::adicionaLinhaMemo(const std::string& Texto) { ponte().adicionaLinhaMemo(Texto); }

void TdmMensais::adicionaLinhasMemo(const std::vector<std::string>& Textos)
{
    for (const std::string& texto : Textos) adicionaLinhaMemo(texto);
}

void TdmMensais::MsgDialog(const std::string& Msg, const std::string& Titulo, TipoDialogo Tipo)
{
    ponte().mensagem(Msg, Titulo, Tipo);
}

ResultadoModal TdmMensais::PerguntaDialog(const std::string& Msg, const std::string& Titulo)
{
    return ponte().pergunta(Msg, Titulo);
}

void TdmMensais::ControlaAba(int TabIndex) { ponte().mostraPagina(TabIndex); }

bool TdmMensais::MemoVazio() const { return ponte().memoVazio(); }

void TdmMensais::TimerAtivo(bool Ativa)
{
    exigeTela();
    tela->ativaCronometro(Ativa);
}

void TdmMensais::mostraBotaoGerar(bool Mostrar)
{
    exigeTela();
    tela->mostraBotaoGerar(Mostrar);
}

void TdmMensais::limpaTela() { ponte().limpa(); }

void TdmMensais::Insere(const std::string& Descricao) { ponte().insere(Descricao); }

// The query opens in cds.QRGERAL, the general dataset, so each call replaces the result of the
// previous one; a generator must finish reading it before it opens the next.
void TdmMensais::sql(const std::string& NODE, const std::string& S, const db::Params& parametros)
{
    ponte().abreConsulta(NODE, cds.QRGERAL, S, parametros);
}

std::string TdmMensais::CAMINHO(std::string_view A, std::string_view B) const
{
    return sessaoDoModulo().Audesp().Caminho(A, B);
}

bool TdmMensais::CONTINUA() { return ponte().continua(); }

bool TdmMensais::CANCELA() { return ponte().cancela(); }

void TdmMensais::ProcessaMensagens() { ponte().processaEventos(); }

std::string TdmMensais::FormataValor(std::string_view formato, const Decimal& valor)
{
    return FormatDecimal(formato, valor, Formato());
}

// --- code lookups and checks ---

int TdmMensais::RETORNA_ENTIDADE(const std::string& E)
{
    // The entity list answers first and saves a query; the table is read only when the list gives
    // no code.
    if (const std::optional<int> naLista = CodigoAudespNaLista(CdsEntidade, E)) return *naLista;
    const auto codigo = inteiro(E);
    TSQLQuery& q = query.qrAtualiza;
    q.close();
    q.setCommandText("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA");
    q.params() = db::Params{{"EMPRESA", *codigo}};
    q.open();
    // An entity without a row gives 0, the value callers get for "no court code".
    const int resultado = q.isEmpty() ? 0 : static_cast<int>(data::inteiroDe(q.field("CODAUDESP").value()));
    q.close();
    return resultado;
}

// The reverse of RETORNA_ENTIDADE: from a court code to the entity number. Several entities may
// share one court code, so the one with TIPO 1 is preferred and any other is taken only when there
// is none. Blank, "0", non-numeric and unknown codes give 0. The search moves the cursor of
// CdsEntidade.
int TdmMensais::RETORNA_ENTIDADE_KOVA(const std::string& E)
{
    if (!CdsEntidade.active()) CdsEntidade.open();
    if (Trim(E).empty() || Trim(E) == "0") return 0;
    const auto codigo = inteiro(E);
    if (!codigo) return 0;
    {
        // The inner block ends the filter before the second search; without it that search would
        // see only TIPO 1 again.
        FiltroTemporario tipo1(CdsEntidade, "TIPO = 1 ");
        if (CdsEntidade.locate("CODAUDESP", db::Value{*codigo}))
            return static_cast<int>(data::inteiroDe(CdsEntidade.field("EMPRESA").value()));
    }
    if (CdsEntidade.locate("CODAUDESP", db::Value{*codigo}))
        return static_cast<int>(data::inteiroDe(CdsEntidade.field("EMPRESA").value()));
    return 0;
}

bool TdmMensais::VALIDA_BANCO(std::string& E) { return ValidaBanco(E); }

bool TdmMensais::VERIFICA_CODIGO_APLICACAO(std::string X, const std::string& ONDE)
{
    // An empty group is checked as "-1", so the rules get a definite value and the memo line shows
    // one.
    if (X.empty()) X = "-1";
    if (!Verificacoes) throw std::logic_error("As regras de cadastro do AUDESP não foram instaladas.");
    // A refusal does not throw: the file's status becomes Erro, a memo line starting with ONDE
    // tells where it happened, and the caller gets false and can carry on with the next record.
    if (Verificacoes->VERIFICA_GRUPO_VINCULO(X)) return true;
    alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
    adicionaLinhaMemo(ONDE + "GRUPO DO VINCULO " + X + "INVÁLIDO PARA O AUDESP");
    return false;
}

bool TdmMensais::VERIFICA_DESDOBRO_CODIGO_APLICACAO(const std::string& X, std::string Y, const std::string& ONDE)
{
    // Group 1 is checked as group 110, and its subdivision "001" counts as "000": X "1" with Y
    // "001" is tested as "110" and "000". Other groups are only padded to three digits, so 5
    // becomes "005".
    int grupo = StrToInt(X);
    if (grupo == 1) {
        grupo = 110;
        if (Y == "001") Y = "000";
    }
    if (!Verificacoes) throw std::logic_error("As regras de cadastro do AUDESP não foram instaladas.");
    if (Verificacoes->VALIDA_APLICACAO(FormatFloat("000", grupo), Y)) return true;
    alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
    adicionaLinhaMemo(ONDE + "VINCULO " + X + " " + Y +
                      " NÃO PODE POSSUIR DESDOBRO DIFERENTE DE 000. Só é permitido desdobro p/ os códigos(100, 112, "
                      "130, 200, 201, 202, 203, 204, 205, 206, 207, 210, 212, 213, 220, 230, 232, 233," +
                      "240, 242, 243, 260, 264, 265, 266, 267, 268, 269, 280, 281, 282, 283, 284, 285, 287," +
                      "288, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 307," +
                      "308, 309, 400, 500, 600.");
    return false;
}

void TdmMensais::carregaCache(db::TClientDataSet& cache, const std::string& sqlCache, const std::string& indice)
{
    // A cache already open is used as it stands, so the state and the exercise are read from the
    // client only when it is loaded. QrCliente must be open by then, which is why the callers run
    // AbreCliente first.
    if (cache.active()) return;
    const std::string& estado = DM().QrCliente.field("EST").asText();
    const std::string exercicio = DM().QrCliente.field("MEXER").asText();
    cache.setCommandText(sqlCache);
    cache.params() = db::Params{{"UF", estado}, {"ANO", exercicio}};
    try {
        cache.open();
    } catch (...) {
        // The PCASP connection serves only for loading and is closed on failure as well as on
        // success; the rows stay in the dataset's memory for the lookups.
        DM().ConexaoPCASP.close();
        throw;
    }
    DM().ConexaoPCASP.close();
    // findKey searches by the index, so the cache is indexed by its code column before anyone
    // looks it up.
    cache.setIndexFieldNames(indice);
}

bool TdmMensais::DEVOLVE_CODRE(std::string& X)
{
    DM().AbreCliente();
    // The table's codes have ten digits: dots are removed, the first eight characters kept and
    // "00" added, so "1.1.1.2.02.00" is looked up as "1112020000".
    const std::string chave = PrimeirosCaracteres(semPontos(X), 8) + "00";
    carregaCache(CdsLocReceita, "select codre, tipo from tabreceita WHERE uf = :UF AND ANO = :ANO AND UTILIZA = 'S' ",
                 "CODRE");
    // A code missing from the table is refused, and so is one whose TIPO is "S". Either way the
    // file is marked as wrong, but the memo line is left to the caller.
    if (!CdsLocReceita.findKey({db::Value{chave}}) || CdsLocReceita.field("TIPO").asText() == "S") {
        alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
        return false;
    }
    return true;
}

bool TdmMensais::DEVOLVE_CATEC(std::string& X, bool APENAS_ANALITICO, const std::string& BALCO)
{
    DM().AbreCliente();
    // Here the key is the first eight characters alone, matching the substring the query takes
    // from CATEC.
    const std::string chave = Trim(PrimeirosCaracteres(semPontos(X), 8));
    const auto recusa = [this] {
        alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
        return false;
    };
    if (chave.empty()) return recusa();
    carregaCache(CdsLocDespesa,
                 "select substring(CATEC from 1 for 8) as catec, tipo, permite_restos from tabcatec WHERE uf = :UF "
                 "AND ANO = :ANO ",
                 "CATEC");
    if (!CdsLocDespesa.findKey({db::Value{chave}})) return recusa();
    // Without APENAS_ANALITICO, finding the code is enough. With it, a code of TIPO "S" passes
    // only through the exception below.
    if (!APENAS_ANALITICO || CdsLocDespesa.field("TIPO").asText() != "S") return true;
    // Accounts beginning with 53, 895 or 896 may use a TIPO "S" code when the table allows it
    // through PERMITE_RESTOS. An empty BALCO matches none of them, so the code is refused.
    const bool restos = BALCO.rfind("53", 0) == 0 || BALCO.rfind("896", 0) == 0 || BALCO.rfind("895", 0) == 0;
    if (restos && CdsLocDespesa.field("PERMITE_RESTOS").asText() == "S") return true;
    return recusa();
}

void TdmMensais::VER_ERRO(const std::string& E)
{
    // E reads "<table>: Field '<column>' not found".
    const std::size_t campo = E.find("Field");
    // With "DESCON: Field 'VALOR' not found", "Field" is at position 8, the first six characters
    // give DESCON (the colon and the space are dropped), and the text between the quotes gives
    // VALOR. If "Field" does not occur, both names stay empty and the message is shown without
    // them.
    std::string tabela, nome;
    if (campo != std::string::npos) {
        tabela = campo >= 2 ? E.substr(0, campo - 2) : std::string();
        const std::size_t aspa = E.find('\'', campo);
        if (aspa != std::string::npos) {
            const std::size_t fim = E.find('\'', aspa + 1);
            nome = E.substr(aspa + 1, fim == std::string::npos ? std::string::npos : fim - aspa - 1);
        }
    }
    const std::string cr = QuebraLinha();
    MsgDialog("O Campo \"" + nome + "\" não foi encontrado na tabela " + tabela + "!! " + cr +
                  "Atualize a estrutura dos arquivos!!!" + cr +
                  "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!" + cr + cr +
                  "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"PELTRU\" pelo "
                  "\"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site \"" +
                  sessaoDoModulo().FabricanteAtual.siteDownload + "\" - \"Downloads\".",
              "ERRO DE ESTRUTURA", TipoDialogo::mtInformation);
    adicionaLinhaMemo("ERRO: O CAMPO \"" + nome + "\" NÃO FOI ENCONTRADO" +
                      (tabela.empty() ? "" : " NA TABELA " + tabela));
}

std::string TdmMensais::FORMATA(const std::string& E, const std::string& Ano) { return FormataNumeroAno(E, Ano); }

// --- diary locks ---

void TdmMensais::reabreCliente()
{
    // Closing first forces a fresh read; an open dataset would go on showing the client record as
    // it was loaded.
    DM().QrCliente.close();
    DM().QrCliente.open();
}

// Returns the new date only when an existing lock moved forward, which is what the caller
// announces. With fim 31/03/2024, a lock of 29/02/2024 moves and the date is returned; one of
// 30/04/2024 stays. An empty lock is filled only if semTravaGrava is set, and without a returned
// date.
std::optional<Date> TdmMensais::moveTravaDaEntidade(const Date& fim, bool semTravaGrava, bool conjunto)
{
    if (CdsEnt.isEmpty()) return std::nullopt;
    const db::Field& trava = CdsEnt.field("TRAVADIARIO");
    // The lock only moves forward: a lock after the month's end stays. Full dates are compared, so a
    // lock left in December of an earlier year does not hold the new exercise back.
    const bool vazia = trava.isNull();
    if (vazia && !semTravaGrava) return std::nullopt;
    if (!vazia && trava.asDate() > fim) return std::nullopt;
    // A lock already at the month's end does not move, and no message says it did (the package's
    // other entities may still lag behind it).
    const bool avanca = !vazia && trava.asDate() < fim;
    // For the package one statement sets the date on all the entities of the AUDESP condition, and
    // it runs even if the entity just read is already at fim. A single entity is written through
    // CdsEnt, which reports a refused update.
    if (conjunto) {
        TSQLQuery& q = query.qrAtualiza;
        q.close();
        q.setCommandText("UPDATE TABEMPRESA SET TRAVADIARIO = :TRAVA WHERE (GERA_AUDESP = 'S' OR EMPRESA = (SELECT "
                         "CADCLI.EMPRESA FROM CADCLI)) ");
        q.params() = db::Params{{"TRAVA", fim}};
        q.ExecSQL();
    } else if (vazia || avanca) {
        CdsEnt.edit();
        CdsEnt.field("TRAVADIARIO").setDate(fim);
        CdsEnt.post();
        if (CdsEnt.applyUpdates(0) != 0) {
            const std::string entidade = CdsEnt.field("EMPRESA").asText();
            // The refused edit is dropped from the dataset before the exception, so it is not sent
            // again with a later change. The exception stops the booking that called for the lock.
            CdsEnt.cancelUpdates();
            throw ErroTravaDiario("A trava de segurança do DIÁRIO-AUDESP da entidade " + entidade +
                                  " não pôde ser alterada até \"" + fim.toDDMMYYYY() +
                                  "\": o cadastro da entidade está em uso ou foi alterado por outro usuário. "
                                  "Nenhum arquivo foi registrado; gere os arquivos novamente.");
        }
    }
    if (!avanca) return std::nullopt;
    return fim;
}

void TdmMensais::AvisaTravaAlterada(const Date& fim)
{
    MsgDialog("Trava de segurança contra alterações no DIÁRIO-AUDESP foi alterada até \"" + fim.toDDMMYYYY() + "\"!",
              "SEGURANÇA AUDESP", TipoDialogo::mtWarning);
}

// Moves the lock and tells the user at once. A caller that moves it inside a transaction uses
// MoveTravaDiario instead and shows the message after the transaction has succeeded.
void TdmMensais::TRAVA_DIARIO_ENTIDADE(const ContextoExecucao& contexto)
{
    if (const auto fim = MoveTravaDiario(contexto)) AvisaTravaAlterada(*fim);
}

std::optional<Date> TdmMensais::MoveTravaDiario(const ContextoExecucao& contexto)
{
    std::optional<Date> movida;
    const int mes = contexto.mes;
    if (mes >= 1 && mes <= 13) {
        CdsEnt.close();
        // Entity 0 becomes a null parameter; "empresa = null" matches nothing, CdsEnt opens empty
        // and no lock moves.
        CdsEnt.params() =
            db::Params{{"COD", contexto.entidade != 0 ? db::Value{std::int64_t{contexto.entidade}} : db::Value{}}};
        CdsEnt.open();
        // Months 1 to 12 may create a first lock, month 13 only moves an existing one, and month
        // 14 does not get here.
        movida = moveTravaDaEntidade(FimDoMes(contexto), mes <= 12, contexto.conjunto);
    }
    TSQLQuery& q = query.qrAtualiza;
    q.close();
    // The locks on the client record are cleared whatever the month and whether or not an entity's
    // lock moved, since the entities now hold them.
    q.setCommandText("UPDATE CADCLI SET TRAVA = NULL, TRAVADIARIO = NULL");
    q.params() = {};
    q.ExecSQL();
    CdsEnt.close();
    // The open client record still shows the old locks, so it is closed here and must be opened
    // again before its next use.
    DM().QrCliente.close();
    q.close();
    return movida;
}

// Takes a lock off the client record and leaves its date as text in X; X is empty when there was
// none. The caller keeps X and passes it to poeTravaCliente, which then restores the date or does
// nothing.
void TdmMensais::tiraTravaCliente(const char* campo, std::string& X)
{
    // The record is reopened so that the lock saved in X is the one now in the database, not a
    // value loaded earlier.
    db::TClientDataSet& cliente = DM().CdsCliente;
    cliente.close();
    cliente.open();
    X = cliente.field(campo).isNull() ? std::string() : cliente.field(campo).asDate().toDDMMYYYY();
    if (X.empty()) return;
    cliente.edit();
    cliente.field(campo).setNull();
    cliente.post();
    cliente.applyUpdates(-1);
}

void TdmMensais::poeTravaCliente(const char* campo, std::string& X)
{
    if (X.empty()) return;
    db::TClientDataSet& cliente = DM().CdsCliente;
    if (!cliente.active()) cliente.open();
    cliente.edit();
    cliente.field(campo).setDate(Date::parse(X));
    cliente.post();
    cliente.applyUpdates(-1);
}

void TdmMensais::TIRA_TRAVA(std::string& X) { tiraTravaCliente("TRAVA", X); }
void TdmMensais::POE_TRAVA(std::string& X) { poeTravaCliente("TRAVA", X); }
void TdmMensais::TIRA_TRAVADIARIO(std::string& X) { tiraTravaCliente("TRAVADIARIO", X); }
void TdmMensais::POE_TRAVADIARIO(std::string& X) { poeTravaCliente("TRAVADIARIO", X); }

void TdmMensais::LIBERA_TRAVA() {}

// Works on the lock of the client record itself, not on those of the entities, and covers months 1
// to 13.
void TdmMensais::TRAVA_DIARIO(const ContextoExecucao& contexto)
{
    const int mes = contexto.mes;
    if (mes < 1 || mes > 13) return;
    db::TClientDataSet& cliente = DM().CdsCliente;
    cliente.close();
    cliente.open();
    const Date fim = FimDoMes(contexto);
    const db::Field& trava = cliente.field("TRAVADIARIO");
    const bool vazia = trava.isNull();
    // Month 13 creates no first lock, and a lock at or after the month's end stays. With fim
    // 30/06/2024, a lock of 31/05/2024 moves and is announced, while an empty one is filled
    // silently.
    if ((vazia && mes == 13) || (!vazia && trava.asDate() >= fim)) return;
    cliente.edit();
    cliente.field("TRAVADIARIO").setDate(fim);
    cliente.post();
    cliente.applyUpdates(-1);
    if (!vazia) AvisaTravaAlterada(fim);
}

// --- what the window reads ---

int TdmMensais::QuantidadeEntidadesAudesp()
{
    // The auxiliary dataset is closed before it takes the new command and again after counting, so
    // it is not left open on this query for its next user.
    db::TClientDataSet& aux = cds.cdsAux;
    aux.close();
    aux.setCommandText(SqlAudesp);
    aux.params() = {};
    aux.open();
    const int quantidade = aux.recordCount();
    aux.close();
    return quantidade;
}

// The inner join gives no row when the client record names an entity that TABEMPRESA lacks; the
// result is then empty.
std::optional<EntidadeMensal> TdmMensais::EntidadeDoCliente()
{
    const auto r = Conexao().query("SELECT TABEMPRESA.EMPRESA, TABEMPRESA.NOME FROM TABEMPRESA INNER JOIN CADCLI ON "
                                   "CADCLI.EMPRESA=TABEMPRESA.EMPRESA");
    if (r.rows.empty()) return std::nullopt;
    return EntidadeMensal{data::textoDe(r.rows[0][0]), data::textoDe(r.rows[0][1])};
}

// Empty for text that is not a number, for an unknown entity, and for one outside the AUDESP
// condition, so a code typed by the user cannot select an entity the search would not offer.
std::optional<EntidadeMensal> TdmMensais::EntidadeAudesp(std::string_view codigo)
{
    const auto numero = inteiro(codigo);
    if (!numero) return std::nullopt;
    const auto r =
        Conexao().query("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA AND (GERA_AUDESP = 'S' "
                        "OR EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI))",
                        db::Params{{"EMPRESA", *numero}});
    if (r.rows.empty()) return std::nullopt;
    return EntidadeMensal{data::textoDe(r.rows[0][0]), data::textoDe(r.rows[0][1])};
}

const std::string& TdmMensais::SqlPesquisaEntidades()
{
    static const std::string texto =
        "SELECT * FROM TABEMPRESA WHERE (GERA_AUDESP = 'S' OR EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI))";
    return texto;
}

// The client record is read again first, so an exercise changed in the database since the last
// read is the one returned.
std::string TdmMensais::AtivaExercicio()
{
    reabreCliente();
    const std::string exercicio = DM().QrCliente.field("MEXER").asText();
    return exercicio;
}

ClienteMensal TdmMensais::Cliente()
{
    reabreCliente();
    const db::TClientDataSet& c = DM().QrCliente;
    return ClienteMensal{c.field("CLNT1").asText(), c.field("CGC").asText(), c.field("ENDERE").asText(),
                         c.field("MEXER").asText()};
}

std::string TdmMensais::PastaSaida(const std::string& exercicio) const
{
    // The exercise is part of the key: "2024" asks for "DIR2024" under the client's CNPJ, so each
    // year can have its own output folder.
    return CAMINHO(sessaoDoModulo().CNPJCliente, "DIR" + exercicio);
}

}  // namespace audesp
