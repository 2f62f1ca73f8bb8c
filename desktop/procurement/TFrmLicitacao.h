#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/JanelaDeExecucao.h"
#include "procurement/ExecucaoLicitacao.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TdmFuncDBGrid;

namespace audesp {
class TDM;
}

// The task window "Licitações": the entity (typed, or chosen in the lookup), the check list of the
// procurement documents the program builds (the purchasing mode "COMPRAS" leaves only the bid
// documents), the run with its file list and error log, and the printing of the log. The run is the
// engine's ExecucaoLicitacao on the settings of the module's session; it cannot be cancelled, so the
// window closes only once it has ended, and the generate button is disabled while it runs.
class TFrmLicitacao : public JanelaDeExecucao {
    Q_OBJECT
public:
    explicit TFrmLicitacao(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmLicitacao() override;

    // The ticked rows (row numbers of the kinds table), in the list's order.
    std::vector<int> linhasMarcadas() const;

    void editempresaExit();
    void btnconsultaPreClick();
    void RzBitBtn3Click();
    void btngerarClick();
    void BitBtn1Click();
    // Prints the error log to the preview, or into the PDF file `arquivo` when one is given.
    void imprimeErros(const QString& arquivo = QString());

    // The entity lookup; returns the chosen entity (tests replace it).
    std::function<std::optional<EscolhaEntidade::Entidade>()> pesquisaEntidade;
    // The date of the documents (tests fix it).
    std::function<audesp::Date()> hoje;
    // Opens the selection workspace modally for the entity (tests replace it).
    std::function<void(const std::string& entidade)> abreSelecao;
    // The shared grid kit the selection workspace attaches to its lists (none: no kit).
    TdmFuncDBGrid* kitGrid = nullptr;

    QLineEdit* editempresa;
    QToolButton* btnconsultaPre;
    QLabel* labelempresa;
    QPushButton* RzBitBtn3;
    QListWidget* RzCheckList1;

private:
    void montaEntidade();
    void montaLista();
    void montaExecucao();
    void defineEntidade(const std::optional<EscolhaEntidade::Entidade>& entidade);
    // The run's settings, read from the module's session at every run.
    audesp::AmbienteLicitacao ambiente() const;

    audesp::TDM& dm_;
    std::unique_ptr<audesp::DadosLicitacao> dados_;
    EscolhaEntidade* escolha_ = nullptr;
    std::string entidade_;  // EmpresaSelecionada: the entity code accepted
};
