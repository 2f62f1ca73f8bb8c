#pragma once

#include <QListWidget>

#include "data/IListaDeOpcoes.h"

// A list widget of checkable items as the option list of the chart rules: each option an unticked
// item holding its number; the ticked options are the numbers of the checked items, in list order.
// The widget must outlive the adapter.
class ListaMarcavel : public audesp::IListaDeOpcoes {
public:
    explicit ListaMarcavel(QListWidget& lista) : lista_(lista) {}
    void Limpa() override;
    void Adiciona(std::string_view texto, std::string_view valor) override;
    std::vector<int> Marcados() const override;

private:
    QListWidget& lista_;
};
