/*
 * Runs the trial balance calculation, its display with the rule checks, and its printing, all on a
 * TDmBalanceteAUDESP that the window only borrows. The constructor hooks the window into that
 * module: where to show inconsistencies, how to print and how to lock the controls. The checks may
 * go on in their own thread after visualiza() returns; `verificacao_` then keeps the run open
 * until bloqueia() sees it over. The destructor waits for that thread and removes the hooks,
 * because the module can outlive the window.
 */
#include "desktop/trialbalance/TFrmTesteBalancete.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/FieldConvert.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/TForm.h"
#include "desktop/trialbalance/ImpressaoBalanceteQt.h"
#include "desktop/trialbalance/TelaInconsistenciasQt.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace {

QTableView* criaGrid(const QString& nome, QWidget* pai)
{
    auto* grid = new QTableView(pai);
    grid->setObjectName(nome);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

}  // namespace

// A caller may supply its own printing object; with null the window makes the Qt one, with itself
// as parent for the dialogs. Either way the window owns it and the module gets a plain pointer.
TFrmTesteBalancete::TFrmTesteBalancete(audesp::TDM& dm, audesp::TDmBalanceteAUDESP& modulo,
                                       std::unique_ptr<audesp::ImpressaoBalancete> impressao, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Impossivel, AguardeAVerificacao, parent), dm_(dm), modulo_(modulo),
      impressao_(impressao ? std::move(impressao) : std::make_unique<ImpressaoBalanceteQt>(dm, this)),
      figuras_(TelaInconsistenciasQt::FigurasPadrao()), tela_(new TelaInconsistenciasQt(this))
{
    setObjectName(QStringLiteral("FrmTesteBalancete"));
    setWindowTitle(QStringLiteral("Teste das Regras do Balancete"));

    EDITEMPRESA = new QLineEdit(this);
    EDITEMPRESA->setObjectName(QStringLiteral("EDITEMPRESA"));
    RzMes = new QComboBox(this);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    // The order is part of the contract, since the item's index is handed to the module as the
    // period: 0 is the opening balance, 1 to 12 are January to December, 13 and 14 the closings
    // and 15 the whole year. Inserting or sorting items would change what gets calculated.
    RzMes->addItems({QStringLiteral("Saldo Abertura"), QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"),
                     QStringLiteral("Março"), QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
                     QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                     QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro"),
                     QStringLiteral("13º Encerramento Parcial"), QStringLiteral("14º Encerramento Final"),
                     QStringLiteral("Acumulado do Ano")});
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    // The index matters here too: visualiza() and imprime() take 0 as the balance of a single
    // entity.
    COMBOTIPO->addItems({QStringLiteral("BALANCETE-ISOLADO"), QStringLiteral("BALANCETE-CONJUNTO"),
                         QStringLiteral("BALANCETE-CONSOLIDADO")});
    chkAnaliseOrigemExtra = new QCheckBox(
        QStringLiteral("Analisar a origem das extras (recomendado nos meses 12 e 13; pode levar alguns minutos)"),
        this);
    chkAnaliseOrigemExtra->setObjectName(QStringLiteral("chkAnaliseOrigemExtra"));
    BtnRecalcular = new QPushButton(QStringLiteral("&Recalcular"), this);
    BtnRecalcular->setObjectName(QStringLiteral("BtnRecalcular"));
    BtnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), this);
    BtnVisualizar->setObjectName(QStringLiteral("BtnVisualizar"));
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    lblInconsistencias = new QLabel(this);
    lblInconsistencias->setObjectName(QStringLiteral("lblInconsistencias"));
    lblInconsistencias->hide();
    imgInconsistencias = new QLabel(this);
    imgInconsistencias->setObjectName(QStringLiteral("imgInconsistencias"));
    imgInconsistencias->hide();
    pgcBalancete = new QTabWidget(this);
    pgcBalancete->setObjectName(QStringLiteral("pgcBalancete"));
    GridBalancete = criaGrid(QStringLiteral("GridBalancete"), pgcBalancete);
    auto* validacoes = new QWidget(pgcBalancete);
    MemoInconsistencias = new QPlainTextEdit(validacoes);
    MemoInconsistencias->setObjectName(QStringLiteral("MemoInconsistencias"));
    MemoInconsistencias->setReadOnly(true);
    MemoInconsistencias->setLineWrapMode(QPlainTextEdit::NoWrap);
    GridErros = criaGrid(QStringLiteral("GridErros"), validacoes);
    auto* paginaValidacoes = new QVBoxLayout(validacoes);
    paginaValidacoes->addWidget(MemoInconsistencias, 3);
    paginaValidacoes->addWidget(GridErros, 1);
    pgcBalancete->addTab(GridBalancete, QStringLiteral("Balancete"));
    pgcBalancete->addTab(validacoes, QStringLiteral("Validações"));

    auto* escolhas = new QHBoxLayout;
    escolhas->addWidget(new QLabel(QStringLiteral("Entidade:"), this));
    escolhas->addWidget(EDITEMPRESA);
    escolhas->addWidget(RzMes);
    escolhas->addWidget(COMBOTIPO);
    escolhas->addWidget(BtnRecalcular);
    escolhas->addWidget(BtnVisualizar);
    escolhas->addWidget(BtnImprimir);
    auto* estado = new QHBoxLayout;
    estado->addWidget(imgInconsistencias);
    estado->addWidget(lblInconsistencias);
    estado->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(escolhas);
    layout->addWidget(chkAnaliseOrigemExtra);
    layout->addLayout(estado);
    layout->addWidget(pgcBalancete);
    resize(1100, 680);

    // The display object gets its widgets before the module gets the display object, so it is
    // complete by the time the module can use it. These are plain pointers, and the image list is
    // a member of this window.
    tela_->_InconsMemo = MemoInconsistencias;
    tela_->_InconsLabel = lblInconsistencias;
    tela_->_InconsImage = imgInconsistencias;
    tela_->_InconsImageList = &figuras_;
    tela_->_InconsPage = pgcBalancete;
    modulo_._InconsTela = tela_;
    modulo_.Impressao = impressao_.get();
    modulo_._BloquearFunc = [this](bool liberado) { bloqueia(liberado); };
    // This model stays for the window's whole life, unlike the one for the error rows, which
    // bloqueia() rebuilds.
    modeloBalancete_ = std::make_unique<DatasetModel>(modulo_.qryBalancete);
    GridBalancete->setModel(modeloBalancete_.get());

    connect(BtnRecalcular, &QPushButton::clicked, this, guardSlot([this] { recalcula(); }));
    connect(BtnVisualizar, &QPushButton::clicked, this, guardSlot([this] { visualiza(); }));
    connect(BtnImprimir, &QPushButton::clicked, this, guardSlot([this] { imprime(); }));
}

TFrmTesteBalancete::~TFrmTesteBalancete()
{
    // The run's calls come to this window's thread: it keeps taking them until the run ends.
    while (modulo_.InconsistenciasEmAndamento()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Comes after the loop on purpose: waiting first could block this thread while the run still
    // needs it to take its calls.
    modulo_.AguardaInconsistencias();
    // The run was opened on this window, so it is closed here while the window is still whole.
    verificacao_.reset();
    // From here on the module must hold nothing of this window: the display, the printing object
    // and the function that captured `this` would all dangle. The grids then let go of their
    // models before the members that own them are destroyed.
    modulo_._InconsTela = nullptr;
    modulo_.Impressao = nullptr;
    modulo_._BloquearFunc = {};
    GridBalancete->setModel(nullptr);
    GridErros->setModel(nullptr);
}

void TFrmTesteBalancete::showEvent(QShowEvent* evento)
{
    JanelaDeExecucao::showEvent(evento);
    TForm::AoMostrar(*this, *evento);
}

// The module calls this through _BloquearFunc. The flag means released, not blocked: false
// disables the controls and true enables them again.
void TFrmTesteBalancete::bloqueia(bool liberado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{EDITEMPRESA, RzMes, COMBOTIPO, chkAnaliseOrigemExtra,
                                                      BtnRecalcular, BtnVisualizar, BtnImprimir})
        w->setEnabled(liberado);
    // The error rows are written by the run's thread: the grid shows them once it has ended.
    GridErros->setModel(nullptr);
    // The old model is dropped on locking as well as on release, after the grid has let go of it,
    // so during a run no model watches the rows being written. A new one is made only on release,
    // and only if the dataset is open.
    modeloErros_.reset();
    if (liberado && modulo_.CDSERROS.active()) {
        modeloErros_ = std::make_unique<DatasetModel>(modulo_.CDSERROS);
        GridErros->setModel(modeloErros_.get());
    }
    // A release that arrives while the checks are still going leaves the run open; the one that
    // finds them finished closes it. When no run was kept, the reset does nothing.
    if (liberado && !modulo_.InconsistenciasEmAndamento()) verificacao_.reset();
}

// The entity's text is passed for every balance type here, whereas visualiza() sends it only for
// type 0.
void TFrmTesteBalancete::recalcula()
{
    executa([this] {
        modulo_.CALCULA_BALANCETE(RzMes->currentIndex(), COMBOTIPO->currentIndex(), EDITEMPRESA->text().toStdString());
    });
}

void TFrmTesteBalancete::visualiza()
{
    // A second click during a run is ignored, since it would open another run on the same module.
    if (executando()) return;
    // Held in a local pointer first, so that if VISUALIZAR throws, or no checks are left running,
    // the run closes on leaving this method. Otherwise ownership moves to `verificacao_` at the
    // end and bloqueia() closes it later.
    auto execucao = std::make_unique<Execucao>(*this);
    // With type 0 and "5" typed, the module gets "5" and true; with type 1 or 2 it gets an empty
    // entity and false, whatever the edit holds.
    const bool daEntidade = COMBOTIPO->currentIndex() == 0;
    modulo_.VISUALIZAR(daEntidade ? EDITEMPRESA->text().toStdString() : std::string(), RzMes->currentIndex(),
                       COMBOTIPO->currentIndex(), false, {}, daEntidade, chkAnaliseOrigemExtra->isChecked());
    // The rules go on on their own thread: the run lasts until they have shown their final state.
    if (modulo_.InconsistenciasEmAndamento()) verificacao_ = std::move(execucao);
}

// Finds the typed number among the entities and returns the name from the first match, or an empty
// string when the dataset is closed or nothing matches. The comparison is between texts, so "05"
// does not find an entity whose number reads "5".
std::string TFrmTesteBalancete::nomeDaEntidade() const
{
    const audesp::db::Dataset& entidades = dm_.CdsEntidade;
    if (!entidades.active()) return {};
    const std::string numero = audesp::Trim(EDITEMPRESA->text().toStdString());
    for (int i = 0; i < entidades.recordCount(); ++i)
        if (audesp::db::FieldConvert::toText(entidades.valueAt(i, entidades.fieldIndex("EMPRESA"))) == numero)
            return audesp::db::FieldConvert::toText(entidades.valueAt(i, entidades.fieldIndex("NOME")));
    return {};
}

void TFrmTesteBalancete::imprime()
{
    audesp::ArgumentosImpressao a;
    a.COMBOTIPOITEMINDEX = COMBOTIPO->currentIndex();
    a.COMBOTIPOTEXT = COMBOTIPO->currentText().toStdString();
    // Comes from the balance type, not from any widget's visibility, and decides in the next line
    // whether the entity's number is sent.
    a.PAINELEMPRESAVISIBLE = a.COMBOTIPOITEMINDEX == 0;
    a.EDITEMPRESA = a.PAINELEMPRESAVISIBLE ? EDITEMPRESA->text().toStdString() : std::string();
    a.RzMesITEMINDEX = RzMes->currentIndex();
    a.RZMESTEXT = RzMes->currentText().toStdString();
    const std::string nome = nomeDaEntidade();
    // Falls back to the number when no name was found: for "5" the caption becomes "ENTIDADE 5".
    a.LABELEMPRESACaption = nome.empty() ? "ENTIDADE " + a.EDITEMPRESA : nome;
    // Any question the module asks while printing goes through the object set in `Impressao`, so
    // this call can stay open for as long as those dialogs do.
    modulo_.IMPRIMIR_BALANCETE(a);
}
