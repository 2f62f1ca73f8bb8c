/*
 * Drives the trial balance window through simulated clicks and checks what the user would see:
 * labels, grids, recorded dialogs and a printed PDF. The fixture seeds a test town, starts the
 * program and builds a module that the window shares with the tests. A typical test opens the
 * window, picks a month and recalculates, then previews and waits for the consistency rules to
 * finish before asserting. Dialog answers are queued before the click that raises the dialogs,
 * since that click does not return until they are dealt with.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoRegrasBalancete.h"
#include "QuandoAbrir.h"
#include "TextoPdf.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/trialbalance/ImpressaoBalanceteQt.h"
#include "desktop/trialbalance/TFrmTesteBalancete.h"
#include "report/CadastroAssinaturas.h"
#include "support/DialogosGravados.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace {

using audesp::ResultadoModal;

// Counts the paint events of a widget's tree that arrive while the consistency rules run.
class PinturasDuranteARegra : public QObject {
public:
    explicit PinturasDuranteARegra(audesp::TDmBalanceteAUDESP& modulo) : modulo_(modulo) {}
    // Stays at zero if the event loop is starved while the rules run, which is how a frozen window
    // shows up.
    int pinturas = 0;
    // Latches: one paint seen with the button disabled is enough, and later paints with it enabled
    // do not clear it.
    bool janelaBloqueada = false;
    // May stay null; paints are then counted but the blocked state is never recorded.
    QPushButton* visualizar = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && modulo_.InconsistenciasEmAndamento()) {
            ++pinturas;
            janelaBloqueada = janelaBloqueada || (visualizar && !visualizar->isEnabled());
        }
        // The base implementation returns false, so the event still reaches the widget and the
        // observed window paints normally.
        return QObject::eventFilter(objeto, evento);
    }

private:
    audesp::TDmBalanceteAUDESP& modulo_;
};

// The printing of the program with the preview replaced by a PDF file, so the print can be read
// back.
class ImpressaoEmPdf : public ImpressaoBalanceteQt {
public:
    ImpressaoEmPdf(audesp::TDM& dm, QString arquivo) : ImpressaoBalanceteQt(dm, nullptr), arquivo_(std::move(arquivo))
    {
    }
    // The third argument is ignored, and a second print in the same test would go to the same
    // path.
    void ImprimeRelatorio(const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados,
                          std::string_view) override
    {
        ImprimeParaArquivo(relatorio, dados, arquivo_.toStdString());
    }

private:
    QString arquivo_;
};

// The test town with the demo's entity of the consistency rules (entity 5): February passes every
// rule, March breaks a few.
class TFrmTesteBalanceteTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Built from the town's command line, so it must be declared after cidade: members are
    // initialised in declaration order.
    InicioAudesp inicio{cidade.linha()};
    std::unique_ptr<audesp::TDmBalanceteAUDESP> modulo;
    std::unique_ptr<TFrmTesteBalancete> janela;
    QTemporaryDir pasta;

    void SetUp() override
    {
        // The demo data goes in before the program starts. If the start fails, the ASSERT leaves
        // SetUp and googletest skips the test body, so no test sees a null module.
        audesp::demo::preencheRegrasBalancete(cidade.banco.connection(), 2022);
        ASSERT_NE(inicio.inicia(), nullptr);
        modulo = std::make_unique<audesp::TDmBalanceteAUDESP>(*inicio.dm());
    }
    void TearDown() override
    {
        // The window goes first because it was built on the module.
        janela.reset();
        modulo.reset();
    }
    // Without an argument the window receives a null printing object. The returned reference is
    // valid until the next call or TearDown, as the fixture owns the window.
    TFrmTesteBalancete& abre(std::unique_ptr<audesp::ImpressaoBalancete> impressao = nullptr)
    {
        janela = std::make_unique<TFrmTesteBalancete>(*inicio.dm(), *modulo, std::move(impressao));
        janela->show();
        return *janela;
    }
    // The month is a combo index that matches the calendar here: 2 prints as "Fevereiro" and 3 is
    // March. Recalculating is part of the choice, so tests that need an uncalculated month set the
    // fields themselves.
    void escolhe(TFrmTesteBalancete& j, int mes)
    {
        j.EDITEMPRESA->setText(QStringLiteral("5"));
        j.RzMes->setCurrentIndex(mes);
        j.COMBOTIPO->setCurrentIndex(0);
        QTest::mouseClick(j.BtnRecalcular, Qt::LeftButton);
    }
    // Clicks "Visualizar" and processes events until the rules have shown their final state.
    void verifica(TFrmTesteBalancete& j)
    {
        QTest::mouseClick(j.BtnVisualizar, Qt::LeftButton);
        // Both conditions are needed: the module must be idle and the label must have left its
        // progress text. The macro keeps processing events while it polls, for up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!modulo->InconsistenciasEmAndamento() &&
                                     j.lblInconsistencias->text() != QStringLiteral("Verificando inconsistências..."),
                                 30000);
    }
};

TEST_F(TFrmTesteBalanceteTest, RegrasRodamSemTravarAJanelaQueRepintaEMostraOsAchados)
{
    TFrmTesteBalancete& j = abre();
    escolhe(j, 3);
    PinturasDuranteARegra pinturas(*modulo);
    pinturas.visualizar = j.BtnVisualizar;
    j.installEventFilter(&pinturas);
    // An event filter sees just the objects it is installed on, so every descendant widget needs
    // it as well as the window.
    for (QWidget* w : j.findChildren<QWidget*>()) w->installEventFilter(&pinturas);
    verifica(j);

    EXPECT_GT(pinturas.pinturas, 0) << "the window repainted while the rules ran";
    EXPECT_TRUE(pinturas.janelaBloqueada) << "and it was blocked meanwhile";
    EXPECT_TRUE(j.BtnVisualizar->isEnabled()) << "released at the end";
    EXPECT_EQ(j.lblInconsistencias->text(), QStringLiteral("Foram encontradas inconsistências"));
    EXPECT_TRUE(j.lblInconsistencias->styleSheet().contains(QStringLiteral("rgb(231, 75, 59)")));
    EXPECT_FALSE(j.imgInconsistencias->pixmap().isNull());
    EXPECT_EQ(j.pgcBalancete->currentIndex(), 1) << "the validations page";
    const QString memo = j.MemoInconsistencias->toPlainText();
    EXPECT_TRUE(
        memo.contains(QStringLiteral("************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************")));
    EXPECT_TRUE(memo.contains(QStringLiteral("DISPONIVEL NO CONTAS=88.800,00")));
    // Stops the test here if there is no model, because the next check dereferences it.
    ASSERT_NE(j.GridErros->model(), nullptr);
    EXPECT_EQ(j.GridErros->model()->rowCount(), 1) << "the error rows once the run has ended";
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Foram encontradas inconsistencias, favor verificar."});
}

TEST_F(TFrmTesteBalanceteTest, MesQuePassaEmTodasAsRegrasTerminaVerde)
{
    TFrmTesteBalancete& j = abre();
    escolhe(j, 2);
    verifica(j);
    EXPECT_EQ(j.lblInconsistencias->text(), QStringLiteral("Balancete sem inconsistências"));
    EXPECT_TRUE(j.lblInconsistencias->styleSheet().contains(QStringLiteral("rgb(45, 204, 112)")));
    EXPECT_TRUE(j.MemoInconsistencias->toPlainText().isEmpty());
    EXPECT_EQ(j.pgcBalancete->currentIndex(), 0);
    EXPECT_TRUE(dialogos->chamadas.empty());
    // Shows that the green result came from a month with rows, not from an empty balance.
    EXPECT_GT(j.GridBalancete->model()->rowCount(), 0);
}

TEST_F(TFrmTesteBalanceteTest, MesNaoCalculadoPedeORecalculo)
{
    TFrmTesteBalancete& j = abre();
    j.EDITEMPRESA->setText(QStringLiteral("5"));
    j.RzMes->setCurrentIndex(6);
    // Clicked without recalculating first, so the month has no rows. No waiting is needed, as the
    // refusal is recorded before the click returns.
    QTest::mouseClick(j.BtnVisualizar, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(),
              std::vector<std::string>{"Clique em recalcular! Pois nada foi encontrado para o mês escolhido!"});
    EXPECT_TRUE(j.lblInconsistencias->isHidden()) << "no rules ran";
}

TEST_F(TFrmTesteBalanceteTest, ImprimirAntesDeVisualizarERecusado)
{
    TFrmTesteBalancete& j =
        abre(std::make_unique<ImpressaoEmPdf>(*inicio.dm(), pasta.filePath(QStringLiteral("b.pdf"))));
    j.EDITEMPRESA->setText(QStringLiteral("5"));
    j.RzMes->setCurrentIndex(2);
    dialogos->responde(ResultadoModal::mrNo);  // no signatures for entity 5: not now
    QTest::mouseClick(j.BtnImprimir, Qt::LeftButton);
    // The first dialog is the signatures question answered above and the second is the refusal;
    // the size is asserted so that index 1 exists.
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "Antes de imprimir clique primeiramente no botão visualizar!");
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("b.pdf"))));
}

TEST_F(TFrmTesteBalanceteTest, BalanceteImpressoEmPdfTrazAsLinhasDoMesEOFornecedorDetalhado)
{
    // Storing a signature for entity 5 beforehand avoids the signatures question, leaving the
    // queued "no" for the portal question. Only the first of the three slots is filled.
    audesp::relatorio::CadastroAssinaturas(*inicio.dm())
        .Grava(5, {audesp::relatorio::Assinatura{true, "Rita Moraes", "Superintendente do SAAE"},
                   audesp::relatorio::Assinatura{}, audesp::relatorio::Assinatura{}});
    const QString arquivo = pasta.filePath(QStringLiteral("balancete.pdf"));
    TFrmTesteBalancete& j = abre(std::make_unique<ImpressaoEmPdf>(*inicio.dm(), arquivo));
    escolhe(j, 2);
    verifica(j);

    QString pergunta;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Registered before the click because the real message box blocks inside it. If the box never
    // opens, pergunta stays empty and the comparison below fails.
    quandoAbrir.modal<QMessageBox>([&](QMessageBox& caixa) {
        pergunta = caixa.windowTitle() + QStringLiteral("|") + caixa.text();
        for (QAbstractButton* b : caixa.buttons())
            if (b->text() == QStringLiteral("&Sim")) b->click();
    });
    dialogos->responde(ResultadoModal::mrNo);  // the transparency portal: not now
    QTest::mouseClick(j.BtnImprimir, Qt::LeftButton);

    EXPECT_EQ(pergunta, QStringLiteral("Imprimir?|Deseja detalhar \"Conta corrente\" no balancete?"));
    const QString texto = textoDoPdf(arquivo);
    esperaContem(texto,
                 {QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("BALANCETE-ISOLADO"),
                  QStringLiteral("Fevereiro"), QStringLiteral("1.1.1.13.01.01"),
                  QStringLiteral("BANCOS CONTA MOVIMENTO - SERVIÇO DE ÁGUA E ESGOTO"), QStringLiteral("2.1.1.20.01.01"),
                  QStringLiteral("QUÍMICA DO VALE TRATAMENTO DE ÁGUA LTDA COD:9501 TP:1 11222333000181"),
                  QStringLiteral("9.100,00"), QStringLiteral("Rita Moraes"), QStringLiteral("Página 1 de")});
    // indexOf gives -1 for missing text, which would pass as "before", so this order check relies
    // on the list above having found the account code.
    EXPECT_LT(texto.indexOf(QStringLiteral("2.1.1.20.01.01")), texto.indexOf(QStringLiteral("QUÍMICA DO VALE")))
        << "the supplier prints under its account";
}

}  // namespace
