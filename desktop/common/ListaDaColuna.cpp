/*
 * Gives one grid column a combo box editor whose texts are filled through the option list
 * interface. Limpa and Adiciona look up the column, then put a DelegatePickList on it if it has
 * none; the delegate holds the texts, and each editor copies them when it is created.
 */
#include "desktop/common/ListaDaColuna.h"

#include <QComboBox>

QWidget* DelegatePickList::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(pai);
    combo->setEditable(true);
    combo->addItems(itens);
    return combo;
}

void DelegatePickList::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    // The combo is editable, so a cell value missing from the list is still shown as it is.
    static_cast<QComboBox*>(editor)->setCurrentText(indice.data(Qt::EditRole).toString());
}

void DelegatePickList::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    modelo->setData(indice, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

ListaDaColuna::ListaDaColuna(QTableView& grade, QStringList campos) : grade_(grade), campos_(std::move(campos)) {}

int ListaDaColuna::coluna() const
{
    const QAbstractItemModel* modelo = grade_.model();
    if (!modelo) return -1;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        QVariant campo = modelo->headerData(c, Qt::Horizontal, Qt::UserRole);
        if (!campo.isValid()) campo = modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole);
        if (campos_.contains(campo.toString().toUpper())) return c;
    }
    return -1;
}

DelegatePickList* ListaDaColuna::delegate(bool cria)
{
    // The column is searched on each call, so a change of the grid's model or headers is followed.
    const int c = coluna();
    if (c < 0) return nullptr;
    auto* atual = dynamic_cast<DelegatePickList*>(grade_.itemDelegateForColumn(c));
    if (!atual && cria) {
        // The view does not own its delegates; the grid as parent frees this one.
        atual = new DelegatePickList(&grade_);
        grade_.setItemDelegateForColumn(c, atual);
    }
    return atual;
}

void ListaDaColuna::Limpa()
{
    if (DelegatePickList* d = delegate(true)) d->itens.clear();
}

void ListaDaColuna::Adiciona(std::string_view texto, std::string_view)
{
    if (DelegatePickList* d = delegate(true))
        d->itens << QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

QStringList ListaDaColuna::pickList() const
{
    const int c = coluna();
    const auto* d = c < 0 ? nullptr : dynamic_cast<const DelegatePickList*>(grade_.itemDelegateForColumn(c));
    return d ? d->itens : QStringList();
}
