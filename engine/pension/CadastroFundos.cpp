/*
 * Edits, saves, deletes and imports investment funds, each with the rows of its six parties in
 * datasets of their own. Moving in the list reloads the current fund and its parties. Inclui or
 * Altera sets OP and the pair of codes pkFundo_ant and pkFundo_atu, which Salva and the update
 * handler of the party rows then use; both are cleared once the save is confirmed or cancelled.
 * The import appends the previous exercise's funds to the same datasets and sends them by the same
 * route, with importando_ changing how party rows are coded and how refusals are reported.
 */
#include "pension/CadastroFundos.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/Texto.h"
#include "data/Valores.h"
#include "pension/ColunasDoAnoAnterior.h"
#include "pension/Enquadramentos.h"
#include "pension/ExclusaoDoRegistro.h"
#include "pension/PesquisasFundos.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace audesp {
namespace {

constexpr const char* TabelaFundo = "TABFUNDOINVEST";
// CODFI and PK_TABFUNDOINVEST must stay in this list: the first loads the fund's detail on each
// move, the second finds the row again after a save.
constexpr const char* ConsultaLista =
    "SELECT CODFI, COD_TCE, EMPRESA, CNPJ, NOMEFUNDO, PK_TABFUNDOINVEST FROM TABFUNDOINVEST ORDER BY NOMEFUNDO";
// RENDAFIXA, RENDAFIXA_ANT and TIPOENVIO also feed the calculated descriptions, so the report
// needs them even where it prints only the texts.
constexpr const char* ConsultaRelatorio =
    "SELECT COD_TCE, RENDAFIXA, CNPJ, NOMEFUNDO, LIMITEPERCCMN, PERCINVESTIDO, PERCAUTORIZADO, PATRIMONIOLIQUIDO, "
    "PRAZORESGATETIPO, PRAZORESGATE, DTAPLICINICIAL, VLRAPLICINICIAL, QTDCOTISTAS, QTDINICIALCOTAS, "
    "VLRINICIALUNITCOTA, EMPRESA, OBSERVACAO, MESANOENVIO, TIPOENVIO, RENDAFIXA_ANT FROM TABFUNDOINVEST";

// The code columns whose sequences the import brings in line, in the order it restarts them.
struct SequenciaDeCodigo {
    const char* tabela;
    const char* coluna;
    const char* sequencia;
};
// The movements' sequence is restarted with the others, although the import copies no movements.
constexpr SequenciaDeCodigo SequenciasDeCodigo[] = {
    {"TABFUNDOINVEST", "CODFI", "GEN_TABFUNDOINVEST"},
    {"TABFUNDOINVADMIN", "CODFIADMIN", "GEN_TABFUNDOINVADMIN"},
    {"TABFUNDOINVCONSULT", "CODFICONSULT", "GEN_TABFUNDOINVCONSULT"},
    {"TABFUNDOINVCUSTOD", "CODFICUSTOD", "GEN_TABFUNDOINVCUSTOD"},
    {"TABFUNDOINVDISTR", "CODFIDISTR", "GEN_TABFUNDOINVDISTR"},
    {"TABFUNDOINVGESTOR", "CODFIGESTOR", "GEN_TABFUNDOINVGESTOR"},
    {"TABFUNDOINVCORRET", "CODFICORRET", "GEN_TABFUNDOINVCORRET"},
    {"TABFUNDOINVESTMOV", "CODMOV", "GEN_TABFUNDOINVESTMOV"},
};

// The fund columns the import copies when the previous value is not blank.
constexpr const char* ColunasImportadas[] = {
    "CNPJ",        "NOMEFUNDO",    "LIMITEPERCCMN",  "PERCINVESTIDO",    "PERCAUTORIZADO",  "PATRIMONIOLIQUIDO",
    "QTDCOTISTAS", "PRAZORESGATE", "DTAPLICINICIAL", "VLRAPLICINICIAL",  "QTDINICIALCOTAS", "VLRINICIALUNITCOTA",
    "MESANOENVIO", "TIPOENVIO",    "FUNDOTIPO",      "PRAZORESGATETIPO", "PRAZORESGATEDT",  "OBSERVACAO",
    "MOEDA",
};

// The sequence that GEN_PK draws every table's key from.
constexpr const char* SequenciaDasChaves = "GEN_PK_GERAL";

// Every column the import reads of the previous database: the fund's keys, entity, court code and
// framing and the copied columns; each party's key, fund code and copied columns.
std::vector<ColunasLidas> ColunasDaImportacao()
{
    // Must name what importaFundo reads. LinhaAnterior gives an empty value for a column it does
    // not find, so a column missing from this list would be skipped in silence instead of stopping
    // the import.
    std::vector<ColunasLidas> lidas;
    ColunasLidas fundo{TabelaFundo, {"CODFI", "PK_TABFUNDOINVEST", "EMPRESA", "COD_TCE", "RENDAFIXA"}};
    fundo.colunas.insert(fundo.colunas.end(), std::begin(ColunasImportadas), std::end(ColunasImportadas));
    lidas.push_back(std::move(fundo));
    for (const DeclaracaoParte& d : PartesDoFundo()) {
        ColunasLidas parte{d.tabela, {d.chave, "CODFI", d.nome, d.documento, "TEMPOATUACAO"}};
        // Only the manager's table has the type code, and `patrimonio` is null for a party without
        // that column, so both are added by case.
        if (d.parte == Parte::Gestor) parte.colunas.emplace_back("CODTIP");
        if (d.patrimonio) parte.colunas.emplace_back(d.patrimonio);
        lidas.push_back(std::move(parte));
    }
    return lidas;
}

// Brings `sequencia` past `chave` (never back), so that no key it gives again is one already stored.
void AvancaAlem(db::Connection& conexao, const char* sequencia, std::int64_t chave)
{
    // A step of 0 reads the sequence without moving it. At 100 with a kept key of 150 it advances
    // 50; at 200 it stays. Firebird sequences are outside transactions, so the advance remains
    // even if the import is undone.
    const std::int64_t atual = conexao.genId(sequencia, 0);
    if (atual < chave) conexao.genId(sequencia, chave - atual);
}

// A view of one row of a query result, read by column name. It holds references only, so the
// result must outlive it and cannot be a temporary.
class LinhaAnterior {
public:
    LinhaAnterior(const db::QueryResult& r, std::size_t i) : r_(r), linha_(r.rows[i]) {}
    db::Value valor(std::string_view coluna) const
    {
        // A column the result lacks gives an empty value, not an error, and so counts as not
        // filled.
        const int i = data::indiceColuna(r_, coluna);
        return i < 0 ? db::Value{} : linha_[static_cast<std::size_t>(i)];
    }
    bool preenchido(std::string_view coluna) const { return !Trim(data::textoDe(valor(coluna))).empty(); }
    std::string texto(std::string_view coluna) const { return Trim(data::textoDe(valor(coluna))); }
    std::int64_t inteiro(std::string_view coluna) const
    {
        // A blank is answered as 0 without being converted. For a key, 0 means none, and a party
        // row with it gets a new one when sent.
        return preenchido(coluna) ? data::inteiroDe(valor(coluna)) : 0;
    }
    void copia(db::Dataset& destino, std::string_view coluna) const
    {
        // A blank source leaves the destination as it was, so the values set for the new record
        // are not wiped.
        if (preenchido(coluna)) destino.field(coluna).setValue(valor(coluna));
    }

private:
    const db::QueryResult& r_;
    const std::vector<db::Value>& linha_;
};

// Safe to repeat: a row already in edit or insert is left as it is, and an empty dataset is
// skipped because it has no row to edit.
void PoeEmEdicao(db::Dataset& ds)
{
    if (ds.active() && !ds.isEmpty() && ds.state() == db::DatasetState::Browse) ds.edit();
}

// applyUpdates sends only posted rows, so a row still being typed must go through here first.
void GravaPendente(db::Dataset& ds)
{
    if (ds.state() == db::DatasetState::Edit || ds.state() == db::DatasetState::Insert) ds.post();
}

// Drops only the row being typed. Rows already posted stay pending until the dataset is closed and
// read again, which is why Cancela ends by reloading the fund.
void CancelaEdicao(db::Dataset& ds)
{
    if (ds.state() == db::DatasetState::Edit || ds.state() == db::DatasetState::Insert) ds.cancel();
}

}  // namespace

CadastroFundos::CadastroFundos(TDM& dm)
    : TdmBase(dm), CdsLista("CdsLista"), CdsFundo("CdsFundo"), CdsCust("CdsCust"), CdsCorretora("CdsCorretora"),
      CdsConsult("CdsConsult"), CdsAdm("CdsAdm"), CdsGestor("CdsGestor"), CdsDistr("CdsDistr"),
      CDSRelatorio("CDSRelatorio"), transacao_(dm)
{
    AnexaConexao({&CdsLista, &CDSRelatorio});
    CdsLista.setContext(DM().ContextoDataSet());
    CdsLista.setCommandText(ConsultaLista);
    // Each move in the list reloads the seven detail datasets, including the moves made by locate.
    CdsLista.afterScroll = [this](db::Dataset&) { CarregaFundoAtual(); };
    preparaConjunto(CdsFundo, TabelaFundo);
    CdsFundo.setCommandText("SELECT * FROM TABFUNDOINVEST WHERE CODFI = :CODFI");
    // 0 and -1 stand for codes not drawn yet; Salva or importaFundo puts the real ones in before
    // the fund is sent.
    CdsFundo.onNewRecord = [](db::Dataset& ds) {
        ds.field("CODFI").setInteger(0);
        ds.field("PK_TABFUNDOINVEST").setInteger(-1);
    };
    for (const DeclaracaoParte& d : PartesDoFundo()) {
        db::TClientDataSet& ds = DataSetDaParte(d.parte);
        preparaConjunto(ds, d.tabela);
        ds.setCommandText(std::string("SELECT * FROM ") + d.tabela + " WHERE CODFI = :CODFI ORDER BY " + d.codigo);
        // The handlers keep `d` by reference, so the party declarations must live at least as long
        // as these datasets.
        ds.onNewRecord = [&d](db::Dataset& linha) {
            linha.field(d.codigo).setInteger(0);
            linha.field("CODFI").setInteger(0);
            linha.field("FK_TABFUNDOINVEST").setInteger(-1);
            linha.field(d.chave).setInteger(-1);
        };
        // Party rows are completed at the moment they are sent, because a new fund's codes do not
        // exist yet when its parties are typed.
        ds.beforeUpdateRecord = [this, &d](db::Dataset& linha, db::UpdateKind tipo, bool&) {
            preencheParteNova(linha, d, tipo);
        };
    }
    CDSRelatorio.setCommandText(ConsultaRelatorio);
    auto calculado = [](const char* nome, int tamanho) {
        db::FieldDef f = db::FieldDef::text(nome, tamanho);
        f.kind = db::FieldKind::Calculated;
        return f;
    };
    CDSRelatorio.setFieldDefs(
        {calculado("RENDAFIXA_DESC", 200), calculado("TIPOENVIO_DESC", 20), calculado("RENDAFIXA_ANT_DESC", 200)});
    // The two framing codes are read from different lists: the current one from that of resolution
    // 4963, the earlier one from that of 4695. The same number may therefore give different texts.
    CDSRelatorio.onCalcFields = [](db::Dataset& ds) {
        ds.field("RENDAFIXA_DESC")
            .setText(TextoDoEnquadramento(EnquadramentosResolucao4963(), ds.field("RENDAFIXA").asInteger()));
        ds.field("RENDAFIXA_ANT_DESC")
            .setText(TextoDoEnquadramento(EnquadramentosResolucao4695(), ds.field("RENDAFIXA_ANT").asInteger()));
        const std::string envio = Trim(ds.field("TIPOENVIO").asText());
        // Any value other than "I" or "A", blank included, gives an empty description.
        ds.field("TIPOENVIO_DESC").setText(envio == "I" ? "INCLUSÃO" : envio == "A" ? "ALTERAÇÃO" : "");
    };
}

// The handler uses other members through `this`. It is removed before the members are destroyed,
// so that a late scroll of the list cannot reach a dataset that is already gone.
CadastroFundos::~CadastroFundos() { CdsLista.afterScroll = nullptr; }

// The setup shared by the fund and its parties: connection, target table, audit entry after each
// stored row and the answer to a refused one.
void CadastroFundos::preparaConjunto(db::TClientDataSet& ds, const char* tabela)
{
    AnexaConexao({&ds});
    ds.setContext(DM().ContextoDataSet());
    ds.setUpdateTableName(tabela);
    ds.afterUpdateRecord = [this, tabela](db::Dataset& linha, db::UpdateKind tipo) {
        Log().GravaLogDataSet(sessaoDoModulo().KOVA_Login, tabela, linha, tipo);
    };
    ds.onReconcileError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind tipo) {
        reportaRecusa(erro);
        // A refused delete is cancelled, so the row comes back. A refused insert or update is
        // skipped, which leaves it pending for another attempt after a correction.
        return tipo == db::UpdateKind::Delete ? db::ReconcileAction::Cancel : db::ReconcileAction::Skip;
    };
}

db::TClientDataSet& CadastroFundos::DataSetDaParte(Parte parte)
{
    switch (parte) {
    case Parte::Custodiante:
        return CdsCust;
    case Parte::Corretora:
        return CdsCorretora;
    case Parte::Consultoria:
        return CdsConsult;
    case Parte::Administradora:
        return CdsAdm;
    case Parte::Gestor:
        return CdsGestor;
    case Parte::Distribuidor:
        // The distributor leaves the switch for the last return, so the function has an answer on
        // every path.
        break;
    }
    return CdsDistr;
}

// Pointers to the members, in the order Verifica hands them to VerificaPartes. Saving and deleting
// follow OrdemDeGravacaoDasPartes instead, so changing this order does not change the order of the
// statements.
std::array<db::Dataset*, 6> CadastroFundos::Partes()
{
    return {&CdsCust, &CdsCorretora, &CdsConsult, &CdsAdm, &CdsGestor, &CdsDistr};
}

void CadastroFundos::AbreLista(std::optional<std::int64_t> pk)
{
    CdsLista.close();
    CdsLista.open();
    if (pk) CdsLista.locate("PK_TABFUNDOINVEST", db::Value{*pk});
}

void CadastroFundos::CarregaFundoAtual()
{
    // With no current row the code -1, which the sequence does not give, opens the seven datasets
    // with no rows instead of leaving the last fund on display.
    abreFundo(CdsLista.active() && !CdsLista.isEmpty() ? CdsLista.field("CODFI").asInteger() : -1);
}

bool CadastroFundos::PosicionaFundo(int codfi) { return CdsLista.locate("CODFI", db::Value{std::int64_t{codfi}}); }

// Each dataset is closed before its parameter changes, as the new code takes effect only on
// opening. Changes still pending in them are lost, so EmEdicao has to be asked beforehand where
// they matter.
void CadastroFundos::abreFundo(int codfi)
{
    CdsFundo.close();
    CdsFundo.params() = db::Params{{"CODFI", std::int64_t{codfi}}};
    CdsFundo.open();
    for (db::Dataset* ds : Partes()) {
        ds->close();
        ds->params() = db::Params{{"CODFI", std::int64_t{codfi}}};
        ds->open();
    }
}

void CadastroFundos::abreVazios() { abreFundo(-1); }

bool CadastroFundos::EmEdicao() const
{
    // Three signs of unsaved work: a row in edit, a row in insert, and posted rows not yet stored.
    // The last one catches a refused save, after which no dataset may be in edit any more.
    const db::Dataset* todos[] = {&CdsFundo, &CdsCust, &CdsCorretora, &CdsConsult, &CdsAdm, &CdsGestor, &CdsDistr};
    for (const db::Dataset* ds : todos)
        if (ds->state() == db::DatasetState::Edit || ds->state() == db::DatasetState::Insert || ds->changeCount() > 0)
            return true;
    return false;
}

// Codes at 0 tell Salva that this fund has none yet. The datasets are emptied first, so the new
// fund and one new row for each party are their only contents.
void CadastroFundos::Inclui()
{
    OP = "I";
    pkFundo_ant = 0;
    pkFundo_atu = 0;
    abreVazios();
    CdsFundo.append();
    CdsFundo.field("PRAZORESGATETIPO").setText("ANO");
    CdsFundo.field("FUNDOTIPO").setText("C");
    for (db::Dataset* ds : Partes()) ds->append();
    CdsGestor.field("CODTIP").setText("01");
}

bool CadastroFundos::Altera()
{
    if (!CdsLista.active() || CdsLista.isEmpty()) {
        dialogos().MostraMensagem("Não há registros para alterar!!!", TipoDialogo::mtWarning, Botoes::OK());
        return false;
    }
    OP = "A";
    // Despite their names these are not an earlier and a current key: pkFundo_ant holds the fund's
    // CODFI and pkFundo_atu its PK_TABFUNDOINVEST. A party row added during the change takes both
    // from here.
    pkFundo_ant = CdsFundo.field("CODFI").asInteger();
    pkFundo_atu = CdsFundo.field("PK_TABFUNDOINVEST").asInt64();
    PoeEmEdicao(CdsFundo);
    // A party with no row stays empty, since PoeEmEdicao does not create one.
    for (db::Dataset* ds : Partes()) PoeEmEdicao(*ds);
    FRendaFixa = CdsFundo.field("RENDAFIXA").asInteger();
    // A framing code up to 300 has its sending month cleared and is marked as an alteration as
    // soon as the change begins; 301 keeps both values. The original code stays in FRendaFixa.
    if (FRendaFixa <= 300) {
        CdsFundo.field("MESANOENVIO").setNull();
        CdsFundo.field("TIPOENVIO").setText("A");
    }
    return true;
}

// Answers the first failure only, and the fund's come before the parties'. The parties are not
// looked at while the fund itself is refused.
std::optional<FalhaVerificacao> CadastroFundos::Verifica()
{
    PoeEmEdicao(CdsFundo);
    auto outro = [this](std::string_view cnpj, int codfi) { return FundoComCnpj(cnpj, codfi); };
    if (auto falha = VerificaFundo(CdsFundo, outro)) return falha;
    const auto partes = Partes();
    return VerificaPartes(partes);
}

// Answers the other fund's name for use in the message. The fund's own CODFI is left out, so a
// changed fund does not clash with itself; a new one still has code 0, so all stored funds are
// searched.
std::optional<std::string> CadastroFundos::FundoComCnpj(std::string_view cnpj, int codfi)
{
    const auto r =
        Conexao().query("SELECT FIRST 1 NOMEFUNDO FROM TABFUNDOINVEST WHERE CNPJ = :CNPJ AND CODFI <> :CODFI",
                        db::Params{{"CNPJ", std::string(cnpj)}, {"CODFI", std::int64_t{codfi}}});
    if (r.rows.empty()) return std::nullopt;
    return data::textoDe(r.rows[0][0]);
}

// The qualified name is needed: inside the class the plain one finds this method, not the free
// function.
bool CadastroFundos::EntidadeExiste(int empresa) { return audesp::EntidadeExiste(Conexao(), empresa); }

std::int64_t CadastroFundos::novaChave(const char* tabela)
{
    // The key comes from a database procedure that answers one row; at() throws if it answers
    // none, so a save cannot go on without a key.
    const auto r = Conexao().query("SELECT ID FROM GEN_PK(:TABELA)", db::Params{{"TABELA", std::string(tabela)}});
    return data::inteiroDe(r.rows.at(0).at(0));
}

// A party row inserted by a save gets the codes of the fund being saved; an imported one keeps its
// own fund's codes and its primary key. Both draw their row code here, so the audit log and the
// dataset hold the values the database stores.
void CadastroFundos::preencheParteNova(db::Dataset& ds, const DeclaracaoParte& d, db::UpdateKind tipo)
{
    // Updates and deletes keep the codes they were loaded with.
    if (tipo != db::UpdateKind::Insert) return;
    // During an import the rows of all funds are sent together at the end, when the two members
    // hold the last fund's codes only. Filling them in here would tie every party to that fund, so
    // importaFundo writes them row by row.
    if (!importando_) {
        ds.field("CODFI").setInteger(pkFundo_ant);
        ds.field("FK_TABFUNDOINVEST").setInteger(pkFundo_atu);
    }
    // Only codes that are still 0 or -1 are drawn. A row sent again after a refusal keeps what it
    // got the first time, and an imported one keeps its previous key but gets a new row code.
    if (ds.field(d.codigo).asInt64() <= 0) ds.field(d.codigo).setInteger(Conexao().genId(d.sequencia));
    if (ds.field(d.chave).asInt64() <= 0) ds.field(d.chave).setInteger(novaChave(d.tabela));
}

void CadastroFundos::reportaRecusa(const db::DbError& erro)
{
    // An import may refuse many rows, so the texts are gathered and Importa shows them in one
    // message at the end. The raw error text is used where there is no translation.
    if (importando_) {
        recusas_.push_back(TraduzErro(erro).value_or(erro.what()));
        return;
    }
    // The raw error is shown only when TrataErro did not deal with it.
    if (!TrataErro(dialogos(), erro)) dialogos().MostraMensagem(erro.what(), TipoDialogo::mtError, Botoes::OK());
}

// Adds to the caller's count, so that refusals of the fund and of the parties end up in one total.
void CadastroFundos::aplicaPartes(int& recusadas)
{
    for (Parte p : OrdemDeGravacaoDasPartes) {
        db::Dataset& ds = DataSetDaParte(p);
        if (ds.changeCount() > 0) recusadas += ds.applyUpdates();
    }
}

// The fund goes before its parties, whose rows point to it through FK_TABFUNDOINVEST. It neither
// commits nor undoes: the caller decides by the number of refusals.
int CadastroFundos::aplica()
{
    int recusadas = CdsFundo.changeCount() > 0 ? CdsFundo.applyUpdates() : 0;
    aplicaPartes(recusadas);
    return recusadas;
}

CadastroFundos::Gravacao CadastroFundos::Salva()
{
    // Checked before the transaction starts and before any code is drawn, so a refused form uses
    // up no number.
    if (auto falha = Verifica()) {
        dialogos().MostraMensagem(falha->mensagem, TipoDialogo::mtWarning, Botoes::OK());
        return {false, falha};
    }
    try {
        TransacaoDoModulo::Operacao operacao(transacao_);
        // After a refused first attempt pkFundo_ant is no longer 0, so the next Salva keeps the
        // codes already given instead of numbering the same fund twice.
        if (OP == "I" && pkFundo_ant == 0) {
            pkFundo_ant = static_cast<int>(Conexao().genId("GEN_TABFUNDOINVEST"));
            pkFundo_atu = novaChave(TabelaFundo);
            PoeEmEdicao(CdsFundo);
            CdsFundo.field("CODFI").setInteger(pkFundo_ant);
            CdsFundo.field("PK_TABFUNDOINVEST").setInteger(pkFundo_atu);
        }
        // Everything is posted before the first row is sent, since aplica looks only at changes
        // already posted.
        GravaPendente(CdsFundo);
        for (Parte p : {Parte::Gestor, Parte::Administradora, Parte::Distribuidor, Parte::Consultoria, Parte::Corretora,
                        Parte::Custodiante})
            GravaPendente(DataSetDaParte(p));
        if (aplica() > 0) {
            // The refusals were already shown one by one. OP and the codes are not cleared here,
            // so the user can correct the data and save again, or give up through Cancela, which
            // undoes the transaction.
            operacao.mantem();
            return {};
        }
        operacao.confirma();
        // The key is copied before the members are cleared, because the list needs it to return to
        // the saved fund.
        const std::int64_t salvo = pkFundo_atu;
        pkFundo_ant = 0;
        pkFundo_atu = 0;
        OP.clear();
        AbreLista(salvo);
        dialogos().MostraMensagem("Registro Salvo com Sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
        return {true, {}};
    } catch (const std::exception& e) {
        dialogos().MostraMensagem(std::string("Erro ao Salvar o Registro!!!") + QuebraLinha() + "Erro: " + e.what(),
                                  TipoDialogo::mtError, Botoes::OK());
        return {};
    }
}

void CadastroFundos::Cancela()
{
    // The database is undone first, so that the reload at the end reads the fund as it was before
    // the edit.
    transacao_.desfaz();
    CancelaEdicao(CdsFundo);
    for (db::Dataset* ds : Partes()) CancelaEdicao(*ds);
    OP.clear();
    pkFundo_ant = 0;
    pkFundo_atu = 0;
    CarregaFundoAtual();
}

// Supplies the steps that belong to funds; ExcluiRegistroAtual, given the list and the
// transaction, carries them out.
bool CadastroFundos::Exclui()
{
    PassosDaExclusao passos;
    // A fund with at least one movement is refused, with the text to show; no value means the
    // delete may go on.
    passos.recusa = [this]() -> std::optional<std::string> {
        if (Conexao()
                .query("SELECT FIRST 1 1 FROM TABFUNDOINVESTMOV WHERE CODFI = :CODFI",
                       db::Params{{"CODFI", CdsFundo.field("CODFI").asInt64()}})
                .rows.empty())
            return std::nullopt;
        return "Não foi possível excluir este fundo de investimento pois existe movimentação!!!";
    };
    passos.exclui = [this] { return excluiFundoAtual(); };
    passos.recarrega = [this] { CarregaFundoAtual(); };
    passos.reabreLista = [this] { AbreLista(); };
    return ExcluiRegistroAtual(*this, CdsLista, transacao_, passos);
}

// Every row of the six parties goes with the fund, not only the current one: the parties first.
int CadastroFundos::excluiFundoAtual()
{
    for (db::Dataset* ds : Partes()) {
        // Each removal takes the current row out, so the loop ends when the dataset is empty.
        ds->first();
        while (!ds->isEmpty()) ds->remove();
    }
    if (!CdsFundo.isEmpty()) CdsFundo.remove();
    int recusadas = 0;
    aplicaPartes(recusadas);
    // The reverse of the order in aplica: party rows point to the fund, so its own delete is sent
    // last, and only if no party row was refused.
    if (recusadas == 0 && CdsFundo.changeCount() > 0) recusadas += CdsFundo.applyUpdates();
    return recusadas;
}

// Sets each sequence to the highest code stored, which may also move it back, unlike AvancaAlem.
// An empty table counts as 0, so its next code is 1.
void CadastroFundos::AjustaSequencias()
{
    for (const SequenciaDeCodigo& s : SequenciasDeCodigo) {
        const std::int64_t maior = data::inteiroDe(
            Conexao().scalar(std::string("SELECT COALESCE(MAX(") + s.coluna + "), 0) FROM " + s.tabela));
        Conexao().execute(std::string("ALTER SEQUENCE ") + s.sequencia + " RESTART WITH " + std::to_string(maior));
        // Firebird 3 gives the restart value as the current one, later servers the value before it.
        const std::int64_t atual = Conexao().genId(s.sequencia, 0);
        // With a highest code of 57, a server that reports 56 after the restart gets a step of 1,
        // and one that reports 57 is left alone. Either way the next code is 58.
        if (atual != maior) Conexao().genId(s.sequencia, maior - atual);
    }
}

bool CadastroFundos::Importa()
{
    DM().AbreCliente();
    const int exercicio = static_cast<int>(data::inteiroDe(DM().CADCLI().Exercicio()));
    // Exercise 2023 reads from "KOVA2022.FDB".
    const std::string arquivo = "KOVA" + std::to_string(exercicio - 1) + ".FDB";
    if (!TestaConexao(sessaoDoModulo().Suite(), arquivo, "DA")) {
        dialogos().MostraMensagem("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!",
                                  TipoDialogo::mtInformation, Botoes::OK());
        return false;
    }
    db::Connection& anterior = DM().ConexaoAnt;
    // Closes the previous connection on each return below and on exceptions. The errors of closing
    // are swallowed, as a destructor must not throw.
    struct Desconecta {
        db::Connection& c;
        ~Desconecta()
        {
            try {
                c.close();
            } catch (...) {
            }
        }
    } desconecta{anterior};
    auto informa = [this](const std::string& texto) {
        dialogos().MostraAvisoComTitulo("Atenção", texto, TipoDialogo::mtInformation);
    };
    bool importado = false;
    try {
        // The sequences are put right before the copy, because importaFundo draws each new CODFI
        // from one of them.
        AjustaSequencias();
        // COD_TCE is tested apart and first, since funds are matched by it: a database without it
        // gets the general message, while other missing columns are named.
        if (anterior
                .query("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TABFUNDOINVEST' AND "
                       "RDB$FIELD_NAME = 'COD_TCE'")
                .rows.empty()) {
            dialogos().MostraMensagem("Banco do exercício anterior não esta atualizado!!!", TipoDialogo::mtInformation,
                                      Botoes::OK());
            return false;
        }
        if (const auto faltam = ColunasQueFaltam(anterior, ColunasDaImportacao()); !faltam.empty()) {
            dialogos().MostraMensagem(BancoAnteriorDesatualizado(faltam), TipoDialogo::mtInformation, Botoes::OK());
            return false;
        }
    } catch (const std::exception& e) {
        informa(std::string("Erro ao Efetuar a Importação!!!") + QuebraLinha() + e.what());
        return false;
    }
    // From here until it is reset, party rows keep their own codes and refusals are collected
    // instead of shown. No return may be added in between, or later saves would run in import
    // mode.
    importando_ = true;
    recusas_.clear();
    try {
        TransacaoDoModulo::Operacao operacao(transacao_);
        // The list is closed so that no move in it reloads the detail datasets over the copied
        // rows, and these are emptied so that they hold nothing but the import.
        CdsLista.close();
        abreVazios();
        // A fund is known by court code and entity together, so the same code under another entity
        // is still imported. Both sides are compared as text.
        std::set<std::pair<std::string, std::string>> atuais;
        for (const auto& linha : Conexao().query("SELECT COD_TCE, EMPRESA FROM TABFUNDOINVEST ORDER BY COD_TCE").rows)
            atuais.emplace(data::textoDe(linha[0]), data::textoDe(linha[1]));
        const db::QueryResult fundos = anterior.query("SELECT * FROM TABFUNDOINVEST");
        std::int64_t maiorChave = 0;
        for (std::size_t i = 0; i < fundos.rows.size(); ++i) {
            const LinhaAnterior fundo(fundos, i);
            if (atuais.count({data::textoDe(fundo.valor("COD_TCE")), data::textoDe(fundo.valor("EMPRESA"))})) continue;
            // The 2022 exercise is the one case where the previous framing goes to the column of
            // the earlier code.
            maiorChave = std::max(maiorChave, importaFundo(fundos, i, exercicio == 2022));
        }
        // The copied rows keep their keys from the previous exercise: the keys drawn from now on
        // pass them, or the next fund saved could get one of them.
        AvancaAlem(Conexao(), SequenciaDasChaves, maiorChave);
        // All or nothing: one refused row undoes every fund, and the message lists the reasons
        // gathered.
        if (aplica() > 0) {
            operacao.desfaz();
            std::string texto = "Erro ao Efetuar a Importação!!!";
            for (const std::string& r : recusas_) texto += QuebraLinha() + r;
            informa(texto);
        } else {
            operacao.confirma();
            informa("Importação efetuada com Sucesso!!!");
            importado = true;
        }
    } catch (const std::exception& e) {
        informa(std::string("Erro ao Efetuar a Importação!!!") + QuebraLinha() + e.what());
    }
    // Placed after the catch so that it runs after failures too.
    importando_ = false;
    pkFundo_ant = 0;
    pkFundo_atu = 0;
    try {
        // The list was closed for the import, so it is opened again on success and on failure,
        // which also reloads the current fund in place of the copied rows.
        AbreLista();
    } catch (const std::exception& e) {
        dialogos().MostraMensagem(e.what(), TipoDialogo::mtError, Botoes::OK());
    }
    return importado;
}

// A previous fund the current year lacks, with every row of its six parties: a new CODFI, the
// previous keys kept, the columns copied when they are not blank (MOEDA too, so a fund framed abroad
// keeps its currency). Answers the highest key it kept.
std::int64_t CadastroFundos::importaFundo(const db::QueryResult& fundos, std::size_t i, bool para2022)
{
    const LinhaAnterior anterior(fundos, i);
    // The members carry this fund's codes to its party rows below and are overwritten by the next
    // fund.
    pkFundo_ant = static_cast<int>(Conexao().genId("GEN_TABFUNDOINVEST"));
    pkFundo_atu = anterior.inteiro("PK_TABFUNDOINVEST");
    CdsFundo.append();
    CdsFundo.field("CODFI").setInteger(pkFundo_ant);
    CdsFundo.field("PK_TABFUNDOINVEST").setInteger(pkFundo_atu);
    CdsFundo.field("EMPRESA").setInteger(anterior.inteiro("EMPRESA"));
    CdsFundo.field("COD_TCE").setInteger(anterior.inteiro("COD_TCE"));
    for (const char* coluna : ColunasImportadas) anterior.copia(CdsFundo, coluna);
    // In 2022 the old code is kept in RENDAFIXA_ANT and RENDAFIXA is not filled from it; in other
    // exercises it is copied to the same column.
    if (anterior.preenchido("RENDAFIXA"))
        CdsFundo.field(para2022 ? "RENDAFIXA_ANT" : "RENDAFIXA").setValue(anterior.valor("RENDAFIXA"));
    CdsFundo.post();
    std::int64_t maiorChave = pkFundo_atu;
    // The parties are looked up by the fund's CODFI in the previous database, not by the new one:
    // if old fund 12 becomes 40, the query asks for 12 and the copies get 40.
    const db::Params doFundo{{"CODFI", anterior.inteiro("CODFI")}};
    for (Parte p : {Parte::Administradora, Parte::Consultoria, Parte::Corretora, Parte::Custodiante,
                    Parte::Distribuidor, Parte::Gestor}) {
        const DeclaracaoParte& d = DeclaracaoDe(p);
        db::Dataset& ds = DataSetDaParte(p);
        const db::QueryResult linhas =
            DM().ConexaoAnt.query(std::string("SELECT * FROM ") + d.tabela + " WHERE CODFI = :CODFI", doFundo);
        for (std::size_t j = 0; j < linhas.rows.size(); ++j) {
            const LinhaAnterior parte(linhas, j);
            ds.append();
            ds.field(d.chave).setInteger(parte.inteiro(d.chave));
            // Party keys count as well, since they are kept too and a party's may be higher than
            // the fund's.
            maiorChave = std::max(maiorChave, parte.inteiro(d.chave));
            ds.field("CODFI").setInteger(pkFundo_ant);
            ds.field("FK_TABFUNDOINVEST").setInteger(pkFundo_atu);
            parte.copia(ds, d.nome);
            parte.copia(ds, d.documento);
            if (p == Parte::Gestor) parte.copia(ds, "CODTIP");
            if (d.patrimonio) parte.copia(ds, d.patrimonio);
            parte.copia(ds, "TEMPOATUACAO");
            ds.post();
        }
    }
    return maiorChave;
}

// Reads the funds afresh each time, so the report includes what was just saved. False tells the
// caller there is nothing to print, after the user was warned.
bool CadastroFundos::AbreRelatorio()
{
    CDSRelatorio.close();
    CDSRelatorio.open();
    if (CDSRelatorio.isEmpty()) {
        dialogos().MostraAviso("Não há fundos de investimento cadastrados para imprimir!", TipoDialogo::mtWarning);
        return false;
    }
    return true;
}

}  // namespace audesp
