#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/common/PainelDaExecucao.h"
#include "procurement/ExecucaoLicitacao.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class ExecucaoDaTarefa;
class TelaQt;
class TdmFuncDBGrid;

namespace audesp {
class TDM;
}

// The task window "Licitações": the entity (typed, or chosen in the lookup), the check list of the
// procurement documents the program builds (the purchasing mode "COMPRAS" leaves only the bid
// documents), the run with its file list and error log, and the printing of the log. The run is the
// engine's ExecucaoLicitacao; the generate button is disabled while it runs, so a second click never
// starts another.
class TFrmLicitacao : public QWidget, public ControlesDaExecucao
{
    Q_OBJECT
public:
    explicit TFrmLicitacao(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmLicitacao() override;

    TelaQt& tela() { return *tela_; }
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
    std::function<std::optional<audesp::EntidadeLicitacao>()> pesquisaEntidade;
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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaEntidade();
    void montaLista();
    void montaExecucao();
    void defineEntidade(const std::optional<audesp::EntidadeLicitacao>& entidade);
    // The run's settings, read afresh: the settings window may have changed them.
    audesp::AmbienteLicitacao ambiente() const;

    audesp::TDM& dm_;
    std::unique_ptr<audesp::DadosLicitacao> dados_;
    TelaQt* tela_ = nullptr;
    ExecucaoDaTarefa* execucao_ = nullptr;  // tells the main window that a run started or ended
    std::string entidade_;  // EmpresaSelecionada: the entity code accepted
};
