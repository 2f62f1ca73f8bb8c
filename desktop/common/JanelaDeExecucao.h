#pragma once

#include <QWidget>
#include <functional>

#include "desktop/common/PainelDaExecucao.h"

class QCloseEvent;
class QLabel;
class TelaQt;

// The base of every task window that runs documents: the run's panel (PainelDaExecucao) with its
// screen, the run itself, and what the window does about closing while the run works. During a run
// the window refuses to close: a run that can be cancelled is asked to cancel (it asks "Cancelar?"
// or stops at its next cancel point, as its family does); one that cannot be cancelled says that it
// must end first. The main window hears from `execucaoMudou` when a run starts and ends, and tells
// the window from `pedeEncerramento` that the program is ending by a signal of the system.
class JanelaDeExecucao : public QWidget, public ControlesDaExecucao {
    Q_OBJECT
public:
    // Whether the family's run can be cancelled: the monthly, planning and annual runs can, a
    // procurement run cannot.
    enum class Cancelamento { Permitido, Impossivel };

    // What the window says when it is closed during a run that cannot be cancelled.
    static constexpr const char* AguardeOFim =
        "A geração dos arquivos está em andamento e não pode ser interrompida! Aguarde o seu término para "
        "fechar a janela.";

    ~JanelaDeExecucao() override;

    TelaQt& tela() { return *tela_; }
    bool executando() const { return executando_; }
    bool encerramentoPedido() const { return encerramento_; }
    // The program is ending: a run in progress stops at its next cancel point without questions (one
    // that cannot be cancelled goes on to its end), shows no box from now on, and the window agrees
    // to close once it has ended.
    void pedeEncerramento();

    // A title band of bold text, as the run windows head their parts.
    static QLabel* Faixa(const QString& texto, const char* nome, QWidget* pai);

signals:
    // A run of the window started (true) or ended (false), however it ended.
    void execucaoMudou(bool executando);

protected:
    JanelaDeExecucao(Cancelamento cancelamento, QWidget* parent);

    // Builds the run's panel with the window's options; the window places it in its layout.
    PainelDaExecucao* montaPainel(PainelDaExecucao::Opcoes opcoes);
    // Runs `execucao` as the window's run: the generate button is off and the window counts as
    // running until `execucao` returned or threw. A call during a run starts nothing.
    void executa(const std::function<void()>& execucao);
    // What the window frees when it closes; never called during a run.
    virtual void aoFechar() {}

    void closeEvent(QCloseEvent* evento) final;

private:
    void recusaFechar();

    Cancelamento cancelamento_;
    TelaQt* tela_ = nullptr;
    bool executando_ = false;
    bool encerramento_ = false;
};
