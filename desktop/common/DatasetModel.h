#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

namespace audesp::db {
class Dataset;
}

// A read-only grid model over one of the program's datasets: one row per record, one column per
// field (titles given by field name, the field name otherwise). `recarrega` after the dataset was
// reopened.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(audesp::db::Dataset& conjunto, QObject* parent = nullptr);

    void setTitulos(const QHash<QString, QString>& titulos) { titulos_ = titulos; }
    void recarrega();
    // Moves the dataset to the record of the row.
    void posiciona(int linha);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    audesp::db::Dataset& conjunto_;
    QStringList campos_;
    QList<QList<QVariant>> linhas_;
    QHash<QString, QString> titulos_;
};
