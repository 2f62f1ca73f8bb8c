#pragma once

#include <QDialog>
#include <memory>

#include "trialbalance/DetalhamentoBalancete.h"

namespace audesp {
class TDM;
}
class DatasetModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// "Detalhar Conta no balancete": the accounts available for the current-account detail of the
// printed trial balance (left) and those detailed (right), each list with its account, name and
// kind filters; ">" and "<" move the current account, ">>" and "<<" every account after a
// question. Modal, centred; the engine's DetalhamentoBalancete keeps table BALANCETE_DETALHA.
class TFrmBalanceteDetalha : public QDialog {
    Q_OBJECT
public:
    // Throws db::DbError when the lists cannot be read.
    explicit TFrmBalanceteDetalha(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmBalanceteDetalha() override;

    audesp::DetalhamentoBalancete& detalhamento() { return detalhamento_; }

    QTableView* GridDisponiveis;
    QTableView* GridDetalhadas;
    QLineEdit* edtContaDisponiveis;
    QLineEdit* edtNomeDisponiveis;
    QComboBox* cbTagDisponiveis;
    QLineEdit* edtContaDetalhadas;
    QLineEdit* edtNomeDetalhadas;
    QComboBox* cbTagDetalhadas;
    QPushButton* BtnAdicionaTodas;
    QPushButton* BtnRetiraTodas;
    QPushButton* BtnAdiciona;
    QPushButton* BtnRetira;
    QPushButton* BtnFechar;

private:
    struct Lista {
        QTableView* grid;
        QLineEdit* conta;
        QLineEdit* nome;
        QComboBox* tag;
        audesp::db::Dataset* conjunto;
    };
    void preparaLista(Lista& lista);
    void filtra(const Lista& lista);
    void carregaTags();
    // The account of the grid's current row; empty without one.
    std::string contaAtual(const Lista& lista) const;

    audesp::DetalhamentoBalancete detalhamento_;
    Lista disponiveis_{}, detalhadas_{};
    std::unique_ptr<DatasetModel> modeloDisponiveis_, modeloDetalhadas_;
};
