/*
 * Walks a window's widgets and switches them by kind between browsing and editing. Both entry
 * points go through aplica, which sorts a widget into data control, grid or button and descends
 * only into one that is none of these. The widget's Tag then selects the exceptions. Nothing is
 * remembered between calls: the mode lives in the widgets' own enabled state, palette and
 * read-only flag.
 */
#include "desktop/common/HabilitaCampos.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"

namespace {

enum class Modo { Navegacao, Edicao };

constexpr int TagIntocado = 99;
constexpr int TagRadioInvertido = 98;
constexpr int TagInverte = 2;
constexpr int TagEdicao = 3;
constexpr int TagBloqueado = 66;

int tagDe(const QWidget* w) { return w->property("Tag").toInt(); }

// Only a radio button directly inside the box makes it a group; otherwise the box is a plain
// container and aplica goes on into its children.
bool ehGrupoDeRadios(const QWidget* w)
{
    const auto* grupo = qobject_cast<const QGroupBox*>(w);
    return grupo && !grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool ehControleDeDados(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const TEvDateEdit*>(w) ||
           qobject_cast<const TEvNumEdit*>(w) || ehGrupoDeRadios(w);
}

bool ehGrid(const QWidget* w) { return qobject_cast<const QTableView*>(w) || qobject_cast<const QTreeView*>(w); }

bool ehBotao(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
           !qobject_cast<const QRadioButton*>(w);
}

bool ehBotaoDeConfirmacao(const QWidget* w)
{
    const QString nome = w->objectName().toUpper();
    return nome == QLatin1String("BTNOK") || nome == QLatin1String("BTAUX") || nome == QLatin1String("BTNCANCEL");
}

void pinta(QWidget* w, Modo modo)
{
    QPalette paleta = w->palette();
    // The normal colours come from the application's palette, because the widget's own may still
    // hold the grey of an earlier browse mode.
    const QPalette padrao = QApplication::palette(w);
    const QColor cinza(CinzaCampoDesabilitado, CinzaCampoDesabilitado, CinzaCampoDesabilitado);
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(grupo, QPalette::Base, modo == Modo::Navegacao ? cinza : padrao.color(grupo, QPalette::Base));
        paleta.setColor(grupo, QPalette::Window,
                        modo == Modo::Navegacao ? cinza : padrao.color(grupo, QPalette::Window));
    }
    w->setPalette(paleta);
}

void somenteLeitura(QWidget* w, bool sim)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setReadOnly(sim);
    else if (auto* rico = qobject_cast<QTextEdit*>(w))
        rico->setReadOnly(sim);
}

void aplicaAoControleDeDados(QWidget* w, Modo modo)
{
    const int tag = tagDe(w);
    if (tag == TagIntocado) return;
    const bool navegacao = modo == Modo::Navegacao;
    // Tag 98 counts only on a radio group; a line edit carrying it is switched like an untagged
    // one.
    const bool radioInvertido = tag == TagRadioInvertido && ehGrupoDeRadios(w);
    w->setEnabled(radioInvertido ? navegacao : !navegacao);
    pinta(w, modo);
    somenteLeitura(w, navegacao);
}

void aplicaAoGrid(QWidget* w, Modo modo)
{
    const bool inverte = tagDe(w) == TagInverte;
    w->setEnabled(modo == Modo::Navegacao ? !inverte : inverte);
}

void aplicaAoBotao(QWidget* w, Modo modo)
{
    const int tag = tagDe(w);
    const bool navegacao = modo == Modo::Navegacao;
    if (ehBotaoDeConfirmacao(w)) {
        w->setEnabled(navegacao ? tag == TagInverte : tag != TagInverte);
        return;
    }
    // Tag 3 passes both tests, so that button stays on in both modes, while Tag 66 is off in
    // browsing and on in editing.
    if (navegacao)
        w->setEnabled(tag != TagInverte && tag != TagBloqueado);
    else
        w->setEnabled(tag == TagInverte || tag == TagEdicao || tag == TagBloqueado);
}

void aplica(QWidget* pai, Modo modo)
{
    for (QWidget* w : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child windows keep their own state. Going into a tab bar would switch its scroll buttons
        // as ordinary buttons.
        if (w->isWindow() || qobject_cast<QTabBar*>(w)) continue;
        // Data controls are tested first and not descended into: the inner parts of a date edit or
        // radio group follow their parent's enabled state, and their own Tags are not read.
        if (ehControleDeDados(w))
            aplicaAoControleDeDados(w, modo);
        else if (ehGrid(w))
            aplicaAoGrid(w, modo);
        else if (ehBotao(w))
            aplicaAoBotao(w, modo);
        else
            aplica(w, modo);
    }
}

}  // namespace

void DesabilitaCampos(QWidget* janela)
{
    if (janela) aplica(janela, Modo::Navegacao);
}

void HabilitaCampos(QWidget* janela)
{
    if (janela) aplica(janela, Modo::Edicao);
}
