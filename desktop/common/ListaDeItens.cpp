/*
 * Builds and reads check lists whose items carry an integer key in their user role.
 */
#include "desktop/common/ListaDeItens.h"

#include <QListWidget>

QListWidgetItem* AdicionaItemMarcavel(QListWidget& lista, const QString& texto, int chave, bool habilitado)
{
    auto* item = new QListWidgetItem(texto, &lista);
    // These flags replace the defaults, so an item can be ticked but not selected.
    item->setFlags(habilitado ? (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled) : Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, chave);
    return item;
}

int ChaveDoItem(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }

QListWidgetItem* ItemDaChave(const QListWidget& lista, int chave)
{
    // With duplicate keys the first item wins.
    for (int i = 0; i < lista.count(); ++i)
        if (ChaveDoItem(*lista.item(i)) == chave) return lista.item(i);
    return nullptr;
}

std::vector<int> ChavesMarcadas(const QListWidget& lista)
{
    std::vector<int> chaves;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem* item = lista.item(i);
        // Code can still tick a disabled item, so the check state alone is not enough.
        if ((item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled) &&
            item->checkState() == Qt::Checked)
            chaves.push_back(ChaveDoItem(*item));
    }
    return chaves;
}
