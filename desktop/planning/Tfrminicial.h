#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "desktop/common/JanelaDeExecucao.h"
#include "planning/ExecucaoPlanejamento.h"
#include "planning/ItensPlanejamento.h"
#include "planning/TdmInicial.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace audesp {
class TDM;
}

// The task window "Peças do Planejamento": the package kind and the four-month period of a planning
// run, the planning items the program builds (the declared ones, in the list's order), the run with
// its step list, error log and one final message, and the printing of the error log. The window
// owns the planning data module for its whole life; a run is the engine's ExecucaoPlanejamento on a
// request of the window's choices, and the window stays responsive while it works; closing the
// window during a run cancels it before the next item.
class Tfrminicial : public JanelaDeExecucao, public audesp::ControlesPlanejamento {
    Q_OBJECT
public:
    explicit Tfrminicial(audesp::TDM& dm, std::vector<audesp::ItemPlanejamento> itens = audesp::ItensPlanejamento(),
                         QWidget* parent = nullptr);
    ~Tfrminicial() override;

    audesp::TdmInicial& dmInicial() { return *dmInicial_; }
    // The list item of the item of index `indice` (0 to 4); nullptr when the program does not build it.
    QListWidgetItem* item(int indice) const;
    // The run request of the window's current choices.
    audesp::PedidoPlanejamento pedido() const;

    // --- the handlers of the window ---
    void COMBOTIPOChange();
    void RzCheckList1Change(QListWidgetItem* mudou);
    void btngerarClick();
    void BtnCancelarClick();
    void BitBtn1Click();

    // Prints the error log (the client's heading and the memo's lines) to the preview, or into the
    // PDF file `arquivo` when one is given.
    void imprimeErros(const QString& arquivo = QString());

    // --- the run's controls ---
    void mostraBotaoGerar(bool mostrar) override;
    void foca(Controle controle) override;

    QComboBox* COMBOTIPO;
    QGroupBox* panel_mes;
    QComboBox* RzMes;
    QFrame* PREENVIO;
    QPushButton* RzBitBtn3;
    QListWidget* RzCheckList1;
    QProgressBar* progresso;
    QPushButton* RzBitBtn1;

private:
    void montaEscolhas();
    void montaExecucao();

    audesp::TDM& dm_;
    std::vector<audesp::ItemPlanejamento> itens_;
    std::unique_ptr<audesp::TdmInicial> dmInicial_;
};
