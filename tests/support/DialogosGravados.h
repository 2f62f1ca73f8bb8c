#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "settings/Dialogos.h"

namespace audesp {
struct Sessao;
}

namespace audesp::teste {

// A recorder of the engine's dialogs with scripted answers. Every call is kept in `chamadas`; each
// Pergunta takes the next scripted answer (a question without one fails the test and answers with
// the default button).
class DialogosGravados : public Dialogos {
public:
    enum class Chamada { Mensagem, Pergunta, Aviso };
    struct Registro {
        Chamada chamada;
        std::string texto;
        TipoDialogo tipo;
        Botoes botoes;
        Botao padrao = Botao::mbOK;
        std::string detalhe;               // the technical text of MostraMensagemComDetalhe
        std::string titulo;                // the caption of the ...ComTitulo dialogs; empty: the kind's
        std::vector<std::string> rotulos;  // the captions of PerguntaComRotulos' buttons, in order
    };

    void MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes) override;
    ResultadoModal Pergunta(const std::string& texto, TipoDialogo tipo, Botoes botoes, Botao padrao) override;
    void MostraAviso(const std::string& texto, TipoDialogo tipo) override;
    void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo) override;
    void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo) override;
    ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                     Botoes botoes, Botao padrao) override;
    ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                      const std::vector<BotaoRotulado>& botoes, Botao padrao) override;

    // Queues the answer of the next question.
    void responde(ResultadoModal resposta) { respostas_.push_back(resposta); }
    std::vector<Registro> chamadas;
    // The texts of every call, in order.
    std::vector<std::string> textos() const;
    // Answers queued and not yet used.
    size_t respostasPendentes() const { return respostas_.size(); }

private:
    ResultadoModal respostaProgramada(const std::string& texto, Botao padrao);

    std::deque<ResultadoModal> respostas_;
};

// Installs a recorder as the program session's dialogs for the lifetime of the object and restores the
// previous implementation afterwards; given the test's own session (the one its modules were handed),
// the same recorder serves that session too, so that one record holds what the modules and the code
// without a module showed.
class InstalaDialogosGravados {
public:
    InstalaDialogosGravados();
    explicit InstalaDialogosGravados(Sessao& propria);
    ~InstalaDialogosGravados();
    InstalaDialogosGravados(const InstalaDialogosGravados&) = delete;
    InstalaDialogosGravados& operator=(const InstalaDialogosGravados&) = delete;

    DialogosGravados& operator*() { return *gravador_; }
    DialogosGravados* operator->() { return gravador_.get(); }
    // The recorder, for the code handed its dialogs on its own (the registration rules' keeper).
    const std::shared_ptr<DialogosGravados>& gravador() const { return gravador_; }

private:
    std::shared_ptr<DialogosGravados> gravador_;
    std::shared_ptr<Dialogos> anterior_;
    Sessao* propria_ = nullptr;
    std::shared_ptr<Dialogos> anteriorDaPropria_;
};

}  // namespace audesp::teste
