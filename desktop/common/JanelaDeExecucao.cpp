#include "desktop/common/JanelaDeExecucao.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/TelaQt.h"
#include "settings/Sessao.h"

namespace {

using audesp::Botao;
using audesp::Botoes;
using audesp::ResultadoModal;

// The session's dialogs while a run works: everything goes to the program's own dialogs until the
// program's end mutes them; then nothing is shown, and a question answers as its box closed without
// a click would (No where it offers No). Code that took the session's dialogs after the run began
// is muted with the rest.
class DialogosDaExecucao : public audesp::Dialogos {
public:
    explicit DialogosDaExecucao(std::shared_ptr<audesp::Dialogos> programa) : programa_(std::move(programa)) {}
    bool mudos = false;

    void MostraMensagem(const std::string& texto, audesp::TipoDialogo tipo, Botoes botoes) override
    {
        if (!mudos) programa_->MostraMensagem(texto, tipo, botoes);
    }
    ResultadoModal Pergunta(const std::string& texto, audesp::TipoDialogo tipo, Botoes botoes, Botao padrao) override
    {
        return mudos ? semClique(botoes) : programa_->Pergunta(texto, tipo, botoes, padrao);
    }
    void MostraAviso(const std::string& texto, audesp::TipoDialogo tipo) override
    {
        if (!mudos) programa_->MostraAviso(texto, tipo);
    }
    void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe,
                                  audesp::TipoDialogo tipo) override
    {
        if (!mudos) programa_->MostraMensagemComDetalhe(texto, detalhe, tipo);
    }
    void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, audesp::TipoDialogo tipo) override
    {
        if (!mudos) programa_->MostraAvisoComTitulo(titulo, texto, tipo);
    }
    ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto, audesp::TipoDialogo tipo,
                                     Botoes botoes, Botao padrao) override
    {
        return mudos ? semClique(botoes) : programa_->PerguntaComTitulo(titulo, texto, tipo, botoes, padrao);
    }
    ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto, audesp::TipoDialogo tipo,
                                      const std::vector<audesp::BotaoRotulado>& botoes, Botao padrao) override
    {
        return mudos ? ResultadoModal::mrCancel : programa_->PerguntaComRotulos(titulo, texto, tipo, botoes, padrao);
    }

private:
    static ResultadoModal semClique(Botoes botoes)
    {
        return botoes.contem(Botao::mbNo) ? ResultadoModal::mrNo : ResultadoModal::mrCancel;
    }

    std::shared_ptr<audesp::Dialogos> programa_;
};

// Ends a local event loop when the window it watches is hidden (closed).
class FimAoEsconder : public QObject {
public:
    explicit FimAoEsconder(QEventLoop& laco) : laco_(laco) {}
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide) laco_.quit();
        return false;
    }

private:
    QEventLoop& laco_;
};

}  // namespace

// The run's dialogs in the session while it lives (when the session has any); the program's own
// come back after.
struct JanelaDeExecucao::DialogosDaSessao {
    DialogosDaSessao() : programa(audesp::sessao().dialogos)
    {
        if (!programa) return;
        daExecucao = std::make_shared<DialogosDaExecucao>(programa);
        audesp::sessao().dialogos = daExecucao;
    }
    ~DialogosDaSessao()
    {
        if (programa) audesp::sessao().dialogos = programa;
    }
    DialogosDaSessao(const DialogosDaSessao&) = delete;
    DialogosDaSessao& operator=(const DialogosDaSessao&) = delete;

    std::shared_ptr<audesp::Dialogos> programa;
    std::shared_ptr<DialogosDaExecucao> daExecucao;
};

QEvent::Type JanelaDeExecucao::EventoExecucaoMudou()
{
    static const auto tipo = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tipo;
}

JanelaDeExecucao::JanelaDeExecucao(Cancelamento cancelamento, QWidget* parent)
    : QWidget(parent), cancelamento_(cancelamento), aguarde_(AguardeOFim)
{
}

JanelaDeExecucao::JanelaDeExecucao(Cancelamento cancelamento, std::string aguarde, QWidget* parent)
    : QWidget(parent), cancelamento_(cancelamento), aguarde_(std::move(aguarde))
{
}

JanelaDeExecucao::~JanelaDeExecucao()
{
    // The window's own part is gone, and QWidget's destruction still takes the focus from its edits.
    for (ConfereNaSaida* saidas : findChildren<ConfereNaSaida*>()) saidas->desliga();
}

QLabel* JanelaDeExecucao::Faixa(const QString& texto, const char* nome, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

PainelDaExecucao* JanelaDeExecucao::montaPainel(PainelDaExecucao::Opcoes opcoes)
{
    opcoes.cancelar = cancelamento_ == Cancelamento::Permitido;
    auto* painel = new PainelDaExecucao(std::move(opcoes), this);
    ControlesDaExecucao::operator=(*painel);
    tela_ = &painel->tela();
    return painel;
}

JanelaDeExecucao::Execucao::Execucao(JanelaDeExecucao& janela) : janela_(janela) { janela_.mudaExecucao(true); }

JanelaDeExecucao::Execucao::~Execucao() { janela_.mudaExecucao(false); }

void JanelaDeExecucao::mudaExecucao(bool executando)
{
    executando_ = executando;
    if (executando)
        dialogos_ = std::make_unique<DialogosDaSessao>();
    else
        dialogos_.reset();
    if (btngerar) btngerar->setEnabled(!executando);
    QEvent evento(EventoExecucaoMudou());
    for (QObject* acima = parent(); acima; acima = acima->parent()) QCoreApplication::sendEvent(acima, &evento);
}

void JanelaDeExecucao::executa(const std::function<void()>& execucao)
{
    if (executando_) return;
    const Execucao durante(*this);
    // The run's first question comes before its documents: the last run's file and bars go now.
    if (tela_) tela_->limpaStatus();
    execucao();
}

void JanelaDeExecucao::pedeCancelamento()
{
    if (tela_) tela_->pedeCancelamento();
}

void JanelaDeExecucao::pedeEncerramento()
{
    encerramento_ = true;
    if (dialogos_ && dialogos_->daExecucao) dialogos_->daExecucao->mudos = true;
    if (tela_)
        tela_->pedeEncerramento(cancelamento_ == Cancelamento::Permitido);
    else if (cancelamento_ == Cancelamento::Permitido)
        pedeCancelamento();
}

void JanelaDeExecucao::closeEvent(QCloseEvent* evento)
{
    if (executando_) {
        evento->ignore();
        recusaFechar();
        return;
    }
    aoFechar();
    QWidget::closeEvent(evento);
}

void JanelaDeExecucao::recusaFechar()
{
    if (encerramento_) return;  // the program's end waits for the run without a word
    if (cancelamento_ == Cancelamento::Permitido)
        pedeCancelamento();
    else if (tela_)
        tela_->mensagem(aguarde_, "Atenção", audesp::TipoDialogo::mtWarning);
    else
        audesp::MostraMensagem(aguarde_, audesp::TipoDialogo::mtWarning, Botoes::OK());
}

bool JanelaDeExecucao::sobreExecucaoQueEncerra() const
{
    for (const QWidget* abaixo = parentWidget(); abaixo; abaixo = abaixo->parentWidget())
        if (const auto* janela = qobject_cast<const JanelaDeExecucao*>(abaixo);
            janela && janela->executando() && janela->encerramentoPedido())
            return true;
    return false;
}

void JanelaDeExecucao::exibeModal()
{
    if (sobreExecucaoQueEncerra()) return;
    setWindowFlag(Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    centraSobreOPai();
    QEventLoop laco;
    FimAoEsconder fim(laco);
    installEventFilter(&fim);
    show();
    if (isVisible()) laco.exec();
    removeEventFilter(&fim);
}

// As a dialog is placed: over the middle of its parent's window, inside the screen.
void JanelaDeExecucao::centraSobreOPai()
{
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    // The size the window shows with: its layout's minimum may be more than the size it was given.
    resize(size().expandedTo(minimumSizeHint()));
    const QWidget* sobre = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* monitor = sobre ? sobre->screen() : screen();
    const QRect area = monitor ? monitor->availableGeometry() : QRect();
    QRect alvo(QPoint(), size());
    alvo.moveCenter(sobre ? sobre->frameGeometry().center() : area.center());
    if (area.isValid()) {
        alvo.moveLeft(std::max(area.left(), std::min(alvo.left(), area.right() + 1 - alvo.width())));
        alvo.moveTop(std::max(area.top(), std::min(alvo.top(), area.bottom() + 1 - alvo.height())));
    }
    move(alvo.topLeft());
}
