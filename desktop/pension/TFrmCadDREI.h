#pragma once

#include "desktop/pension/TFrmDeclaracaoPrevidencia.h"

class TEvDateEdit;
class TEvNumEdit;

// "   DREI – Demonstrativo da Rentabilidade e Evolução da Carteira de Investimentos – RPPS
// (municipais)": how the pension scheme's investments performed up to a quarter, for the entity the
// monthly window chose.
class TFrmCadDREI : public TFrmDeclaracaoPrevidencia {
    Q_OBJECT
public:
    explicit TFrmCadDREI(QWidget* parent = nullptr);

    TEvNumEdit* EDRent_Acum;
    TEvDateEdit* EdDataAvalia;
    TEvNumEdit* EdMeta;
    TEvNumEdit* EdInfla;
};
