#include "desktop/common/CoresDaGrade.h"

#include <QAbstractItemView>
#include <QPalette>

QColor CoresDaGrade::fundo(int linha, bool selecionada)
{
    if (selecionada) return QColor(247, 222, 156);
    return linha % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
}

void CoresDaGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const bool selecionada = opcao->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    opcao->backgroundBrush = fundo(indice.row(), selecionada);
    opcao->palette.setColor(QPalette::Text, Qt::black);
    opcao->palette.setColor(QPalette::HighlightedText, Qt::black);
    opcao->palette.setColor(QPalette::Highlight, fundo(indice.row(), true));
    opcao->state &= ~QStyle::State_Selected;
    if (selecionada) opcao->backgroundBrush = fundo(indice.row(), true);
}

void PintaGradeDeCadastro(QAbstractItemView* grade) { grade->setItemDelegate(new CoresDaGrade(grade)); }
