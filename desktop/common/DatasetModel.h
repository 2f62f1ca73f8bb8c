#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QMetaType>

#include "common/Decimal.h"
#include "dbclient/DatasetObserver.h"

namespace audesp::db {
class Dataset;
}

// Exact amounts travel in QVariants as themselves (the edit role of the grid models).
Q_DECLARE_METATYPE(audesp::Decimal)

// A read-only grid model over one of the program's datasets: one row per visible record, in the
// dataset's order, one column per field (titles given by field name, the field name otherwise).
//
// It holds no copy of the data: every cell is read from the dataset by position (Dataset::valueAt,
// without moving its cursor), and the dataset's observer notices keep the views current (a posted
// row repaints, a reopen, filter or new order resets). The display role is the field's text
// (integers and booleans as such); the edit role is the typed value: integers as qlonglong, amounts
// as audesp::Decimal (exact), floats as double, booleans as bool, the rest as text; NULL gives an
// invalid QVariant. The dataset must outlive the model. A grid of amounts may ask for them in the
// Brazilian money form (mostraQuantias).
class DatasetModel : public QAbstractTableModel, private audesp::db::DatasetObserver {
    Q_OBJECT
public:
    explicit DatasetModel(audesp::db::Dataset& conjunto, QObject* parent = nullptr);
    ~DatasetModel() override;

    void setTitulos(const QHash<QString, QString>& titulos);
    // The display role of every amount (a decimal field of two places) becomes the money form of the
    // totals beside a grid ("1.500,00", FormataMoeda), aligned right; the edit role stays exact.
    void mostraQuantias();
    // Reads everything again (the dataset sends this itself when it reopens).
    void recarrega();
    // Moves the dataset to the record of the row.
    void posiciona(int linha);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    void rowChanged(int posicao) override;
    void dataReset() override { recarrega(); }
    void currentRowMoved(int) override {}
    bool ehQuantia(int coluna) const;

    audesp::db::Dataset& conjunto_;
    QHash<QString, QString> titulos_;
    bool quantias_ = false;
    int linhas_ = 0;  // the counts the views were last told
    int colunas_ = 0;
};
