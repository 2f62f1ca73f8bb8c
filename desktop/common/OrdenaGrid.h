#pragma once

namespace audesp::db {
class Dataset;
}
class QTableView;

// A click on the title of a grid over a DatasetModel (its column c is the dataset's field c): orders
// the dataset by that column through the engine's OrdenaGrid (ascending first, then toggling) and
// shows the sort mark on the column; a column that cannot be ordered leaves order and mark as they
// were.
void OrdenaGrid(audesp::db::Dataset& conjunto, QTableView* grid, int coluna);
