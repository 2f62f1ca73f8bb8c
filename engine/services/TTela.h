#pragma once

#include <string>

#include "settings/Dialogos.h"

namespace audesp {

// The state image of a row of a run's file list: the document failed and wrote no file; its file was
// written; it is being filled; its file was written with gaps of the data; it wrote a declaration that
// there is nothing to declare, or there was nothing to send (no other file written).
enum class StatusArquivo : int { Erro = 0, Concluido = 1, EmAndamento = 2, Aviso = 3, NadaADeclarar = 4 };

// The two progress bars of a run: the current step's and the whole run's.
enum class BarraProgresso { Etapa, Total };

struct Progresso {
    int posicao = 0;
    int total = 0;
};

// One row of the file list: the caption (the step label when the row was added), the record count
// ("Regs."), the description and the state image.
struct LinhaArquivo {
    std::string arquivo;
    std::string registros;
    std::string descricao;
    StatusArquivo status = StatusArquivo::EmAndamento;
};

// The screen of a long run (monthly, planning, procurement, pension, annual, resend, loader) as the
// engine sees it: what every run window has, the step label, the file list, the two progress bars,
// the error memo, the pages of the log, the cancel request and the run's questions. The desktop
// implements it over the task window's widgets; tests with a recorder and scripted answers. No
// operation throws unless its implementation's widgets are gone.
class TTela {
public:
    virtual ~TTela() = default;

    virtual void alteraLabel(const std::string& texto) = 0;
    virtual std::string label() const = 0;

    // Adds a row at the end and returns its index.
    virtual int adicionaLinha(const LinhaArquivo& linha) = 0;
    // Changes the state image of row `indice`; an index outside the list changes nothing.
    virtual void alteraStatus(int indice, StatusArquivo status) = 0;
    // Changes the record count ("Regs.") of row `indice`; an index outside the list changes nothing.
    // A screen that shows no count ignores it.
    virtual void alteraRegistros(int indice, const std::string& registros)
    {
        (void)indice;
        (void)registros;
    }
    // Changes the caption of row `indice` (the file a row names once it has its final name); an index
    // outside the list changes nothing.
    virtual void alteraArquivo(int indice, const std::string& arquivo) = 0;
    virtual int quantidadeLinhas() const = 0;
    virtual LinhaArquivo linha(int indice) const = 0;
    virtual void limpaLista() = 0;

    virtual Progresso progresso(BarraProgresso barra) const = 0;
    virtual void defineProgresso(BarraProgresso barra, Progresso valor) = 0;

    // The error memo ("Log Erros"): one line per call, an empty text adds an empty line.
    virtual void adicionaLinhaMemo(const std::string& texto) = 0;
    // The memo's whole text, lines separated by "\n" (no separator after the last line).
    virtual std::string textoMemo() const = 0;
    virtual void limpaMemo() = 0;

    // Shows a page of the log: 0 the file list ("Log Arquivos"), 1 the error memo ("Log Erros").
    virtual void mostraPagina(int indice) = 0;
    // Whether the user asked to cancel (pressed the cancel button since the last clearing).
    virtual bool cancelamentoPedido() const = 0;
    virtual void limpaCancelamento() = 0;

    // Whether the program is ending (a signal of the system): a run then stops at its next cancel
    // point without asking, and nobody waits on its messages.
    virtual bool encerramentoPedido() const { return false; }

    // Lets the screen repaint and take the user's clicks in the middle of a step.
    virtual void processaEventos() = 0;

    // A message box with a caption; an empty caption shows a plain dialog with OK whatever `tipo`.
    virtual void mensagem(const std::string& texto, const std::string& titulo, TipoDialogo tipo) = 0;
    // The same with a technical text (the system's own error) kept apart, to be read on demand; by
    // default the screen shows the message alone.
    virtual void mensagemComDetalhe(const std::string& texto, const std::string& detalhe, const std::string& titulo,
                                    TipoDialogo tipo)
    {
        (void)detalhe;
        mensagem(texto, titulo, tipo);
    }
    // A question with a caption; returns the pressed button's answer.
    virtual ResultadoModal pergunta(const std::string& texto, const std::string& titulo, Botoes botoes,
                                    Botao padrao) = 0;
};

// The generate button of a run window, which the run hides while it works and shows again at its end
// (with it, the window's own cancel button the other way round).
class BotaoGerar {
public:
    virtual ~BotaoGerar() = default;
    virtual void mostraBotaoGerar(bool mostrar) = 0;
};

// The controls only the monthly window has: the seven part selectors of the current accounts, the
// elapsed-time display and the generate button that the run hides while it works.
class TTelaMensal : public TTela, public BotaoGerar {
public:
    // Whether the part selector `numero` (1 to 7) is ticked.
    virtual bool parteMarcada(int numero) const = 0;
    // Starts the elapsed-time display from now, or stops it.
    virtual void ativaCronometro(bool ativo) = 0;
    // Showing the generate button also clears the cancel request.
};

}  // namespace audesp
