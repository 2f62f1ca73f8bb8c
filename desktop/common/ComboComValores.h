#pragma once

#include <QComboBox>

#include "data/IListaDeOpcoes.h"

// A combo box as a code list of the chart rules: it shows the texts and keeps each entry's code (or
// option number) as the item's data (QComboBox::currentData). The widget must outlive the adapter.
class ComboComValores : public audesp::IListaDeOpcoes {
public:
    explicit ComboComValores(QComboBox& combo) : combo_(combo) {}
    void Limpa() override { combo_.clear(); }
    void Adiciona(std::string_view texto, std::string_view valor) override;

private:
    QComboBox& combo_;
};
