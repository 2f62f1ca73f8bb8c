#pragma once

#include <string>
#include <vector>

#include "common/ErroArquivo.h"
#include "dbclient/TClientDataSet.h"
#include "services/TTela.h"

namespace audesp {

// The text of an error as a run shows it: for a database error the Portuguese text of a condition
// the error translator knows (a lost connection, a lock conflict...), else the server's own text
// (the statement stays in the details); the message of any other error.
std::string MensagemDoErro(const std::exception& e);

// Why a ticked document is not built in a run (its family left its kind out, or a check of the
// document refused it): the memo line that says so, and the state of the document's row in the file
// list (error, or warning).
struct DocumentoPulado {
    std::string motivo;
    StatusArquivo estado = StatusArquivo::Erro;
};

// The bridge through which a run and its generators talk to the run's screen: the step label, the
// file-list rows (the current row is the one the last `insere` added), the two progress bars, the
// error memo, the log pages, the questions, the cancel request and the files a generator wrote.
// Written once for every family of documents; the texts, the status codes and the order of effects
// are fixed, the family's generators rely on them.
//
// The screen must outlive the bridge. No operation throws unless the screen's does; `abreConsulta`
// never passes a failure of its query on.
class PonteTela {
public:
    explicit PonteTela(TTela& tela) : tela_(&tela) {}

    TTela& tela() const { return *tela_; }
    // Points the bridge at another screen (the current row, the cancel flag and the written files stay).
    void usaTela(TTela& tela) { tela_ = &tela; }

    void alteraLabel(const std::string& texto);
    // The state image of the current row; nothing when no row was added yet.
    void alteraStatus(StatusArquivo status);
    int linhaAtual() const { return linha_; }
    // The record count ("Regs.") of the current row: what the step wrote, once it is known.
    void alteraRegistros(int quantidade);
    // The caption of the current row: the name its file took on disk.
    void alteraArquivo(const std::string& arquivo);

    // Incrementa: one more part complete; else Completa: parts complete := total; else the total
    // becomes `total` unless -1, then the parts complete become `posicao` unless -1.
    void atualizaProgresso(BarraProgresso barra, int posicao, int total, bool incrementa, bool completa);
    // Total parts of `barra` += `quantidade` (negative to take parts away).
    void somaAoTotal(BarraProgresso barra, int quantidade);

    void adicionaLinhaMemo(const std::string& texto);
    bool memoVazio() const;
    // The memo line "ERRO: " + `texto` and a warning box "Atenção" with `texto`, unless the memo holds
    // that line already: one cause is told once in a run (a lost connection meets every document
    // after it, and the run's end).
    void avisaErro(const std::string& texto);
    void mostraPagina(int indice);
    // Clears the error memo and removes every row of the file list.
    void limpa();

    // Adds a file-list row: the label's text, the step bar's total parts as "Regs.", `descricao`,
    // state "in progress"; resets the step bar, makes the row current, processes events, advances
    // the overall bar.
    void insere(const std::string& descricao);
    // Opens `consulta` with `sql` and its parameters as the step `no`: the step bar's total is its
    // record count and the row `no` is added. A failure never passes on: the current row gets the
    // error state, the memo "ERRO: " + the message and a warning box "Atenção" shows it; the query
    // stays as the failure left it.
    void abreConsulta(const std::string& no, db::TClientDataSet& consulta, const std::string& sql,
                      const db::Params& parametros = {});

    // A message box with its caption; an empty caption shows a plain dialog with OK.
    void mensagem(const std::string& texto, const std::string& titulo, TipoDialogo tipo);
    // A Yes/No question, No the default button.
    ResultadoModal pergunta(const std::string& texto, const std::string& titulo);

    // Lets the screen repaint and take the user's clicks; a press of "Cancelar" becomes the run's
    // cancel flag.
    void processaEventos();
    // A cancel point with the question "Cancelar?": false when the user confirms; answering No
    // clears the flag, so the next point asks again only after another press. While the program is
    // ending (TTela::encerramentoPedido) a raised flag gives false without the question, and so does
    // an answer given once the program began to end while the question was open.
    bool continua();
    // Whether the run's cancel flag is up; asks nothing.
    bool cancela();
    // Raises or clears the run's cancel flag (the start of a run clears it).
    void defineCancelamento(bool cancelado);

    // What a generator does when the writer could not write its document (or its old file could not
    // be deleted): the current row gets the error state, the memo "ERRO: " + the message and a warning
    // box "Atenção" says what could not be done to which file (ErroArquivo::falha) and why, in
    // Portuguese (the error's own text under its details). The collector's text stands only where
    // another program holds the file. Nothing counts as written.
    // A family whose documents always name a cause (`aviso`) shows it followed by the writer's own
    // error, which names the file.
    void arquivoNaoGravado(const ErroArquivo& erro, const std::string& aviso = {});

    // A row the database refused while the run stored it: a line "ERRO: " + the error's Portuguese text
    // (TextoDoErro) in the error log, no box; the run goes on and its step decides what the refusal
    // costs. One line per refused row.
    void registroRecusado(const std::exception& erro);

    // What a generator reports when its document is on disk: only a reported file counts as written.
    void arquivoGravado(const std::string& caminho) { gravados_.push_back(caminho); }
    // The files reported since the last call, and forgets them.
    std::vector<std::string> retiraArquivosGravados();

    // A ticked document the run does not build, whatever refused it: a row "Não gerado" under the
    // caption `titulo` in the state of `pulado` (the step bar empty), the memo line `motivo`, and
    // `titulo` among the documents the run's final message names (retiraNaoGerados).
    void naoGerado(const std::string& titulo, const DocumentoPulado& pulado);
    // The captions of the documents reported not built since the last call, and forgets them.
    std::vector<std::string> retiraNaoGerados();

private:
    void absorveCancelamento();

    TTela* tela_;
    int linha_ = -1;
    bool cancelado_ = false;
    std::vector<std::string> gravados_;
    std::vector<std::string> naoGerados_;
};

}  // namespace audesp
