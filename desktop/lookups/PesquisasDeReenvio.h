#pragma once

#include <optional>
#include <vector>

#include "desktop/lookups/TFrmPesquisa.h"
#include "tools/reenvio/PesquisasCadastro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TEvDateEdit;

// The lookups of the resend window, each on the lookup frame: on OK the caller reads the key
// fields of the dataset's current row. The supplier and contract lookups search on demand, the
// commitment lookup through its filter form with totals, the agreement and amendment lookups list
// their whole table when shown.

// "Pesquisa Fornecedor": the search options and "Começa"/"Contém"; the grid stays empty until the
// first "&Pesquisar" (or Enter in the search text).
class TFrmPesqFornecedor : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesqFornecedor(QWidget* parent = nullptr);
    void pesquisa();
    QComboBox* rgOpcoes;
    QRadioButton* rbComeca;
    QRadioButton* rbContem;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
};

// "Localizar Contratos": number, signature and publication dates, object; "&Procurar".
class TfrmPesqContratos : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TfrmPesqContratos(QWidget* parent = nullptr);
    void procura();
    QLineEdit* edtCodigo;
    TEvDateEdit* edtAssinatura;
    TEvDateEdit* edtPublicacao;
    QLineEdit* edtObjeto;
    QPushButton* btnProcurar;
    QLabel* lblCount;
};

// "Localizar...": the commitment filter form (the fields the resend needs most) with the totals.
class TfrmlocalizaEmpenho : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TfrmlocalizaEmpenho(QWidget* parent = nullptr);
    void procura();
    QLineEdit* edtEmpenho;
    QLineEdit* edtPedido;
    QLineEdit* edtHistorico;
    QLineEdit* edtFornecedor;
    QLineEdit* edtFicha;
    QCheckBox* ckOrcamentaria;
    QCheckBox* ckRestos;
    QCheckBox* ckExtras;
    QPushButton* btnProcurar;
    QLabel* lblEncontrados;
    QLabel* lblEmpenhado;
    QLabel* lblPago;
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
