#pragma once

#include <QDialog>
#include <memory>

#include "dbclient/TClientDataSet.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class DatasetModel;

// The frame of the two fund lookups: the title panel, the filter fields with the entity and its
// lookup button ("Consulta Tabela de Entidades"), "&Pesquisar", the result grid over `CdsLista` and
// "&Confirmar" (OK) and "Cancela&r". A double click confirms. The caller reads the code of the
// current row of `CdsLista` on OK (empty when nothing was found).
class TFrmLocFundoBase : public QDialog {
    Q_OBJECT
public:
    ~TFrmLocFundoBase() override;

    audesp::db::TClientDataSet CdsLista;
    QLabel* PnTitulo;
    QLineEdit* EdEntidade;
    QToolButton* btnEntidade;
    QLineEdit* EdNome;
    QPushButton* BtnPesquisar;
    QTableView* DBGrid1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    // Runs the search of the filled fields.
    void Pesquisa();
    // The entity lookup, as by the button; the chosen code goes into the entity field.
    void btnEntidadeClick();

protected:
    TFrmLocFundoBase(const QString& nome, const QString& titulo, QWidget* parent);
    QFormLayout* filtros() const { return filtros_; }
    void montaGrade(const std::vector<std::pair<const char*, QString>>& colunas);
    void showEvent(QShowEvent* evento) override;
    virtual void pesquisa() = 0;

private:
    void saiDaEntidade();
    QFormLayout* filtros_;
    DatasetModel* modelo_ = nullptr;
};

// The fund lookup: "Entidade", "Nome do Fundo", "CNPJ/SELIC/IMÓVEL"; the funds of every entity by
// name; the caller reads CODFI.
class TFrmLocFundoInvest : public TFrmLocFundoBase {
    Q_OBJECT
public:
    explicit TFrmLocFundoInvest(QWidget* parent = nullptr);
    QLineEdit* EdCNPJ;

protected:
    void pesquisa() override;
};

// The movement lookup: "Entidade", "Nome do Fundo", "Mês de Envio"; the movements by fund name and
// month, newest month first; the caller reads CODMOV.
class TFrmLocFundoInvestMov : public TFrmLocFundoBase {
    Q_OBJECT
public:
    explicit TFrmLocFundoInvestMov(QWidget* parent = nullptr);
    QComboBox* EdMes;

protected:
    void pesquisa() override;
};

// The list of months of the movement windows: JANEIRO to DEZEMBRO with the values "01" to "12".
void PreencheMeses(QComboBox* lista);
