#pragma once

#include <QDialog>
#include <memory>

#include "pension/RelatoriosFundos.h"

class QComboBox;
class QLabel;
class QPushButton;

// " IMPRESSÃO DE MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO": prints the fund movements of the month
// chosen in "Mês de Envio" (every entity) to the screen preview, and opens the layout manager of
// the report. Its report data module lives as long as the dialog.
class TFrmImpRIRPP : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImpRIRPP(QWidget* parent = nullptr);
    ~TFrmImpRIRPP() override;

    QLabel* PnTitulo;
    QComboBox* CbMes;
    QPushButton* BtnLayout;
    QPushButton* BtnOk;
    QPushButton* BtnSair;
    audesp::TDM_ImpRIRPP& modulo() { return *_DM_ImpRIRPP; }

    void BtnOkClick();
    void BtnLayoutClick();

private:
    std::unique_ptr<audesp::TDM_ImpRIRPP> _DM_ImpRIRPP;
};
