#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/common/CoresDaGrade.h"
#include "desktop/lookups/TFrmPesquisa.h"
#include "tools/reenvio/PesquisasCadastro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QStatusBar;
class TEvDateEdit;

// The lookups of the resend window, each on the lookup frame: on OK the caller reads the key
// fields of the dataset's current row. The supplier and contract lookups search on demand, the
// commitment lookup through its filter form with totals, the agreement and amendment lookups list
// their whole table when shown.

// "Pesquisa Fornecedor": the search options and "Começa"/"Contém"; the grid stays empty until the
// first "&Pesquisar" (or Enter in the search text). The option shown first is the one used last.
class TFrmPesqFornecedor : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesqFornecedor(QWidget* parent = nullptr);
    void pesquisa();
    void done(int resultado) override;
    QComboBox* rgOpcoes;
    QRadioButton* rbComeca;
    QRadioButton* rbContem;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    // Panel 0: " Registro " + the current row's number + " de " + the number of rows.
    QStatusBar* StatusBar1;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostraPosicao();
    bool posicaoLigada_ = false;
};

// "Localizar Contratos": number, signature and publication dates, object; "&Procurar", the default
// button while the filter has the focus, OK once rows were found.
class TfrmPesqContratos : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TfrmPesqContratos(QWidget* parent = nullptr);
    void procura();
    QWidget* painelFiltro;
    QLineEdit* edtCodigo;
    TEvDateEdit* edtAssinatura;
    TEvDateEdit* edtPublicacao;
    QLineEdit* edtObjeto;
    QPushButton* btnProcurar;
    QLabel* lblCount;
};

// "Localizar...": the commitment filter form with its companion lookups, the type list and the
// totals; the rows coloured by kind and the current row's history under the grid.
class TfrmlocalizaEmpenho : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TfrmlocalizaEmpenho(QWidget* parent = nullptr);
    void procura();
    // The lookups the form's companion buttons and checks open (replaceable by tests): the
    // resource link chosen (group, code) and the entity chosen.
    std::function<std::optional<std::pair<QString, QString>>()> escolheVinculo;
    std::function<std::optional<QString>()> escolheEntidade;

    QLineEdit* edtEmpenho;
    QLineEdit* edtPedido;
    QLineEdit* edtReserva;
    QLineEdit* edtHistorico;
    QLineEdit* edtPlanoConta;
    QLineEdit* edtProcesso;
    QLineEdit* edtGrupoVinculo;
    QLineEdit* edtCodigoVinculo;
    QPushButton* btnVinculo;
    TEvDateEdit* edtData;
    QLineEdit* edtEntidade;
    QPushButton* btnEntidade;
    QLineEdit* edtFicha;
    QLineEdit* edtLocal;
    QLineEdit* edtFuncional;
    QLineEdit* edtCategoria;
    QLineEdit* edtFornecedor;
    QLineEdit* edtCodigoFornecedor;
    QLineEdit* edtTipo;
    QListWidget* LISTAEMP;
    QCheckBox* ckPagos;
    QCheckBox* ckAPagar;
    QCheckBox* ckOrcamentaria;
    QCheckBox* ckRestos;
    QCheckBox* ckExtras;
    QPushButton* btnProcurar;
    QPushButton* btnProcurarHistorico;
    QLabel* lblEncontrados;
    QLabel* lblEmpenhado;
    QLabel* lblPago;
    QPlainTextEdit* memHistorico;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    audesp::FiltroEmpenhos filtro() const;
    void mostraTotais(const audesp::TotaisEmpenhos& totais);
    void mostraHistorico();
    void confereGrupo();
    void confereCodigo();
    void confereEntidade();
    void consultaVinculo();
    void consultaEntidade();
    EstiloDaLinha estiloDaLinha(int linha) const;
};

// The agreement and amendment lookups: their whole table.
class TFrmlocalizaConvenio : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmlocalizaConvenio(QWidget* parent = nullptr);
};
class TFrmLocalizaContratoAditamento : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmLocalizaContratoAditamento(QWidget* parent = nullptr);
};
class TFrmlocalizaConvenioAditamento : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmlocalizaConvenioAditamento(QWidget* parent = nullptr);
};

// The lookup of `pesquisa`, modal over `pai`: the key of the row chosen with OK, in the order of the
// kind's key columns; none when the user gave up.
std::optional<std::vector<audesp::db::Value>> EscolheRegistroParaReenvio(audesp::PesquisaReenvio pesquisa,
                                                                         QWidget* pai);
