#pragma once

#include <QWidget>
#include <optional>

#include "common/Decimal.h"

class QLineEdit;
class QToolButton;

// The numeric edit with a calculator button. The text uses the decimal comma (thousands points are
// read too: "1.234,56"), through the program's conversions of the Brazilian form; `Decimals` 0 holds
// whole numbers, rounded half away from zero.
class TEvNumEdit : public QWidget {
    Q_OBJECT
public:
    explicit TEvNumEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimais_; }
    void setDecimals(int decimais);
    // The number of the text; 0 for an empty or unreadable text.
    double Value() const;
    void setValue(double valor);
    QString text() const;
    void setText(const QString& texto);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* botaoCalculadora() const { return botao_; }

    // Evaluates a calculator expression (+ - * / and parentheses, decimal comma or point); nothing
    // when it is malformed or divides by zero.
    static std::optional<double> avalia(const QString& expressao);

public slots:
    void abreCalculadora();

signals:
    void valueChanged(double valor);

private:
    void formata();
    // The amount with the edit's decimals and the decimal comma, without thousands groups.
    QString textoDoValor(const audesp::Decimal& valor) const;
    QLineEdit* edit_;
    QToolButton* botao_;
    int decimais_ = 2;
};
