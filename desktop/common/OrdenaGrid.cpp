/*
 * Sorts through the engine by field name, then shows on the header the direction it reports back.
 */
#include "desktop/common/OrdenaGrid.h"

#include <QHeaderView>
#include <QTableView>

#include "data/IndicesDataSet.h"
#include "dbclient/Dataset.h"

void OrdenaGrid(audesp::db::Dataset& conjunto, QTableView* grid, int coluna)
{
    // The grid column serves directly as field index, so it must be checked before fieldDef.
    if (!grid || !conjunto.active() || coluna < 0 || coluna >= conjunto.fieldCount()) return;
    bool descendente = false;
    if (!audesp::OrdenaGrid(conjunto, conjunto.fieldDef(coluna).name, &descendente)) return;
    QHeaderView* titulos = grid->horizontalHeader();
    titulos->setSortIndicatorShown(true);
    titulos->setSortIndicator(coluna, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}
