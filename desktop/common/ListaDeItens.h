#pragma once

#include <QString>
#include <vector>

class QListWidget;
class QListWidgetItem;

// The check list of a run window: each item carries its key (a document kind, a row of the kinds
// table, a planning item's index).

// Appends an unticked checkable item with its key; one not `habilitado` cannot be ticked.
QListWidgetItem* AdicionaItemMarcavel(QListWidget& lista, const QString& texto, int chave, bool habilitado = true);
// The key an item carries.
int ChaveDoItem(const QListWidgetItem& item);
// The item of a key; nullptr when the list has none.
QListWidgetItem* ItemDaChave(const QListWidget& lista, int chave);
// The keys of the ticked items that can be ticked, in the list's order.
std::vector<int> ChavesMarcadas(const QListWidget& lista);
