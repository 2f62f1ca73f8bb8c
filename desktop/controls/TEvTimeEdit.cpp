/*
 * Shows the time part of a given QDateTime as text, with "00:00:00" when the value is not valid.
 */
#include "desktop/controls/TEvTimeEdit.h"

TEvTimeEdit::TEvTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setText(QStringLiteral("00:00:00"));
}

void TEvTimeEdit::setTimeValue(const QDateTime& valor)
{
    valor_ = valor;
    setText(valor.isValid() ? valor.time().toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("00:00:00"));
}
