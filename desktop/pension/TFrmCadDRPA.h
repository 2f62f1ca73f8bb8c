#pragma once

#include <array>

#include "desktop/pension/TFrmDeclaracaoPrevidencia.h"

class QPushButton;
class TEvNumEdit;

// "    DRPA – Demonstrativo de Receitas Previstas e Arrecadas – RPPS (municipais)": the pension
// scheme's revenue expected and collected in a month, under six kinds, for the entity the monthly
// window chose; "Importar Dados do Mês" fills the collected amounts from the month's accounting.
class TFrmCadDRPA : public TFrmDeclaracaoPrevidencia {
    Q_OBJECT
public:
    explicit TFrmCadDRPA(QWidget* parent = nullptr);

    QPushButton* RzBitBtn1;
    // The twelve amount edits in table order (EdCPA_PREVISTO, EdCPA_RECEBIDO ... EdCPR_RECEBIDO).
    std::array<TEvNumEdit*, 12> EdValores{};
    TEvNumEdit* edit(const char* coluna) const;

    void RzBitBtn1Click();
};
