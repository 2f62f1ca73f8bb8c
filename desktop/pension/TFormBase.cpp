/*
 * Builds the frame the registration windows share and keeps their browse or edit state in whether
 * BtnCancel is enabled, not in a flag. The constructor stacks title, toolbar, body and bottom bar;
 * a derived window then fills corpo(), may add toolbar buttons, and hands its handlers to
 * ligaBotoes. Both emEdicao and reject read BtnCancel, so whatever enables or disables that button
 * also decides what Esc does. NavegaComEnter stands apart: it puts one key filter on the controls
 * a window already has.
 */
#include "desktop/pension/TFormBase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/HabilitaCampos.h"

namespace {

// The style sheet rule for #PnTitulo finds its panel by this object name, so renaming the panel
// drops its colours.
QFrame* Painel(QWidget* pai, const QString& nome)
{
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    return p;
}

// Moves the focus on Enter and the arrows, as the suite's windows do.
class NavegacaoPorTeclas : public QObject {
public:
    using QObject::QObject;

private:
    // The control moves the focus as Tab and Shift+Tab do.
    static bool moveFoco(QWidget* w, Qt::Key tecla)
    {
        // The synthetic key passes through this same filter again, but Tab and Backtab match no
        // case there, so it reaches the control and QWidget's own Tab handling picks the neighbour
        // in the tab order.
        QKeyEvent tab(QEvent::KeyPress, tecla, tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        // True marks the original key as used up, so Enter neither reaches the control nor goes on
        // to press a dialog's default button.
        return true;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        // These controls use Enter or the arrows themselves. qobject_cast accepts subclasses too,
        // so a QTextBrowser, for instance, is left out through QTextEdit.
        if (!w || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w) || qobject_cast<QPushButton*>(w))
            return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // A combo box keeps Up and Down for changing its item; only the two Enter keys leave it.
        const bool lista = qobject_cast<QComboBox*>(w) != nullptr;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || (tecla == Qt::Key_Down && !lista))
            return moveFoco(w, Qt::Key_Tab);
        if (tecla == Qt::Key_Up && !lista) return moveFoco(w, Qt::Key_Backtab);
        return false;
    }
};

}  // namespace

void NavegaComEnter(QWidget* janela)
{
    // The window owns the filter and frees it. findChildren returns the controls that exist at
    // this moment, at any depth, so call this after the whole window is built: a control added
    // later gets no navigation.
    auto* filtro = new NavegacaoPorTeclas(janela);
    for (QWidget* w : janela->findChildren<QWidget*>()) w->installEventFilter(filtro);
}

TFormBase::TFormBase(QWidget* parent) : TForm(parent)
{
    setWindowTitle(QStringLiteral("Contas"));
    // A type selector also matches derived classes, so every window built on the base gets this
    // background, while naming the type keeps the rule off the child controls.
    setStyleSheet(QStringLiteral("TFormBase { background-color: rgb(236,233,216); }"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSize(8);
    setFont(fonte);

    PnTitulo = Painel(this, QStringLiteral("PnTitulo"));
    PnTitulo->setFixedHeight(29);
    PnTitulo->setFrameShape(QFrame::Panel);
    PnTitulo->setStyleSheet(
        QStringLiteral("#PnTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(64,128,128), "
                       "stop:1 rgb(83,166,167)); } #PnTitulo QLabel { color: white; font-weight: bold; }"));
    lblTitulo = new QLabel(PnTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    auto* titulo = new QHBoxLayout(PnTitulo);
    titulo->setContentsMargins(4, 0, 4, 0);
    titulo->addWidget(lblTitulo);

    PnInc = Painel(this, QStringLiteral("PnInc"));
    PnInc->setFixedHeight(60);
    barra_ = new QHBoxLayout(PnInc);
    barra_->setContentsMargins(2, 2, 2, 2);
    BtnIncluir = botaoDaBarra(barra_, QStringLiteral("BtnIncluir"), QStringLiteral("&Inserir"), &pnlBtnIncluir);
    BtnAlterar = botaoDaBarra(barra_, QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"), &pnlBtnAlterar);
    BtnExcluir = botaoDaBarra(barra_, QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"), &pnlBtnExcluir);
    BtnLocalizar = botaoDaBarra(barra_, QStringLiteral("BtnLocalizar"), QStringLiteral("&Localizar"), &pnlBtnLocalizar);
    BtnImprimir = botaoDaBarra(barra_, QStringLiteral("BtnImprimir"), QStringLiteral("Im&primir"), &pnlBtnImprimir);
    // The stretch must stay the last item of the toolbar, because adicionaBotao inserts just
    // before it.
    barra_->addStretch();

    PnConf = Painel(this, QStringLiteral("PnConf"));
    PnConf->setFixedHeight(43);
    pnButton = Painel(PnConf, QStringLiteral("pnButton"));
    auto* rodape = new QHBoxLayout(PnConf);
    rodape->setContentsMargins(2, 2, 2, 2);
    rodape->addStretch();
    rodape->addWidget(pnButton);
    auto* botoes = new QHBoxLayout(pnButton);
    botoes->setContentsMargins(0, 0, 0, 0);
    BtnOk = botaoDaBarra(botoes, QStringLiteral("BtnOk"), QStringLiteral("&Confirmar"), &pnlBtnOk);
    BtnCancel = botaoDaBarra(botoes, QStringLiteral("BtnCancel"), QStringLiteral("Cancela&r"), &pnlBtnCancel);
    BtnSair = botaoDaBarra(botoes, QStringLiteral("BtnSair"), QStringLiteral("Sair (Esc)"), &pnlBtnSair);
    BtnOk->setAutoDefault(false);
    // Hiding the panel does not disable BtnSair, so reject still finds it enabled and Esc can
    // close the window.
    pnlBtnSair->hide();

    // Created without a parent and adopted by addLayout below. Its stretch of 1 gives it the spare
    // height, since the three panels around it are fixed.
    corpo_ = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnTitulo);
    layout->addWidget(PnInc);
    layout->addLayout(corpo_, 1);
    layout->addWidget(PnConf);

    connect(BtnSair, &QPushButton::clicked, this, &TFormBase::BtnSairClick);
    // Needs BtnCancel, so it comes after the bottom bar is built.
    saidas_ = new ConfereNaSaida(this, BtnCancel);
}

// Hands back the button and, through `painel`, the frame around it. The frame starts as a child of
// the window, and addWidget moves it under the widget that owns `barra`.
QPushButton* TFormBase::botaoDaBarra(QHBoxLayout* barra, const QString& nome, const QString& texto, QFrame** painel)
{
    *painel = Painel(this, QStringLiteral("pnl") + nome);
    auto* b = new QPushButton(texto, *painel);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumSize(62, 26);
    auto* l = new QHBoxLayout(*painel);
    l->setContentsMargins(1, 1, 1, 1);
    l->addWidget(b);
    barra->addWidget(*painel);
    return b;
}

QPushButton* TFormBase::adicionaBotao(const QString& nome, const QString& texto)
{
    QFrame* painel = nullptr;
    QPushButton* b = botaoDaBarra(barra_, nome, texto, &painel);
    // botaoDaBarra appended the panel after the stretch, so it is taken out and put back before
    // it. With five panels and the stretch, count() is 6 after the removal and the new panel goes
    // in at index 5.
    barra_->removeWidget(painel);
    barra_->insertWidget(barra_->count() - 1, painel);
    return b;
}

void TFormBase::confereAoSair(QLineEdit* campo, std::function<void()> confere)
{
    saidas_->liga(campo, std::move(confere));
}

void TFormBase::ligaBotoes(const Acoes& acoes)
{
    // The pairs point into `acoes` and are used only during this call. Call it once per window:
    // each call adds connections, so a second one would make a click run two handlers.
    const std::pair<QPushButton*, const std::function<void()>*> pares[] = {
        {BtnIncluir, &acoes.incluir},  {BtnAlterar, &acoes.alterar}, {BtnExcluir, &acoes.excluir},
        {BtnOk, &acoes.confirmar},     {BtnCancel, &acoes.cancelar}, {BtnLocalizar, &acoes.localizar},
        {BtnImprimir, &acoes.imprimir}};
    for (const auto& [botao, acao] : pares)
        if (*acao) connect(botao, &QPushButton::clicked, this, guardSlot(*acao));
}

void TFormBase::defineTitulo(const QString& titulo) { lblTitulo->setText(titulo); }

// The :: is required, as the member of the same name hides the free function.
void TFormBase::DesabilitaCampos() { ::DesabilitaCampos(this); }

void TFormBase::HabilitaCampos() { ::HabilitaCampos(this); }

// isEnabled() is also false when a parent is disabled, so disabling PnConf would read as browse
// mode.
bool TFormBase::emEdicao() const { return BtnCancel->isEnabled(); }

void TFormBase::BtnSairClick() { close(); }

void TFormBase::keyPressEvent(QKeyEvent* evento)
{
    // Goes to the virtual reject() and returns, so the base class does not handle the same key a
    // second time.
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TForm::keyPressEvent(evento);
}

// Esc: Cancelar while editing, Sair while browsing.
void TFormBase::reject()
{
    // click() runs the handler bound to Cancelar and the window stays open here; with both buttons
    // disabled, Esc does nothing.
    if (BtnCancel->isEnabled()) {
        BtnCancel->click();
        return;
    }
    if (BtnSair->isEnabled()) TForm::reject();
}
