#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QLineEdit;

// The checks of a window's fields on leaving them (an invalid CNPJ, a code not on record): each says
// what is wrong and takes the focus back itself. They never stand in the way out of the edit, the
// window's Cancelar: leaving a field for that button checks nothing, so its click always gets through
// (a message box or a lookup opened on the way would take the click, and the focus would go back to
// the field). Should the focus go on from the button to anything else in the window (a press on it
// released elsewhere), the field's check runs then, once. Nothing is checked while the button is disabled or hidden
// (the edit abandoned, the window gone).
class ConfereNaSaida : public QObject {
public:
    // Lives as long as `cancelar`.
    explicit ConfereNaSaida(QAbstractButton* cancelar);

    // `confere` runs each time the text of `campo` is left edited (QLineEdit::editingFinished).
    void liga(QLineEdit* campo, std::function<void()> confere);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool ativa() const;
    void executa(const std::function<void()>& verificacao);

    QAbstractButton* cancelar_;
    std::function<void()> pendente_;
};
