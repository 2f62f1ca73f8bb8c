#include "desktop/controls/TEvDateEdit.h"

#include "common/Texto.h"
#include "desktop/controls/EditComBotao.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>

namespace {
const QString FormatoData = QStringLiteral("dd/MM/yyyy");
}

TEvDateEdit::TEvDateEdit(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), botao_(new QToolButton(this))
{
    MontaEditComBotao(this, edit_, botao_, QStringLiteral("botaoCalendario"), QStringLiteral("..."),
                      QStringLiteral("Calendário"));
    edit_->setInputMask(QStringLiteral("99/99/9999"));
    connect(botao_, &QToolButton::clicked, this, &TEvDateEdit::abreCalendario);
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit dateChanged(date()); });
}

QString TEvDateEdit::text() const { return isEmpty() ? QStringLiteral("00/00/0000") : edit_->text(); }

void TEvDateEdit::setText(const QString& texto) { edit_->setText(texto); }

QDate TEvDateEdit::date() const { return QDate::fromString(edit_->text(), FormatoData); }

void TEvDateEdit::setDate(const QDate& data)
{
    if (data.isValid())
        edit_->setText(data.toString(FormatoData));
    else
        edit_->clear();
}

void TEvDateEdit::clear() { edit_->clear(); }

bool TEvDateEdit::isEmpty() const { return audesp::DataVazia(edit_->text().toStdString()); }

void TEvDateEdit::abreCalendario()
{
    if (calendario_) return;
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->setWindowFlags(Qt::Popup);
    calendario_->setAttribute(Qt::WA_DeleteOnClose);
    calendario_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    calendario_->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    connect(calendario_, &QCalendarWidget::activated, this, [this](const QDate& escolhida) {
        setDate(escolhida);
        calendario_->close();
    });
    calendario_->move(mapToGlobal(QPoint(0, height())));
    calendario_->show();
}
