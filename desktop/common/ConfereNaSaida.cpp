#include "desktop/common/ConfereNaSaida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <utility>

#include "desktop/common/AppException.h"

ConfereNaSaida::ConfereNaSaida(QWidget* janela, QAbstractButton* cancelar)
    : QObject(janela), janela_(janela), cancelar_(cancelar), temCancelar_(cancelar != nullptr)
{
    janela_->installEventFilter(this);
    if (cancelar_) connect(cancelar_, &QAbstractButton::clicked, this, [this] { pendente_ = {}; });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { focoMudou(agora); });
}

void ConfereNaSaida::liga(QLineEdit* campo, std::function<void()> confere)
{
    connect(campo, &QLineEdit::editingFinished, this,
            [this, campo, confere = std::move(confere)] { saiu(campo, confere); });
}

void ConfereNaSaida::ligaAoPerderOFoco(QWidget* campo, std::function<void()> confere)
{
    aoPerderOFoco_.push_back({campo, std::move(confere)});
    campo->installEventFilter(this);
}

void ConfereNaSaida::saiu(QWidget* campo, const std::function<void()>& confere)
{
    if (desligada_ || campo == conferindo_ || !ativa(campo)) return;
    Conferencia conferencia{campo, confere};
    if (ehSaida(QApplication::focusWidget())) {
        pendente_ = std::move(conferencia);
        return;
    }
    pendente_ = {};
    executa(conferencia);
}

// The check held on the way out runs once the focus moves on to anything else in the window; the
// focus going to another window (a message box, the main window) or coming back to Cancelar keeps it.
void ConfereNaSaida::focoMudou(QWidget* agora)
{
    if (!pendente_.confere || !agora || ehSaida(agora)) return;
    const Conferencia conferencia = std::exchange(pendente_, {});
    if (!desligada_ && ativa(conferencia.campo)) executa(conferencia);
}

// A window on its way to hidden (closed) counts as hidden while it is still visible: its hiding takes
// the focus from its field.
bool ConfereNaSaida::ativa(const QWidget* campo) const
{
    const auto ligado = [](const QWidget* w) { return w->isEnabled() && w->isVisible() && !w->isHidden(); };
    return campo && campo->isEnabled() && ligado(janela_) && (!temCancelar_ || (cancelar_ && ligado(cancelar_)));
}

bool ConfereNaSaida::dentro(const QWidget* w) const { return w == janela_ || janela_->isAncestorOf(w); }

bool ConfereNaSaida::ehSaida(const QWidget* w) const { return w && (w == cancelar_ || !dentro(w)); }

void ConfereNaSaida::executa(const Conferencia& conferencia)
{
    const QScopedValueRollback<const QWidget*> durante(conferindo_, conferencia.campo.data());
    guardSlot(conferencia.confere)();
}

bool ConfereNaSaida::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == janela_ && evento->type() == QEvent::Hide) {
        pendente_ = {};
    } else if (evento->type() == QEvent::FocusOut) {
        for (const Conferencia& c : aoPerderOFoco_)
            if (c.campo == objeto) {
                saiu(c.campo, c.confere);
                break;
            }
    }
    return QObject::eventFilter(objeto, evento);
}
