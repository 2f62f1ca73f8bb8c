#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "desktop/common/PainelDaExecucao.h"

class QCloseEvent;
class QLabel;
class TelaQt;

// The base of every task window whose work runs long: the work itself (the window's run), and what
// the window does about closing while it works. During a run the window refuses to close: a run
// that can be cancelled is asked to cancel (it asks "Cancelar?" or stops at its next cancel point,
// as its family does); one that cannot be cancelled says that it must end first.
//
// A window either composes the run's panel (montaPainel: PainelDaExecucao with its screen, through
// which the run talks), or has controls of its own and talks through the session's dialogs (the
// loader, the trial-balance checks, the XML viewer). While a run works the session's dialogs are the
// run's, which the program's end mutes. Each time a run starts or ends the window sends
// the event `EventoExecucaoMudou` to every ancestor, so the main window hears of the runs of the
// windows shown over its task window as well as of its own; it tells a window from
// `pedeEncerramento` that the program is ending by a signal of the system.
class JanelaDeExecucao : public QWidget, public ControlesDaExecucao {
    Q_OBJECT
public:
    // Whether the window's run can be cancelled: the monthly, planning and annual runs can, a
    // procurement run cannot.
    enum class Cancelamento { Permitido, Impossivel };

    // What a window with the run's panel says when it is closed during a run that cannot be
    // cancelled.
    static constexpr const char* AguardeOFim =
        "A geração dos arquivos está em andamento e não pode ser interrompida! Aguarde o seu término para "
        "fechar a janela.";

    // The type of the event a window sends to its ancestors when its run starts or ends (read
    // `executando()` for which).
    static QEvent::Type EventoExecucaoMudou();

    ~JanelaDeExecucao() override;

    // The run's screen of a window with the run's panel (only after montaPainel).
    TelaQt& tela() { return *tela_; }
    bool executando() const { return executando_; }
    bool encerramentoPedido() const { return encerramento_; }
    // The program is ending: a run in progress stops at its next cancel point without questions (one
    // that cannot be cancelled goes on to its end), and shows no box until it has ended (neither its
    // screen's nor the session's dialogs: a question answers No); the window agrees to close once it
    // has ended.
    void pedeEncerramento();

    // Shows the window on its own, modal over the program and centred over its parent's window, and
    // returns once it has been closed (as a dialog's exec). Shows nothing when it would be shown over
    // a run that the program's end is waiting for.
    void exibeModal();

    // A title band of bold text, as the run windows head their parts.
    static QLabel* Faixa(const QString& texto, const char* nome, QWidget* pai);

protected:
    // A window with the run's panel (montaPainel).
    JanelaDeExecucao(Cancelamento cancelamento, QWidget* parent);
    // A window with controls of its own: closing it during a run that cannot be cancelled shows
    // `aguarde` (a warning) through the session's dialogs; one that can be cancelled is asked through
    // `pedeCancelamento`, which the window then overrides.
    JanelaDeExecucao(Cancelamento cancelamento, std::string aguarde, QWidget* parent);

    // While one lives the window counts as running: the panel's generate button is off, and the
    // window's ancestors hear of the start and of the end. A run that goes on after the call that
    // started it (on a thread of its own) keeps one until its end. Never made during a run.
    class Execucao {
    public:
        explicit Execucao(JanelaDeExecucao& janela);
        ~Execucao();
        Execucao(const Execucao&) = delete;
        Execucao& operator=(const Execucao&) = delete;

    private:
        JanelaDeExecucao& janela_;
    };

    // Builds the run's panel with the window's options; the window places it in its layout.
    PainelDaExecucao* montaPainel(PainelDaExecucao::Opcoes opcoes);
    // Runs `execucao` as the window's run: the window counts as running until `execucao` returned or
    // threw, and the run's panel starts from its resting status (TelaQt::limpaStatus). A call during a
    // run starts nothing.
    void executa(const std::function<void()>& execucao);
    // Asks the run to cancel at its next cancel point: the panel's screen does it; a window with
    // controls of its own whose run can be cancelled overrides it.
    virtual void pedeCancelamento();
    // What the window frees when it closes; never called during a run.
    virtual void aoFechar() {}

    void closeEvent(QCloseEvent* evento) final;

private:
    struct DialogosDaSessao;

    void recusaFechar();
    void mudaExecucao(bool executando);
    bool sobreExecucaoQueEncerra() const;
    void centraSobreOPai();

    Cancelamento cancelamento_;
    std::string aguarde_;
    TelaQt* tela_ = nullptr;
    bool executando_ = false;
    bool encerramento_ = false;
    std::unique_ptr<DialogosDaSessao> dialogos_;  // the session's dialogs while the run works
};
