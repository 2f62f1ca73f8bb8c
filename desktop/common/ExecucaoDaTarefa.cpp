/*
 * Makes the object a direct child of its window, where De finds it without searching deeper.
 */
#include "desktop/common/ExecucaoDaTarefa.h"

#include <QWidget>

ExecucaoDaTarefa::ExecucaoDaTarefa(QWidget* janela) : QObject(janela) {}

ExecucaoDaTarefa* ExecucaoDaTarefa::De(QWidget* janela)
{
    return janela ? janela->findChild<ExecucaoDaTarefa*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
