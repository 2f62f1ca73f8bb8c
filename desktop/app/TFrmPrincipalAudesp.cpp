#include "desktop/app/TFrmPrincipalAudesp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/common/AppException.h"
#include "desktop/common/JanelaDeExecucao.h"
#include "desktop/common/TFrmAguarde.h"

namespace {

struct DefinicaoBotao {
    const char* nome;
    const char* texto;
};

// The task buttons in the order of the window; the texts are the suite's, blanks included.
const DefinicaoBotao Botoes[] = {
    {"BTNCONFIG", "Config. Iniciais  "},
    {"BTNPLANEJAMENTO", "Planejamento   "},
    {"BTNMOVIMENTOS", "Mov. Contabeis   "},
    {"BTNANUAL", "Contas Anuais"},
    // The program's own window over the trial balance (the suite's windows have none).
    {"BTNBALANCETE", "Teste do Balancete"},
    {"btnlicit", "Licitações"},
    {"BTNABRIRXML", "Abrir Arq. XML"},
    {"BTNCOLETOR", "Coletor Audesp"},
    {"BTNSITETCE", "Site do TCE"},
};

const QStringList NomesCompras = {QStringLiteral("BTNPLANEJAMENTO"), QStringLiteral("BTNMOVIMENTOS"),
                                  QStringLiteral("BTNANUAL"), QStringLiteral("BTNBALANCETE"),
                                  QStringLiteral("BTNSITETCE")};

// The buttons that wait for the end of a run: those that open a task window, and "Sair".
const QStringList NomesDesligadosNaExecucao = {
    QStringLiteral("BTNCONFIG"),   QStringLiteral("BTNPLANEJAMENTO"), QStringLiteral("BTNMOVIMENTOS"),
    QStringLiteral("BTNANUAL"),    QStringLiteral("BTNBALANCETE"),    QStringLiteral("btnlicit"),
    QStringLiteral("BTNABRIRXML"), QStringLiteral("BTNXSD"),          QStringLiteral("BTNSAIR")};

}  // namespace

const QStringList& TFrmPrincipalAudesp::NomesBotoesTarefa()
{
    static const QStringList nomes = [] {
        QStringList n;
        for (const auto& b : Botoes) n << QString::fromLatin1(b.nome);
        return n;
    }();
    return nomes;
}

QString TFrmPrincipalAudesp::MontaCaption(const Opcoes& o)
{
    QString caption = o.familia;
    if (!o.anoExercicio.isEmpty()) caption += QStringLiteral(" ") + o.anoExercicio;
    caption += QStringLiteral(" - Layout 2022");
    if (o.dataPrograma.isValid())
        caption += QStringLiteral(" - ") + o.dataPrograma.toString(QStringLiteral("dd/MM/yyyy"));
    caption += QStringLiteral(" - Versão ") + o.versao;
    return caption;
}

TFrmPrincipalAudesp::TFrmPrincipalAudesp(Opcoes opcoes, QWidget* parent)
    : QMainWindow(parent), opcoes_(std::move(opcoes)), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FrmPrincipalAudesp"));
    setWindowTitle(MontaCaption(opcoes_));
    area_->setObjectName(QStringLiteral("AreaMdi"));
    area_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(area_);

    auto* barra = new QToolBar(QStringLiteral("Tarefas"), this);
    barra->setObjectName(QStringLiteral("BarraTarefas"));
    barra->setMovable(false);
    barra->setOrientation(Qt::Vertical);
    auto* painel = new QWidget(barra);
    painel->setObjectName(QStringLiteral("PainelBotoes"));
    auto* layout = new QVBoxLayout(painel);
    for (const auto& b : Botoes) layout->addWidget(criaBotao(b.nome, QString::fromUtf8(b.texto)));
    // The developer's tool, shown only in design mode.
    auto* xsd = criaBotao("BTNXSD", QStringLiteral("XSD"));
    xsd->setToolTip(QStringLiteral("Opção para modo Debug"));
    xsd->setVisible(opcoes_.modoDesign);
    layout->addWidget(xsd);
    layout->addStretch();
    auto* sair = criaBotao("BTNSAIR", QStringLiteral("Sair"));
    layout->addWidget(sair);
    barra->addWidget(painel);
    addToolBar(Qt::LeftToolBarArea, barra);
    connect(sair, &QPushButton::clicked, this, guardSlot([this] { BTNSAIRClick(); }));

    exercicio_ = new QLabel(QStringLiteral("Exercício: ") + opcoes_.anoExercicio, this);
    exercicio_->setObjectName(QStringLiteral("lblExercicio"));
    statusBar()->setObjectName(QStringLiteral("BarraStatus"));
    statusBar()->addWidget(exercicio_);
    atualizaBotoes();
}

TFrmPrincipalAudesp::~TFrmPrincipalAudesp()
{
    // The task window dies with the MDI area after this object's members: it must not call back.
    for (QMdiSubWindow* sub : area_->subWindowList()) disconnect(sub, nullptr, this, nullptr);
    disconnect(area_, nullptr, this, nullptr);
}

QPushButton* TFrmPrincipalAudesp::criaBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumHeight(40);
    b->setMinimumWidth(150);
    botoes_.insert(b->objectName(), b);
    const QString chave = b->objectName();
    if (chave != QLatin1String("BTNSAIR"))
        connect(b, &QPushButton::clicked, this, guardSlot([this, chave] {
                    if (const auto f = fabricas_.value(chave))
                        abreTarefa(f);
                    else if (const auto a = acoes_.value(chave))
                        a();
                }));
    return b;
}

QPushButton* TFrmPrincipalAudesp::botao(const QString& nome) const { return botoes_.value(nome); }

bool TFrmPrincipalAudesp::desligadoNoModoCompras(const QString& nome) const
{
    return opcoes_.modoCompras && NomesCompras.contains(nome);
}

void TFrmPrincipalAudesp::defineTarefa(const QString& nome, FabricaTarefa fabrica)
{
    fabricas_.insert(nome, std::move(fabrica));
    atualizaBotoes();
}

void TFrmPrincipalAudesp::defineAcao(const QString& nome, std::function<void()> acao)
{
    acoes_.insert(nome, std::move(acao));
    atualizaBotoes();
}

void TFrmPrincipalAudesp::atualizaBotoes()
{
    for (auto it = botoes_.cbegin(); it != botoes_.cend(); ++it) {
        const QString& nome = it.key();
        const bool temAlgo = nome == QLatin1String("BTNSAIR") || fabricas_.contains(nome) || acoes_.contains(nome);
        const bool esperaAExecucao = emExecucao_ && NomesDesligadosNaExecucao.contains(nome);
        it.value()->setEnabled(temAlgo && !desligadoNoModoCompras(nome) && !esperaAExecucao);
    }
}

void TFrmPrincipalAudesp::setEmExecucao(bool emExecucao)
{
    emExecucao_ = emExecucao;
    atualizaBotoes();
    if (!emExecucao) continuaEncerramento();
}

void TFrmPrincipalAudesp::continuaEncerramento()
{
    // The run a signal found working has ended: the program's end goes on from the event loop, once
    // the run's window has left its handler.
    if (!encerrando_ || encerramentoAgendado_) return;
    encerramentoAgendado_ = true;
    QTimer::singleShot(0, this, [this] {
        encerramentoAgendado_ = false;
        encerraPorSinal();
    });
}

bool TFrmPrincipalAudesp::algumaExecucao() const
{
    const auto janelas = findChildren<JanelaDeExecucao*>();
    return std::any_of(janelas.cbegin(), janelas.cend(), [](const JanelaDeExecucao* j) { return j->executando(); });
}

bool TFrmPrincipalAudesp::pedeEncerramentoDasExecucoes()
{
    bool alguma = false;
    for (JanelaDeExecucao* janela : findChildren<JanelaDeExecucao*>()) {
        if (!janela->executando()) continue;
        janela->pedeEncerramento();
        alguma = true;
    }
    return alguma;
}

bool TFrmPrincipalAudesp::event(QEvent* evento)
{
    if (evento->type() != JanelaDeExecucao::EventoExecucaoMudou()) return QMainWindow::event(evento);
    setEmExecucao(algumaExecucao());
    // A run shown over another one has ended: its window is the next to go.
    continuaEncerramento();
    return true;
}

QWidget* TFrmPrincipalAudesp::tarefaAtual() const { return atual_ ? atual_->widget() : nullptr; }

namespace {

// The window whose run works that `widget` is, or whose run's wait window it is.
JanelaDeExecucao* JanelaQueExecuta(QWidget* widget)
{
    if (qobject_cast<TFrmAguarde*>(widget)) widget = widget->parentWidget();
    auto* janela = qobject_cast<JanelaDeExecucao*>(widget);
    return janela && janela->executando() ? janela : nullptr;
}

}  // namespace

bool TFrmPrincipalAudesp::fechaTarefa()
{
    // A window or dialog open over the task window runs inside the handler that opened it, which
    // must not find its window gone; a window of its own whose run works (or the wait window of its
    // run) answers as its guard does.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (JanelaDeExecucao* janela = JanelaQueExecuta(modal)) janela->close();
        return false;
    }
    if (!atual_) return true;
    QPointer<QMdiSubWindow> fechando = atual_;
    if (fechando->widget() && !fechando->close()) return false;
    delete fechando.data();  // freed now, not later: the next task window may need its resources
    atual_ = nullptr;
    return true;
}

bool TFrmPrincipalAudesp::abreTarefa(const FabricaTarefa& fabrica)
{
    // The new window is built only once the current one agreed to close and is gone.
    if (!fabrica || !fechaTarefa()) return false;
    return abreTarefa(fabrica());
}

bool TFrmPrincipalAudesp::abreTarefa(QWidget* janela)
{
    if (!janela) return false;
    if (!fechaTarefa()) {
        delete janela;
        return false;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    auto* sub = area_->addSubWindow(janela);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A task window that closes itself takes its MDI frame with it.
    connect(janela, &QObject::destroyed, sub, &QObject::deleteLater);
    sub->setObjectName(QStringLiteral("Tarefa_") + janela->objectName());
    atual_ = sub;
    sub->showMaximized();
    return true;
}

// Closes the task window first (it may refuse, and then the program goes on), then the program.
void TFrmPrincipalAudesp::BTNSAIRClick() { close(); }

void TFrmPrincipalAudesp::encerraPorSinal()
{
    encerrando_ = true;
    QWidget* dialogo = QApplication::activeModalWidget();
    if (pedeEncerramentoDasExecucoes()) {
        // The program closes once the runs have ended (event). Nothing over a run waits for a click:
        // a box or a chooser goes without one (a question answers No), a window of its own whose
        // run is not the one working closes.
        // The wait window of a working run stays: the run was told to end and takes it away.
        if (qobject_cast<TFrmAguarde*>(dialogo)) return;
        if (auto* janela = qobject_cast<JanelaDeExecucao*>(dialogo)) {
            if (!janela->executando()) janela->close();
        } else if (auto* caixa = qobject_cast<QDialog*>(dialogo)) {
            caixa->reject();
        }
        return;
    }
    if (dialogo) {
        // The dialog goes first; the program's end goes on once it is gone and the handler that
        // opened it has returned.
        connect(dialogo, &QObject::destroyed, this, &TFrmPrincipalAudesp::encerraPorSinal,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        if (auto* janelaModal = qobject_cast<QDialog*>(dialogo))
            janelaModal->reject();
        else
            dialogo->close();
        return;
    }
    fechaPorSinal();
}

void TFrmPrincipalAudesp::fechaPorSinal()
{
    if (!close()) encerrando_ = false;  // refused by the task window, as "Sair" may be: the program goes on
}

void TFrmPrincipalAudesp::closeEvent(QCloseEvent* evento)
{
    if (!fechaTarefa()) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
}
