#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "dbclient/TClientDataSet.h"
#include "pension/Reenquadramento2018.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;

// The code-list lookup of the reclassification ("  Enquadramento de Fundos de Investimento"): the
// framing codes 101 to 125 in `CdsTipo` (Codigo, Descr); OK leaves the chosen row current.
class TFrmPesqTipoTodos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesqTipoTodos(QWidget* parent = nullptr);
    ~TFrmPesqTipoTodos() override;

    QString FormVindo;
    audesp::db::TClientDataSet CdsTipo;
    QTableView* DBGrid1;
    QPlainTextEdit* DBMemo1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    class DatasetModel* modelo_ = nullptr;
};

// "   Informe o novo Enquadramento dos Cadastros de Fundo de Investimento conforme Resolução
// 4.604/2017": the funds left without a framing by the change of 2018, each given its new code
// (column "Novo Enquadramento (F2)", typed or chosen with F2), saved all at once.
class TFrmFundoInvestTipoNovo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFundoInvestTipoNovo(QWidget* parent = nullptr);
    ~TFrmFundoInvestTipoNovo() override;

    audesp::Reenquadramento2018& modulo() { return *modulo_; }
    QLabel* PnTitulo;
    QTableWidget* DBGrid1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    void BtnOkClick();
    void BtnCancelClick();
    // F2 on the grid: the code chosen in the lookup becomes the current fund's new code.
    void escolheCodigo();
    // The code lookup (the chosen code, none on Cancelar); tests answer it.
    std::function<std::optional<int>()> pesquisaCodigo;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preenche();
    void codigoDigitado(int linha, int coluna);
    std::unique_ptr<audesp::Reenquadramento2018> modulo_;
    bool preenchendo_ = false;
};
