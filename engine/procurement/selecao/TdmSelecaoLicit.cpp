/*
 * Runs the eight selection lists from their declarations: it opens and filters them, toggles rows,
 * marks them as sent, unblocks them and searches them. Each list's write-back passes through
 * GravaLinha, and a refusal comes back through the reconcile handler into recusa_, which
 * AplicaLista returns as text. InicializaCds opens a list and sets its counter from the rows in
 * state "X"; AtualizaStatus then tests and moves that counter. Bloqueia and Desbloqueia check the
 * current row, fill in an Envio and hand it to AlteraEnvio, which runs it in one transaction and
 * reopens the list. Failures that are not shown in a dialog are left in MsgErro for the caller.
 */
#include "procurement/selecao/TdmSelecaoLicit.h"

#include <charconv>
#include <functional>
#include <stdexcept>

#include "common/Texto.h"
#include "data/IndicesDataSet.h"
#include "data/Valores.h"
#include "dbclient/Filter.h"
#include "dbclient/ParamsSql.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

using db::Filter;

// A refusal of the list's write-back inside a marking or an unblocking: the operation ends
// undone, with the database's text.
struct RecusaDaLista : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::string ErroNumeroCampo = "\" não contém um número válido: \"";

// A column holding nothing but blanks counts as not filled in.
bool Preenchido(const db::Dataset& linha, const std::string& coluna)
{
    return !Trim(linha.field(coluna).asText()).empty();
}

// An empty list of requirements is met by any row, so a statement without `exige` runs
// unconditionally.
bool ExigenciasAtendidas(const db::Dataset& linha, const std::vector<std::string>& exige)
{
    for (const auto& coluna : exige)
        if (!Preenchido(linha, coluna)) return false;
    return true;
}

bool Numerico(db::FieldType t)
{
    using T = db::FieldType;
    return t == T::Int16 || t == T::Int32 || t == T::Int64 || t == T::Decimal || t == T::Float;
}

// The whole trimmed text has to be a number: " 12 " gives 12, while "12a" and an empty text give
// nothing.
std::optional<std::int64_t> Inteiro(std::string_view texto)
{
    const std::string t = Trim(texto);
    std::int64_t n = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || erro != std::errc() || fim != t.data() + t.size()) return std::nullopt;
    return n;
}

// A value of another type is read through its text form, starting from zero; the result of the
// parse is not tested.
Decimal DecimalDe(const db::Value& v)
{
    if (const auto* d = std::get_if<Decimal>(&v)) return *d;
    Decimal r(0);
    Decimal::tryParse(data::textoDe(v), r);
    return r;
}

// Changes the letters a to z and leaves the bytes of accented letters as they are, so "enviados"
// becomes "ENVIADOS" and an "Ã" already in capitals passes through.
std::string MaiusculasAscii(std::string texto)
{
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

db::Value ValorAtribuido(ValorEnvio v, std::int64_t lote, const Date& hoje)
{
    switch (v) {
    case ValorEnvio::NaoEnviado:
        return std::string("N");
    case ValorEnvio::Enviado:
        return std::string("S");
    case ValorEnvio::Hoje:
        return hoje;
    case ValorEnvio::Lote:
        return lote;
    // Leaves the switch to return an empty Value, which is what the column is then set to.
    case ValorEnvio::Nulo:
        break;
    }
    return {};
}

// The record's identification in the single question: its columns joined.
std::string Identificacao(const DeclaracaoSelecao& d, const db::Dataset& linha)
{
    std::string texto;
    for (std::size_t i = 0; i < d.identificacao.size(); ++i) {
        if (i > 0) texto += d.juncao;
        texto += Trim(linha.field(d.identificacao[i]).asText());
    }
    return texto;
}

std::string MensagemDaVerificacao(const VerificacaoEnvio& v, const db::QueryResult& r)
{
    switch (v.detalhe) {
    case DetalheVerificacao::Liquidacoes: {
        std::string texto = v.mensagem;
        // Takes the first two columns of each row found, so the query must return at least two: a
        // row with 15 and 2024 adds the line "Empenho: 15/2024".
        for (const auto& linha : r.rows)
            texto += "Empenho: " + Trim(data::textoDe(linha[0])) + "/" + Trim(data::textoDe(linha[1])) + "\n";
        return texto;
    }
    case DetalheVerificacao::ProcessoLicitatorio:
        // Names just the first row found. front() needs a row, and the caller builds a message
        // after testing that there is one.
        return "Processo Licitatório: " + Trim(data::textoDe(r.rows.front()[0])) + "\n" + v.mensagem;
    case DetalheVerificacao::Nenhum:
        break;
    }
    return v.mensagem;
}

// The parameters of a statement of an operation: the operation's own values (LOTE, HOJE, ESTADO,
// EMPRESA) by name, every other name from the current row's column of that name.
db::Params ParametrosDaLinha(const std::string& sql, const db::Dataset& linha, const db::Params& daOperacao)
{
    db::Params p;
    for (const auto& nome : db::ParamsSql::parse(sql).names) {
        // The operation's value wins over a column of the same name, so LOTE means the lot being
        // written and not the one the row still holds.
        if (const db::Value* v = daOperacao.find(nome))
            p.set(nome, *v);
        else
            p.set(nome, linha.field(nome).value());
    }
    return p;
}

// Runs the statements whose required columns the row fills in.
void ExecutaComandos(db::Connection& conexao, const std::vector<ComandoEnvio>& comandos, const db::Dataset& linha,
                     const db::Params& daOperacao)
{
    // The parameters are read right before each statement, so the statements that follow a row's
    // change see the changed columns.
    for (const auto& c : comandos)
        if (ExigenciasAtendidas(linha, c.exige)) conexao.execute(c.sql, ParametrosDaLinha(c.sql, linha, daOperacao));
}

std::string ErroCancelado(const std::string& texto) { return "Erro:" + texto + "\n\nOperação Cancelada!"; }

// The bids' situation names and the COMP codes they stand for.
std::vector<std::string> CodigosDaSituacao(const std::string& nome)
{
    // The one name that stands for two codes, which is why the result is a list.
    if (nome == "ABERTA") return {"0", "1"};
    if (nome == "CLASSIFICADA") return {"2"};
    if (nome == "ENCERRADA") return {"3"};
    if (nome == "ANULADA") return {"4"};
    if (nome == "DESERTA") return {"5"};
    if (nome == "FRACASSADA") return {"6"};
    if (nome == "REVOGADA") return {"7"};
    // A name not listed gives no codes, and Condicao then adds no condition instead of one that
    // matches nothing.
    return {};
}

// A field of the panel that failed to convert: the message names it; the filter stays.
struct CampoInvalido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<Date> DataDoCampo(const CampoPesquisa& c, const std::string& texto)
{
    const std::string t = Trim(texto);
    // A date mask left blank still holds its slashes and trims to "/  /", which has to count as
    // empty here or it would be reported as an invalid date.
    if (c.regra == RegraCampo::Data ? (t.empty() || t == "/  /") : DataVazia(texto)) return std::nullopt;
    Date d;
    if (!Date::tryParse(t, d))
        throw CampoInvalido("O campo \"" + c.rotulo + "\" não contém uma data válida: \"" + texto + "\"");
    return d;
}

// Used when the column is numeric, so the comparison is between numbers: a typed "010" matches 10.
db::Value NumeroDoCampo(const CampoPesquisa& c, const std::string& texto)
{
    Decimal d;
    if (!Decimal::tryParse(Trim(texto), d))
        throw CampoInvalido("O campo \"" + c.rotulo + ErroNumeroCampo + texto + "\"");
    return d;
}

// The condition of one filled-in field, or none when the field is empty.
Filter::Predicate Condicao(const CampoPesquisa& c, const PainelPesquisa& painel, const db::Dataset& lista)
{
    using Cmp = Comparacao;
    // A null predicate means "no condition" throughout this function; Pesquisa leaves it out of
    // the filter.
    if (c.regra == RegraCampo::Marca)
        return painel.marcados.count(c.parametro) ? Filter::equals(c.coluna, std::string("S")) : nullptr;
    if (c.regra == RegraCampo::Valor) {
        const auto v = painel.valores.find(c.parametro);
        // Zero and negative amounts count as not filled in, so a search cannot ask for a limit of
        // 0.00.
        if (v == painel.valores.end() || v->second <= Decimal(0)) return nullptr;
        const Decimal limite = v->second.round(2);
        return c.comparacao == Cmp::NoMinimo ? Filter::atLeast(c.coluna, limite) : Filter::atMost(c.coluna, limite);
    }
    const auto it = painel.textos.find(c.parametro);
    if (it == painel.textos.end()) return nullptr;
    const std::string& texto = it->second;
    const std::string aparado = Trim(texto);
    // Dates leave before the emptiness test below, since DataDoCampo has its own rules for an
    // empty mask.
    if (c.regra == RegraCampo::Data || c.regra == RegraCampo::Previsao) {
        const std::optional<Date> d = DataDoCampo(c, texto);
        if (!d) return nullptr;
        return c.comparacao == Cmp::NoMinimo ? Filter::atLeast(c.coluna, *d) : Filter::atMost(c.coluna, *d);
    }
    if (aparado.empty() || (c.regra == RegraCampo::Mascara && aparado == "/")) return nullptr;
    // The column's type chooses between comparing numbers and comparing text; a column the list
    // does not have is treated as text.
    const db::Field* campo = lista.findField(c.coluna);
    const bool numerico = campo && Numerico(campo->type());
    switch (c.comparacao) {
    case Cmp::Igual:
    case Cmp::IgualAparado:
        // On a numeric column Igual and IgualAparado behave alike, because the number is parsed
        // from the trimmed text. They differ on text columns, where Igual keeps typed blanks.
        if (numerico) return Filter::equals(c.coluna, NumeroDoCampo(c, texto));
        return Filter::equals(c.coluna, c.comparacao == Cmp::Igual ? texto : aparado);
    case Cmp::Inteiro: {
        const auto n = Inteiro(texto);
        if (!n) throw CampoInvalido("O campo \"" + c.rotulo + ErroNumeroCampo + texto + "\"");
        return Filter::equals(c.coluna, *n);
    }
    case Cmp::Contem:
        return Filter::contains(c.coluna, aparado);
    case Cmp::ContemComoDigitado:
        return Filter::contains(c.coluna, texto);
    case Cmp::ContemMinusculas:
        return Filter::containsLower(c.coluna, aparado);
    case Cmp::ComecaCom:
        return Filter::beginsWith(c.coluna, aparado);
    // "2024" gives "24". The size test matters because substr(2) throws on a text of one
    // character.
    case Cmp::AnoDoProcesso:
        return Filter::equals(c.coluna, Trim(aparado.size() > 2 ? aparado.substr(2, 2) : ""));
    case Cmp::Situacao: {
        const auto codigos = CodigosDaSituacao(aparado);
        if (codigos.empty()) return nullptr;
        // The predicate stays in the list's filter after this function returns, so it holds its
        // own copies of the column name and the codes.
        return [coluna = c.coluna, codigos](const db::DatasetRecord& r) {
            const std::string comp = Trim(r.text(coluna));
            for (const auto& codigo : codigos)
                if (comp == codigo) return true;
            return false;
        };
    }
    // Limits are handled above with the value and date rules, and MarcadoS with the mark rule.
    // Reaching this point with one of them adds no condition.
    case Cmp::NoMinimo:
    case Cmp::NoMaximo:
    case Cmp::MarcadoS:
        break;
    }
    return nullptr;
}

}  // namespace

// What a marking or an unblocking writes: the statements before the row's change, the change, the
// statements after it, and the lot.
struct TdmSelecaoLicit::Envio {
    // The three pointers are borrowed from the kind's declaration and not owned; a null one skips
    // that step.
    const std::vector<ComandoEnvio>* antes = nullptr;
    const std::vector<AtribuicaoEnvio>* linha = nullptr;
    const std::vector<ComandoEnvio>* depois = nullptr;
    // Takes the highest lot plus one and overrides `lote`. With neither set, LOTE is 0 in the
    // statements.
    bool novoLote = false;
    std::optional<std::int64_t> lote;
};

TdmSelecaoLicit::TdmSelecaoLicit(TDM& dm)
    : TdmBase(dm), CdsLic("CdsLic"), CdsAjuste("CdsAjuste"), CdsAditivo("CdsAditivo"), CdsEmpenho("CdsEmpenho"),
      CdsRegObra("CdsRegObra"), CdsExec("CdsExec"), CdsDocFiscal("CdsDocFiscal"), CdsPag("CdsPag"),
      CdsAjusteEmp("CdsAjusteEmp"), CdsTermoEmp("CdsTermoEmp"), CdsExecLiq("CdsExecLiq")
{
    // Each list gets its query and handlers here without being opened; InicializaCds opens them.
    for (const auto& d : DeclaracoesSelecao()) PreparaLista(d.tipo);
    AnexaConexao({&CdsAjusteEmp, &CdsTermoEmp, &CdsExecLiq});
    // These three lists have a detail list, reloaded each time the current row moves.
    CdsAjuste.afterScroll = [this](db::Dataset&) { AtualizaDetalhes(TipoSelecao::Ajuste); };
    CdsAditivo.afterScroll = [this](db::Dataset&) { AtualizaDetalhes(TipoSelecao::Aditivo); };
    CdsExec.afterScroll = [this](db::Dataset&) { AtualizaDetalhes(TipoSelecao::Exec); };
}

void TdmSelecaoLicit::LimparMsgs()
{
    MsgErro.clear();
    MsgSucesso.clear();
    MsgPergunta.clear();
}

const std::string& TdmSelecaoLicit::Kova_Usuario() const { return sessaoDoModulo().KOVA_Usuario; }

db::TClientDataSet& TdmSelecaoLicit::Lista(TipoSelecao tipo)
{
    // The order has to follow TipoSelecao, because the kind's number is the index. A kind added or
    // moved there must be moved here and in Contador as well.
    db::TClientDataSet* listas[] = {&CdsLic,     &CdsAjuste, &CdsAditivo,   &CdsEmpenho,
                                    &CdsRegObra, &CdsExec,   &CdsDocFiscal, &CdsPag};
    return *listas[static_cast<std::size_t>(tipo)];
}

std::int32_t& TdmSelecaoLicit::Contador(TipoSelecao tipo)
{
    std::int32_t* contadores[] = {&vContLic,  &vContAjuste, &vContAdt, &vContEmp,
                                  &vContObra, &vContExec,   &vContDoc, &vContPag};
    return *contadores[static_cast<std::size_t>(tipo)];
}

void TdmSelecaoLicit::PreparaLista(TipoSelecao tipo)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    lista.setContext(DM().ContextoDataSet());
    AnexaConexao({&lista});
    lista.setCommandText(d.consulta);
    lista.setUpdateTableName(d.tabela);
    // Bids carry two columns that the query does not supply: the forecast date, filled in by
    // CalculaPrevisaoEnvio, and the text shown for it, derived in the handler below.
    if (tipo == TipoSelecao::Licitacao) {
        db::FieldDef aux = db::FieldDef::of("DTPREVISAO_AUX", db::FieldType::Date);
        aux.kind = db::FieldKind::InternalCalc;
        db::FieldDef texto = db::FieldDef::text("DTPREVISAO_ENVIO", 30);
        texto.kind = db::FieldKind::Calculated;
        lista.setFieldDefs({aux, texto});
        lista.onCalcFields = [](db::Dataset& ds) {
            std::string previsao = "SEM PREVISÃO";
            const db::Field& aux = ds.field("DTPREVISAO_AUX");
            if (!aux.isNull() && !aux.asDate().isZero()) previsao = aux.asDate().toDDMMYYYY();
            // Tested last so that it replaces both the date and "SEM PREVISÃO" on a bid already
            // sent.
            if (Trim(ds.field("ENVIOU_TCE").asText()) == "S") previsao = "JÁ ENVIADA";
            ds.field("DTPREVISAO_ENVIO").setText(previsao);
        };
    }
    lista.beforeUpdateRecord = [this, tipo](db::Dataset& ds, db::UpdateKind, bool& aplicado) {
        GravaLinha(tipo, ds, aplicado);
    };
    // The table name is captured by copy, so the handler does not depend on the local reference
    // `d`.
    lista.afterUpdateRecord = [this, tabela = d.tabela](db::Dataset& ds, db::UpdateKind k) {
        Log().GravaLogDataSet(Kova_Usuario(), tabela, ds, k);
    };
    lista.onReconcileError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        recusa_ = erro.what();
        // The text is kept in recusa_ in every case, so a caller still learns of a refusal that is
        // not displayed: one raised during GravaLista or AlteraEnvio, or one whose text names
        // CADLICITACAO_CADLIC.
        if (mostraRecusa_ && recusa_.find("CADLICITACAO_CADLIC") == std::string::npos)
            dialogos().MostraMensagem("Atencao: O seguinte erro ocorreu: \n\n" + recusa_ + "\n\nOperacao Cancelada !!!",
                                      TipoDialogo::mtError, Botoes::OK());
        // The row goes back to what the database holds.
        return db::ReconcileAction::Cancel;
    };
}

// The write-back of one changed row: only the declared columns that changed, the row found by its
// key as it was read.
void TdmSelecaoLicit::GravaLinha(TipoSelecao tipo, db::Dataset& ds, bool& aplicado)
{
    // A row with key ID and one changed column A produces "UPDATE t SET A = :A WHERE ID = :K_ID".
    // Columns outside `gravaveis` are left out even when they were edited in the list.
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::Params p;
    std::string sets;
    for (const auto& coluna : d.gravaveis) {
        const db::Field* f = ds.findField(coluna);
        if (!f || f->value() == f->oldValue()) continue;
        sets += (sets.empty() ? "" : ", ") + coluna + " = :" + coluna;
        p.set(coluna, f->value());
    }
    // Set even when there is nothing to write, so that the dataset does not build an update of its
    // own for the row.
    aplicado = true;
    if (sets.empty()) return;
    std::string onde;
    for (const auto& coluna : d.chave) {
        onde += (onde.empty() ? " WHERE " : " AND ") + coluna + " = :K_" + coluna;
        // The K_ prefix keeps the key as read apart from a new value of the same column, which may
        // also be in the SET part.
        p.set("K_" + coluna, ds.field(coluna).oldValue());
    }
    // No row updated means the key as read no longer finds one. Raising an error keeps this from
    // passing as a successful write.
    if (Conexao().execute("UPDATE " + d.tabela + " SET " + sets + onde, p) == 0)
        throw db::DbError(db::DbError::Category::Statement, "Registro não encontrado ou alterado por outro usuário");
}

std::string TdmSelecaoLicit::AplicaLista(TipoSelecao tipo, bool mostraRecusa)
{
    // Clears the text of an earlier refusal; otherwise a successful write would return it and look
    // refused.
    recusa_.clear();
    mostraRecusa_ = mostraRecusa;
    const int recusadas = Lista(tipo).applyUpdates();
    // Showing refusals is the resting state; a silent write-back switches it off for its own
    // duration.
    mostraRecusa_ = true;
    // Callers test the returned text for emptiness, so a refusal that left no message needs one.
    if (recusadas > 0 && recusa_.empty()) recusa_ = "Registro não gravado";
    return recusa_;
}

bool TdmSelecaoLicit::GravaLista(TipoSelecao tipo)
{
    db::TransactionScope transacao(Conexao());
    // Written without a dialog: the refusal goes to MsgErro, and returning early leaves the
    // transaction uncommitted.
    const std::string recusa = AplicaLista(tipo, false);
    if (!recusa.empty()) {
        MsgErro = ErroCancelado(recusa);
        return false;
    }
    transacao.commit();
    return true;
}

db::Params TdmSelecaoLicit::ParametrosDaLista(TipoSelecao tipo)
{
    const std::string& exercicio = DM().CADCLI().Exercicio();
    db::Params p;
    // Sets just the names the query uses out of the four known here. ANO receives the exercise as
    // text and EXERCICIO the same exercise as a number; a text that is not a whole number becomes
    // 0.
    for (const auto& nome : db::ParamsSql::parse(Declaracao(tipo).consulta).names) {
        if (nome == "ANO")
            p.set(nome, exercicio);
        else if (nome == "ANOLAYOUT")
            p.set(nome, sessaoDoModulo().AnoLayoutLicitacao);
        else if (nome == "EXERCICIO")
            p.set(nome, Inteiro(exercicio).value_or(0));
        else if (nome == "EMPRESA")
            p.set(nome, Inteiro(_empresa).value_or(0));
    }
    return p;
}

void TdmSelecaoLicit::CarregaUfesp()
{
    cdsAuxPCASP_TEMP.clear();
    // A failure here is noted in MsgErro and does not stop the bids from opening; the forecast
    // then works with an empty index table.
    try {
        const auto r =
            DM().ConexaoPCASP.query("SELECT FIRST 1 ANO, VALOR FROM INDICE WHERE INDICE = 'UFESP' ORDER BY ANO DESC");
        for (const auto& linha : r.rows) cdsAuxPCASP_TEMP.emplace_back(data::textoDe(linha[0]), DecimalDe(linha[1]));
    } catch (const std::exception& e) {
        MsgErro = e.what();
    }
}

void TdmSelecaoLicit::AbreLista(TipoSelecao tipo)
{
    db::TClientDataSet& lista = Lista(tipo);
    lista.close();
    // Built again on each opening, so a reopened list follows the current exercise and entity. The
    // filter is not touched, which lets a reopening keep the search in force.
    lista.params() = ParametrosDaLista(tipo);
    lista.open();
    CriaIndicesDataSet(lista);
    // Reopening loses the forecast column, as the query does not bring it, so it has to be
    // computed after each opening.
    if (tipo == TipoSelecao::Licitacao) CalculaPrevisaoEnvio();
}

void TdmSelecaoLicit::FiltraNaoEnviados(TipoSelecao tipo)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    // A null state counts as not sent, along with "N" and "X".
    lista.setFilter(Filter::allOf(
        {Filter::equals("EMPRESA", _empresa), Filter::isNullOr(d.colunaEstado, {std::string("N"), std::string("X")})}));
    lista.setFiltered(true);
}

void TdmSelecaoLicit::InicializaCds(TipoSelecao tipo)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    // The index has to be loaded before AbreLista, which computes the forecasts from it.
    if (tipo == TipoSelecao::Licitacao) {
        CarregaUfesp();
        lista.setFilter({});
        lista.setFiltered(false);
    }
    AbreLista(tipo);
    // A temporary filter that leaves the entity's selected rows, so that recordCount gives the
    // counter its starting value. FiltraNaoEnviados replaces it right after.
    lista.setFilter(
        Filter::allOf({Filter::equals("EMPRESA", _empresa), Filter::equals(d.colunaEstado, std::string("X"))}));
    lista.setFiltered(true);
    Contador(tipo) = lista.recordCount();
    FiltraNaoEnviados(tipo);
}

void TdmSelecaoLicit::InicializaCds(bool TabLicitVisible, bool TabAjustesVisible, bool TabEmpenhoVisible,
                                    bool TabObraVisible, bool TabAditivoVisible, bool TabExecVisible,
                                    bool TabLiqVisible, bool TabPagVisible)
{
    // The opening order differs from TipoSelecao: commitments and works come before the
    // amendments.
    const std::pair<bool, TipoSelecao> ordem[] = {
        {TabLicitVisible, TipoSelecao::Licitacao}, {TabAjustesVisible, TipoSelecao::Ajuste},
        {TabEmpenhoVisible, TipoSelecao::Empenho}, {TabObraVisible, TipoSelecao::RegObra},
        {TabAditivoVisible, TipoSelecao::Aditivo}, {TabExecVisible, TipoSelecao::Exec},
        {TabLiqVisible, TipoSelecao::DocFiscal},   {TabPagVisible, TipoSelecao::Pag}};
    for (const auto& [visivel, tipo] : ordem)
        if (visivel) InicializaCds(tipo);
}

void TdmSelecaoLicit::CalculaPrevisaoEnvio()
{
    db::TClientDataSet& lista = CdsLic;
    if (!lista.active() || lista.isEmpty()) return;
    auto semTela = lista.disableControls();
    const bool filtrada = lista.filtered();
    // Restores the filter and the first row on any way out, an exception included. Being declared
    // after semTela it is destroyed first, so the screen controls are still held while it moves
    // the list.
    struct VoltaAoInicio {
        db::Dataset& ds;
        bool filtrada;
        ~VoltaAoInicio()
        {
            ds.setFiltered(filtrada);
            ds.first();
        }
    } volta{lista, filtrada};
    // Rows hidden by the filter need a forecast too, because a later search may show them.
    lista.setFiltered(false);
    // Loaded once for the whole pass rather than for each row.
    const Feriados feriados = Feriados::DoBanco(Conexao());
    for (lista.first(); !lista.eof(); lista.next()) {
        DadosPrevisao b;
        b.DTENC = data::dataDe(lista.field("DTENC").value());
        b.DTADJ = data::dataDe(lista.field("DTADJ").value());
        b.DTHOM = data::dataDe(lista.field("DTHOM").value());
        b.SITUACAO = lista.field("SITUACAO").asText();
        b.VALOR1 = DecimalDe(lista.field("VALOR1").value());
        b.DESCMODLEI = lista.field("DESCMODLEI").asText();
        b.HOUVEPUBLIC_RATIF_TCE = lista.field("HOUVEPUBLIC_RATIF_TCE").asText();
        b.DTRATIF_PUBLIC_TCE = data::dataDe(lista.field("DTRATIF_PUBLIC_TCE").value());
        b.DTPUB_ULTIMA_LIC = data::dataDe(lista.field("DTPUB_ULTIMA_LIC").value());
        lista.edit();
        // A bid without a forecast gets the zero date, which the calculated column shows as "SEM
        // PREVISÃO".
        lista.field("DTPREVISAO_AUX").setDate(PrevisaoEnvio(b, cdsAuxPCASP_TEMP, feriados).value_or(Date::zero()));
        lista.post();
    }
    // Makes the computed dates part of the list's base data, so they do not remain as pending
    // changes for the next write-back.
    lista.mergeChangeLog();
}

bool TdmSelecaoLicit::AtualizaStatus(TipoSelecao tipo, const std::string& Campo)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    // True means "not stopped by the limit", also when there was nothing to do. The limit is the
    // one case that returns false.
    if (!lista.active() || lista.isEmpty() || Campo != d.colunaEstado) return true;
    const std::string estado = Trim(lista.field(d.colunaEstado).asText());
    if (estado == "S") return true;
    const bool seleciona = estado != "X";
    std::int32_t& contador = Contador(tipo);
    // With 49 selected the 50th is accepted (50 > 50 is false), and with 50 the next is refused
    // (51 > 50). Taking a row out is not tested.
    if (seleciona && contador + 1 > LimiteSelecionados) return false;
    // For these kinds the caller decides and writes the state afterwards, as Alterna does through
    // GravaEstadoSelecao.
    if (!d.alternaGrava) return true;

    const std::string novo = seleciona ? "X" : "N";
    db::TransactionScope transacao(Conexao());
    lista.edit();
    lista.field(d.colunaEstado).setText(novo);
    // Happens when selecting and when deselecting, provided the bid has a NUMLIC.
    if (tipo == TipoSelecao::Licitacao && Preenchido(lista, "NUMLIC")) lista.field("CADLIC").setText("S");
    lista.post();
    // A refused row was shown (or passed over) by the list and is back to the database's state.
    if (!AplicaLista(tipo, true).empty()) return true;
    // The statements share the row's transaction, so the row and what they write are committed
    // together or not at all.
    try {
        ExecutaComandos(Conexao(), d.aposAlternar, lista, db::Params{{"ESTADO", novo}});
        transacao.commit();
    } catch (...) {
        // Nothing was written: the list reads again what the database holds.
        transacao.rollback();
        AbreLista(tipo);
        throw;
    }
    // Reached after the commit, so a refused row or a failed statement leaves the count as it was.
    contador += seleciona ? 1 : -1;
    return true;
}

// Runs a marking or an unblocking in a transaction of its own and reopens the list at the end.
bool TdmSelecaoLicit::AlteraEnvio(TipoSelecao tipo, const Envio& envio)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    bool feito = false;
    try {
        db::TransactionScope transacao(Conexao());
        std::int64_t lote = envio.lote.value_or(0);
        // The lot is read inside the transaction that uses it: a highest lot of 7 makes this one
        // 8.
        if (envio.novoLote) lote = data::inteiroDe(Conexao().scalar(d.maiorLote)) + 1;
        // Read once, so that the row and the statements carry the same date even when the
        // operation runs past midnight.
        const Date hoje = Date::today();
        const db::Params daOperacao{{"LOTE", lote}, {"HOJE", hoje}, {"EMPRESA", Inteiro(_empresa).value_or(0)}};
        auto executa = [&](const std::vector<ComandoEnvio>* comandos) {
            if (comandos) ExecutaComandos(Conexao(), *comandos, lista, daOperacao);
        };
        executa(envio.antes);
        // Without assignments the list is not edited, and the statements alone make the change, as
        // when a whole lot is unblocked.
        if (envio.linha && !envio.linha->empty()) {
            lista.edit();
            // The order of the assignments counts: `exige` is tested on the row as already changed
            // by the earlier ones.
            for (const auto& a : *envio.linha)
                if (a.exige.empty() || Preenchido(lista, a.exige))
                    lista.field(a.coluna).setValue(ValorAtribuido(a.valor, lote, hoje));
            lista.post();
            const std::string recusa = AplicaLista(tipo, false);
            // Thrown so that a refusal takes the same way out as a failed statement: the
            // statements after the row are skipped, nothing is committed and the text reaches
            // MsgErro.
            if (!recusa.empty()) throw RecusaDaLista(recusa);
        }
        executa(envio.depois);
        transacao.commit();
        feito = true;
    } catch (const std::exception& e) {
        MsgErro = ErroCancelado(e.what());
    }
    // Runs after success and after failure, with the transaction already ended. Pending edits are
    // dropped first, and then the list is read again from the database.
    lista.cancelUpdates();
    AbreLista(tipo);
    return feito;
}

bool TdmSelecaoLicit::Bloqueia(TipoSelecao tipo)
{
    LimparMsgs();
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    // No current row means nothing to mark, which counts as success without a message.
    if (!lista.active() || lista.isEmpty()) return true;
    // Tests colunaJaEnviado, which a declaration may set to a column other than the state.
    if (Trim(lista.field(d.colunaJaEnviado).asText()) == "S") {
        MsgErro = d.mensagemJaEnviado;
        return false;
    }
    Envio envio;
    envio.antes = &d.antesDeMarcar;
    envio.linha = &d.marcacao;
    envio.novoLote = true;
    return AlteraEnvio(tipo, envio);
}

bool TdmSelecaoLicit::Desbloqueia(TipoSelecao tipo)
{
    LimparMsgs();
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    if (!lista.active() || lista.isEmpty()) return true;
    if (Trim(lista.field(d.colunaEstado).asText()) != "S") {
        MsgErro = d.mensagemNaoEnviado;
        return false;
    }
    // Operation values for the checks. Before a lot is known LOTE is 0, so the checks in
    // `verificacoes` should not depend on it.
    auto parametros = [&](const std::string& sql, std::optional<std::int64_t> lote) {
        return ParametrosDaLinha(sql, lista,
                                 db::Params{{"LOTE", lote.value_or(0)}, {"EMPRESA", Inteiro(_empresa).value_or(0)}});
    };
    auto recusa = [&](const std::vector<VerificacaoEnvio>& verificacoes, std::optional<std::int64_t> lote) {
        // Stops at the first check that finds a row, so the declared order decides which message
        // is given.
        for (const auto& v : verificacoes) {
            const auto r = Conexao().query(v.sql, parametros(v.sql, lote));
            if (!r.rows.empty()) {
                MsgErro = MensagemDaVerificacao(v, r);
                return true;
            }
        }
        return false;
    };
    try {
        // Checked before any question, so the clerk is not asked about a row that cannot be
        // unblocked.
        if (recusa(d.verificacoes, std::nullopt)) return false;
    } catch (const std::exception& e) {
        MsgErro = ErroCancelado(e.what());
        return false;
    }

    Envio unico;
    unico.linha = &d.desbloqueio;
    unico.depois = &d.comandosUnicos;
    const std::string textoLote = Trim(lista.field(d.colunaLote).asText());
    // A record without a lot is unblocked by itself, without a question.
    if (textoLote.empty()) return AlteraEnvio(tipo, unico);
    const std::int64_t lote = lista.field(d.colunaLote).asInt64();
    std::int64_t quantos = 0;
    try {
        quantos = data::inteiroDe(Conexao().scalar(d.contaLote, parametros(d.contaLote, lote)));
    } catch (const std::exception& e) {
        MsgErro = ErroCancelado(e.what());
        return false;
    }
    // A lot of one record needs no choice between the lot and the record.
    if (quantos < 2) return AlteraEnvio(tipo, unico);

    // With 3 records in lot 12 the text opens with "3" in quotes and ends with "12" in quotes. No
    // is the default button.
    const std::string perguntaLote =
        "Deseja desbloquear os \"" + std::to_string(quantos) + "\"" + d.meioPerguntaLote + "\"" + textoLote + "\"?";
    if (dialogos().Pergunta(perguntaLote, TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbNo) ==
        ResultadoModal::mrYes) {
        try {
            // Asked of the database just when the clerk chose the whole lot; these checks receive
            // the real lot number.
            if (recusa(d.verificacoesLote, lote)) return false;
        } catch (const std::exception& e) {
            MsgErro = ErroCancelado(e.what());
            return false;
        }
        // The current row gets no assignments here: comandosLote changes the records in the
        // database, and the reopened list shows the result.
        Envio todos;
        todos.depois = &d.comandosLote;
        todos.lote = lote;
        return AlteraEnvio(tipo, todos);
    }
    // Refusing the lot leads to a second question, about the current record alone. No to that one
    // too returns true, with nothing changed and MsgErro empty.
    const std::string perguntaUnica = d.aberturaPerguntaUnica + "\"" + Identificacao(d, lista) + "\" selecionado?";
    if (dialogos().Pergunta(perguntaUnica, TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbNo) !=
        ResultadoModal::mrYes)
        return true;
    return AlteraEnvio(tipo, unico);
}

bool TdmSelecaoLicit::Pesquisa(TipoSelecao tipo, const PainelPesquisa& painel)
{
    LimparMsgs();
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = Lista(tipo);
    std::vector<Filter::Predicate> partes;
    const std::string envio = MaiusculasAscii(painel.envio);
    if (envio == "NÃO ENVIADOS" || envio == "ENVIADOS" || envio == "TODOS") {
        partes.push_back(Filter::equals("EMPRESA", _empresa));
        if (envio == "NÃO ENVIADOS")
            partes.push_back(Filter::isNullOr(d.colunaEstado, {std::string("N"), std::string("X")}));
        else if (envio == "ENVIADOS")
            partes.push_back(Filter::equals(d.colunaEstado, std::string("S")));
    }
    try {
        // The conditions are all built before the list is touched, so an invalid field returns
        // with the previous filter still in force.
        for (const auto& campo : d.pesquisa)
            if (auto condicao = Condicao(campo, painel, lista)) partes.push_back(std::move(condicao));
    } catch (const CampoInvalido& e) {
        MsgErro = e.what();
        return false;
    }
    // Without conditions the filter becomes an empty predicate. Otherwise a row has to satisfy all
    // the parts.
    lista.setFilter(partes.empty() ? Filter::Predicate{} : Filter::allOf(std::move(partes)));
    lista.setFiltered(true);
    return true;
}

void TdmSelecaoLicit::AtualizaDetalhes(TipoSelecao tipo)
{
    // The statement is set on each call because its text depends on whether the current row was
    // sent.
    auto abre = [](db::Dataset& detalhe, const std::string& sql, db::Params p) {
        detalhe.close();
        detalhe.setCommandText(sql);
        detalhe.params() = std::move(p);
        detalhe.open();
    };
    // Common to the commitments of an Ajuste and of an Aditivo. It ends inside the WHERE clause,
    // so each branch goes on with " AND ". Rows with REFORCO = 'S' or without a positive VADEM are
    // left out.
    const std::string colunas =
        "SELECT K.AJUSTE_AUDESP, D.NEMPG, EXTRACT(YEAR FROM D.DATAE) AS ANOEMP, D.VADEM, F.NOME AS CREDOR "
        "FROM DESPES D JOIN CONTRATOS K ON K.CODIGO = D.CONTRATO JOIN AJUSTE_AUDESP J ON J.CODAJUSTE = "
        "K.AJUSTE_AUDESP LEFT JOIN DESFOR F ON F.CODIF = D.CODIF WHERE J.INSTRUMENTO = 'C' AND D.VADEM > 0 AND "
        "COALESCE(D.REFORCO, 'N') <> 'S'";
    db::TClientDataSet& lista = Lista(tipo);
    const bool vazia = !lista.active() || lista.isEmpty();
    auto enviada = [&](const char* coluna) { return !vazia && Trim(lista.field(coluna).asText()) == "S"; };
    if (tipo == TipoSelecao::Ajuste) {
        // Just a CONTRATO has commitments to show; for others the detail is closed so that the
        // previous row's do not stay on screen.
        if (vazia || Trim(lista.field("NOMEINSTR").asText()) != "CONTRATO") {
            CdsAjusteEmp.close();
            return;
        }
        // Takes the commitments without a TERMO. For an Ajuste already sent the list narrows to
        // those sent with type 'C'; before that it shows them whether sent or not.
        abre(CdsAjusteEmp,
             colunas + " AND K.AJUSTE_AUDESP = :CODAJUSTE AND COALESCE(TRIM(D.TERMO), '') = ''" +
                 (enviada("ENVIOU") ? " AND D.ENVIOU_TCE = 'S' AND D.ENVIO_TIPO_TCE = 'C'" : "") + " ORDER BY D.NEMPG",
             db::Params{{"CODAJUSTE", lista.field("CODAJUSTE").value()}});
    } else if (tipo == TipoSelecao::Aditivo) {
        const db::Value nulo;
        // Unlike the Ajuste, an amendment not yet sent shows just the commitments still unsent.
        // With no current row -1 takes the place of the keys, so the detail opens without reading
        // fields of a missing row.
        abre(CdsTermoEmp,
             colunas + " AND D.CONTRATO = :CONTRATO AND D.TERMO = :TERMO AND K.AJUSTE_AUDESP = :AJUSTE" +
                 (enviada("ENVIOU_TCE") ? " AND D.ENVIOU_TCE = 'S' AND D.ENVIO_TIPO_TCE = 'A'"
                                        : " AND COALESCE(D.ENVIOU_TCE, 'N') <> 'S'") +
                 " ORDER BY D.NEMPG",
             db::Params{{"CONTRATO", vazia ? db::Value(std::string("-1")) : lista.field("CONTRATO").value()},
                        {"TERMO", vazia ? db::Value(std::string("-1")) : lista.field("TERMO").value()},
                        {"AJUSTE", vazia ? db::Value(std::int64_t{-1}) : lista.field("AJUSTE_AUDESP").value()}});
    } else if (tipo == TipoSelecao::Exec) {
        // Lists the liquidations tied to the execution by AJUSTEEXEC, narrowed to the sent ones
        // once the execution itself was sent.
        abre(CdsExecLiq,
             std::string("SELECT D.NEMPG, V.NUMSUB, V.DATAE, V.VENCI, V.VADEM FROM VIEWLIQ V JOIN DESPES D ON "
                         "D.PKEMP = V.PKEMP WHERE V.AJUSTEEXEC = :ID") +
                 (enviada("ENVIOU_TCE") ? " AND V.ENVIOU_TCE = 'S'" : "") + " ORDER BY D.NEMPG, V.NUMSUB",
             db::Params{{"ID", vazia ? db::Value(std::int64_t{-1}) : lista.field("ID").value()}});
    }
}

}  // namespace audesp
