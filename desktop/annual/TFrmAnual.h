#pragma once

#include <QWidget>
#include <memory>

#include "annual/ExecucaoAnual.h"
#include "annual/TdmAuxiliar.h"
#include "desktop/common/JanelaDeExecucao.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace audesp {
class TDM;
}

// The task window "Contas Anuais": the package kind, for an isolated package the entity, the annual
// documents the program builds (the others are not offered), the run with its step list, error log
// and one final message, the print of the balance sheets' log and of the error log. The window owns
// the annual data module for its whole life; a run is the engine's ExecucaoAnual on the window's
// choices.
class TFrmAnual : public JanelaDeExecucao, public audesp::ControlesAnual {
    Q_OBJECT
public:
    explicit TFrmAnual(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmAnual() override;

    audesp::TdmAuxiliar& dmAuxiliar() { return *dmAuxiliar_; }
    audesp::PedidoAnual pedido() const;
    // The entity the run takes (ENTIDADE); empty when none.
    const std::string& entidade() const { return entidade_; }

    // --- the handlers of the window ---
    void ComboTipoChange();
    void editempresaExit();
    void btnconsultaPreClick();
    void btngerarClick();
    // Prints the balance sheets' log, grouped by entity, to the preview or into the PDF `arquivo`.
    void BtnImpClick(const QString& arquivo = QString());
    void imprimeErros(const QString& arquivo = QString());

    void mostraBotaoGerar(bool mostrar) override;
    void mostraBotaoImprimir(bool mostrar) override;

    QComboBox* ComboTipo;
    QFrame* PnEntidade;
    QLineEdit* editempresa;
    QPushButton* btnconsultaPre;
    QLabel* labelempresa;
    QFrame* pnlNENTIDADE;
    QLabel* NENTIDADE;
    QListWidget* CkAnual;
    QPushButton* BtnImp;

private:
    void montaEscolhas();
    void montaExecucao();
    void limpaEntidade();
    void mostraEntidade(const std::string& empresa, const std::string& nome);

    audesp::TDM& dm_;
    std::unique_ptr<audesp::TdmAuxiliar> dmAuxiliar_;
    std::string entidade_;
};
