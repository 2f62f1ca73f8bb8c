#pragma once

#include <string>

#include "dbclient/DatasetObserver.h"
#include "desktop/controls/TEvDateEdit.h"

namespace audesp::db {
class Dataset;
}

// The data-aware date edit: shows the date field of the dataset's current row and, when the user
// leaves the edit, writes the date typed into the field (putting a browsing dataset into edit). An
// empty edit writes NULL; a date that does not exist is refused with a message and the field keeps
// its value.
class TEvDBDateEdit : public TEvDateEdit, private audesp::db::DatasetObserver {
    Q_OBJECT
public:
    explicit TEvDBDateEdit(QWidget* parent = nullptr);
    ~TEvDBDateEdit() override;

    void setDataField(audesp::db::Dataset* conjunto, const std::string& campo);
    // Reads the field again (after the caller moved the dataset with its controls disabled).
    void leCampo();
    // Writes the edit into the field; false when the text is not a date.
    bool gravaCampo();

private:
    void rowChanged(int) override { leCampo(); }
    void dataReset() override { leCampo(); }
    void currentRowMoved(int) override { leCampo(); }
    void desliga();

    audesp::db::Dataset* conjunto_ = nullptr;
    std::string campo_;
    bool lendo_ = false;
};
