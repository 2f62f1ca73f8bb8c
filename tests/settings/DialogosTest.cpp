/*
 * Checks that the free functions MostraMensagem, Pergunta and MostraAviso pass their arguments to
 * the dialogs held by the session and hand back the answer. A recorder stands in the session's
 * dialogos pointer for this, and its own nesting is checked as well. With no dialogs in the
 * session, a call must throw.
 */
#include <gtest/gtest.h>

#include "settings/Dialogos.h"
#include "support/DialogosGravados.h"
#include "support/SessaoPreservada.h"

using namespace audesp;
using audesp::teste::DialogosGravados;
using audesp::teste::InstalaDialogosGravados;

namespace {

// The dialogs are the program session's own service (DialogosDaSessao): the tests work on it.
using DialogosTest = SessaoPreservada;

TEST_F(DialogosTest, CallsGoToTheSessionsImplementationWithTheirArguments)
{
    InstalaDialogosGravados dialogos;
    // Queued before the calls, for the question to take. It differs from the default button mbYes,
    // so a result of mrNo cannot come from the default.
    dialogos->responde(ResultadoModal::mrNo);
    MostraMensagem("Arquivo gerado!", TipoDialogo::mtInformation, Botoes::OK());
    const ResultadoModal r = Pergunta("Deseja continuar?", TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbYes);
    MostraAviso("Atenção!!!", TipoDialogo::mtWarning);

    EXPECT_EQ(static_cast<int>(r), 7);
    ASSERT_EQ(dialogos->chamadas.size(), 3u);
    EXPECT_EQ(dialogos->chamadas[0].chamada, DialogosGravados::Chamada::Mensagem);
    EXPECT_EQ(dialogos->chamadas[0].tipo, TipoDialogo::mtInformation);
    EXPECT_EQ(dialogos->chamadas[1].texto, "Deseja continuar?");
    EXPECT_EQ(dialogos->chamadas[1].botoes, Botoes::SimNao());
    EXPECT_EQ(dialogos->chamadas[1].padrao, Botao::mbYes);
    EXPECT_EQ(dialogos->chamadas[2].chamada, DialogosGravados::Chamada::Aviso);
    // MostraAviso takes no buttons, yet it is recorded with OK alone.
    EXPECT_EQ(dialogos->chamadas[2].botoes, Botoes::OK());
    // The single queued answer was used up, so none is left over.
    EXPECT_EQ(dialogos->respostasPendentes(), 0u);
}

TEST_F(DialogosTest, WithoutAnImplementationNothingIsLostInSilence)
{
    // An empty pointer stands for a program that has set up no dialogs. A question without one
    // could not return an answer, so a logic_error is raised.
    sessao().dialogos.reset();
    EXPECT_THROW(MostraMensagem("x", TipoDialogo::mtError, Botoes::OK()), std::logic_error);
    EXPECT_THROW(Pergunta("x", TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbYes), std::logic_error);
}

TEST_F(DialogosTest, TheRecorderPutsThePreviousImplementationBack)
{
    auto externo = std::make_shared<DialogosGravados>();
    sessao().dialogos = externo;
    {
        // Replaces externo until the end of this block; its destructor must put externo back, or
        // the next notice would not be recorded there.
        InstalaDialogosGravados interno;
        MostraAviso("dentro", TipoDialogo::mtWarning);
        EXPECT_EQ(interno->textos(), std::vector<std::string>{"dentro"});
    }
    MostraAviso("fora", TipoDialogo::mtWarning);
    EXPECT_EQ(externo->textos(), std::vector<std::string>{"fora"});
}

TEST(Botoes, AnswersKeepTheSuitesNumbers)
{
    // The numbers are fixed by contract, so reordering the enumerators without explicit values
    // would break this.
    EXPECT_EQ(static_cast<int>(ResultadoDoBotao(Botao::mbYes)), 6);
    EXPECT_EQ(static_cast<int>(ResultadoDoBotao(Botao::mbNo)), 7);
    EXPECT_EQ(static_cast<int>(ResultadoDoBotao(Botao::mbOK)), 1);
    EXPECT_EQ(static_cast<int>(ResultadoDoBotao(Botao::mbCancel)), 2);
    const Botoes b = Botoes::SimNaoCancela();
    EXPECT_TRUE(b.contem(Botao::mbCancel));
    EXPECT_FALSE(b.contem(Botao::mbOK));
    // A default-constructed set holds no button, not even OK.
    EXPECT_TRUE(Botoes().vazio());
}

}  // namespace
