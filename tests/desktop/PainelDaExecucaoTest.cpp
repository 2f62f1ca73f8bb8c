// The run's pages and footer the task windows compose: what each choice of the window builds, the
// generate and cancel buttons through a run, the elapsed-time timer and the window's own widgets.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "desktop/common/PainelDaExecucao.h"
#include "desktop/common/TelaQt.h"
#include "desktop/controls/TEvTimeEdit.h"

namespace {

using audesp::StatusArquivo;

// Collects the labels at any depth below the widget. Labels without text are kept as empty
// strings, so the list also shows where they stand.
QStringList textos(const QWidget& w)
{
    QStringList t;
    for (const QLabel* l : w.findChildren<QLabel*>()) t << l->text();
    return t;
}

TEST(PainelDaExecucaoTest, PaginasComNomesETextosDaExecucao)
{
    QWidget janela;
    // The parent window owns the panel and deletes it, so there is no delete here.
    auto* p = new PainelDaExecucao({}, &janela);
    // isVisible() is true only when the ancestors are shown too, so the visibility checks need the
    // window on screen.
    janela.show();
    EXPECT_EQ(janela.findChild<QTabWidget*>(QStringLiteral("RzPageControl1")), p->RzPageControl1);
    EXPECT_EQ(janela.findChild<QTreeWidget*>(QStringLiteral("lstArqs")), p->lstArqs);
    EXPECT_EQ(janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), p->Memo1);
    EXPECT_EQ(janela.findChild<QPushButton*>(QStringLiteral("BitBtn1")), p->BitBtn1);
    EXPECT_EQ(p->RzPageControl1->tabText(0), QStringLiteral("Log Arquivos"));
    EXPECT_EQ(p->RzPageControl1->tabText(1), QStringLiteral("Log Erros"));
    EXPECT_EQ(p->RzPageControl1->currentIndex(), 1) << "the error log shows first";
    EXPECT_EQ(p->lstArqs->headerItem()->text(1), QStringLiteral("Regs."));
    EXPECT_TRUE(p->Memo1->isReadOnly());
    EXPECT_EQ(p->BitBtn1->text(), QStringLiteral("Imprimir Erros"));
    EXPECT_EQ(p->btngerar->text(), QStringLiteral("&Gerar Arquivos"));
    EXPECT_EQ(p->BtnCancelar->text(), QStringLiteral("Cancela&r"));
    EXPECT_FALSE(p->BtnCancelar->isVisible()) << "the cancel button shows only while a run goes";
    EXPECT_EQ(p->lblarqatu->text(), QStringLiteral("Status"));
    // One legend for every run window: each state as the engine uses it.
    const QWidget* legenda = janela.findChild<QWidget*>(QStringLiteral("Legenda"));
    ASSERT_NE(legenda, nullptr);
    // Five states, each a label without text followed by its description, which is why empty
    // strings alternate with the texts.
    EXPECT_EQ(textos(*legenda), (QStringList{QString(), QStringLiteral("Arquivo Gerado com Sucesso"), QString(),
                                             QStringLiteral("Dados incorretos no arquivo XML"), QString(),
                                             QStringLiteral("Problemas ao Recuperar os Dados"), QString(),
                                             QStringLiteral("Arquivo sendo Preenchido"), QString(),
                                             QStringLiteral("Nada a Declarar ou a Enviar")}));
}

TEST(PainelDaExecucaoTest, EscolhasDaJanelaMontamOuOmitemCancelarBarraTotalERotulo)
{
    struct Caso {
        bool cancelar, barraTotal, rotuloDosErros;
    };
    // The first case has everything, the second drops the cancel button alone, and the third drops
    // the overall bar and the error label together.
    for (const Caso caso : {Caso{true, true, true}, Caso{false, true, true}, Caso{true, false, false}}) {
        // Names the failing case by its three flags run together; the second one reads
        // falsetruetrue.
        SCOPED_TRACE(testing::Message() << caso.cancelar << caso.barraTotal << caso.rotuloDosErros);
        QWidget janela;
        PainelDaExecucao::Opcoes opcoes;
        opcoes.cancelar = caso.cancelar;
        opcoes.barraTotal = caso.barraTotal;
        opcoes.rotuloDosErros = caso.rotuloDosErros;
        auto* p = new PainelDaExecucao(std::move(opcoes), &janela);
        janela.show();
        // An omitted cancel button is not created at all and its pointer is null, so code using
        // BtnCancelar must allow for that. The overall bar differs: it exists in each case and is
        // merely hidden.
        EXPECT_EQ(p->BtnCancelar != nullptr, caso.cancelar);
        EXPECT_EQ(janela.findChild<QPushButton*>(QStringLiteral("BtnCancelar")) != nullptr, caso.cancelar);
        EXPECT_EQ(p->Progtotal->isVisible(), caso.barraTotal);
        EXPECT_EQ(textos(janela).contains(QStringLiteral("Erros encontrados")), caso.rotuloDosErros);
        // A run the window without the overall bar still sets it without harm.
        p->tela().defineProgresso(audesp::BarraProgresso::Total, {3, 4});
        // Step 3 of 4 is kept as the raw position, not as a percentage.
        EXPECT_EQ(p->Progtotal->value(), 3);
    }
}

TEST(PainelDaExecucaoTest, CancelarTrocaDeLugarComGerarEPedeOCancelamento)
{
    QWidget janela;
    auto* p = new PainelDaExecucao({}, &janela);
    janela.show();
    TelaQt& tela = p->tela();
    // Puts a file name in the status first, so that its return to the resting text when the run
    // starts can be seen.
    tela.alteraLabel("A.XML");
    // Hiding the generate button is what marks the run as started: it brings up the cancel button,
    // resets the status and makes executando() true.
    tela.mostraBotaoGerar(false);  // a run starts
    EXPECT_FALSE(p->btngerar->isVisible());
    // ASSERT, because the simulated click below needs the button on screen.
    ASSERT_TRUE(p->BtnCancelar->isVisible());
    EXPECT_EQ(p->lblarqatu->text(), QStringLiteral("Status")) << "a run starts from the resting status";
    EXPECT_TRUE(tela.executando());
    QTest::mouseClick(p->BtnCancelar, Qt::LeftButton);
    EXPECT_TRUE(tela.cancelamentoPedido());
    EXPECT_FALSE(tela.encerramentoPedido()) << "the button cancels; it does not end the program";
    // Showing the generate button again ends the run, and also clears the pending cancel request.
    tela.mostraBotaoGerar(true);  // the run ends
    EXPECT_TRUE(p->btngerar->isVisible());
    EXPECT_FALSE(p->BtnCancelar->isVisible());
    EXPECT_FALSE(tela.cancelamentoPedido()) << "the next run starts without the last one's request";
}

TEST(PainelDaExecucaoTest, CronometroEPartesLidosDosControlesDaJanela)
{
    QWidget janela;
    auto* inicio = new TEvTimeEdit(&janela);
    auto* ultimaParte = new QCheckBox(&janela);
    // Created as a child of the window; listing it in linhaDeBotoes moves it under the panel,
    // which isAncestorOf confirms.
    auto* proprio = new QPushButton(QStringLiteral("&Visualizar"), &janela);
    PainelDaExecucao::Opcoes opcoes;
    opcoes.inicio = inicio;
    // The selectors are indexed from 0 while parteMarcada counts from 1, so index 6 answers for
    // part 7.
    opcoes.partes[6] = ultimaParte;
    opcoes.linhaDeBotoes = {proprio};
    auto* p = new PainelDaExecucao(std::move(opcoes), &janela);
    janela.show();
    EXPECT_TRUE(p->isAncestorOf(proprio)) << "the window's widget stands in the row of buttons";
    EXPECT_TRUE(proprio->isVisible());

    TelaQt& tela = p->tela();
    // Starting the clock also sets the run's start time, which is copied to the edit given in
    // opcoes.inicio.
    tela.ativaCronometro(true);
    EXPECT_TRUE(p->Timer1->isActive());
    EXPECT_EQ(p->Timer1->interval(), 1000) << "the elapsed time ticks once a second";
    EXPECT_EQ(inicio->TimeValue(), tela.inicio()) << "the start-time edit shows the run's start";
    tela.ativaCronometro(false);
    EXPECT_FALSE(p->Timer1->isActive());

    ultimaParte->setChecked(true);
    EXPECT_TRUE(tela.parteMarcada(7));
    // Part 1 looks at index 0, which was left unset; a missing selector counts as not ticked.
    EXPECT_FALSE(tela.parteMarcada(1)) << "a part the window has no selector for";
}

// The procurement window built its screen without a timer: a run that started the elapsed-time
// clock there would have used a null timer.
TEST(PainelDaExecucaoTest, CronometroSemCancelarNemEdicaoDeInicioNaoFalha)
{
    QWidget janela;
    // Leaves inicio unset and turns the cancel button off, so the clock has to run with no edit to
    // write the start time to.
    PainelDaExecucao::Opcoes opcoes;
    opcoes.cancelar = false;
    auto* p = new PainelDaExecucao(std::move(opcoes), &janela);
    p->tela().ativaCronometro(true);
    // The timer belongs to the panel whatever the options are, so it can be started and stopped
    // here as well.
    EXPECT_TRUE(p->Timer1->isActive());
    p->tela().ativaCronometro(false);
    EXPECT_FALSE(p->Timer1->isActive());
}

}  // namespace
