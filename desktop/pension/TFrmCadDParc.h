#pragma once

#include "desktop/pension/TFrmDeclaracaoPrevidencia.h"

class QLineEdit;
class QPushButton;
class TEvDateEdit;
class TEvNumEdit;

// "   Cadastro de Parcelamentos com o RPPS": the instalment agreements the entity chosen in the
// monthly window signed with its pension scheme, with their sending period (the exercise's and the
// two years before), and "Impor&tar do Exercício Anterior" for the agreements of the previous
// exercise's database.
class TFrmCadDParc : public TFrmDeclaracaoPrevidencia {
    Q_OBJECT
public:
    explicit TFrmCadDParc(QWidget* parent = nullptr);

    QLineEdit* EdNumParc;
    TEvDateEdit* EdDtParc;
    TEvNumEdit* EdVlrNovoParcelamento;
    TEvDateEdit* EdDtVenc;
    TEvNumEdit* EdQtdParc;
    QPushButton* RzBitBtn1;

    void RzBitBtn1Click();
};
