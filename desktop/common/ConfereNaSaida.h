#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The checks of a window's fields on leaving them (an invalid CNPJ, a code not on record): each says
// what is wrong or opens its lookup, and takes the focus back itself. They never stand in the way out
// of the window or of its edit: leaving a field for a way out checks nothing, so the way out always
// works (a message box or a lookup opened on the way would take the click, and the focus would go
// back to the field). A way out is the window's Cancelar, when it has one, or anything outside the
// window (the main window's "Sair" and task buttons around a task window). The check so held is
// dropped when the way out is taken (Cancelar's click, the window hidden or closed); should the focus
// go on from there to anything else in the window (a press on Cancelar released elsewhere, a click
// back into the window), the field's check runs then, once. Nothing is checked for a field that is
// disabled (the edit abandoned), nor while the window or its Cancelar is disabled or hidden, nor for a
// field left for the windows of its own check.
class ConfereNaSaida : public QObject {
    Q_OBJECT
public:
    // The checks of the fields of `janela` (a top-level window or a task window), whose way out of
    // the edit is `cancelar` (none: only what is outside the window). Lives as long as `janela`.
    explicit ConfereNaSaida(QWidget* janela, QAbstractButton* cancelar = nullptr);

    // `confere` runs each time the text of `campo` is left edited (QLineEdit::editingFinished).
    void liga(QLineEdit* campo, std::function<void()> confere);
    // `confere` runs each time `campo` loses the focus, edited or not.
    void ligaAoPerderOFoco(QWidget* campo, std::function<void()> confere);

    // From now on nothing is checked: the window that answers the checks is going away (its
    // destruction still takes the focus from its fields).
    void desliga() { desligada_ = true; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Conferencia {
        QPointer<QWidget> campo;
        std::function<void()> confere;
    };

    void saiu(QWidget* campo, const std::function<void()>& confere);
    void focoMudou(QWidget* agora);
    bool ativa(const QWidget* campo) const;
    bool dentro(const QWidget* w) const;
    bool ehSaida(const QWidget* w) const;
    void executa(const Conferencia& conferencia);

    QWidget* janela_;
    QPointer<QAbstractButton> cancelar_;
    bool temCancelar_;
    std::vector<Conferencia> aoPerderOFoco_;
    Conferencia pendente_;
    const QWidget* conferindo_ = nullptr;  // the field whose check runs
    bool desligada_ = false;
};
