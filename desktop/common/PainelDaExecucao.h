#pragma once

#include <QWidget>
#include <array>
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
class TelaQt;

// The widgets of a run's pages and footer by the names the task windows give them: a window that
// composes a PainelDaExecucao derives from this too and copies the panel's in one assignment.
struct ControlesDaExecucao {
    QTabWidget* RzPageControl1 = nullptr;
    QTreeWidget* lstArqs = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* lblarqatu = nullptr;
    QProgressBar* Progresso = nullptr;
    QProgressBar* Progtotal = nullptr;
    QPushButton* btngerar = nullptr;
    QPushButton* BtnCancelar = nullptr;  // none without PainelDaExecucao::Opcoes::cancelar
    QTimer* Timer1 = nullptr;
};

// What a task window that runs documents shows of its run, below its own choices: the log pages
// "Log Arquivos" (the file list) and "Log Erros" (the error memo and "Imprimir Erros"), the legend
// of the file states (the same in every run window, "Legenda"), the step label, the step and overall
// bars, and the row that ends with the generate and cancel buttons; and the run's screen (TelaQt)
// over them. The cancel button asks the run to cancel; the window connects the generate and print
// buttons to its own handlers and places its own widgets at the start of the row of buttons
// (`linhaDeBotoes`).
class PainelDaExecucao : public QWidget, public ControlesDaExecucao {
    Q_OBJECT
public:
    struct Legenda {
        audesp::StatusArquivo status;
        const char* texto;
    };
    // The legend of every run window, in its order: each state of the file list as the engine uses it
    // (audesp::StatusArquivo) with its caption.
    static const std::vector<Legenda>& LegendaDosEstados();

    struct Opcoes {
        // The caption "Erros encontrados" above the memo.
        bool rotuloDosErros = true;
        // The overall bar shown under the step bar (hidden otherwise: the run may still set it).
        bool barraTotal = true;
        // The cancel button "Cancela&r" in the generate button's place while a run goes.
        bool cancelar = true;
        // The window's own widgets at the start of the row of buttons, in order.
        std::vector<QWidget*> linhaDeBotoes;
        // The start-time edit and the part selectors the run reads, when the window has them.
        TEvTimeEdit* inicio = nullptr;
        std::array<QCheckBox*, 7> partes{};
    };

    PainelDaExecucao(Opcoes opcoes, QWidget* parent);

    TelaQt& tela() { return *tela_; }

private:
    void montaPaginas(bool rotuloDosErros);
    void montaRodape(const Opcoes& opcoes);

    TelaQt* tela_ = nullptr;
};
