#pragma once

#include <array>
#include <memory>

#include "desktop/pension/TFrmDeclaracaoPrevidencia.h"

class DatasetModel;
class QComboBox;
class QToolButton;
class TEvNumEdit;

// "    Movimento de Parcelamentos com o RPPS": each agreement's movement in a four-month period of the
// exercise, with the numbers of the instalments paid in it ("   Parcelas Pagas"). The opening balance
// and its interest are locked or brought from the previous period by the module's opening-balance
// rule; the instalments added or removed stay pending until the movement is saved.
class TFrmMovDParc : public TFrmDeclaracaoPrevidencia {
    Q_OBJECT
public:
    explicit TFrmMovDParc(QWidget* parent = nullptr);
    ~TFrmMovDParc() override;

    QComboBox* EdNumparc;
    TEvNumEdit* EdSldAnterior;
    TEvNumEdit* EdJurosAtMonetariaSldAnterior;
    TEvNumEdit* EdVlrPrevisto;
    TEvNumEdit* edjurosatmonterariaprevistoquadrimestre;
    TEvNumEdit* edVlrRecebido;
    TEvNumEdit* edjurosatmonterariarecebidoquadrimestre;
    TEvNumEdit* Edjurosmultamorarecebidosquadrimestre;
    TEvNumEdit* EdSldFinal;
    TEvNumEdit* EdJuroatmonetariasaldoparc;
    TEvNumEdit* EdParcelas;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QTableView* GridParcela;

    // The nine value edits, from the opening balance to the closing interest.
    std::array<TEvNumEdit*, 9> valores() const;

    void AtualizaCamposValores(bool AAltera);
    void EdMesRefExit();
    void EdNumparcClick();
    void SpeedButton4Click();
    void SpeedButton5Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void preencheParcelamentos();
    std::unique_ptr<DatasetModel> modeloParcelas_;
};
