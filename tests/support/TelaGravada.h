/*
 * Stands in for the monthly screen with everything held in memory. A test first queues answers,
 * marks parts and sets the callback, then hands the object to the run and reads the records
 * afterwards. Some members hold the present state and are overwritten or cleared by the run, such
 * as the label, the lines and the bars; labels and dialogos only grow through these methods and
 * keep the order of events.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "services/TTela.h"

namespace audesp::teste {

// A recording screen for whole runs in tests: it keeps the label, the file list, both bars, the memo
// and every message and question; questions take scripted answers (one without an answer fails the
// test and answers No). `aoProcessarEventos` runs at every processaEventos, so a test can press
// "Cancelar" in the middle of a step.
class TelaGravada : public TTelaMensal {
public:
    // One message or question. A question is stored with type mtConfirmation, and detalhe is
    // filled by mensagemComDetalhe alone, staying empty for the others.
    struct Dialogo {
        bool pergunta = false;
        std::string texto;
        std::string titulo;
        TipoDialogo tipo = TipoDialogo::mtInformation;
        std::string detalhe;
    };

    // Keeps both the current label and the history, so a test can check texts that were later
    // replaced.
    void alteraLabel(const std::string& texto) override
    {
        label_ = texto;
        labels.push_back(texto);
    }
    std::string label() const override { return label_; }
    int adicionaLinha(const LinhaArquivo& linha) override;
    void alteraStatus(int indice, StatusArquivo status) override;
    // An index outside the list is ignored, as in the other setters of a line.
    void alteraRegistros(int indice, const std::string& registros) override
    {
        if (indice >= 0 && indice < quantidadeLinhas()) linhas_[static_cast<size_t>(indice)].registros = registros;
    }
    void alteraArquivo(int indice, const std::string& arquivo) override
    {
        if (indice >= 0 && indice < quantidadeLinhas()) linhas_[static_cast<size_t>(indice)].arquivo = arquivo;
    }
    int quantidadeLinhas() const override { return static_cast<int>(linhas_.size()); }
    // Unlike the setters, a bad index throws std::out_of_range; a negative one becomes a huge
    // size_t and fails the same check. The line comes back as a copy.
    LinhaArquivo linha(int indice) const override { return linhas_.at(static_cast<size_t>(indice)); }
    void limpaLista() override { linhas_.clear(); }
    Progresso progresso(BarraProgresso barra) const override { return barras_[indiceBarra(barra)]; }
    // The value is stored as given, with no clamping or check against its limits.
    void defineProgresso(BarraProgresso barra, Progresso valor) override { barras_[indiceBarra(barra)] = valor; }
    void adicionaLinhaMemo(const std::string& texto) override { memo_.push_back(texto); }
    std::string textoMemo() const override;
    void limpaMemo() override { memo_.clear(); }
    void mostraPagina(int indice) override { pagina = indice; }
    bool parteMarcada(int numero) const override;
    void ativaCronometro(bool ativo) override { cronometroAtivo = ativo; }
    void mostraBotaoGerar(bool mostrar) override;
    // The request stays set, however often it is read, until limpaCancelamento or
    // mostraBotaoGerar(true) clears it.
    bool cancelamentoPedido() const override { return cancelar_; }
    void limpaCancelamento() override { cancelar_ = false; }
    void processaEventos() override;
    void mensagem(const std::string& texto, const std::string& titulo, TipoDialogo tipo) override;
    void mensagemComDetalhe(const std::string& texto, const std::string& detalhe, const std::string& titulo,
                            TipoDialogo tipo) override
    {
        dialogos.push_back({false, texto, titulo, tipo, detalhe});
    }
    ResultadoModal pergunta(const std::string& texto, const std::string& titulo, Botoes botoes, Botao padrao) override;

    // What the user does.
    void pedeCancelamento() { cancelar_ = true; }
    void marcaParte(int numero, bool marcada = true);
    // Answers are used in the order queued, one per question whatever its text, so they must
    // follow the order in which the run asks.
    void responde(ResultadoModal resposta) { respostas_.push_back(resposta); }

    // What the run did.
    const std::vector<std::string>& memo() const { return memo_; }
    const std::vector<LinhaArquivo>& linhas() const { return linhas_; }
    std::vector<std::string> textosDosDialogos() const;
    std::vector<Dialogo> dialogos;
    std::vector<std::string> labels;
    int pagina = 0;
    bool cronometroAtivo = false;
    bool botaoGerarVisivel = true;
    int eventosProcessados = 0;
    // Empty by default, and then skipped. It runs inside processaEventos on the caller's stack, so
    // what it changes is in place when that call returns.
    std::function<void()> aoProcessarEventos;
    // Zero after a run means that each scripted answer was used; a remainder shows that fewer
    // questions were asked than expected.
    size_t respostasPendentes() const { return respostas_.size(); }

private:
    // Slot 0 is for Etapa; any other value of the enumeration shares slot 1.
    static size_t indiceBarra(BarraProgresso b) { return b == BarraProgresso::Etapa ? 0 : 1; }
    std::string label_;
    std::vector<LinhaArquivo> linhas_;
    Progresso barras_[2];
    std::vector<std::string> memo_;
    bool partes_[7] = {};
    bool cancelar_ = false;
    std::deque<ResultadoModal> respostas_;
};

}  // namespace audesp::teste
