#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

// The text of one row of a grid: its colour and weight.
struct EstiloDaLinha {
    QColor texto = Qt::black;
    bool negrito = false;
};
// The text style of the row `linha` (0-based) of a grid.
using EstiloPorLinha = std::function<EstiloDaLinha(int linha)>;

// The registration windows' grid colours: black text on backgrounds that alternate by record number,
// RGB (239, 239, 230) for the odd ones and RGB (247, 247, 239) for the even ones, and RGB (247, 222,
// 156) behind a selected or current cell. A grid whose rows differ in text (a lookup colouring its rows
// by kind) gives the style of each row; a selected row keeps its background and takes that text.
// Set on a view with PintaGradeDeCadastro.
class CoresDaGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CoresDaGrade(QObject* pai, EstiloPorLinha estilo = {});
    // The background of a cell of the row `linha` (0-based), selected or not.
    static QColor fundo(int linha, bool selecionada);
    EstiloDaLinha estilo(int linha) const { return estilo_ ? estilo_(linha) : EstiloDaLinha{}; }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

private:
    EstiloPorLinha estilo_;
};

void PintaGradeDeCadastro(QAbstractItemView* grade, EstiloPorLinha estilo = {});
