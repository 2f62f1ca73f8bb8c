#pragma once

#include <array>
#include <functional>
#include <memory>

#include "desktop/pension/CamposVinculados.h"
#include "desktop/pension/TFormBase.h"
#include "pension/CadastroFundos.h"
#include "report/Definicao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TEvDateEdit;
class TEvNumEdit;

// "   CADASTRO DE FUNDOS DE INVESTIMENTO": the registry of the pension scheme's investments, one
// record per fund, bond or property, with its six parties on tabs, the list of every fund, the
// import of the previous exercise and the fund list report. The record operations, checks and
// transactions are the engine module's (CadastroFundos); the window shows, binds and focuses.
class TFrmCadFundoInv : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCadFundoInv(QWidget* parent = nullptr);
    ~TFrmCadFundoInv() override;

    audesp::CadastroFundos& modulo() { return *cadastro_; }

    // The edits of one party's tab; `tipoDocumento` only on the manager's.
    struct AbaParte {
        QLineEdit* nome = nullptr;
        QComboBox* tipoDocumento = nullptr;
        QLineEdit* documento = nullptr;
        TEvNumEdit* tempo = nullptr;
        TEvNumEdit* patrimonio = nullptr;
    };

    QPushButton* BtnLayout;
    QPushButton* btnImporta;
    QComboBox* EdRendaFixa;
    QComboBox* EdRendaFixa_Ant;
    QLineEdit* EdCodTce;
    QGroupBox* RgTipo;
    std::array<QRadioButton*, 3> rbTipo{};
    QLabel* lblNome;
    QLineEdit* EdCNPJ;
    QLineEdit* EdNome;
    TEvNumEdit* EdLimite;
    TEvNumEdit* EdPercInvestido;
    TEvNumEdit* EdPercAutorizado;
    TEvNumEdit* EdPatrimonio;
    QLineEdit* EdMoeda;
    QComboBox* EdPrazoTipo;
    TEvNumEdit* EdPrazo;
    TEvDateEdit* EdPrazoData;
    TEvDateEdit* EdDataInicial;
    TEvNumEdit* EdValorInicial;
    TEvNumEdit* EdQtdCotas;
    TEvNumEdit* EdQtdCotistas;
    TEvNumEdit* EdValorCota;
    QLineEdit* EdEntidade;
    QToolButton* btnEntidade;
    QLineEdit* EdObservacao;
    QLineEdit* EdMesAno;
    QComboBox* EdTipoEnvio;
    QTabWidget* PageControl1;
    std::array<AbaParte, 6> partes;
    QTableView* DBGrid1;

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnLocalizarClick();
    void BtnImprimirClick();
    void BtnLayoutClick();
    void btnImportaClick();
    void btnEntidadeClick();

    // The fund lookup of the find button (the chosen CODFI, none on Cancelar); tests answer it.
    std::function<std::optional<int>()> escolheFundo;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaCampos(QVBoxLayout* corpo);
    void montaPartes();
    void vincula();
    void mostra();
    void modoNavegacao();
    void modoEdicao();
    void foca(QWidget* w, std::optional<int> aba = std::nullopt);
    void focaFalha(const audesp::FalhaVerificacao& falha);
    QString tipo() const;
    void aplicaTipo(bool preenche);
    void aplicaPrazo(bool limpa);
    void aplicaMascaraCnpj();
    void aplicaMascaraGestor();
    void saiDoCnpj();
    void saiDoCnpjDaParte(int aba);
    void saiDoDocumentoDoGestor();
    void saiDaEntidade();
    bool saiDoUltimoDaAba(QObject* objeto);
    bool sobeDoPrimeiroDaAba(QObject* objeto);
    audesp::relatorio::Definicao relatorioDeFundos_;

    std::unique_ptr<audesp::CadastroFundos> cadastro_;
    CamposVinculados campos_;
    DatasetModel* modelo_ = nullptr;
    bool mostrando_ = false;
};
