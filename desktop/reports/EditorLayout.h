#pragma once

#include <QWidget>

#include "report/Definicao.h"

class QComboBox;
class QDoubleSpinBox;
class QTableWidget;

// The layout editor of the layout manager: the report's page (orientation, margins) and a table of
// its regions and components, where the user changes captions, visibility, font size, boldness,
// position and width. Components are neither added nor removed here, so every stored layout keeps
// matching the report's design by name.
class EditorLayout : public QWidget {
public:
    explicit EditorLayout(QWidget* pai = nullptr);

    void mostra(const audesp::relatorio::Definicao& relatorio);
    // The design last shown, with the user's changes.
    audesp::relatorio::Definicao definicao() const;

    // The columns of the component table.
    enum Coluna { Banda, Componente, Texto, Visivel, Tamanho, Negrito, X, Y, Largura };

private:
    audesp::relatorio::Definicao base_;
    QComboBox* orientacao_;
    QDoubleSpinBox* margem_;
    QTableWidget* componentes_;
};
