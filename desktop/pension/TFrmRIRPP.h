#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "desktop/pension/CamposVinculados.h"
#include "desktop/pension/TFormBase.h"
#include "pension/MovimentoFundos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class TEvNumEdit;

// "   MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO": the monthly position of each registered fund, one
// record per fund and month, with the list of every movement, the fund registration ("Cadastro de
// &Fundos"), the movement lookup and the movement report. In exercise 2018 it first offers the
// reclassification of the funds without a new framing. The rules and the record operations are the
// engine module's (MovimentoFundos).
class TFrmRIRPP : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRIRPP(QWidget* parent = nullptr);
    ~TFrmRIRPP() override;

    audesp::MovimentoFundos& modulo() { return *movimento_; }

    QPushButton* BtnFundo;
    QLineEdit* EdCodFI;
    QToolButton* btncadfundo;
    QLabel* lbFundo;
    TEvNumEdit* EdPercInvestido;
    TEvNumEdit* EdResgate;
    TEvNumEdit* EdReinvestimento;
    TEvNumEdit* EdRendimento;
    TEvNumEdit* EdSaldo;
    QLineEdit* EdNumeroAPR;
    TEvNumEdit* EdVlrRisco;
    TEvNumEdit* EdVolatilidade;
    TEvNumEdit* EdProvisionamento;
    TEvNumEdit* EdQtdCotas;
    TEvNumEdit* EdVlrCota;
    QComboBox* EdMes;
    QLineEdit* EdFatoRelevante;
    QLineEdit* EdObservacao;
    TEvNumEdit* EdQtdCotistas;
    TEvNumEdit* EdPatrimonio;
    QTableView* DBGrid1;

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnLocalizarClick();
    void BtnImprimirClick();
    void BtnFundoClick();
    void btncadfundoClick();
    void EdCodFIExit();
    void EdMesExit();
    void EdVlrRiscoExit();

    // The windows it opens, replaceable by tests: the fund lookup (the chosen CODFI; 0 for an empty
    // list, none on Cancelar), the movement lookup (the chosen CODMOV), the fund registration, the
    // report dialog and the reclassification.
    std::function<std::optional<int>()> escolheFundo;
    std::function<std::optional<int>()> escolheMovimento;
    std::function<void()> abreCadastro;
    std::function<void()> abreImpressao;
    std::function<void()> abreReenquadramento;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostra();
    void modoNavegacao();
    DatasetModel* modelo_ = nullptr;
    std::unique_ptr<audesp::MovimentoFundos> movimento_;
    CamposVinculados campos_;
};
