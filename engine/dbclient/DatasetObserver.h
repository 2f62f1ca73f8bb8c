#pragma once

namespace audesp::db {

// What a view of a dataset (a Qt model) hears. Positions are 0-based in the visible order. Nothing is
// sent while the dataset's controls are disabled; enabling them sends dataReset once.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    // The row at this position was changed by a post.
    virtual void rowChanged(int posicao) = 0;
    // Rows came, went or changed order: read everything again.
    virtual void dataReset() = 0;
    // The current row is now the one at this position (-1: none).
    virtual void currentRowMoved(int posicao) = 0;
};

}  // namespace audesp::db
