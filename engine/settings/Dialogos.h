#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace audesp {

// The kinds of message dialog (the icon and the caption the desktop shows).
enum class TipoDialogo { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons a dialog can show.
enum class Botao : std::uint16_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// The answer of a modal dialog, with the suite's numbers (Yes is 6, No 7, OK 1, Cancel 2).
enum class ResultadoModal : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

// What pressing a button answers.
ResultadoModal ResultadoDoBotao(Botao botao);

// A set of buttons, in the fixed order in which a dialog shows them.
class Botoes {
public:
    constexpr Botoes() = default;
    constexpr Botoes(std::initializer_list<Botao> lista)
    {
        for (Botao b : lista) bits_ = static_cast<std::uint16_t>(bits_ | bit(b));
    }
    constexpr bool contem(Botao b) const { return (bits_ & bit(b)) != 0; }
    constexpr bool vazio() const { return bits_ == 0; }
    constexpr Botoes& inclui(Botao b)
    {
        bits_ = static_cast<std::uint16_t>(bits_ | bit(b));
        return *this;
    }
    friend constexpr bool operator==(Botoes, Botoes) = default;

    static constexpr Botoes OK() { return {Botao::mbOK}; }
    static constexpr Botoes SimNao() { return {Botao::mbYes, Botao::mbNo}; }
    static constexpr Botoes SimNaoCancela() { return {Botao::mbYes, Botao::mbNo, Botao::mbCancel}; }
    static constexpr Botoes OKCancela() { return {Botao::mbOK, Botao::mbCancel}; }

private:
    static constexpr std::uint16_t bit(Botao b) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(b)); }
    std::uint16_t bits_ = 0;
};

// A button of a question that shows a caption of its own ("&CONTA") and answers as the button it stands
// for (mrYes for mbYes...).
struct BotaoRotulado {
    Botao botao;
    std::string rotulo;
};

// The message dialogs as the engine sees them. The desktop implements it with modal message boxes;
// tests implement it with a recorder and scripted answers. The session holds the implementation in
// use (Sessao::dialogos).
class Dialogos {
public:
    virtual ~Dialogos() = default;
    // A modal message; returns when the user closes it.
    virtual void MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes) = 0;
    // A modal question; returns the answer of the pressed button. `padrao` is the focused button.
    virtual ResultadoModal Pergunta(const std::string& texto, TipoDialogo tipo, Botoes botoes, Botao padrao) = 0;
    // A modal message with the single button OK.
    virtual void MostraAviso(const std::string& texto, TipoDialogo tipo) { MostraMensagem(texto, tipo, Botoes::OK()); }
    // A modal message with the button OK whose technical text (an error as the library or the
    // server gave it) is kept apart, to be read on demand. By default it follows the message.
    virtual void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo);
    // MostraAviso and Pergunta under a caption of their own (the "Atenção" of a question) in place of
    // the kind's. By default the caption is left out and the plain dialog is shown.
    virtual void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo);
    virtual ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                             Botoes botoes, Botao padrao);
    // A question under a caption of its own whose buttons show the captions given, in the order given;
    // returns the answer of the pressed button (closed without one: Cancel). By default the captions
    // are left out and the question under the caption is shown with the buttons they stand for.
    virtual ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                              const std::vector<BotaoRotulado>& botoes, Botao padrao);
};

// The dialogs of the session's implementation. Throw std::logic_error when the session has none
// (a program start or a test that forgot to install it), so no message is lost in silence.
void MostraMensagem(const std::string& texto, TipoDialogo tipo, Botoes botoes);
ResultadoModal Pergunta(const std::string& texto, TipoDialogo tipo, Botoes botoes, Botao padrao);
void MostraAviso(const std::string& texto, TipoDialogo tipo);
void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe, TipoDialogo tipo);
void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo);
ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto, TipoDialogo tipo, Botoes botoes,
                                 Botao padrao);
ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto, TipoDialogo tipo,
                                  const std::vector<BotaoRotulado>& botoes, Botao padrao);

}  // namespace audesp
