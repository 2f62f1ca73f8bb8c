/*
 * Opens real Qt message boxes through DialogosQt and checks the Portuguese titles, texts, buttons
 * and default button they show, and the answer each press returns. The call under test is modal
 * and does not return until its box closes, so each test first arms a QuandoAbrir handler and only
 * then asks the question. The handler runs while the box is up, copies what it shows into a Visto
 * and clicks a button, which lets the call return. The expectations then compare that record and
 * the returned value. The last test reads the fixed texts without opening a box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "QuandoAbrir.h"
#include "desktop/common/DialogosQt.h"

namespace {

using audesp::Botao;
using audesp::Botoes;
using audesp::ResultadoModal;
using audesp::TipoDialogo;

// Use a new one for each box: the button texts are appended and never cleared. It must also
// outlive the dialog call, because the handler writes into it by reference.
struct Visto {
    QString titulo;
    QString texto;
    QStringList botoes;
    QString padrao;
    bool botoesLargosComMao = false;  // every button at least 80 wide, with the hand cursor
    // The wait for the box goes with the record it fills in.
    audesp::teste::QuandoAbrir quandoAbrir;
};

// Waits for the modal message box, notes what it shows and presses the button with the text.
void pressionaQuandoAbrir(const QString& textoBotao, Visto& visto)
{
    // The button text is captured by copy, since the handler runs after this function has
    // returned.
    visto.quandoAbrir.modal<QMessageBox>([textoBotao, &visto](QMessageBox& caixa) {
        visto.titulo = caixa.windowTitle();
        visto.texto = caixa.text();
        for (auto* b : caixa.buttons()) visto.botoes << b->text();
        visto.padrao = caixa.defaultButton() ? caixa.defaultButton()->text() : QString();
        // Starts true and is narrowed button by button, so one narrow button or one without the
        // hand cursor makes it false. If the handler never ran, the field would keep its initial
        // false.
        visto.botoesLargosComMao = true;
        for (auto* b : caixa.buttons())
            visto.botoesLargosComMao =
                visto.botoesLargosComMao && b->minimumWidth() >= 80 && b->cursor().shape() == Qt::PointingHandCursor;
        // The click comes last because it ends the box being read. The whole text must match, with
        // the "&" of the shortcut: "Sim" would not press "&Sim".
        for (auto* b : caixa.buttons())
            if (b->text() == textoBotao) b->click();
    });
}

TEST(DialogosQtTest, PerguntaMostraSimENaoEmPortuguesEDevolveOBotaoPressionado)
{
    DialogosQt dialogos;
    struct Caso {
        QString botao;
        ResultadoModal esperado;
    };
    for (const Caso& caso :
         {Caso{QStringLiteral("&Sim"), ResultadoModal::mrYes}, Caso{QStringLiteral("&Não"), ResultadoModal::mrNo}}) {
        Visto visto;
        pressionaQuandoAbrir(caso.botao, visto);
        // The text goes in with "\r" and is expected in the box as "\n". No title is passed, so
        // "Confirmação" has to follow from mtConfirmation.
        const auto resposta = dialogos.Pergunta("Deseja gerar os arquivos?\rEntidade 1", TipoDialogo::mtConfirmation,
                                                Botoes::SimNao(), Botao::mbNo);
        EXPECT_EQ(resposta, caso.esperado);
        EXPECT_EQ(visto.titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(visto.texto, QStringLiteral("Deseja gerar os arquivos?\nEntidade 1"));
        EXPECT_TRUE(visto.botoes.contains(QStringLiteral("&Sim")));
        EXPECT_TRUE(visto.botoes.contains(QStringLiteral("&Não")));
        EXPECT_EQ(visto.padrao, QStringLiteral("&Não"));
        // Pins the number as well as the name, so reordering the enumeration fails here.
        EXPECT_EQ(static_cast<int>(ResultadoModal::mrYes), 6);
    }
}

TEST(DialogosQtTest, AvisoTemTituloAtencaoEOBotaoOK)
{
    DialogosQt dialogos;
    Visto visto;
    pressionaQuandoAbrir(QStringLiteral("OK"), visto);
    dialogos.MostraAviso("Informe o diretório de geração!!!", TipoDialogo::mtWarning);
    EXPECT_EQ(visto.titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(visto.texto, QStringLiteral("Informe o diretório de geração!!!"));
    EXPECT_EQ(visto.botoes, QStringList{QStringLiteral("OK")});
}

TEST(DialogosQtTest, AvisoEPerguntaComTituloMostramOTituloDado)
{
    DialogosQt dialogos;
    Visto pergunta;
    pressionaQuandoAbrir(QStringLiteral("&Não"), pergunta);
    // The default is Yes but No is pressed, so mrNo can only come from the press.
    EXPECT_EQ(dialogos.PerguntaComTitulo("Atenção", "Deseja realmente selecionar?", TipoDialogo::mtConfirmation,
                                         Botoes::SimNao(), Botao::mbYes),
              ResultadoModal::mrNo);
    EXPECT_EQ(pergunta.titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(pergunta.padrao, QStringLiteral("&Sim"));
    Visto aviso;
    pressionaQuandoAbrir(QStringLiteral("OK"), aviso);
    dialogos.MostraAvisoComTitulo("Aviso do Sistema", "Sem medição!!!", TipoDialogo::mtInformation);
    EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso do Sistema"));
    EXPECT_EQ(aviso.texto, QStringLiteral("Sem medição!!!"));
    EXPECT_EQ(aviso.botoes, QStringList{QStringLiteral("OK")});
}

// The grouping question of the current-account report: three relabelled buttons that answer as Yes, No
// and Cancel; Escape answers as the Cancel it stands for.
TEST(DialogosQtTest, PerguntaComRotulosMostraOsRotulosNaOrdemEDevolveOBotaoQueRepresentam)
{
    DialogosQt dialogos;
    const std::vector<audesp::BotaoRotulado> botoes{
        {Botao::mbYes, "&CONTA"}, {Botao::mbNo, "&TAG"}, {Botao::mbCancel, "&Cancelar"}};
    struct Caso {
        QString botao;
        ResultadoModal esperado;
    };
    for (const Caso& caso :
         {Caso{QStringLiteral("&CONTA"), ResultadoModal::mrYes}, Caso{QStringLiteral("&TAG"), ResultadoModal::mrNo},
          Caso{QStringLiteral("&Cancelar"), ResultadoModal::mrCancel}}) {
        Visto visto;
        pressionaQuandoAbrir(caso.botao, visto);
        EXPECT_EQ(dialogos.PerguntaComRotulos("AUDESP", "Agrupar relatório por...\rCONTA", TipoDialogo::mtInformation,
                                              botoes, Botao::mbYes),
                  caso.esperado);
        EXPECT_EQ(visto.titulo, QStringLiteral("AUDESP"));
        EXPECT_EQ(visto.texto, QStringLiteral("Agrupar relatório por...\nCONTA"));
        // Compares the whole list, so a change of order or an extra button fails too.
        EXPECT_EQ(visto.botoes,
                  (QStringList{QStringLiteral("&CONTA"), QStringLiteral("&TAG"), QStringLiteral("&Cancelar")}));
        EXPECT_EQ(visto.padrao, QStringLiteral("&CONTA"));
        EXPECT_TRUE(visto.botoesLargosComMao);
    }
    audesp::teste::QuandoAbrir quandoAbrir;
    // Closes the box without clicking a button; the answer must still be mrCancel, not the default
    // mbYes.
    quandoAbrir.modal<QMessageBox>([](QMessageBox& caixa) { caixa.reject(); });
    EXPECT_EQ(dialogos.PerguntaComRotulos("AUDESP", "Agrupar?", TipoDialogo::mtInformation, botoes, Botao::mbYes),
              ResultadoModal::mrCancel);
}

TEST(DialogosQtTest, BotoesTemTextosEmPortugues)
{
    EXPECT_EQ(DialogosQt::TextoBotao(Botao::mbCancel), QStringLiteral("Cancelar"));
    EXPECT_EQ(DialogosQt::TextoBotao(Botao::mbYesToAll), QStringLiteral("Sim para &Todos"));
    EXPECT_EQ(DialogosQt::Titulo(TipoDialogo::mtError), QStringLiteral("Erro"));
    EXPECT_EQ(DialogosQt::Titulo(TipoDialogo::mtInformation), QStringLiteral("Informação"));
}

}  // namespace
