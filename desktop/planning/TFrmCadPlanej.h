#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "planning/ReenvioCadastros.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

// "Acerto do Cadastro de Planejamento": the records the next resend of the planning registry sends
// again. The user chooses a register, marks one record through its lookup or the whole register
// ("Adicionar todos os Registros do Tipo de Cadastro"), and removes the mark of the current record
// or of the whole register; the grid lists the marked records and the status bar counts them. Every
// change reaches the database at once; marks made here carry the status "I".
class TFrmCadPlanej : public QDialog {
public:
    explicit TFrmCadPlanej(audesp::TdmInicial& dm, QWidget* parent = nullptr);

    // The register chosen (none while nothing is chosen).
    std::optional<audesp::CadastroReenvio> cadastro() const;

    void COMBOTIPOChange();
    void btnAdicionarClick();
    void btnRemoverClick();

    // The removal choice: 0 "Remover &Seleção", 1 "Remover &Todos", anything else "&Cancelar". By
    // default the three-button dialog; tests answer it.
    std::function<int()> escolheRemocao;
    // The key of the record to mark, picked in the register's lookup window (none on "Cancela&r").
    // By default the modal lookup; tests answer it.
    std::function<std::optional<audesp::ChaveReenvio>(audesp::CadastroReenvio)> escolheRegistro;

    QComboBox* COMBOTIPO;
    QLabel* lblStatus;
    QComboBox* cbTipo;
    QPushButton* btnAdicionar;
    QPushButton* btnRemover;
    QTableWidget* DBGrid1;
    QPushButton* btnFechar;
    QCheckBox* chkTodos;
    QStatusBar* StatusBar1;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abreLista();
    audesp::ChaveReenvio chaveDaLinhaAtual() const;
    std::string letraDoStatus() const;
    int removerPorDialogo();
    std::optional<audesp::ChaveReenvio> registroPelaPesquisa(audesp::CadastroReenvio cadastro);

    audesp::TdmInicial& dm_;
};
