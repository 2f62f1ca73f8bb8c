/*
 * Colours a grid by rewriting each cell's style option before it is drawn, taking the background
 * from the row's parity and selection and the text from the style function given to the delegate.
 */
#include "desktop/common/CoresDaGrade.h"

#include <QAbstractItemView>
#include <QPalette>

CoresDaGrade::CoresDaGrade(QObject* pai, EstiloPorLinha estilo) : QStyledItemDelegate(pai), estilo_(std::move(estilo))
{
}

QColor CoresDaGrade::fundo(int linha, bool selecionada)
{
    if (selecionada) return QColor(247, 222, 156);
    // Row 0 holds record 1, so the even rows take the colour of the odd records.
    return linha % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
}

void CoresDaGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const bool selecionada = opcao->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const EstiloDaLinha texto = estilo(indice.row());
    opcao->backgroundBrush = fundo(indice.row(), selecionada);
    opcao->palette.setColor(QPalette::Text, texto.texto);
    opcao->palette.setColor(QPalette::HighlightedText, texto.texto);
    opcao->palette.setColor(QPalette::Highlight, fundo(indice.row(), true));
    opcao->font.setBold(texto.negrito);
    // Without the selected state the style paints no highlight of its own over the brush chosen
    // here.
    opcao->state &= ~QStyle::State_Selected;
    if (selecionada) opcao->backgroundBrush = fundo(indice.row(), true);
}

void PintaGradeDeCadastro(QAbstractItemView* grade, EstiloPorLinha estilo)
{
    grade->setItemDelegate(new CoresDaGrade(grade, std::move(estilo)));
}
