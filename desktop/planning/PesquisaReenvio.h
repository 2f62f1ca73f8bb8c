#pragma once

#include <QDialog>
#include <vector>

#include "desktop/planning/GradeCadastro.h"
#include "planning/ReenvioCadastros.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// What sets one lookup of the resend window apart: its register, caption and header, the two search
// choices, the grid's columns (the first holds the key that is marked) and whether Enter in the
// search box runs the search.
struct DeclaracaoPesquisaReenvio {
    audesp::CadastroReenvio cadastro;
    QString titulo;
    QString cabecalho;
    QString buscaPorCodigo;
    std::vector<ColunaGrade> colunas;
    bool enterPesquisa = true;
};

// The lookup windows of the resend selection: the search choice (code, the default, or
// description), the search text in upper case, "&Localizar", the grid of the register's records and
// "&Confirmar" (OK) / "Cancela&r" (Cancel); a double click or Enter in the grid confirms. A blank
// text lists the initial rows again.
class TFrmPesquisaReenvio : public QDialog {
public:
    TFrmPesquisaReenvio(audesp::TdmInicial& dm, DeclaracaoPesquisaReenvio declaracao, QWidget* parent = nullptr);

    // Runs the search of the box's text and choice.
    void localiza();
    // The key of the row under the cursor; blank when the grid is empty.
    QString chave() const;

    QComboBox* rgPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnLocalizar;
    QTableWidget* grid;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    audesp::TdmInicial& dm_;
    DeclaracaoPesquisaReenvio declaracao_;
};
