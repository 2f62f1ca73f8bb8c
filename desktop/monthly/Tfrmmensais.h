#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/JanelaDeExecucao.h"
#include "monthly/EscolhasMensais.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;
class QToolButton;
class TEvTimeEdit;

namespace audesp {
class TDM;
}

// The task window "Movimentos Contábeis": the month, the package and the entity of a monthly run,
// the documents to build (only the kinds whose document step the program has), the pension boxes,
// the run with its file list, error log and elapsed time, and the printing of the error log. The
// engine (TdmMensais) lives while the window is shown; the window builds a run request of its
// choices and starts GerarXML with it, which keeps the window responsive and asks "Cancelar?"
// after "Cancelar" (and when the window is closed during the run).
class Tfrmmensais : public JanelaDeExecucao {
    Q_OBJECT
public:
    explicit Tfrmmensais(audesp::TDM& dm, audesp::EtapasMensais etapas = audesp::EtapasDoPrograma(),
                         QWidget* parent = nullptr);
    ~Tfrmmensais() override;

    // The engine of the window (created when first shown).
    audesp::TdmMensais& dmMensais();

    // The check-list item of a document kind, or of a pension box; nullptr when the program has no
    // step for it.
    QListWidgetItem* item(audesp::DocumentoMensal documento) const;
    QCheckBox* caixa(audesp::DocumentoPrevidencia documento) const;
    bool Marcado() const { return escolhas_.Marcado(); }
    // The run request of the window's current choices.
    audesp::PedidoMensal pedido() const;

    // --- the handlers of the window ---
    void FormActivate();
    void COMBOTIPOChange();
    void RzMesChange();
    void RzCheckList1Change(QListWidgetItem* mudou);
    void editempresaExit();
    void btnconsultaPreClick();
    void btngerarClick();
    void BtnCancelarClick();
    void Timer1Timer();
    void Criarxmlparcialmente1Click();
    void BitBtn1Click();
    // "Conciliação Bancária": the conciliation account window of the entity and month, modal.
    void RzBitBtn1Click();
    // "Carrega XML Entidades": the entity XML loader in its normal mode, modal.
    void RzBitBtn2Click();
    // "Reenvio de Cadastros": the other entity's resend window for the consolidated package, the
    // resend marks of the suite's registrations otherwise, modal.
    void RzBitBtn3Click();

    // Prints the error log (the client's heading, the month of reference and the memo's lines) to
    // the preview, or into the PDF file `arquivo` when one is given.
    void imprimeErros(const QString& arquivo = QString());
    // The entity lookup; returns the chosen entity (tests replace it).
    std::function<std::optional<EscolhaEntidade::Entidade>()> pesquisaEntidade;

    QComboBox* RzMes;
    QComboBox* COMBOTIPO;
    EscolhaEntidade* PnEntidade;
    QLineEdit* editempresa;
    QToolButton* btnconsultaPre;
    QLabel* labelempresa;
    QFrame* pnlNENTIDADE;
    QLabel* NENTIDADE;
    QFrame* pbtnConcilia;
    QPushButton* RzBitBtn1;
    QFrame* pbtnxml;
    QPushButton* RzBitBtn2;
    QFrame* pbtnreenvio;
    QPushButton* RzBitBtn3;
    QListWidget* RzCheckList1;
    QStatusBar* DIR;
    TEvTimeEdit* evfim;
    TEvTimeEdit* evinicio;
    TEvTimeEdit* evtime;
    QFrame* panelParte;
    std::array<QCheckBox*, 7> partes;
    QAction* Criarxmlparcialmente1;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void aoFechar() override;

private:
    void montaEscolhas(QWidget* pai);
    void montaDocumentos(QWidget* pai);
    void montaExecucao(QWidget* pai);

    int mes() const;
    // Puts the choices model onto the check list, the pension boxes and the conciliation button.
    void aplicaEscolhas();
    void defineEntidade(const std::optional<EscolhaEntidade::Entidade>& entidade, bool mostraPainel);
    void limpaEntidade();
    void caixaPrevidenciaClicada(audesp::DocumentoPrevidencia documento);

    audesp::TDM& dm_;
    audesp::EtapasMensais etapas_;
    audesp::EscolhasMensais escolhas_;
    std::unique_ptr<audesp::TdmMensais> dmMensais_;
    std::array<QCheckBox*, audesp::QuantidadeDocumentosPrevidencia> caixas_{};
    bool aplicandoRegras_ = false;
    int exercicio_ = 0;
    std::string entidade_;  // the entity code of the run
    QString referencia_;    // month text + "/" + exercise, for the printed log
};
