#include "desktop/common/ConfereNaSaida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "desktop/common/AppException.h"

ConfereNaSaida::ConfereNaSaida(QAbstractButton* cancelar) : QObject(cancelar), cancelar_(cancelar)
{
    cancelar_->installEventFilter(this);
    connect(cancelar_, &QAbstractButton::clicked, this, [this] { pendente_ = nullptr; });
}

void ConfereNaSaida::liga(QLineEdit* campo, std::function<void()> confere)
{
    connect(campo, &QLineEdit::editingFinished, this, [this, confere = std::move(confere)] {
        if (!ativa()) return;
        if (QApplication::focusWidget() == cancelar_) {
            pendente_ = confere;
            return;
        }
        pendente_ = nullptr;
        executa(confere);
    });
}

bool ConfereNaSaida::ativa() const { return cancelar_->isEnabled() && cancelar_->isVisible(); }

void ConfereNaSaida::executa(const std::function<void()>& verificacao) { guardSlot(verificacao)(); }

// The check left pending on the way to Cancelar runs when the focus moves on within the window; the
// window losing its activation (another window, a message box) keeps it pending.
bool ConfereNaSaida::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == cancelar_ && evento->type() == QEvent::FocusOut && pendente_) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            const std::function<void()> verificacao = std::move(pendente_);
            pendente_ = nullptr;
            if (ativa()) executa(verificacao);
        }
    }
    return QObject::eventFilter(objeto, evento);
}
