#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include "data/IListaDeOpcoes.h"

// The pick list of a grid column: the editor of each cell of the column is a combo box offering the
// texts of the list (typed text is still accepted).
class DelegatePickList : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QStringList itens;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
};

// A grid as a code list of the chart rules: its first column whose field (the header's user role,
// else its title), upper-cased, is one of `campos` gets the texts as its pick list. A grid without
// such a column is left as it was. The grid must outlive the adapter.
class ListaDaColuna : public audesp::IListaDeOpcoes {
public:
    ListaDaColuna(QTableView& grade, QStringList campos = {"COMPFR_STN", "DESC_COMPFR_STN"});
    void Limpa() override;
    void Adiciona(std::string_view texto, std::string_view valor) override;
    // The column served, or -1.
    int coluna() const;
    // The pick list of the served column (empty without one).
    QStringList pickList() const;

private:
    DelegatePickList* delegate(bool cria);

    QTableView& grade_;
    QStringList campos_;
};
