/*
 * Drives the start-up from command line to main window on Firebird test databases, then clicks the
 * window's buttons as a user would. A test builds a CidadeTeste, adjusts or spoils its databases
 * or INI files where the case needs it, and only then calls inicia(), which gives the main window
 * or nullptr. Message boxes land in the fixture's recorder, where tests read the calls and set the
 * answers. The session behind audesp::sessao() is shared by start-up, windows and checks. Later
 * groups cover signals, exceptions thrown under Qt's event dispatch, and databases or servers that
 * can't be opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#include "CidadeTeste.h"
#include "DemoRegrasBalancete.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/app/Tfrmpath.h"
#include "desktop/trialbalance/TFrmTesteBalancete.h"
#include "fixture/ServidorDeTeste.h"
#include "services/Analytics.h"
#include "support/DialogosGravados.h"
#include "support/OuvinteHttp.h"

namespace {

using namespace std::chrono_literals;
using audesp::db::Params;
using audesp::teste::OuvinteHttp;

// std::get throws when the value holds no 64-bit integer, so a null or a text column fails the
// test instead of passing for 0.
int inteiro(const audesp::db::Value& v) { return static_cast<int>(std::get<std::int64_t>(v)); }

// Goes through the application's top-level widgets, hidden ones included, so a main window that
// was built but not shown still counts.
bool haJanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmPrincipalAudesp*>(w)) return true;
    return false;
}

// The recorder is a member of the fixture, so it stands before a test builds its town and outlives
// the town and the start-up.
class InicioTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
};

TEST_F(InicioTest, BancoEmDiaAbreAJanelaPrincipalComTituloCaptionEBarraDeStatus)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr) << (dialogos->textos().empty() ? "" : dialogos->textos().front());
    // No box of any kind is accepted, so a mere warning on the way to the window fails the test
    // too.
    EXPECT_TRUE(dialogos->chamadas.empty());

    // The comparison counts the order as well. TDMImg stands first, and it is the one entry left
    // when the start-up stops for want of a configured database.
    EXPECT_EQ(inicio.modulosCriados(),
              (QStringList{QStringLiteral("TDMImg"), QStringLiteral("TDM"), QStringLiteral("TdmFuncDBGrid"),
                           QStringLiteral("TDmBalanceteAUDESP"), QStringLiteral("TdmLog")}));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Audesp (Layout 2022)"));
    const QString caption = janela->windowTitle();
    // The caption is checked in parts because the family, the file date and the version are not
    // fixed here: it begins with family and year, holds the layout and the date, and ends with the
    // version.
    EXPECT_TRUE(
        caption.startsWith(QString::fromStdString(audesp::sessao().FabricanteAtual.familia) + QStringLiteral(" 2022")))
        << caption.toStdString();
    EXPECT_TRUE(caption.contains(QStringLiteral(" - Layout 2022 - "))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" - Versão ") + QString::fromStdString(audesp::RetornaVersao())));
    // The date is taken from the running executable, here the test binary, so the check holds
    // after every rebuild.
    const QString dataArquivo =
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(caption.contains(dataArquivo)) << caption.toStdString();

    auto* exercicio = janela->statusBar()->findChild<QLabel*>(QStringLiteral("lblExercicio"));
    ASSERT_NE(exercicio, nullptr);
    EXPECT_EQ(exercicio->text(), QStringLiteral("Exercício: 2022"));

    struct Botao {
        const char* nome;
        QString texto;
        bool habilitado;
    };
    // findChild matches object names by exact case, hence btnlicit beside BTNCONFIG. The texts are
    // compared with their trailing blanks, so trimming a label breaks this test.
    for (const Botao& b : {Botao{"BTNCONFIG", QStringLiteral("Config. Iniciais  "), true},
                           Botao{"BTNPLANEJAMENTO", QStringLiteral("Planejamento   "), true},
                           Botao{"BTNMOVIMENTOS", QStringLiteral("Mov. Contabeis   "), true},
                           Botao{"BTNANUAL", QStringLiteral("Contas Anuais"), true},
                           Botao{"BTNBALANCETE", QStringLiteral("Teste do Balancete"), true},
                           Botao{"btnlicit", QStringLiteral("Licitações"), true},
                           Botao{"BTNABRIRXML", QStringLiteral("Abrir Arq. XML"), true},
                           Botao{"BTNCOLETOR", QStringLiteral("Coletor Audesp"), true},
                           Botao{"BTNSAIR", QStringLiteral("Sair"), true}}) {
        auto* botao = janela->findChild<QPushButton*>(QString::fromLatin1(b.nome));
        ASSERT_NE(botao, nullptr) << b.nome;
        EXPECT_EQ(botao->text(), b.texto) << b.nome;
        EXPECT_EQ(botao->isEnabled(), b.habilitado) << b.nome << ": a task window not built yet stays disabled";
    }

    const auto& s = audesp::sessao();
    EXPECT_EQ(s.KOVA_Login, "DEMO");
    EXPECT_EQ(s.KOVA_Usuario, "USUÁRIO DEMO");
    EXPECT_EQ(s.KOVA_CPF, "529.982.247-25");
    EXPECT_EQ(s.CNPJCliente, CidadeTeste::Cnpj);
    // The start-up writes this column: a refused start leaves 1 in it, as VersaoTest shows, and a
    // complete one leaves 5. It is read through the town's connection, not the program's.
    EXPECT_EQ(inteiro(cidade.banco.connection().scalar("SELECT CICLO_PPA FROM CADCLI")), 5);
}

// One way to make a database too old. The statement runs on the chosen database before the
// start-up, and the name becomes part of the test's name, so it may hold only letters and digits
// and must be unique among the cases.
struct CasoVersao {
    const char* nome;
    const char* banco;  // "principal" or "pcasp"
    const char* sql;
};

class VersaoTest : public InicioTest, public testing::WithParamInterface<CasoVersao> {};

// A refused start must leave no trace: no main window, not even a hidden one, a closed connection,
// one error box and unchanged data.
TEST_P(VersaoTest, BancoDesatualizadoTerminaComMensagemESemJanelaPrincipal)
{
    CidadeTeste cidade;
    // The std::string makes this a comparison of the text and not of two pointers. Anything but
    // "pcasp" falls to the main database, so a misspelt name would run the statement there.
    auto& conexao = std::string(GetParam().banco) == "pcasp" ? cidade.pcasp.connection() : cidade.banco.connection();
    conexao.execute(GetParam().sql);
    {
        InicioAudesp inicio(cidade.linha());
        EXPECT_EQ(inicio.inicia(), nullptr);
        EXPECT_EQ(inicio.janela(), nullptr);
        EXPECT_FALSE(haJanelaPrincipal());
        // The data module outlives the refusal, so nullptr from inicia() does not mean that
        // nothing was created. That is what lets the test look at its connection.
        ASSERT_NE(inicio.dm(), nullptr);
        EXPECT_FALSE(inicio.dm()->Conexao.isOpen()) << "the connection is closed before the program ends";
        ASSERT_EQ(dialogos->chamadas.size(), 1u);
        EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtError);
        EXPECT_NE(dialogos->chamadas[0].texto.find("anterior à exigida"), std::string::npos)
            << dialogos->chamadas[0].texto;
    }
    // Read once the start-up object is gone, so a write made while it was being destroyed would
    // show as well.
    EXPECT_EQ(inteiro(cidade.banco.connection().scalar("SELECT CICLO_PPA FROM CADCLI")), 1) << "nothing changed";
}

// Both cases sit exactly one below the accepted minimum, 15662 for 15663 and 2468 for 2469, so a
// limit that is off by one is noticed. Raising a minimum in the program means moving these
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Casos, VersaoTest,
    testing::Values(CasoVersao{"ScriptAbaixoDe15663", "principal", "UPDATE VERSAO SET VERSAO = 15662"},
                    CasoVersao{"PlanoAbaixoDe2469", "pcasp", "UPDATE VERSAO SET NROVERSAOEVENTO = 2468"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(InicioTest, SemBancoConfiguradoTerminaComMensagem)
{
    CidadeTeste cidade;
    std::string kova = audesp::teste::ConteudoDoArquivo(cidade.kovaIni());
    // The new key has the same 10 characters, so the path behind it stays but now belongs to the
    // exercise 2021. Were the key not in the file, find() would give npos and replace() would
    // throw.
    kova.replace(kova.find("BANCO2022="), 10, "BANCO2021=");
    std::ofstream(cidade.kovaIni(), std::ios::trunc) << kova;
    InicioAudesp inicio(cidade.linha());
    EXPECT_EQ(inicio.inicia(), nullptr);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    // The box has to name the very key that was looked for, so the user knows which entry of the
    // INI to fill in.
    EXPECT_NE(dialogos->chamadas[0].texto.find("BANCO2022"), std::string::npos) << dialogos->chamadas[0].texto;
    EXPECT_EQ(inicio.modulosCriados(), QStringList{QStringLiteral("TDMImg")});
}

TEST_F(InicioTest, ModoComprasDesligaPlanejamentoMensalAnualESiteDoTribunal)
{
    CidadeTeste cidade;
    const QStringList desligados = {QStringLiteral("BTNPLANEJAMENTO"), QStringLiteral("BTNMOVIMENTOS"),
                                    QStringLiteral("BTNANUAL"), QStringLiteral("BTNBALANCETE"),
                                    QStringLiteral("BTNSITETCE")};
    {
        // A start without the mode serves as the control: BTNSITETCE is enabled here, so its being
        // off below is owed to the mode. The block destroys this start-up before the second one
        // begins, since both write to the same session.
        InicioAudesp normal(cidade.linha({"ok"}));
        ASSERT_NE(normal.inicia(), nullptr);
        EXPECT_FALSE(audesp::sessao().ModoCompras);
        EXPECT_TRUE(normal.janela()->botao(QStringLiteral("BTNSITETCE"))->isEnabled());
    }
    // The mode is the third argument. The second is passed empty to hold its place.
    InicioAudesp compras(cidade.linha({"ok", "", "COMPRAS"}));
    TFrmPrincipalAudesp* janela = compras.inicia();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(audesp::sessao().ModoCompras);
    for (const QString& nome : desligados) {
        // Even a task window that exists stays off in the purchasing mode.
        janela->defineTarefa(nome, [] { return new QWidget; });
        EXPECT_FALSE(janela->botao(nome)->isEnabled()) << nome.toStdString();
    }
    EXPECT_TRUE(janela->botao(QStringLiteral("BTNCONFIG"))->isEnabled());
    EXPECT_TRUE(janela->botao(QStringLiteral("BTNCOLETOR"))->isEnabled());
}

TEST_F(InicioTest, UmaJanelaDeTarefaPorVezEOBotaoSairFechaATarefaEDepoisOPrograma)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    // The test ends by asking isVisible(), which would be false from the beginning had the window
    // not been shown.
    janela->show();
    QPushButton* config = janela->botao(QStringLiteral("BTNCONFIG"));
    QPushButton* sair = janela->botao(QStringLiteral("BTNSAIR"));

    QTest::mouseClick(config, Qt::LeftButton);
    // QPointer turns null when its widget is destroyed, so the test can ask later whether the
    // window was freed without touching a dangling pointer.
    QPointer<QWidget> primeira = janela->tarefaAtual();
    ASSERT_TRUE(qobject_cast<Tfrmpath*>(primeira.data()));
    EXPECT_EQ(primeira->windowTitle(), QStringLiteral("Configurações Iniciais"));
    ASSERT_EQ(janela->areaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(janela->areaMdi()->subWindowList().first()->isMaximized());

    // Clicking the same button again does not bring the open window to the front: the old one is
    // closed and freed, a new one takes its place, and the count of subwindows stays at 1.
    QTest::mouseClick(config, Qt::LeftButton);
    EXPECT_TRUE(primeira.isNull()) << "the former task window is freed";
    EXPECT_EQ(janela->areaMdi()->subWindowList().size(), 1);

    QPointer<QWidget> segunda = janela->tarefaAtual();
    // One click does both steps, first the task window and then the main window. The order matters
    // because a task window may refuse, and then the program has to stay.
    QTest::mouseClick(sair, Qt::LeftButton);
    EXPECT_TRUE(segunda.isNull()) << "the task window is closed and freed first";
    EXPECT_TRUE(janela->areaMdi()->subWindowList().isEmpty());
    EXPECT_FALSE(janela->isVisible()) << "then the program ends";
}

// Regression: no button or menu opened the trial-balance test window; only the tests built it. It
// opens from the main window as the other task windows do, the current one closed first.
TEST_F(InicioTest, TesteDasRegrasDoBalanceteNaoAbriaPelaJanelaPrincipal)
{
    CidadeTeste cidade;
    // The rules go in before the start-up and for 2022, the exercise that the program opens.
    audesp::demo::preencheRegrasBalancete(cidade.banco.connection(), 2022);
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    janela->show();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
    const QPointer<QWidget> config = janela->tarefaAtual();
    ASSERT_NE(config, nullptr);

    QPushButton* botao = janela->botao(QStringLiteral("BTNBALANCETE"));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("Teste do Balancete"));
    QTest::mouseClick(botao, Qt::LeftButton);
    auto* balancete = qobject_cast<TFrmTesteBalancete*>(janela->tarefaAtual());
    ASSERT_NE(balancete, nullptr);
    EXPECT_EQ(balancete->windowTitle(), QStringLiteral("Teste das Regras do Balancete"));
    EXPECT_TRUE(config.isNull()) << "the former task window is freed";
    ASSERT_EQ(janela->areaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(janela->areaMdi()->subWindowList().first()->isMaximized());

    // On the program's trial-balance module: February of the rules' entity, recalculated and checked.
    balancete->EDITEMPRESA->setText(QString::number(audesp::demo::EntidadeRegrasBalancete));
    // February is at index 2 and not 1, as one entry stands ahead of January in the list.
    balancete->RzMes->setCurrentIndex(2);
    balancete->COMBOTIPO->setCurrentIndex(0);
    QTest::mouseClick(balancete->BtnRecalcular, Qt::LeftButton);
    QTest::mouseClick(balancete->BtnVisualizar, Qt::LeftButton);
    // The check goes on after the click has returned, so events are served until executando()
    // turns false, for at most 60000 ms. Reading the label or the grid sooner would catch a run
    // that is still under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !balancete->executando(); }, 60000)) << "the check ends";
    EXPECT_EQ(balancete->lblInconsistencias->text(), QStringLiteral("Balancete sem inconsistências"));
    ASSERT_NE(balancete->GridBalancete->model(), nullptr);
    EXPECT_GT(balancete->GridBalancete->model()->rowCount(), 0) << "the month's trial balance is shown";
    EXPECT_TRUE(dialogos->chamadas.empty()) << testing::PrintToString(dialogos->textos());
}

TEST_F(InicioTest, JanelaDeTarefaQueRecusaFecharNaoEhTrocada)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);

    // Ignoring the close event makes QWidget::close() return false, which is how a task window
    // tells the main window that it wants to stay.
    struct Teimosa : QWidget {
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    ASSERT_TRUE(janela->abreTarefa(new Teimosa));
    QWidget* teimosa = janela->tarefaAtual();
    // The second window is turned away with false, and the first remains both the current task and
    // the single subwindow.
    EXPECT_FALSE(janela->abreTarefa(new QWidget));
    EXPECT_EQ(janela->tarefaAtual(), teimosa);
    EXPECT_EQ(janela->areaMdi()->subWindowList().size(), 1);

    janela->show();
    QTest::mouseClick(janela->botao(QStringLiteral("BTNSAIR")), Qt::LeftButton);
    EXPECT_TRUE(janela->isVisible()) << "a task window that refuses to close keeps the program open";
    EXPECT_EQ(janela->tarefaAtual(), teimosa);
}

TEST_F(InicioTest, BotoesDoMensalFicamDesligadosDuranteAExecucao)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    // Both buttons get a plain widget to open, so nothing but the running flag can be what
    // switches them off below.
    for (const char* nome : {"BTNPLANEJAMENTO", "BTNMOVIMENTOS"})
        janela->defineTarefa(QString::fromLatin1(nome), [] { return new QWidget; });
    janela->setEmExecucao(true);
    for (const char* nome : {"BTNCONFIG", "BTNPLANEJAMENTO", "BTNMOVIMENTOS"})
        EXPECT_FALSE(janela->botao(QString::fromLatin1(nome))->isEnabled()) << nome;
    // Clearing the flag has to bring back all three buttons. If one stayed off after a run, its
    // window could not be opened again until the next start.
    janela->setEmExecucao(false);
    for (const char* nome : {"BTNCONFIG", "BTNPLANEJAMENTO", "BTNMOVIMENTOS"})
        EXPECT_TRUE(janela->botao(QString::fromLatin1(nome))->isEnabled()) << nome;
}

TEST_F(InicioTest, UsuarioDesconhecidoTerminaEMasterQuandoNaoHaUsuarios)
{
    {
        CidadeTeste cidade;
        // The login comes from the environment here. It is removed straight after inicia(), ahead
        // of the ASSERT that may leave the block, because the environment belongs to the process
        // and later start-ups would otherwise look for FULANO as well.
        qputenv("KOVA_LOGIN", "FULANO");
        InicioAudesp inicio(cidade.linha());
        EXPECT_EQ(inicio.inicia(), nullptr);
        qunsetenv("KOVA_LOGIN");
        ASSERT_EQ(dialogos->chamadas.size(), 1u);
        EXPECT_NE(dialogos->chamadas[0].texto.find("FULANO"), std::string::npos);
    }
    // An explicit empty list gives a town without users, unlike the default constructor, whose
    // town starts with DEMO logged in.
    CidadeTeste semUsuarios(std::vector<std::string>{});
    InicioAudesp inicio(semUsuarios.linha());
    ASSERT_NE(inicio.inicia(), nullptr);
    EXPECT_EQ(audesp::sessao().KOVA_Login, "MASTER");
}

TEST(EscolheLoginTest, UnicoUsuarioAtivoDispensaEscolha)
{
    int perguntas = 0;
    // Counts how often it is asked and answers with the last entry, so code that simply took the
    // first login could not pass.
    auto escolhe = [&](const QStringList& l) {
        ++perguntas;
        return l.last();
    };
    // One login or none asks nothing: ANA alone is taken, an empty list gives MASTER, and the
    // counter stays 0. From two on the answer decides, here BIA.
    EXPECT_EQ(EscolheLogin({QStringLiteral("ANA")}, escolhe), QStringLiteral("ANA"));
    EXPECT_EQ(EscolheLogin({}, escolhe), QStringLiteral("MASTER"));
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(EscolheLogin({QStringLiteral("ANA"), QStringLiteral("BIA")}, escolhe), QStringLiteral("BIA"));
    // A cancelled choice is handed on to the caller as it is. It must not fall back to MASTER as
    // an empty list does, or cancelling would log the user in.
    EXPECT_EQ(
        EscolheLogin({QStringLiteral("ANA"), QStringLiteral("BIA")}, [](const QStringList&) { return QString(); }),
        QString())
        << "a cancelled choice ends the start-up";
}

TEST_F(InicioTest, AberturaEnviaHitComOUsuarioENuncaParaMaster)
{
    // The listener is declared outside both blocks, so its count runs over the two start-ups.
    OuvinteHttp ouvinte;
    {
        CidadeTeste cidade({"DEMO"}, ouvinte.url());
        InicioAudesp inicio(cidade.linha());
        // Set before inicia(), which asks for the screen size. The fixed answer makes the hit
        // carry 1366x768 on whatever display the tests run.
        inicio.resolucaoTela = [] { return QSize(1366, 768); };
        ASSERT_NE(inicio.inicia(), nullptr);
        // The hits are sent in the background, so they are waited for before the block ends.
        // Without this the listener could be read before the request arrives.
        inicio.analytics()->aguardaEnvios();
    }
    auto pedidos = ouvinte.pedidos();
    // The count is asserted before the lines that index pedidos[0], which would read past the end
    // of an empty list.
    ASSERT_EQ(pedidos.size(), 1u);
    // The & belongs to the match: a longer login such as DEMO2 would not pass.
    EXPECT_NE(pedidos[0].find("login=DEMO&"), std::string::npos) << pedidos[0];
    EXPECT_NE(pedidos[0].find("resolucao=1366x768&evento=abertura"), std::string::npos) << pedidos[0];
    EXPECT_NE(pedidos[0].find("cidade=TESTE&estado=SP&pais=Brasil"), std::string::npos) << pedidos[0];

    {
        CidadeTeste cidade({"MASTER"}, ouvinte.url());
        InicioAudesp inicio(cidade.linha());
        TFrmPrincipalAudesp* janela = inicio.inicia();
        ASSERT_NE(janela, nullptr);
        // Opening a window is an event of its own for the analytics, so the click gives MASTER a
        // second chance to be counted. The total must stay at the one request that DEMO made.
        QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
        inicio.analytics()->aguardaEnvios();
    }
    EXPECT_EQ(ouvinte.pedidos().size(), 1u) << "no hit for MASTER, neither at start nor for a window";
}

TEST_F(InicioTest, EnderecoDeEstatisticaQueNaoRespondeNaoAtrasaOPrograma)
{
    // With false the listener leaves requests without an answer, so a send that the program waited
    // for would hold it up.
    OuvinteHttp mudo(false);
    CidadeTeste cidade({"DEMO"}, mudo.url());
    const auto inicio = std::chrono::steady_clock::now();
    {
        // The block takes in the start-up, a window opening and the destruction of the program.
        // The limit of 5 s therefore also covers the end, where a hit still pending could delay
        // the exit.
        InicioAudesp programa(cidade.linha());
        TFrmPrincipalAudesp* janela = programa.inicia();
        ASSERT_NE(janela, nullptr);
        QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
        EXPECT_NE(janela->tarefaAtual(), nullptr);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
}

TEST_F(InicioTest, ColetorAusenteDaMensagemClara)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCOLETOR")), Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("Coletor Audesp não foi informado"), std::string::npos);

    // Set as the settings window does: through the session, which read AUDESP.INI at start-up.
    const std::string faltando = (cidade.pasta() / "coletor" / "Coletor.jar").string();
    audesp::sessao().Audesp().GravaColetor(faltando);
    // The button looks the path up at the moment of the click: the same window sees the new value
    // without a restart.
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCOLETOR")), Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "O arquivo " + faltando + " não foi encontrado!");
}

TEST_F(InicioTest, ColetorConfiguradoEhExecutado)
{
    CidadeTeste cidade;
    // The script leaves a marker file behind. That file is the proof that the collector ran, as
    // the click reports nothing back.
    const auto script = cidade.pasta() / "coletor.sh";
    const auto marca = cidade.pasta() / "executou";
    std::ofstream(script) << "#!/bin/sh\ntouch '" << marca.string() << "'\n";
    // Without the execute permission the system would refuse to start the script.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    cidade.escreveAudespIni(std::string("[PATH]\r\nCOLETOR=") + script.string() + "\r\n");
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    QTest::mouseClick(janela->botao(QStringLiteral("BTNCOLETOR")), Qt::LeftButton);
    EXPECT_TRUE(dialogos->chamadas.empty());
    // The collector is a process of its own, so its marker may come after the click has returned.
    // The loop waits up to 100 times 50 ms, 5 s in all, and stops as soon as the file is there.
    for (int i = 0; i < 100 && !std::filesystem::exists(marca); ++i) QTest::qWait(50);
    EXPECT_TRUE(std::filesystem::exists(marca));
}

}  // namespace

namespace {

TEST_F(InicioTest, FamiliaDoProdutoDoAudespIniEntraNoCaption)
{
    CidadeTeste cidade;
    // The town's own section, keyed by its CNPJ, is written along with the family. The name has an
    // accented letter, so its encoding is followed from the INI to the caption too.
    cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                            "]\r\nDIR2022=/tmp/\r\n[FABRICANTE]\r\nFAMILIA=Gestão Municipal X\r\n");
    InicioAudesp inicio(cidade.linha());
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->windowTitle().startsWith(QStringLiteral("Gestão Municipal X 2022 - Layout 2022")))
        << janela->windowTitle().toStdString();
}

}  // namespace

#include <QStandardItemModel>
#include <csignal>
#include <unistd.h>

#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/SinaisDeEncerramento.h"
#include "support/ProcessoProprio.h"

namespace {

// The program started on a test town, its main window shown with "Config. Iniciais" open.
struct ProgramaComConfiguracoes {
    // Members are initialised in the order they are declared, and each needs the one before it:
    // the town gives the command line, the start-up the window, the window its settings. Moving
    // one up would use a member not built yet. They are destroyed the other way round, so the
    // start-up ends before the town.
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    TFrmPrincipalAudesp* janela = inicio.inicia();
    Tfrmpath* config = abre(janela);

    // Gives nullptr both when there is no main window and when the current task is not the
    // settings window, so checking the result alone covers either failure. Being static, it can
    // also be called later to open the settings again in a window that already runs.
    static Tfrmpath* abre(TFrmPrincipalAudesp* janela)
    {
        if (!janela) return nullptr;
        janela->show();
        QTest::mouseClick(janela->botao(QStringLiteral("BTNCONFIG")), Qt::LeftButton);
        return qobject_cast<Tfrmpath*>(janela->tarefaAtual());
    }
};

TEST_F(InicioTest, SiteDoTceDidNothingVisibleWhenNoBrowserStarted)
{
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha());
    QUrl pedido;
    // Takes the place of the system's opener, so the test starts no browser. It keeps the address
    // asked for and reports failure.
    inicio.abreEndereco = [&](const QUrl& url) {
        pedido = url;
        return false;
    };
    TFrmPrincipalAudesp* janela = inicio.inicia();
    ASSERT_NE(janela, nullptr);
    QTest::mouseClick(janela->botao(QStringLiteral("BTNSITETCE")), Qt::LeftButton);
    EXPECT_EQ(pedido, QUrl(QStringLiteral("https://www.tce.sp.gov.br/audesp")));
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("Não foi possível abrir o site do TCE"), std::string::npos);
    EXPECT_NE(dialogos->chamadas[0].texto.find("navegador"), std::string::npos);

    // The opener is replaced after the start-up and still takes effect, as it is looked up at each
    // click. Had the first one been kept, its false would bring a second box.
    inicio.abreEndereco = [](const QUrl&) { return true; };
    QTest::mouseClick(janela->botao(QStringLiteral("BTNSITETCE")), Qt::LeftButton);
    EXPECT_EQ(dialogos->chamadas.size(), 1u) << "a browser that starts needs no message";
}

TEST_F(InicioTest, SecondTaskWindowWasBuiltBeforeTheCurrentOneAgreedToClose)
{
    ProgramaComConfiguracoes programa;
    TFrmPrincipalAudesp* janela = programa.janela;
    Tfrmpath* config = programa.config;
    ASSERT_NE(config, nullptr);
    // An unsaved edit is what makes the settings window ask before it closes. Without it the
    // window would go at once and the refusal could not be tried.
    config->edtColetor->setText(QStringLiteral("/editado/sem/gravar"));

    int construidas = 0;
    // Only registers the function. The counter shows when it is called, which must be after the
    // current window has agreed to close: a window built sooner would have nowhere to go after a
    // refusal.
    janela->defineTarefa(QStringLiteral("BTNPLANEJAMENTO"), [&] {
        ++construidas;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("Planejamento"));
        return w;
    });
    dialogos->responde(audesp::ResultadoModal::mrNo);  // keep the unsaved edits
    QTest::mouseClick(janela->botao(QStringLiteral("BTNPLANEJAMENTO")), Qt::LeftButton);
    EXPECT_EQ(construidas, 0) << "nothing is built while the current window stays";
    EXPECT_EQ(janela->tarefaAtual(), config);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);

    dialogos->responde(audesp::ResultadoModal::mrYes);  // discard them
    QTest::mouseClick(janela->botao(QStringLiteral("BTNPLANEJAMENTO")), Qt::LeftButton);
    EXPECT_EQ(construidas, 1);
    ASSERT_NE(janela->tarefaAtual(), nullptr);
    EXPECT_EQ(janela->tarefaAtual()->objectName(), QStringLiteral("Planejamento"));
}

TEST_F(InicioTest, SigtermAndSigintEndTheProgramAsSairDoes)
{
    // Each signal gets a program of its own, because the round ends with the main window closed.
    for (const int sinal : {SIGTERM, SIGINT}) {
        ProgramaComConfiguracoes programa;
        TFrmPrincipalAudesp* janela = programa.janela;
        Tfrmpath* config = programa.config;
        ASSERT_NE(config, nullptr);
        config->edtXsd->setText(QStringLiteral("/xsd/novo/"));
        int atendidos = 0;
        // Declared after the program and so destroyed before it: the holder of this function goes
        // before the window that the function uses.
        SinaisDeEncerramento sinais([janela, &atendidos] {
            ++atendidos;
            janela->BTNSAIRClick();
        });
        // The handler only writes to the pipe; the event loop wakes when the byte is there, so the
        // test waits for the event loop to have served the signal, however loaded the machine is.
        auto aguardaAtendimento = [&atendidos](int quantos) {
            while (atendidos < quantos) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };

        dialogos->responde(audesp::ResultadoModal::mrNo);  // the task window may refuse, as for "Sair"
        std::raise(sinal);
        aguardaAtendimento(1);
        EXPECT_TRUE(janela->isVisible());
        dialogos->responde(audesp::ResultadoModal::mrYes);
        std::raise(sinal);
        // The counter runs on over both signals, so the second is awaited as 2. Waiting for 1
        // again would return at once, before the signal was served.
        aguardaAtendimento(2);
        EXPECT_FALSE(janela->isVisible()) << sinal;
        EXPECT_EQ(janela->tarefaAtual(), nullptr);
        // The recorder belongs to the fixture and lives through both rounds, so the first round's
        // boxes are dropped here.
        dialogos->chamadas.clear();
    }
}

// Regression: SIGTERM after the program had attached reached the database client's handler, which
// shut the database down before it called the program's: "Não" to the question kept the settings on
// screen, but "Gravar" then told twice that the connection was lost, and the edit was gone. The
// client installs it at a process's first attach, here the town's, in a process of the test's own;
// the signals' owner is there before it, as in the program.
TEST_F(InicioTest, SigtermDepoisDaConexaoDerrubavaOBancoEPerdiaAsConfiguracoes)
{
    // Where this gives false the body is not run. What follows relies on a process whose first
    // attach to a database is still to come, which a process shared with other tests could not
    // promise.
    if (!audesp::teste::NoProcessoProprio()) return;
    // Stays null until the start-up has finished. The signal's function tests it, because it is
    // already in place while no window exists.
    TFrmPrincipalAudesp* janela = nullptr;
    int atendidos = 0;
    const SinaisDeEncerramento sinais([&] {
        ++atendidos;
        if (janela) janela->encerraPorSinal();
    });
    ProgramaComConfiguracoes programa;
    janela = programa.janela;
    Tfrmpath* config = programa.config;
    ASSERT_NE(config, nullptr);
    auto* entidades = qobject_cast<QStandardItemModel*>(config->gridEntidades->model());
    ASSERT_NE(entidades, nullptr);
    // Rows count from 0, so row 1 is the second entity, the one read back below as EMPRESA = 2.
    // Column 2 holds the code.
    entidades->item(1, 2)->setText(QStringLiteral("6292"));  // the court code of entity 2

    dialogos->responde(audesp::ResultadoModal::mrNo);  // "Deseja sair sem gravá-las?": no
    ::kill(::getpid(), SIGTERM);
    while (atendidos == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("Deseja sair sem gravá-las?"), std::string::npos);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->tarefaAtual(), config);

    std::filesystem::create_directories(programa.cidade.pasta() / "xml");  // the output folder it keeps
    QTest::mouseClick(config->BtnGravar, Qt::LeftButton);
    // The list must hold exactly the question and the confirmation, so a message about a lost
    // connection would show up as an extra entry.
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{dialogos->chamadas[0].texto, "Configurações gravadas!!!"}));
    const auto codigo = programa.cidade.banco.connection().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2");
    // The null check comes before std::get, which would throw on a null column instead of giving a
    // readable failure.
    ASSERT_FALSE(audesp::db::isNull(codigo));
    EXPECT_EQ(std::get<std::int64_t>(codigo), 6292);
}

TEST_F(InicioTest, ExceptionsOfTheWindowsUnwoundThroughQtsEventDispatch)
{
    ProgramaComConfiguracoes programa;
    TFrmPrincipalAudesp* janela = programa.janela;
    ASSERT_NE(janela, nullptr);
    // The cast holds only if the test program runs on the program's own application class, whose
    // count of exceptions in the dispatch is needed here.
    auto* app = qobject_cast<AplicacaoAudesp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The application object lives across tests and may have counted before, so the count is
    // compared with this starting value and not with 0.
    const int antes = app->excecoesNoDespacho();

    janela->defineAcao(QStringLiteral("BTNABRIRXML"), [] { throw std::runtime_error("Falha na ação"); });
    // The return type is spelt out because a body that only throws would be deduced as void, which
    // does not fit a function that gives a QWidget*.
    janela->defineTarefa(QStringLiteral("BTNANUAL"), []() -> QWidget* { throw std::runtime_error("Falha ao criar"); });
    QTest::mouseClick(janela->botao(QStringLiteral("BTNABRIRXML")), Qt::LeftButton);
    QTest::mouseClick(janela->botao(QStringLiteral("BTNANUAL")), Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "Falha na ação");
    EXPECT_EQ(dialogos->chamadas[1].texto, "Falha ao criar");

    // A failure of the settings window's save is shown from its button as well.
    auto* config = ProgramaComConfiguracoes::abre(janela);
    ASSERT_NE(config, nullptr);
    // From here on a box can't report the failure, so the unchanged count is what shows that the
    // exception did not reach Qt's dispatch.
    audesp::sessao().dialogos.reset();  // the dialog itself fails: std::logic_error
    QTest::mouseClick(config->BtnGravar, Qt::LeftButton);
    EXPECT_EQ(app->excecoesNoDespacho(), antes) << "every exception was caught where Qt called the window";
}

}  // namespace

namespace {

// A KOVA.INI of the test town with the exercise's database at `arquivo`.
void usaArquivoDeBanco(const CidadeTeste& cidade, const std::filesystem::path& arquivo)
{
    std::string kova = audesp::teste::ConteudoDoArquivo(cidade.kovaIni());
    const std::string chave = "BANCO2022=";
    // Start of the value, right behind the equals sign. The replacement runs up to the CRLF, so
    // the other keys stay as they are; the file must hold the key and end its line that way.
    const auto inicio = kova.find(chave) + chave.size();
    kova.replace(inicio, kova.find("\r\n", inicio) - inicio, arquivo.string());
    std::ofstream(cidade.kovaIni(), std::ios::trunc) << kova;
}

TEST_F(InicioTest, MissingDatabaseFileShowedFirebirdsEnglishAtStartUp)
{
    CidadeTeste cidade;
    usaArquivoDeBanco(cidade, cidade.pasta() / "SUMIU.FDB");
    InicioAudesp programa(cidade.linha());
    EXPECT_EQ(programa.inicia(), nullptr);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    const auto& chamada = dialogos->chamadas[0];
    // The text joins two parts with QuebraLinha(): what the start-up was doing, then the cause
    // with its remedy. The system's wording goes to the detail, apart from the text.
    EXPECT_EQ(chamada.texto, "Não foi possível abrir o banco de dados do exercício." + audesp::QuebraLinha() +
                                 "O arquivo do banco de dados não foi encontrado! Verifique o caminho do banco nas "
                                 "configurações do sistema (KOVA.INI).");
    // The system's own text of the missing file, in the language the system speaks.
    EXPECT_NE(chamada.detalhe.find(std::generic_category().message(ENOENT)), std::string::npos) << chamada.detalhe;
}

// How the test town's database is spoilt before the start-up, and what its box says.
struct BancoEstragado {
    const char* nome;
    std::function<void(CidadeTeste&)> estraga;
    std::string texto;
    const char* tecnico;  // part of the box's detail
    // The defaults fit a case that ends the start-up with an error. A case that goes on to the
    // window has to give both this field and the next.
    audesp::TipoDialogo tipo = audesp::TipoDialogo::mtError;
    bool abre = false;  // the start-up goes on to its window
};

// GoogleTest finds this function through the type's namespace and prints the case's name, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const BancoEstragado& caso, std::ostream* saida) { *saida << caso.nome; }

// A file of `bytes` in the town's database's place.
void trocaOBanco(CidadeTeste& cidade, const std::string& bytes)
{
    const auto arquivo = cidade.pasta() / "ESTRAGADO.FDB";
    // Binary mode keeps the bytes as given. Empty content still creates the file, with size 0,
    // which is a different failure from a file that is missing.
    std::ofstream(arquivo, std::ios::binary) << bytes;
    usaArquivoDeBanco(cidade, arquivo);
}

class PartidaComBancoEstragadoTest : public InicioTest, public testing::WithParamInterface<BancoEstragado> {};

// Regression: these start-ups told Firebird's English cause alone after their context line. The
// cause comes in Portuguese first, naming what is missing, and the technical text after it (the
// box's detail).
TEST_P(PartidaComBancoEstragadoTest, ContavaACausaSoEmIngles)
{
    const BancoEstragado& caso = GetParam();
    CidadeTeste cidade;
    caso.estraga(cidade);
    // Closed only after the spoiling, which may need it for its DROP or ALTER. The start-up then
    // opens the file without the town's own connection to the main database still on it.
    cidade.banco.connection().close();
    InicioAudesp programa(cidade.linha());
    // Both sides are booleans: a window must appear exactly where the case says that the start-up
    // goes on.
    EXPECT_EQ(programa.inicia() != nullptr, caso.abre);
    ASSERT_EQ(dialogos->chamadas.size(), 1u) << testing::PrintToString(dialogos->textos());
    EXPECT_EQ(dialogos->chamadas[0].texto, caso.texto);
    EXPECT_NE(dialogos->chamadas[0].detalhe.find(caso.tecnico), std::string::npos) << dialogos->chamadas[0].detalhe;
    EXPECT_EQ(dialogos->chamadas[0].tipo, caso.tipo);
}

// Context line of the failures to open the database. A failure after the opening has a line of its
// own, as the cases of the VERSAO table and of the PPA cycle do.
const std::string TextoDoBancoNaoAberto = "Não foi possível abrir o banco de dados do exercício.";

// The cases fail at growing depth. 20000 bytes of x are read and found to be no database, while 0
// bytes are too few to be one. Without VERSAO the database opens but its version can't be read.
// Without CICLO_PPA the version check passes and only the cycle update fails, which gives a
// warning and still the window.
INSTANTIATE_TEST_SUITE_P(
    Casos, PartidaComBancoEstragadoTest,
    testing::Values(
        BancoEstragado{"ArquivoQueNaoEhBanco", [](CidadeTeste& c) { trocaOBanco(c, std::string(20000, 'x')); },
                       TextoDoBancoNaoAberto + audesp::QuebraLinha() +
                           "O arquivo informado como banco de dados não é um banco de dados do Firebird ou está "
                           "danificado! Verifique o caminho do banco nas configurações do sistema (KOVA.INI).",
                       "is not a valid database"},
        BancoEstragado{"ArquivoVazio", [](CidadeTeste& c) { trocaOBanco(c, ""); },
                       TextoDoBancoNaoAberto + audesp::QuebraLinha() +
                           "O arquivo do banco de dados está vazio ou incompleto! Verifique o caminho do banco nas "
                           "configurações do sistema (KOVA.INI) ou restaure uma cópia de segurança do banco.",
                       "File size is less than expected"},
        BancoEstragado{"SemTabelaVersao", [](CidadeTeste& c) { c.banco.connection().execute("DROP TABLE VERSAO"); },
                       "Não foi possível ler a versão do banco de dados (tabela VERSAO)." + audesp::QuebraLinha() +
                           "A tabela VERSAO não existe no banco de dados! Atualize a estrutura do banco de dados "
                           "do sistema.",
                       "Table unknown"},
        BancoEstragado{"ComandoComColunaRemovida",
                       [](CidadeTeste& c) { c.banco.connection().execute("ALTER TABLE CADCLI DROP CICLO_PPA"); },
                       "Não foi possível atualizar o ciclo do PPA do cadastro do cliente." + audesp::QuebraLinha() +
                           "A coluna CICLO_PPA não existe no banco de dados! Atualize a estrutura do banco de "
                           "dados do sistema.",
                       "Column unknown", audesp::TipoDialogo::mtWarning, true}),
    [](const testing::TestParamInfo<BancoEstragado>& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// A KOVA.INI of the test town with the database on a server.
void usaServidor(const CidadeTeste& cidade, const std::string& servidor)
{
    std::string kova = audesp::teste::ConteudoDoArquivo(cidade.kovaIni());
    // The match takes in the line end, so the key must be there with no value: SERVIDOR= is 9
    // characters and the CRLF 2, hence 11. With a server already set, find() would give npos and
    // replace() would throw.
    kova.replace(kova.find("SERVIDOR=\r\n"), 11, "SERVIDOR=" + servidor + "\r\n");
    std::ofstream(cidade.kovaIni(), std::ios::trunc) << kova;
}

// Regression: a server that does not answer said "A conexão com o banco de dados foi perdida!" at
// start-up, as if a connection had been open. Nothing listens on the port.
TEST_F(InicioTest, ServidorQueNaoRespondeNaPartidaDiziaConexaoPerdida)
{
    CidadeTeste cidade;
    // In Firebird's host/port form, the number behind the slash is the port.
    usaServidor(cidade, "localhost/3059");
    InicioAudesp programa(cidade.linha());
    EXPECT_EQ(programa.inicia(), nullptr);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto,
              TextoDoBancoNaoAberto + audesp::QuebraLinha() +
                  "Não foi possível conectar ao servidor do banco de dados! Verifique se o servidor está ligado e "
                  "acessível pela rede e se o endereço do banco nas configurações do sistema (KOVA.INI) está correto.");
    EXPECT_NE(dialogos->chamadas[0].detalhe.find("localhost"), std::string::npos) << dialogos->chamadas[0].detalhe;
}

// Regression: a login the server refused showed Firebird's English text. Needs the server of the
// fixture's switch (AUDESP_TEST_SERVIDOR), which CI starts.
TEST_F(InicioTest, LoginRecusadoPeloServidorNaPartidaMostravaOTextoDoFirebird)
{
    const auto servidor = audesp::teste::ServidorDeTeste();
    if (!servidor) GTEST_SKIP() << "sem servidor Firebird (AUDESP_TEST_SERVIDOR)";
    CidadeTeste cidade;
    usaServidor(cidade, *servidor);
    // The right password is kept and put back straight after inicia(), ahead of the ASSERT that
    // may leave the test, since later tests read the same environment.
    const QByteArray senha = qgetenv("ISC_PASSWORD");
    qputenv("ISC_PASSWORD", "senha-errada-do-teste");
    InicioAudesp programa(cidade.linha());
    EXPECT_EQ(programa.inicia(), nullptr);
    qputenv("ISC_PASSWORD", senha);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto,
              TextoDoBancoNaoAberto + audesp::QuebraLinha() +
                  "O servidor do banco de dados recusou o usuário ou a senha! Verifique o usuário do banco nas "
                  "configurações do sistema e a senha (variável de ambiente ISC_PASSWORD).");
    EXPECT_EQ(dialogos->chamadas[0].detalhe.find("senha-errada"), std::string::npos) << "the password is never shown";
}

// Regression: a SIGTERM in the first moments of start-up (here: once the database is open, while
// the start-up still runs) left the program running without a window, the database client having
// taken the signal. The program's own handler holds the signal from the first moment; the
// start-up then ends the program before its window shows.
TEST_F(InicioTest, SigtermNaPartidaDeixavaOProgramaRodandoSemJanela)
{
    CidadeTeste cidade;
    InicioAudesp programa(cidade.linha());
    bool levantado = false;
    programa.resolucaoTela = [&levantado] {
        // Records that the start-up really came this far. Without it, a program that ended earlier
        // for another reason could pass for one ended by the signal.
        levantado = true;
        std::raise(SIGTERM);
        return QSize(1920, 1080);
    };
    // Should the program go on to its event loop all the same, the loop ends at once with 99; the
    // timer goes with the test, so that it never ends the event loops of the next one.
    const QObject duranteOTeste;
    QTimer::singleShot(0, &duranteOTeste, [] { QCoreApplication::exit(99); });
    // Runs the program as a whole and not inicia() alone, because the outcome to check is its exit
    // code: 0 is a normal end.
    EXPECT_EQ(ExecutaPrograma(programa), 0);
    EXPECT_TRUE(levantado);
    // The main window may or may not have been built by the time the signal is served, and either
    // is accepted. The null check comes first for that reason; what counts is that it is not
    // visible.
    EXPECT_FALSE(programa.janela() && programa.janela()->isVisible()) << "no window was shown";
}

}  // namespace
