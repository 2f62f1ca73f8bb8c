#pragma once

#include <QDateTime>
#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "services/TTela.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class TEvTimeEdit;

// The screen of a long run over a task window's widgets: the step label, the file list (a tree of
// one level: caption, "Regs.", "Descrição" and the state icon), the step and overall progress bars,
// the error memo, the log pages, the seven part selectors, the elapsed-time timer with its start-time
// edit (the window shows decorrido() on tempoMudou), and the generate and cancel buttons that share
// one place (hiding the generate button shows the cancel button). Events are processed in
// processaEventos, so the window stays responsive and the cancel button can be pressed in the middle
// of a step.
class TelaQt : public QObject, public audesp::TTelaMensal {
    Q_OBJECT
public:
    struct Controles {
        QLabel* lblarqatu = nullptr;
        QTreeWidget* lstArqs = nullptr;
        QProgressBar* Progresso = nullptr;
        QProgressBar* Progtotal = nullptr;
        QPlainTextEdit* Memo1 = nullptr;
        QTabWidget* page = nullptr;
        QPushButton* btnGerar = nullptr;
        QPushButton* btnCancelar = nullptr;
        TEvTimeEdit* EditTempo = nullptr;
        std::array<QCheckBox*, 7> partes{};
        QTimer* Timer1 = nullptr;
    };

    explicit TelaQt(Controles controles, QObject* parent = nullptr);

    // The icon of a state of the file list (also the legend's pictures).
    static QIcon IconeStatus(audesp::StatusArquivo status);

    void alteraLabel(const std::string& texto) override;
    std::string label() const override;
    int adicionaLinha(const audesp::LinhaArquivo& linha) override;
    void alteraStatus(int indice, audesp::StatusArquivo status) override;
    void alteraRegistros(int indice, const std::string& registros) override;
    void alteraArquivo(int indice, const std::string& arquivo) override;
    int quantidadeLinhas() const override;
    audesp::LinhaArquivo linha(int indice) const override;
    void limpaLista() override;
    audesp::Progresso progresso(audesp::BarraProgresso barra) const override;
    void defineProgresso(audesp::BarraProgresso barra, audesp::Progresso valor) override;
    void adicionaLinhaMemo(const std::string& texto) override;
    std::string textoMemo() const override;
    void limpaMemo() override;
    void mostraPagina(int indice) override;
    bool parteMarcada(int numero) const override;
    void ativaCronometro(bool ativo) override;
    void mostraBotaoGerar(bool mostrar) override;
    bool cancelamentoPedido() const override { return cancelar_; }
    bool encerramentoPedido() const override { return encerrar_; }
    void limpaCancelamento() override { cancelar_ = false; }
    void processaEventos() override;
    void mensagem(const std::string& texto, const std::string& titulo, audesp::TipoDialogo tipo) override;
    void mensagemComDetalhe(const std::string& texto, const std::string& detalhe, const std::string& titulo,
                            audesp::TipoDialogo tipo) override;
    audesp::ResultadoModal pergunta(const std::string& texto, const std::string& titulo, audesp::Botoes botoes,
                                    audesp::Botao padrao) override;

    // The status under the lists back to its resting state: the caption "Status", both bars empty
    // (a run starts from there, not from the last run's file and 100%).
    void limpaStatus();
    // The cancel button: the run sees the request at its next cancel point.
    void pedeCancelamento() { cancelar_ = true; }
    // The program is ending: from now on the run's messages show nothing and its questions answer
    // No, and the run is cancelled at its next cancel point without a question (unless `cancela` is
    // false: a run that cannot be cancelled goes on to its end).
    void pedeEncerramento(bool cancela = true)
    {
        cancelar_ = cancelar_ || cancela;
        encerrar_ = true;
    }
    bool executando() const { return executando_; }
    QDateTime inicio() const { return inicio_; }
    // The whole seconds the run has taken since the elapsed-time display started, the waits of its
    // boxes and questions for a click left out (the display stands still while one is open).
    int decorrido() const;

    // The clock of the elapsed time, in milliseconds from any origin, never going back (tests replace
    // it).
    std::function<qint64()> relogio;

    // How messages and questions are shown: message boxes with the run's captions; tests replace them.
    std::function<void(const std::string& texto, const std::string& titulo, audesp::TipoDialogo tipo)> mostraMensagem;
    std::function<void(const std::string& texto, const std::string& detalhe, const std::string& titulo,
                       audesp::TipoDialogo tipo)>
        mostraMensagemComDetalhe;
    std::function<audesp::ResultadoModal(const std::string& texto, const std::string& titulo, audesp::Botoes botoes,
                                         audesp::Botao padrao)>
        fazPergunta;

signals:
    // The generate button was hidden (a run's documents started) or shown again; the main window
    // hears of a window's run from JanelaDeExecucao.
    void execucaoMudou(bool executando);
    // The elapsed time is due on the display: its display started from zero, or a tick of the timer.
    void tempoMudou();

private:
    QProgressBar* barra(audesp::BarraProgresso barra) const;
    // Shows a box or question; the time it waits for a click does not count as the run's.
    void esperaOClique(const std::function<void()>& mostra);

    Controles c_;
    std::vector<std::string> memo_;
    audesp::Progresso etapa_;
    audesp::Progresso total_;
    QDateTime inicio_;
    qint64 inicioDoCronometro_ = 0;
    qint64 esperado_ = 0;  // the waits for a click since then
    qint64 inicioDaEspera_ = 0;
    int esperas_ = 0;  // the boxes open now, one over another
    bool cancelar_ = false;
    bool encerrar_ = false;
    bool executando_ = false;
};
