#pragma once

#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

// The numeric edit with a calculator button. The text uses the decimal comma; `Decimals` 0 holds
// whole numbers.
class TEvNumEdit : public QWidget
{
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
    QLineEdit* edit_;
    QToolButton* botao_;
    int decimais_ = 2;
};
