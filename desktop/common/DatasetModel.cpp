#include "common/DatasetModel.h"

#include "db/Dataset.h"
#include "db/Field.h"

namespace {

QVariant variante(const audesp::db::Field& campo)
{
    if (campo.isNull())
        return {};
    switch (campo.type()) {
    case audesp::db::FieldType::Int16:
    case audesp::db::FieldType::Int32:
    case audesp::db::FieldType::Int64:
        return QVariant::fromValue<qlonglong>(campo.asInt64());
    case audesp::db::FieldType::Boolean:
        return campo.asBoolean();
    default:
        return QString::fromStdString(campo.asText());
    }
}

} // namespace

DatasetModel::DatasetModel(audesp::db::Dataset& conjunto, QObject* parent) : QAbstractTableModel(parent), conjunto_(conjunto)
{
    recarrega();
}

void DatasetModel::recarrega()
{
    beginResetModel();
    campos_.clear();
    linhas_.clear();
    if (conjunto_.active()) {
        for (int c = 0; c < conjunto_.fieldCount(); ++c)
            campos_ << QString::fromStdString(conjunto_.fieldAt(c).name());
        const int atual = conjunto_.recNo();
        for (conjunto_.first(); !conjunto_.eof(); conjunto_.next()) {
            QList<QVariant> linha;
            for (int c = 0; c < conjunto_.fieldCount(); ++c)
                linha << variante(conjunto_.fieldAt(c));
            linhas_ << linha;
        }
        if (atual > 0)
            conjunto_.setRecNo(atual);
        else
            conjunto_.first();
    }
    endResetModel();
}

void DatasetModel::posiciona(int linha)
{
    if (conjunto_.active() && linha >= 0 && linha < linhas_.size())
        conjunto_.setRecNo(linha + 1);
}

int DatasetModel::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : static_cast<int>(linhas_.size()); }

int DatasetModel::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : static_cast<int>(campos_.size()); }

QVariant DatasetModel::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole))
        return {};
    return linhas_.value(indice.row()).value(indice.column());
}

QVariant DatasetModel::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const QString campo = campos_.value(secao);
    return titulos_.value(campo.toUpper(), campo);
}
