/*
 * Fills a list widget with options and reads back the ticked numbers, which travel as text in and
 * as integers in the user role.
 */
#include "desktop/common/ListaMarcavel.h"

void ListaMarcavel::Limpa() { lista_.clear(); }

void ListaMarcavel::Adiciona(std::string_view texto, std::string_view valor)
{
    auto* item = new QListWidgetItem(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())), &lista_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // Text that is not a whole number is stored as 0, as toInt gives on failure.
    item->setData(Qt::UserRole, QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size())).toInt());
}

std::vector<int> ListaMarcavel::Marcados() const
{
    std::vector<int> numeros;
    for (int i = 0; i < lista_.count(); ++i)
        if (const QListWidgetItem* item = lista_.item(i); item->checkState() == Qt::Checked)
            numeros.push_back(item->data(Qt::UserRole).toInt());
    return numeros;
}
