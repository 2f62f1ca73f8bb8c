#include "desktop/controls/TEvNumEdit.h"

#include "common/Formatacao.h"
#include "desktop/controls/EditComBotao.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLocale localeBrasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

// Recursive-descent reader of a calculator expression.
class Expressao {
public:
    explicit Expressao(const QString& texto) : t_(texto) { t_.remove(QLatin1Char(' ')); }

    std::optional<double> resultado()
    {
        auto v = soma();
        if (!v || p_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    std::optional<double> soma()
    {
        auto v = produto();
        while (v && p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) {
            const QChar op = t_[p_++];
            auto d = produto();
            if (!d) return std::nullopt;
            v = op == '+' ? *v + *d : *v - *d;
        }
        return v;
    }
    std::optional<double> produto()
    {
        auto v = fator();
        while (v && p_ < t_.size() && (t_[p_] == '*' || t_[p_] == '/')) {
            const QChar op = t_[p_++];
            auto d = fator();
            if (!d || (op == '/' && *d == 0.0)) return std::nullopt;
            v = op == '*' ? *v * *d : *v / *d;
        }
        return v;
    }
    std::optional<double> fator()
    {
        if (p_ >= t_.size()) return std::nullopt;
        if (t_[p_] == '-') {
            ++p_;
            auto v = fator();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (t_[p_] == '(') {
            ++p_;
            auto v = soma();
            if (!v || p_ >= t_.size() || t_[p_] != ')') return std::nullopt;
            ++p_;
            return v;
        }
        const int inicio = p_;
        while (p_ < t_.size() && (t_[p_].isDigit() || t_[p_] == ',' || t_[p_] == '.')) ++p_;
        QString numero = t_.mid(inicio, p_ - inicio);
        numero.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = numero.toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }

    QString t_;
    int p_ = 0;
};

}  // namespace

TEvNumEdit::TEvNumEdit(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), botao_(new QToolButton(this))
{
    MontaEditComBotao(this, edit_, botao_, QStringLiteral("botaoCalculadora"), QStringLiteral("="),
                      QStringLiteral("Calculadora"));
    edit_->setAlignment(Qt::AlignRight);
    setDecimals(2);
    connect(botao_, &QToolButton::clicked, this, &TEvNumEdit::abreCalculadora);
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        formata();
        emit valueChanged(Value());
    });
}

void TEvNumEdit::setDecimals(int decimais)
{
    decimais_ = std::max(0, decimais);
    auto* validador = new QDoubleValidator(-1e15, 1e15, decimais_, edit_);
    validador->setNotation(QDoubleValidator::StandardNotation);
    validador->setLocale(localeBrasil());
    edit_->setValidator(validador);
    formata();
}

double TEvNumEdit::Value() const
{
    audesp::Decimal valor;
    return audesp::TryTextoParaValor(edit_->text().toStdString(), valor) ? valor.toDouble() : 0.0;
}

void TEvNumEdit::setValue(double valor)
{
    edit_->setText(textoDoValor(audesp::Decimal::fromDouble(valor)));
    emit valueChanged(Value());
}

QString TEvNumEdit::textoDoValor(const audesp::Decimal& valor) const
{
    const std::string formato = decimais_ > 0 ? "0." + std::string(static_cast<std::size_t>(decimais_), '0') : "0";
    return QString::fromStdString(audesp::FormatDecimal(formato, valor, audesp::FormatoBrasileiro()));
}

QString TEvNumEdit::text() const { return edit_->text(); }

void TEvNumEdit::setText(const QString& texto)
{
    edit_->setText(texto);
    formata();
}

void TEvNumEdit::formata()
{
    if (edit_->text().trimmed().isEmpty()) return;
    audesp::Decimal valor;
    audesp::TryTextoParaValor(edit_->text().toStdString(), valor);
    edit_->setText(textoDoValor(valor));
}

std::optional<double> TEvNumEdit::avalia(const QString& expressao) { return Expressao(expressao).resultado(); }

void TEvNumEdit::abreCalculadora()
{
    QDialog calculadora(this);
    calculadora.setObjectName(QStringLiteral("calculadora"));
    calculadora.setWindowTitle(QStringLiteral("Calculadora"));
    auto* conta = new QLineEdit(edit_->text(), &calculadora);
    conta->setObjectName(QStringLiteral("conta"));
    auto* resultado = new QLabel(&calculadora);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &calculadora);
    auto* layout = new QVBoxLayout(&calculadora);
    layout->addWidget(new QLabel(QStringLiteral("Conta (+ - * /):"), &calculadora));
    layout->addWidget(conta);
    layout->addWidget(resultado);
    layout->addWidget(botoes);
    auto mostra = [&] {
        const auto v = avalia(conta->text());
        resultado->setText(v ? QStringLiteral("= ") + textoDoValor(audesp::Decimal::fromDouble(*v))
                             : QStringLiteral("Conta inválida"));
        botoes->button(QDialogButtonBox::Ok)->setEnabled(v.has_value());
    };
    connect(conta, &QLineEdit::textChanged, &calculadora, mostra);
    connect(botoes, &QDialogButtonBox::accepted, &calculadora, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &calculadora, &QDialog::reject);
    mostra();
    if (calculadora.exec() == QDialog::Accepted)
        if (const auto v = avalia(conta->text())) setValue(*v);
}
