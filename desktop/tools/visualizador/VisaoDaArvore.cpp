/*
 * Shows the XML tree while reading little of it: scrolling makes the view look for a branch whose
 * last read element is on the screen and ask the model for more. Rows that arrive, by that or by
 * unfolding, widen the element column, and a model reset sets it back to the root's width.
 */
#include "desktop/tools/visualizador/VisaoDaArvore.h"

#include <QHeaderView>
#include <algorithm>

#include "desktop/tools/visualizador/ModeloArvoreXml.h"

VisaoDaArvore::VisaoDaArvore(QWidget* parent) : QTreeView(parent), modelo_(new ModeloArvoreXml(this))
{
    setModel(modelo_);
    // Connected after setModel, so these slots run after the view's own handling of the same
    // signals.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &VisaoDaArvore::colunaDaRaiz);
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &VisaoDaArvore::alargaAosElementos);
}

VisaoDaArvore::~VisaoDaArvore() = default;

void VisaoDaArvore::alargaAosElementos(const QModelIndex& pai, int primeira, int ultima)
{
    // Counts the indentations left of the elements. With decorated roots, children of the root are
    // at level 2: an indentation of 20 and a widest hint of 150 give 190.
    int nivel = rootIsDecorated() ? 1 : 0;
    for (QModelIndex acima = pai; acima.isValid(); acima = acima.parent()) ++nivel;
    int maior = 0;
    for (int linha = primeira; linha <= ultima; ++linha)
        maior = std::max(maior, sizeHintForIndex(modelo_->index(linha, 0, pai)).width());
    const int largura = indentation() * nivel + maior;
    if (largura > columnWidth(0)) setColumnWidth(0, largura);
}

void VisaoDaArvore::colunaDaRaiz()
{
    // The widening never narrows, so the width left by the previous tree has to be dropped first.
    setColumnWidth(0, header()->isHidden() ? 0 : header()->sectionSizeHint(0));
    if (modelo_->rowCount() > 0) alargaAosElementos({}, 0, 0);
}

void VisaoDaArvore::verticalScrollbarValueChanged(int valor)
{
    QTreeView::verticalScrollbarValueChanged(valor);
    leOFimDeRamoNaTela();
}

void VisaoDaArvore::leOFimDeRamoNaTela()
{
    const int altura = viewport()->height();
    // The index at the corner may belong to another column when scrolled sideways, while branches
    // hang from column 0. In an empty tree it is invalid and the loop does not run.
    for (QModelIndex linha = indexAt({0, 0}).siblingAtColumn(0); linha.isValid() && visualRect(linha).top() < altura;
         linha = indexBelow(linha)) {
        if (isExpanded(linha) && modelo_->rowCount(linha) > 0) continue;  // the end of its branch is further down
        // The last element shown of each branch it ends.
        for (QModelIndex ultimo = linha, pai = linha.parent();
             pai.isValid() && ultimo.row() == modelo_->rowCount(pai) - 1; ultimo = pai, pai = pai.parent())
            if (modelo_->faltamFilhos(pai)) {
                modelo_->fetchMore(pai);
                return;  // the rows below moved
            }
    }
}
