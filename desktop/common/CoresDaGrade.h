#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// The registration windows' grid colours: black text on backgrounds that alternate by record number,
// RGB (239, 239, 230) for the odd ones and RGB (247, 247, 239) for the even ones, and RGB (247, 222,
// 156) behind a selected or current cell. Set on a view with PintaGradeDeCadastro.
class CoresDaGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The background of a cell of the row `linha` (0-based), selected or not.
    static QColor fundo(int linha, bool selecionada);

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

void PintaGradeDeCadastro(QAbstractItemView* grade);
