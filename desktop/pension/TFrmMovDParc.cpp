/*
 * Builds the window where the movement of one agreement in one period is typed in, and leaves the
 * balance and instalment rules to the module behind it. The constructor creates the edits, ties
 * them to columns of the movement record and hands the base window its list, its check and a
 * refresh callback. Picking a period or an agreement while editing leads to AtualizaCamposValores,
 * which writes the edits to the record, lets the module settle the opening balance, shows the
 * record again and decides which value edits are enabled. The paid instalments sit in a detail
 * dataset with its own grid.
 */
#include "desktop/pension/TFrmMovDParc.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/controls/TEvNumEdit.h"
#include "pension/MOVDPARC.h"

namespace {

// Tag 2: enabled in edit mode and disabled while browsing (the instalment list and its buttons).
void SoNaEdicao(QWidget* w) { w->setProperty("Tag", 2); }

}  // namespace

// The edits have to be created before montaFormulario() places them and before campos() ties them
// to columns, because both take the pointers as they are at that moment.
TFrmMovDParc::TFrmMovDParc(QWidget* parent) : TFrmDeclaracaoPrevidencia(parent)
{
    setObjectName(QStringLiteral("FrmMovDParc"));
    defineTitulo(QStringLiteral("    Movimento de Parcelamentos com o RPPS"));
    audesp::FamiliaMOVDPARC& movimento = modulo().MOVDPARC;
    // The value kept for a period is the number of its last month: the second four months end in
    // August, so choosing them stores "08".
    criaPeriodo({{QStringLiteral("1º QUADRIMESTRE"), QStringLiteral("04")},
                 {QStringLiteral("2º QUADRIMESTRE"), QStringLiteral("08")},
                 {QStringLiteral("3º QUADRIMESTRE"), QStringLiteral("12")}});
    EdNumparc = CriaLista(this, QStringLiteral("EdNumparc"));
    EdSldAnterior = CriaNumero(this, QStringLiteral("EdSldAnterior"), 2);
    EdJurosAtMonetariaSldAnterior = CriaNumero(this, QStringLiteral("EdJurosAtMonetariaSldAnterior"), 2);
    EdVlrPrevisto = CriaNumero(this, QStringLiteral("EdVlrPrevisto"), 2);
    edjurosatmonterariaprevistoquadrimestre =
        CriaNumero(this, QStringLiteral("edjurosatmonterariaprevistoquadrimestre"), 2);
    edVlrRecebido = CriaNumero(this, QStringLiteral("edVlrRecebido"), 2);
    edjurosatmonterariarecebidoquadrimestre =
        CriaNumero(this, QStringLiteral("edjurosatmonterariarecebidoquadrimestre"), 2);
    Edjurosmultamorarecebidosquadrimestre =
        CriaNumero(this, QStringLiteral("Edjurosmultamorarecebidosquadrimestre"), 2);
    EdSldFinal = CriaNumero(this, QStringLiteral("EdSldFinal"), 2);
    EdJuroatmonetariasaldoparc = CriaNumero(this, QStringLiteral("EdJuroatmonetariasaldoparc"), 2);
    criaObservacao();

    const auto pagina = [this](const char* chave) { return modulo().MOVDPARC_HELP(chave); };
    QGridLayout* grade = montaFormulario(
        {
            {"Período de Referência", EdMesRef, "btnhelpreferencia", "MOVDPARC_MES"},
            {"Nº do Parcelamento", EdNumparc, "btnhelpnparcelamento", "MOVDPARC_NUMPARC"},
            {"Saldo Anterior (Principal)", EdSldAnterior, "btnhelpsldanterior", "MOVDPARC_SLDINI"},
            {"Juros/At.Monetária (Saldo Anterior) ", EdJurosAtMonetariaSldAnterior, "btnhelpjurossldanterior",
             "MOVDPARC_JUROATMON_ANT"},
            {"Vlr. Previsto Quadrim.(Principal)", EdVlrPrevisto, "btnhelpvlrprevisto", "MOVDPARC_VLRPREV"},
            {"Juros/At.Monet. Previsto Quadr.", edjurosatmonterariaprevistoquadrimestre, "btnhelpjurosprevistos",
             "MOVDPARC_JUROSATMONETARIAPREV"},
            {"Vlr.Recebido Quadrim.(Principal)", edVlrRecebido, "btnhelpvlrrecebido", "MOVDPARC_VLRRECEB"},
            {"Juros/At.Monetária Receb. Quadr.", edjurosatmonterariarecebidoquadrimestre, "btnhelpjurosrecebidos",
             "MOVDPARC_JUROSATMONETARIARECEBIDOS"},
            {"Juros/Multas Mora Receb. Quadr.", Edjurosmultamorarecebidosquadrimestre, "btnhelpjurosmora",
             "MOVDPARC_JUROSMULTAMORARECEBIDOS"},
            {"Sld. Final no Quadrimestre", EdSldFinal, "btnhelpsldfinal", "MOVDPARC_SLDFINAL"},
            {"Juros/At.Monet. do Sld.Parcelam.", EdJuroatmonetariasaldoparc, "btnhelpjurossldfinal",
             "MOVDPARC_MULTAATMONETARIASALDOFINAL"},
            {"Observações para o Audesp (500 Caracteres)", EdObs, "btnhelpobs", "MOVDPARC_OBS"},
        },
        pagina);
    // Each pair carries its own column, so the order here is free. The order that matters is the
    // one in valores().
    const std::pair<TEvNumEdit*, const char*> colunas[] = {
        {EdSldAnterior, "SLDINICIAL"},
        {EdJurosAtMonetariaSldAnterior, "JUR_ATU_MON_ANT"},
        {EdVlrPrevisto, "TOTAPREV"},
        {edjurosatmonterariaprevistoquadrimestre, "JUR_ATU_MON_PREV"},
        {edVlrRecebido, "TOTRECEB"},
        {edjurosatmonterariarecebidoquadrimestre, "JUR_ATU_MON_REC"},
        {Edjurosmultamorarecebidosquadrimestre, "JUROS_MULTA_REC"},
        {EdSldFinal, "SLDFINAL"},
        {EdJuroatmonetariasaldoparc, "JUR_ATU_MON_SLD"},
    };
    for (const auto& [edit, coluna] : colunas) campos().numero(edit, movimento.Cds, coluna);

    auto* parcelas = new QFrame(this);
    parcelas->setObjectName(QStringLiteral("PnParcelas"));
    auto* lado = new QVBoxLayout(parcelas);
    lado->addWidget(PainelDeTitulo(parcelas, QStringLiteral("   Parcelas Pagas")));
    auto* entrada = new QGridLayout;
    // Only an entry box: it is tied to no column, and SpeedButton4Click reads its text when the
    // instalment is added.
    EdParcelas = CriaNumero(parcelas, QStringLiteral("EdParcelas"), 0);
    SpeedButton4 = new QToolButton(parcelas);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("+"));
    SpeedButton4->setToolTip(QStringLiteral("Incluir a parcela"));
    SpeedButton5 = new QToolButton(parcelas);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("-"));
    SpeedButton5->setToolTip(QStringLiteral("Excluir a parcela selecionada"));
    entrada->addWidget(new QLabel(QStringLiteral("Nº Parcela"), parcelas), 0, 0);
    entrada->addWidget(EdParcelas, 0, 1);
    entrada->addWidget(SpeedButton4, 0, 2);
    entrada->addWidget(SpeedButton5, 0, 3);
    // The lambda copies `pagina`, because that local ends with the constructor while the button
    // can be clicked much later.
    entrada->addWidget(
        botaoDeAjuda(QStringLiteral("btnhelpparcelas"), [pagina] { return pagina("MOVDPARC_NUMEROPARCELAS"); }), 0, 4);
    lado->addLayout(entrada);
    GridParcela = new QTableView(parcelas);
    GridParcela->setObjectName(QStringLiteral("GridParcela"));
    lado->addWidget(GridParcela, 1);
    // The casts give the list a single element type; without them the loop could not deduce one
    // from a table view and two tool buttons.
    for (QWidget* w :
         {static_cast<QWidget*>(GridParcela), static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton5)})
        SoNaEdicao(w);

    auto* topo = new QHBoxLayout;
    // The stretches 3 and 1 give the form about three quarters of the width and the instalment
    // panel the rest.
    topo->addLayout(grade, 3);
    topo->addWidget(parcelas, 1);
    corpo()->addLayout(topo);
    corpo()->addWidget(DBGrid1, 1);
    resize(1000, 700);

    // The two choosers and the notes are tied apart from the loop above, which handles numeric
    // edits only.
    campos().lista(EdMesRef, movimento.Cds, "MESREF");
    campos().lista(EdNumparc, movimento.Cds, "IDCADPARC");
    campos().memo(EdObs, movimento.Cds, "OBS");
    modeloParcelas_.reset(
        MontaGrade(GridParcela, movimento.CdsMovDParc_Det, {{"NPARC", QStringLiteral("Parcela Paga")}}));

    // The last callback passes false to AtualizaCamposValores, so a refresh asked for by the base
    // window is not taken for a new choice of period or agreement.
    declara({movimento,
             {{"REFERENCIA", QStringLiteral("Período de Refêrencia")},
              {"CODAUDESP", QStringLiteral("Número Parcelamento")},
              {"SLDINICIAL", QStringLiteral("Saldo Inicial")},
              {"TOTAPREV", QStringLiteral("Total Previsto")},
              {"TOTRECEB", QStringLiteral("Total Recebido")},
              {"SLDFINAL", QStringLiteral("Saldo Final")}},
             [this] {
                 return audesp::VerificaMovimentoParcelamento(modulo().CdsMovDParc, audesp::LadoDaVerificacao::Janela,
                                                              0);
             },
             false,
             [this] { AtualizaCamposValores(false); }},
            EdMesRef, EdMesRef);
    // `activated` fires only when the user picks an item. Filling a chooser from the record
    // therefore does not run these handlers.
    connect(EdMesRef, &QComboBox::activated, this, guardSlot([this] { EdMesRefExit(); }));
    connect(EdNumparc, &QComboBox::activated, this, guardSlot([this] { EdNumparcClick(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guardSlot([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guardSlot([this] { SpeedButton5Click(); }));
}

// Defined here, where DatasetModel is a complete type, because the unique_ptr member has to be
// able to delete it. The header only declares that class.
TFrmMovDParc::~TFrmMovDParc() = default;

// The order is a contract with AtualizaCamposValores: positions 0 and 1 are the opening balance
// and its interest, which may be locked, and positions 2 to 8 are the other values.
std::array<TEvNumEdit*, 9> TFrmMovDParc::valores() const
{
    return {EdSldAnterior,
            EdJurosAtMonetariaSldAnterior,
            EdVlrPrevisto,
            edjurosatmonterariaprevistoquadrimestre,
            edVlrRecebido,
            edjurosatmonterariarecebidoquadrimestre,
            Edjurosmultamorarecebidosquadrimestre,
            EdSldFinal,
            EdJuroatmonetariasaldoparc};
}

void TFrmMovDParc::showEvent(QShowEvent* evento)
{
    TFrmDeclaracaoPrevidencia::showEvent(evento);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and needs no reload.
    if (evento->spontaneous()) return;
    // The agreements are listed before the record is shown, so that the chooser already has the
    // item of the record's agreement.
    preencheParcelamentos();
    campos().mostra();
}

// The agreement chooser lists the entity's agreements by their caption, each keeping its ID.
void TFrmMovDParc::preencheParcelamentos()
{
    // A filled chooser is kept, so showing the window again does not repeat the agreements. If it
    // is still empty, or the dataset was closed, the next show tries again.
    if (EdNumparc->count() > 0) return;
    audesp::db::Dataset& lista = modulo().CdsLNumParc;
    if (!lista.active()) return;
    for (lista.first(); !lista.eof(); lista.next())
        EdNumparc->addItem(QString::fromStdString(lista.field("PARC").asText()), lista.field("ID").asInteger());
    // Qt selects the first item added to an empty combo box by itself; -1 undoes that, so no
    // agreement looks chosen.
    EdNumparc->setCurrentIndex(-1);
}

// `AAltera` goes on to the module's opening-balance rule: true when the user has just picked a
// period or an agreement, false on a plain refresh.
void TFrmMovDParc::AtualizaCamposValores(bool AAltera)
{
    GridParcela->setEnabled(true);
    // The edits are written first because the test below reads the period and the agreement from
    // the record, not from the screen.
    campos().grava();
    const audesp::db::Dataset& m = modulo().CdsMovDParc;
    const bool completo = !audesp::CampoEmBranco(m, "MESREF") && !audesp::CampoEmBranco(m, "IDCADPARC");
    bool saldoLiberado = false;
    if (completo) {
        saldoLiberado = modulo().MOVDPARC_BuscaValorSaldoInicial(AAltera);
        // The module may have changed the opening values in the record. Without showing them
        // again, the edits would keep the old figures and the next grava() would write those back.
        campos().mostra();
    }
    const auto edits = valores();
    // With the period or the agreement blank all nine edits are disabled. With both filled and the
    // balance locked, positions 0 and 1 stay disabled and 2 to 8 are enabled.
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setEnabled(completo && (i >= 2 || saldoLiberado));
}

void TFrmMovDParc::EdMesRefExit()
{
    if (emEdicao()) AtualizaCamposValores(true);
}

void TFrmMovDParc::EdNumparcClick()
{
    if (emEdicao()) AtualizaCamposValores(true);
}

void TFrmMovDParc::SpeedButton4Click()
{
    // Text that is not a whole number never reaches the module. It becomes a warning result, so
    // both kinds of refusal share the branch below, which leaves the typed text in place for
    // correction.
    const auto numero = audesp::InteiroDigitado(EdParcelas->text().toStdString());
    const audesp::ResultadoOperacao r =
        numero ? modulo().MOVDPARC_InserirParcela(*numero)
               : audesp::ResultadoOperacao::Aviso("Número da Parcela informada é inválido!!!");
    if (!r.ok) {
        mostraMensagem(r);
        return;
    }
    // Cleared and focused again, so that several instalments can be typed one after the other.
    EdParcelas->setText(QString());
    foca(EdParcelas);
}

void TFrmMovDParc::SpeedButton5Click()
{
    // No number is passed: which instalment goes is settled in the module, not read from the grid
    // or from EdParcelas.
    const audesp::ResultadoOperacao r = modulo().MOVDPARC_ExcluirParcela();
    if (!r.ok) mostraMensagem(r);
}
