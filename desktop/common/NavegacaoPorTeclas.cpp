#include "desktop/common/NavegacaoPorTeclas.h"

#include <QApplication>
#include <QKeyEvent>

bool NavegaComTeclas(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    const bool proximo = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
    if (!proximo && tecla != Qt::Key_Up) return false;
    // The form's own Tab and Backtab, so the focus follows its tab order.
    QKeyEvent tab(QEvent::KeyPress, proximo ? Qt::Key_Tab : Qt::Key_Backtab,
                  proximo ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(objeto, &tab);
    return true;
}
