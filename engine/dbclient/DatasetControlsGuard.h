#pragma once

namespace audesp::db {

class Dataset;

// DisableControls for a scope: the dataset's observers hear nothing until the guard goes, then one
// dataReset. Guards nest.
class DatasetControlsGuard {
public:
    explicit DatasetControlsGuard(Dataset& conjunto);
    ~DatasetControlsGuard();
    DatasetControlsGuard(DatasetControlsGuard&& outro) noexcept : conjunto_(outro.conjunto_)
    {
        outro.conjunto_ = nullptr;
    }
    DatasetControlsGuard(const DatasetControlsGuard&) = delete;
    DatasetControlsGuard& operator=(const DatasetControlsGuard&) = delete;
    DatasetControlsGuard& operator=(DatasetControlsGuard&&) = delete;

private:
    Dataset* conjunto_;
};

}  // namespace audesp::db
