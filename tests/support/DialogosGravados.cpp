/*
 * Answers the engine's dialogs without a screen: each call becomes a `Registro` at the end of
 * `chamadas`, and a question also takes the front of the queue that `responde` fills. The
 * installer puts one shared recorder into the program session, and into a second session if given,
 * and its destructor puts back the dialogs it found.
 */
#include "DialogosGravados.h"

#include <gtest/gtest.h>

#include "settings/Sessao.h"

namespace audesp::teste {

void DialogosGravados::MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes)
{
    chamadas.push_back({Chamada::Mensagem, texto, tipo, botoes});
}

ResultadoModal DialogosGravados::Pergunta(const std::string& texto, TipoDialogo tipo, Botoes botoes, Botao padrao)
{
    chamadas.push_back({Chamada::Pergunta, texto, tipo, botoes, padrao});
    return respostaProgramada(texto, padrao);
}

ResultadoModal DialogosGravados::PerguntaComTitulo(const std::string& titulo, const std::string& texto,
                                                   TipoDialogo tipo, Botoes botoes, Botao padrao)
{
    // The `{}` stands for the empty `detalhe`, so that the caption lands in `titulo`, the field
    // after it.
    chamadas.push_back({Chamada::Pergunta, texto, tipo, botoes, padrao, {}, titulo});
    return respostaProgramada(texto, padrao);
}

ResultadoModal DialogosGravados::PerguntaComRotulos(const std::string& titulo, const std::string& texto,
                                                    TipoDialogo tipo, const std::vector<BotaoRotulado>& botoes,
                                                    Botao padrao)
{
    // The button set starts empty and grows with the loop, so `botoes` and `rotulos` come from the
    // same list; `rotulos` keeps its order.
    Registro registro{Chamada::Pergunta, texto, tipo, {}, padrao, {}, titulo};
    for (const BotaoRotulado& b : botoes) {
        registro.botoes.inclui(b.botao);
        registro.rotulos.push_back(b.rotulo);
    }
    chamadas.push_back(std::move(registro));
    return respostaProgramada(texto, padrao);
}

ResultadoModal DialogosGravados::respostaProgramada(const std::string& texto, Botao padrao)
{
    if (respostas_.empty()) {
        // A non-fatal failure: the code under test still gets an answer and runs on to its end.
        ADD_FAILURE() << "Pergunta sem resposta programada: " << texto;
        return ResultadoDoBotao(padrao);
    }
    const ResultadoModal r = respostas_.front();
    respostas_.pop_front();
    return r;
}

void DialogosGravados::MostraAviso(const std::string& texto, TipoDialogo tipo)
{
    chamadas.push_back({Chamada::Aviso, texto, tipo, Botoes::OK()});
}

void DialogosGravados::MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo)
{
    chamadas.push_back({Chamada::Aviso, texto, tipo, Botoes::OK(), Botao::mbOK, {}, titulo});
}

void DialogosGravados::MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo)
{
    chamadas.push_back({Chamada::Mensagem, texto, tipo, Botoes::OK(), Botao::mbOK, detalhe});
}

std::vector<std::string> DialogosGravados::textos() const
{
    std::vector<std::string> t;
    for (const auto& c : chamadas) t.push_back(c.texto);
    return t;
}

InstalaDialogosGravados::InstalaDialogosGravados()
    : gravador_(std::make_shared<DialogosGravados>()), anterior_(sessao().dialogos)
{
    sessao().dialogos = gravador_;
}

InstalaDialogosGravados::InstalaDialogosGravados(Sessao& propria) : InstalaDialogosGravados()
{
    // Only the address is kept, so the session must outlive this object.
    propria_ = &propria;
    anteriorDaPropria_ = propria.dialogos;
    propria.dialogos = gravador_;
}

InstalaDialogosGravados::~InstalaDialogosGravados()
{
    // Undone in the reverse order of installation. Were `propria` the program session itself,
    // `anteriorDaPropria_` would hold the recorder, and only the second line would bring the first
    // dialogs back.
    if (propria_) propria_->dialogos = anteriorDaPropria_;
    sessao().dialogos = anterior_;
}

}  // namespace audesp::teste
