/*
 * Turns grid positions into dataset reads: a cell's value is fetched by row and column, then
 * converted by the role asked and the field's type. The counts come live from the dataset, while a
 * remembered pair holds what the views were last told. After a notice of a changed row, comparing
 * the two decides between a repaint and a full reset.
 */
#include "desktop/common/DatasetModel.h"

#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "dbclient/FieldConvert.h"

namespace {

using audesp::db::FieldType;
using audesp::db::Value;

QVariant inteiroOuLogico(const Value& valor, FieldType tipo)
{
    switch (tipo) {
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
        return QVariant::fromValue<qlonglong>(audesp::db::FieldConvert::toInt64(valor));
    case FieldType::Boolean:
        return audesp::db::FieldConvert::toBool(valor);
    default:
        return {};
    }
}

QVariant exibido(const Value& valor, FieldType tipo)
{
    // NULL leaves first, so the conversions below only get real values; an invalid result of the
    // integer and boolean step means another type, which goes on as text.
    if (audesp::db::isNull(valor)) return {};
    if (QVariant v = inteiroOuLogico(valor, tipo); v.isValid()) return v;
    return QString::fromStdString(audesp::db::FieldConvert::toText(valor));
}

QVariant editado(const Value& valor, FieldType tipo)
{
    if (audesp::db::isNull(valor)) return {};
    if (tipo == FieldType::Decimal) return QVariant::fromValue(audesp::db::FieldConvert::toDecimal(valor));
    if (tipo == FieldType::Float) return audesp::db::FieldConvert::toDouble(valor);
    return exibido(valor, tipo);
}

}  // namespace

DatasetModel::DatasetModel(audesp::db::Dataset& conjunto, QObject* parent)
    : QAbstractTableModel(parent), conjunto_(conjunto)
{
    conjunto_.addObserver(this);
    recarrega();
}

DatasetModel::~DatasetModel() { conjunto_.removeObserver(this); }

void DatasetModel::setTitulos(const QHash<QString, QString>& titulos)
{
    titulos_ = titulos;
    // With no columns the last section would be -1, so nothing is announced.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DatasetModel::mostraQuantias()
{
    quantias_ = true;
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool DatasetModel::ehQuantia(int coluna) const
{
    // The field is read before the flag is tested, so `coluna` must already be a valid column;
    // data() checks it first.
    const audesp::db::FieldDef& campo = conjunto_.fieldDef(coluna);
    return quantias_ && campo.type == FieldType::Decimal && campo.scale == 2;
}

void DatasetModel::recarrega()
{
    beginResetModel();
    // The counts are remembered inside the reset, so they match what the views read once it ends.
    linhas_ = rowCount();
    colunas_ = columnCount();
    endResetModel();
}

// A post may move its row under the current order or take it out of the filter, so the whole range
// is repainted, and a changed count resets the views.
void DatasetModel::rowChanged(int)
{
    // A post that drops a record out of the filter, say from 10 rows to 9, resets; one that keeps
    // 10 rows repaints them all.
    if (rowCount() != linhas_ || columnCount() != colunas_) {
        recarrega();
        return;
    }
    if (linhas_ > 0 && colunas_ > 0) emit dataChanged(index(0, 0), index(linhas_ - 1, colunas_ - 1));
}

void DatasetModel::posiciona(int linha)
{
    // Rows count from 0 and records from 1: row 0 goes to record 1.
    if (conjunto_.active() && linha >= 0 && linha < rowCount()) conjunto_.setRecNo(linha + 1);
}

int DatasetModel::rowCount(const QModelIndex& pai) const
{
    // A table's cells have no children, so a valid parent has no rows; a closed dataset shows as
    // an empty grid.
    return pai.isValid() || !conjunto_.active() ? 0 : conjunto_.recordCount();
}

int DatasetModel::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() || !conjunto_.active() ? 0 : conjunto_.fieldCount();
}

QVariant DatasetModel::data(const QModelIndex& indice, int papel) const
{
    // A closed dataset has no columns, so an old index returns here before any field is read.
    if (!indice.isValid() || indice.column() >= columnCount()) return {};
    // Alignment is answered before the next test, which drops every role but display and edit.
    if (papel == Qt::TextAlignmentRole && ehQuantia(indice.column()))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
    const Value& valor = conjunto_.valueAt(indice.row(), indice.column());
    const FieldType tipo = conjunto_.fieldDef(indice.column()).type;
    if (papel == Qt::DisplayRole && ehQuantia(indice.column()) && !audesp::db::isNull(valor))
        return QString::fromStdString(audesp::FormataMoeda(audesp::db::FieldConvert::toDecimal(valor)));
    return papel == Qt::EditRole ? editado(valor, tipo) : exibido(valor, tipo);
}

QVariant DatasetModel::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= columnCount())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const QString campo = QString::fromStdString(conjunto_.fieldDef(secao).name);
    // The name is looked up in upper case, so the keys given to setTitulos must be in upper case
    // to be found.
    return titulos_.value(campo.toUpper(), campo);
}
