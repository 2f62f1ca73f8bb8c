/*
 * Sends the free dialog functions to the session's Dialogos object and gives that class fallbacks
 * that reduce a richer dialog to a simpler one. A question with labelled buttons becomes one with
 * a title, and that one a plain Pergunta; a titled notice becomes MostraAviso, and a message with
 * detail becomes a single text. Each step drops what the simpler form cannot carry. The free
 * functions ask for DialogosDaSessao() on every call and keep no state here.
 */
#include "settings/Dialogos.h"

#include <stdexcept>

#include "settings/Sessao.h"

namespace audesp {

ResultadoModal ResultadoDoBotao(Botao botao)
{
    switch (botao) {
    case Botao::mbYes:
        return ResultadoModal::mrYes;
    case Botao::mbNo:
        return ResultadoModal::mrNo;
    case Botao::mbOK:
        return ResultadoModal::mrOk;
    case Botao::mbCancel:
        return ResultadoModal::mrCancel;
    case Botao::mbAbort:
        return ResultadoModal::mrAbort;
    case Botao::mbRetry:
        return ResultadoModal::mrRetry;
    case Botao::mbIgnore:
        return ResultadoModal::mrIgnore;
    case Botao::mbAll:
        return ResultadoModal::mrAll;
    case Botao::mbNoToAll:
        return ResultadoModal::mrNoToAll;
    case Botao::mbYesToAll:
        return ResultadoModal::mrYesToAll;
    case Botao::mbHelp:
        return ResultadoModal::mrHelp;
    case Botao::mbClose:
        return ResultadoModal::mrClose;
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new Botao lacks its case.
    return ResultadoModal::mrNone;
}

void MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes)
{
    DialogosDaSessao().MostraMensagem(texto, tipo, botoes);
}

ResultadoModal Pergunta(const std::string& texto, TipoDialogo tipo, Botoes botoes, Botao padrao)
{
    return DialogosDaSessao().Pergunta(texto, tipo, botoes, padrao);
}

void MostraAviso(const std::string& texto, TipoDialogo tipo) { DialogosDaSessao().MostraAviso(texto, tipo); }

void Dialogos::MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo)
{
    // Joins both parts in one text: "Falha" with detail "x" gives "Falha\r\rDetalhes: x", and an
    // empty detail adds no heading. The call stays on this object, because the member hides the
    // free function of the same name.
    MostraMensagem(detalhe.empty() ? texto : texto + "\r\rDetalhes: " + detalhe, tipo, Botoes::OK());
}

void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo)
{
    DialogosDaSessao().MostraMensagemComDetalhe(texto, detalhe, tipo);
}

void Dialogos::MostraAvisoComTitulo(const std::string&, const std::string& texto, TipoDialogo tipo)
{
    // The title is dropped here, so a text that relies on it loses that context.
    MostraAviso(texto, tipo);
}

ResultadoModal Dialogos::PerguntaComTitulo(const std::string&, const std::string& texto, TipoDialogo tipo,
                                           Botoes botoes, Botao padrao)
{
    return Pergunta(texto, tipo, botoes, padrao);
}

void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo)
{
    // The title reaches the session's object; it is lost only if the fallback above handles the
    // call.
    DialogosDaSessao().MostraAvisoComTitulo(titulo, texto, tipo);
}

ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo, Botoes botoes,
                                 Botao padrao)
{
    return DialogosDaSessao().PerguntaComTitulo(titulo, texto, tipo, botoes, padrao);
}

ResultadoModal Dialogos::PerguntaComRotulos(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                            const std::vector<BotaoRotulado>& botoes, Botao padrao)
{
    // Only each entry's button is taken, so the custom labels do not reach the user through this
    // fallback and the text must make sense with the standard buttons. The default button is
    // passed on without checking that it is in the list.
    Botoes conjunto;
    for (const BotaoRotulado& b : botoes) conjunto.inclui(b.botao);
    // Goes through PerguntaComTitulo rather than Pergunta so that the title is still available to
    // the next step.
    return PerguntaComTitulo(titulo, texto, tipo, conjunto, padrao);
}

ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                  const std::vector<BotaoRotulado>& botoes, Botao padrao)
{
    return DialogosDaSessao().PerguntaComRotulos(titulo, texto, tipo, botoes, padrao);
}

}  // namespace audesp
