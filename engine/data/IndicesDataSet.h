#pragma once

#include <string_view>

#include "dbclient/Dataset.h"

namespace audesp {

// The per-column orders of the grids: two named indexes per column, "<COLUNA>_index_asc" and
// "<COLUNA>_index_des" (descending). A column that cannot be ordered (a text or binary blob, a
// calculated or lookup field) gets none.

// When the dataset has no index definitions, adds both indexes of every column that can be ordered;
// otherwise does nothing. Works on a closed dataset too (the indexes apply when it opens).
void CriaIndicesDataSet(db::Dataset& conjunto);

// The order of a click on a grid's column title: the first click orders the dataset by the column
// ascending, the next click on the same column descending, and so on; the dataset then stands on its
// first row. The column's two indexes are added when missing. False, and nothing changes, for a
// column that cannot be ordered, a closed dataset or an unknown column; then also for the grid's sort
// mark. `descendente` tells the order now in force.
bool OrdenaGrid(db::Dataset& conjunto, std::string_view coluna, bool* descendente = nullptr);

}  // namespace audesp
