// The run windows on their one base, opened by the main window on the test town: while a
// procurement, planning or monthly run, a load of the loader, a trial-balance check or a validation
// of the XML viewer works, the task buttons and "Sair" wait for it, and closing the main window or
// SIGTERM never frees the window under its run. The run ends or is cancelled as its window says,
// nothing is half booked, and the program then ends.

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "CargaTestSupport.h"
#include "CidadeTeste.h"
#include "DemoCarregador.h"
#include "DemoDispensas.h"
#include "DemoLicitacoes.h"
#include "DemoPlanejamento.h"
#include "DemoRegrasBalancete.h"
#include "EstruturaOrcamentaria.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/SinaisDeEncerramento.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/JanelaDeExecucao.h"
#include "desktop/common/TelaQt.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/planning/Tfrminicial.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "desktop/tools/visualizador/TFormXmlEdit.h"
#include "desktop/trialbalance/TFrmTesteBalancete.h"
#include "desktop/trialbalance/TelaInconsistenciasQt.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/EtapasGravadas.h"
#include "support/ProcessoProprio.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace {

using audesp::ResultadoModal;

// How the program is asked to end while the run works.
enum class Fim { FechaAJanelaPrincipal, Sigterm };

std::string NomeDoFim(Fim fim) { return fim == Fim::Sigterm ? "Sigterm" : "FechaAJanelaPrincipal"; }
void PrintTo(Fim fim, std::ostream* saida) { *saida << NomeDoFim(fim); }

// The program's owner of SIGTERM and SIGINT, there before the town or the program attach to a
// database (the program installs it before its start-up); it serves a signal as the program does.
struct DonoDosSinais {
    TFrmPrincipalAudesp* programa = nullptr;
    int atendidos = 0;
    SinaisDeEncerramento sinais{[this] {
        ++atendidos;
        if (programa) programa->encerraPorSinal();
    }};
};

class JanelaDeExecucaoTest : protected DonoDosSinais, public testing::TestWithParam<Fim> {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    std::unique_ptr<InicioAudesp> inicio;
    TFrmPrincipalAudesp* principal = nullptr;
    std::vector<std::string> mensagens;
    std::deque<ResultadoModal> respostas;
    // What the hook saw while the run worked.
    std::map<std::string, bool> botoesDuranteAExecucao;
    bool fechou = true;

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
                  "(-1, 0, '05', 'ROTINA', 2500, '1.0.0.0')");
        audesp::demo::PreencheLicitacoes(c, 2022);
        audesp::demo::PreencheDispensas(c, 2022);
        audesp::demo::PreencheEstruturaOrcamentaria(c);
        audesp::demo::PreenchePlanejamento(c, 2022);
        preencheCidade(c);
        std::filesystem::create_directories(xml());
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + xml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        principal = inicio->inicia();
        ASSERT_NE(principal, nullptr);
        programa = principal;
        principal->show();
    }
    void TearDown() override
    {
        programa = nullptr;
        inicio.reset();
    }
    // What a fixture adds to the town before the program starts.
    virtual void preencheCidade(audesp::db::Connection&) {}

    std::filesystem::path xml() const { return cidade.pasta() / "xml"; }
    std::int64_t conta(const std::string& sql)
    {
        return audesp::data::inteiroDe(cidade.banco.connection().scalar(sql));
    }
    std::string texto(const std::string& sql) { return audesp::data::textoDe(cidade.banco.connection().scalar(sql)); }
    // The XSD folder of the program's own schemas, for the loader and the viewer.
    void preparaEsquemas()
    {
        const auto pasta = cidade.pasta() / "xsd";
        audesp::demo::CopiaEsquemasDoPrograma(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", pasta, 2022);
        inicio->dm()->sessaoDoModulo().Audesp().GravaPastaXsd(pasta.string());
    }
    // Runs `acao` with the window shown modally over the program, from inside its event loop.
    template <class Janela>
    void naJanelaModal(std::function<void(Janela&)> acao)
    {
        QTimer::singleShot(0, principal, [acao] {
            auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
            if (!janela) {
                ADD_FAILURE() << "the window is not shown modally";
                return;
            }
            acao(*janela);
        });
    }
    // What the session's dialogs showed.
    std::vector<std::string> caixas() { return dialogos->textos(); }
    void gravaMensagens(JanelaDeExecucao& j)
    {
        j.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagens.push_back(texto);
        };
        j.tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
            mensagens.push_back(texto);
            if (respostas.empty()) {
                ADD_FAILURE() << "pergunta sem resposta: " << texto;
                return ResultadoModal::mrNo;
            }
            const auto r = respostas.front();
            respostas.pop_front();
            return r;
        };
    }
    // May of the isolated package, the trial balance and the current accounts ticked, "Gerar Arquivos".
    static void geraOBalanceteEAsContasCorrentesDeMaio(Tfrmmensais& j)
    {
        j.RzMes->setCurrentIndex(4);
        j.COMBOTIPO->setCurrentIndex(0);
        j.item(audesp::DocumentoMensal::ContaContabil)->setCheckState(Qt::Checked);
        j.item(audesp::DocumentoMensal::ContaCorrente)->setCheckState(Qt::Checked);
        QTest::mouseClick(j.btngerar, Qt::LeftButton);
    }
    template <class Janela>
    Janela* abre(Janela* janela)
    {
        gravaMensagens(*janela);
        EXPECT_TRUE(principal->abreTarefa(janela));
        return janela;
    }

    // What the run's hook does: notes the main window's buttons, then asks the program to end.
    void pedeOFim()
    {
        for (const QString& nome : TFrmPrincipalAudesp::NomesBotoesTarefa() + QStringList{QStringLiteral("BTNSAIR")})
            botoesDuranteAExecucao[nome.toStdString()] = principal->botao(nome)->isEnabled();
        if (GetParam() == Fim::FechaAJanelaPrincipal) {
            fechou = principal->close();
            return;
        }
        const int antes = atendidos;
        ::kill(::getpid(), SIGTERM);
        // The event loop serves the signal in the middle of the run, as it would the user's click.
        while (atendidos == antes) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The buttons that open a task window and "Sair" waited for the run; the others did not.
    void confereBotoesDuranteAExecucao()
    {
        const std::map<std::string, bool> esperados = {
            {"BTNCONFIG", false},    {"BTNPLANEJAMENTO", false}, {"BTNMOVIMENTOS", false}, {"BTNANUAL", false},
            {"BTNBALANCETE", false}, {"btnlicit", false},        {"BTNABRIRXML", false},   {"BTNCOLETOR", true},
            {"BTNSITETCE", true},    {"BTNSAIR", false}};
        EXPECT_EQ(botoesDuranteAExecucao, esperados);
    }

    // After the run: a close refused during the run leaves the program open and usable, and the
    // next "Sair" ends it; a signal ended it once the run had ended.
    void confereOFimDoPrograma()
    {
        QCoreApplication::processEvents();  // the program's end goes on from the event loop
        if (GetParam() == Fim::Sigterm) {
            EXPECT_FALSE(principal->isVisible()) << "the program ends";
            return;
        }
        EXPECT_FALSE(fechou) << "the main window does not close under the run";
        ASSERT_TRUE(principal->isVisible());
        EXPECT_TRUE(principal->botao(QStringLiteral("BTNSAIR"))->isEnabled());
        EXPECT_TRUE(principal->botao(QStringLiteral("btnlicit"))->isEnabled());
        QTest::mouseClick(principal->botao(QStringLiteral("BTNSAIR")), Qt::LeftButton);
        EXPECT_FALSE(principal->isVisible()) << "the program ends";
    }

    bool sinal() const { return GetParam() == Fim::Sigterm; }
};

// A procurement run cannot be cancelled: asked to end after its first file, it still writes and
// books the second, and only then does the program end.
// Regression: SIGTERM after the program had attached reached the database client's handler, which
// shut the database down before it called the program's: the run went on without its connection (a
// blank task window, a box of the lost connection, once a segmentation fault). The client installs
// it at a process's first attach, here the town's, in a process of the test's own.
TEST_P(JanelaDeExecucaoTest, LicitacaoTerminaAntesDeOProgramaAcabar)
{
    if (sinal() && !audesp::teste::NoProcessoProprio()) return;
    QTest::mouseClick(principal->botao(QStringLiteral("btnlicit")), Qt::LeftButton);
    auto* j = qobject_cast<TFrmLicitacao*>(principal->tarefaAtual());
    ASSERT_NE(j, nullptr);
    gravaMensagens(*j);
    j->hoje = [] { return audesp::Date(2022, 6, 20); };
    j->tela().mostraMensagem = [&](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
        if (mensagens.size() == 1) pedeOFim();  // the first file is booked; the second is still to come
    };
    j->editempresa->setText(QStringLiteral("1"));
    for (const QString& linha :
         {QStringLiteral("REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"), QStringLiteral("DISPENSA/INEXIGIBILIDADE")}) {
        const auto itens = j->RzCheckList1->findItems(linha, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        itens.front()->setCheckState(Qt::Checked);
    }
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    confereBotoesDuranteAExecucao();
    const std::vector<std::string> esperadas =
        sinal() ? std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!"}
                : std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", JanelaDeExecucao::AguardeOFim,
                                           "Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"};
    EXPECT_EQ(mensagens, esperadas);
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_0_REGISTRO_PRECO_LT1.XML"));
    // The lots are numbered across the kinds: the second file of the run is lot 2.
    EXPECT_TRUE(std::filesystem::exists(xml() / "AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT2.XML"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE NUMLIC BETWEEN 200 AND 249 AND ENVIOU_TCE = 'S'"
                    " AND LOTEENVIO_TCE = 2"),
              3)
        << "the run went on to its end";
    EXPECT_TRUE(caixas().empty()) << ::testing::PrintToString(caixas());
    confereOFimDoPrograma();
}

// A planning run is cancelled before its next item: the PPA after the registry is never built.
TEST_P(JanelaDeExecucaoTest, PlanejamentoCanceladoAntesDoProximoItem)
{
    struct Gancho : audesp::Gerador {
        std::function<void()> acao;
        void gera(const audesp::ContextoExecucao&, audesp::PonteTela& ponte) override
        {
            ponte.alteraLabel("CADASTRO.XML");
            ponte.insere("Descritor");
            acao();
            ponte.processaEventos();
        }
    };
    std::vector<audesp::ItemPlanejamento> itens = audesp::ItensPlanejamento();
    audesp::ItemPlanejamento cadastro;
    cadastro.indice = 0;
    cadastro.titulo = "CADASTROS PLANEJAMENTO";
    cadastro.gerador = [this](audesp::TdmInicial&, audesp::PacotePlanejamento) {
        auto g = std::make_shared<Gancho>();
        g->acao = [this] { pedeOFim(); };
        return g;
    };
    itens.push_back(cadastro);
    auto* j = abre(new Tfrminicial(*inicio->dm(), itens));
    j->COMBOTIPO->setCurrentIndex(0);
    j->item(0)->setCheckState(Qt::Checked);
    j->item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    confereBotoesDuranteAExecucao();
    const std::vector<std::string> esperadas = {"Operação Cancelada pelo Usuário!"};
    EXPECT_EQ(mensagens, sinal() ? std::vector<std::string>() : esperadas);
    EXPECT_FALSE(std::filesystem::exists(xml() / "AUDESP_PPA_INICIAL_2022_A.XML"));
    confereOFimDoPrograma();
}

// A monthly run stops at its next cancel point (after "Cancelar?" when the user closed the window)
// and books nothing.
TEST_P(JanelaDeExecucaoTest, MensalCanceladaNoProximoPontoSemRegistrarNada)
{
    audesp::teste::EtapasGravadas etapas;
    Tfrmmensais* j = nullptr;
    bool continuou = true;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        pedeOFim();
        continuou = dm.CONTINUA();
    });
    respostas.push_back(ResultadoModal::mrYes);
    j = abre(new Tfrmmensais(*inicio->dm(), etapas.etapas()));
    geraOBalanceteEAsContasCorrentesDeMaio(*j);

    confereBotoesDuranteAExecucao();
    EXPECT_FALSE(continuou) << "the run stops at its next cancel point";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    const std::vector<std::string> esperadas = {"Cancelar?", "Operação cancelada pelo usuário!"};
    EXPECT_EQ(mensagens, sinal() ? std::vector<std::string>() : esperadas);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    confereOFimDoPrograma();
}

// A dialog of the task window runs inside the handler that opened it: closing the main window waits
// for it, SIGTERM closes it first, and the window is never freed under its handler.
TEST_P(JanelaDeExecucaoTest, DialogoDaJanelaVaiAntesDaJanela)
{
    QTest::mouseClick(principal->botao(QStringLiteral("btnlicit")), Qt::LeftButton);
    auto* j = qobject_cast<TFrmLicitacao*>(principal->tarefaAtual());
    ASSERT_NE(j, nullptr);
    const QPointer<TFrmLicitacao> viva(j);
    bool voltouComAJanela = false;
    j->abreSelecao = [&](const std::string&) {
        QDialog dialogo(j);
        QTimer::singleShot(0, &dialogo, [&] {
            pedeOFim();
            if (!sinal()) dialogo.reject();  // the user closes the dialog after the refused close
        });
        dialogo.exec();
        voltouComAJanela = !viva.isNull();
    };
    j->editempresa->setText(QStringLiteral("1"));
    QTest::mouseClick(j->RzBitBtn3, Qt::LeftButton);
    EXPECT_TRUE(voltouComAJanela) << "the window outlived its dialog";
    confereOFimDoPrograma();
}

// A load cannot be cancelled: asked to end while it works, it goes on to its end and commits, and
// only then does the loader (shown over the monthly window) close and the program end.
TEST_P(JanelaDeExecucaoTest, CargaTerminaAntesDeOProgramaAcabar)
{
    preparaEsquemas();
    const auto documento = cidade.pasta() / "camara.xml";
    std::ofstream(documento, std::ios::binary) << audesp::teste::DocumentoDaCamara();
    QTest::mouseClick(principal->botao(QStringLiteral("BTNMOVIMENTOS")), Qt::LeftButton);
    auto* mensal = qobject_cast<Tfrmmensais*>(principal->tarefaAtual());
    ASSERT_NE(mensal, nullptr);
    naJanelaModal<TFrmCarregaXML>([&](TFrmCarregaXML& carga) {
        carga.escolheArquivoXml = [&] { return QString::fromStdString(documento.string()); };
        QTest::mouseClick(carga.BtnIncluir, Qt::LeftButton);
        carga.ArqRef->setCurrentIndex(2);
        carga.MesRef->setCurrentIndex(4);
        carga.EdtEntidade->setText(QStringLiteral("2"));
        carga.EdtEntidadeExit();
        QTest::mouseClick(carga.btnlocal, Qt::LeftButton);
        QTimer::singleShot(0, &carga, [this] { pedeOFim(); });  // served while the load works
        QTest::mouseClick(carga.BtnOk, Qt::LeftButton);
        if (!sinal()) QTest::mouseClick(carga.BtnCancel, Qt::LeftButton);  // the user closes it afterwards
    });
    QTest::mouseClick(mensal->RzBitBtn2, Qt::LeftButton);

    confereBotoesDuranteAExecucao();
    const std::vector<std::string> esperadas = {TFrmCarregaXML::AguardeACarga,
                                                "Registros do XML Gravados com Sucesso!!!"};
    EXPECT_EQ(caixas(), sinal() ? std::vector<std::string>() : esperadas);
    EXPECT_EQ(texto("SELECT ORGAO || '|' || SALDOFINAL FROM ADP_CCR_ORGAOCONCESSOR"), "6291|4800.00")
        << "the load went on to its end";
    confereOFimDoPrograma();
}

INSTANTIATE_TEST_SUITE_P(Fins, JanelaDeExecucaoTest, testing::Values(Fim::FechaAJanelaPrincipal, Fim::Sigterm),
                         [](const testing::TestParamInfo<Fim>& info) { return NomeDoFim(info.param); });

// The rules' screen of a trial-balance window that calls `acao` once, on the window's thread, while
// the rules' thread waits there for its first call (the state "checking" shown).
class GanchoDasRegras : public audesp::TelaInconsistencias {
public:
    GanchoDasRegras(audesp::TelaInconsistencias& tela, std::function<void()> acao) : tela_(tela), acao_(std::move(acao))
    {
    }
    bool chamado = false;

    void Sincroniza(const std::function<void()>& chamada) override
    {
        const bool dasRegras = QThread::currentThread() != QCoreApplication::instance()->thread();
        tela_.Sincroniza([&] {
            chamada();
            if (!dasRegras || chamado) return;
            chamado = true;
            acao_();
        });
    }
    bool TemMemo() const override { return tela_.TemMemo(); }
    void LimpaMemo() override { tela_.LimpaMemo(); }
    void EscreveMemo(const std::string& linha) override { tela_.EscreveMemo(linha); }
    bool TemEstado() const override { return tela_.TemEstado(); }
    void MostraEstado(const std::string& legenda, audesp::CorRgb cor, int figura) override
    {
        tela_.MostraEstado(legenda, cor, figura);
    }
    bool TemPaginas() const override { return tela_.TemPaginas(); }
    void MostraPagina(int pagina) override { tela_.MostraPagina(pagina); }

private:
    audesp::TelaInconsistencias& tela_;
    std::function<void()> acao_;
};

// The town with the demo's entity of the trial-balance rules, whose March breaks a few, and the
// trial-balance checks window opened as the task window.
class JanelaDeExecucaoBalanceteTest : public JanelaDeExecucaoTest {
protected:
    std::unique_ptr<audesp::TDmBalanceteAUDESP> balancete;
    std::unique_ptr<GanchoDasRegras> gancho;

    void preencheCidade(audesp::db::Connection& c) override { audesp::demo::preencheRegrasBalancete(c, 2022); }
    void TearDown() override
    {
        JanelaDeExecucaoTest::TearDown();  // the window waits for its rules and detaches first
        balancete.reset();
    }
};

// The check of the rules cannot be cancelled: asked to end while the rules work on their thread, it
// goes on until they have shown their final state, and only then does the program end.
TEST_P(JanelaDeExecucaoBalanceteTest, VerificacaoTerminaAntesDeOProgramaAcabar)
{
    balancete = std::make_unique<audesp::TDmBalanceteAUDESP>(*inicio->dm());
    auto* j = new TFrmTesteBalancete(*inicio->dm(), *balancete);
    ASSERT_TRUE(principal->abreTarefa(j));
    const QPointer<TFrmTesteBalancete> viva(j);
    gancho = std::make_unique<GanchoDasRegras>(j->tela(), [this] { pedeOFim(); });
    balancete->_InconsTela = gancho.get();
    j->EDITEMPRESA->setText(QString::number(audesp::demo::EntidadeRegrasBalancete));
    j->RzMes->setCurrentIndex(3);
    j->COMBOTIPO->setCurrentIndex(0);
    QTest::mouseClick(j->BtnRecalcular, Qt::LeftButton);
    QTest::mouseClick(j->BtnVisualizar, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gancho->chamado && (viva.isNull() || !viva->executando()); }, 60000))
        << "the rules end";

    confereBotoesDuranteAExecucao();
    const std::vector<std::string> esperadas = {TFrmTesteBalancete::AguardeAVerificacao,
                                                "Foram encontradas inconsistencias, favor verificar."};
    EXPECT_EQ(caixas(), sinal() ? std::vector<std::string>() : esperadas);
    if (!sinal()) {
        EXPECT_EQ(viva->lblInconsistencias->text(), QStringLiteral("Foram encontradas inconsistências"));
    }
    confereOFimDoPrograma();
}

INSTANTIATE_TEST_SUITE_P(Fins, JanelaDeExecucaoBalanceteTest, testing::Values(Fim::FechaAJanelaPrincipal, Fim::Sigterm),
                         [](const testing::TestParamInfo<Fim>& info) { return NomeDoFim(info.param); });

// Opening a file in the XML viewer and validating it can be cancelled: asked to end while the file
// is read, the viewer stops there ("Operação Cancelada!!!", no box once the program ends by a
// signal), and only then does it (shown over the main window) close and the program end.
class JanelaDeExecucaoDoVisualizadorTest : public JanelaDeExecucaoTest {
protected:
    std::filesystem::path documento;

    void SetUp() override
    {
        JanelaDeExecucaoTest::SetUp();
        preparaEsquemas();
        documento = xml() / "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML";
        std::filesystem::copy_file(
            std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/monthly/esperados" / documento.filename(), documento);
    }
    // Opens the viewer from the main window and does `acao` there, the program asked to end while
    // the file is read; then checks the buttons, the boxes and the program's end.
    void leNoVisualizador(const std::function<void(TFormXmlEdit&)>& acao, std::vector<std::string> caixasDoFim)
    {
        naJanelaModal<TFormXmlEdit>([&](TFormXmlEdit& visualizador) {
            visualizador.dialogoDeArquivo = [&](const QString&, const QString&) {
                return QString::fromStdString(documento.string());
            };
            QTimer::singleShot(0, &visualizador, [this] { pedeOFim(); });  // served while the file is read
            acao(visualizador);
            if (!sinal()) visualizador.close();  // the user closes it afterwards
        });
        QTest::mouseClick(principal->botao(QStringLiteral("BTNABRIRXML")), Qt::LeftButton);

        confereBotoesDuranteAExecucao();
        EXPECT_EQ(caixas(), sinal() ? std::vector<std::string>() : caixasDoFim);
        confereOFimDoPrograma();
    }
};

TEST_P(JanelaDeExecucaoDoVisualizadorTest, AberturaTerminaAntesDeOProgramaAcabar)
{
    leNoVisualizador([](TFormXmlEdit& v) { QTest::mouseClick(v.BitBtn1, Qt::LeftButton); }, {"Operação Cancelada!!!"});
}

TEST_P(JanelaDeExecucaoDoVisualizadorTest, ValidacaoTerminaAntesDeOProgramaAcabar)
{
    leNoVisualizador(
        [this](TFormXmlEdit& v) {
            v.EditXmlFile->setEditText(QString::fromStdString(documento.string()));
            QTest::mouseClick(v.BitBtn2, Qt::LeftButton);
        },
        {"Operação Cancelada!!!"});
}

INSTANTIATE_TEST_SUITE_P(Fins, JanelaDeExecucaoDoVisualizadorTest,
                         testing::Values(Fim::FechaAJanelaPrincipal, Fim::Sigterm),
                         [](const testing::TestParamInfo<Fim>& info) { return NomeDoFim(info.param); });

// SIGTERM while the run's question "Cancelar?" waits for a click: the box goes without one and the
// run is cancelled there, as the program's end asks.
class JanelaDeExecucaoComCaixaTest : public JanelaDeExecucaoTest {};

TEST_P(JanelaDeExecucaoComCaixaTest, SigtermComOCancelarAbertoFechaACaixaECancela)
{
    audesp::teste::EtapasGravadas etapas;
    Tfrmmensais* j = nullptr;
    bool continuou = true;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        QTest::mouseClick(j->BtnCancelar, Qt::LeftButton);
        QTimer::singleShot(0, j, [&] { pedeOFim(); });  // served while the question's box is open
        continuou = dm.CONTINUA();
    });
    j = new Tfrmmensais(*inicio->dm(), etapas.etapas());
    j->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    ASSERT_TRUE(principal->abreTarefa(j));
    geraOBalanceteEAsContasCorrentesDeMaio(*j);

    EXPECT_FALSE(continuou) << "the run stops where it asked";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_TRUE(mensagens.empty()) << ::testing::PrintToString(mensagens);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    confereOFimDoPrograma();
}

// SIGTERM while a window shown over the run waits for the user (the loader over the monthly run):
// that window closes, no other opens over the ending run, and the run stops at its next cancel point.
TEST_P(JanelaDeExecucaoComCaixaTest, SigtermComOCarregadorSobreAExecucaoFechaOCarregador)
{
    audesp::teste::EtapasGravadas etapas;
    Tfrmmensais* j = nullptr;
    bool continuou = true;
    bool reaberto = false;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        naJanelaModal<TFrmCarregaXML>([this](TFrmCarregaXML& carga) {
            pedeOFim();
            if (!carga.isVisible()) return;
            ADD_FAILURE() << "the window over the run still waits for the user";
            carga.close();
        });
        {
            TFrmCarregaXML carga(dm.DM(), audesp::carga::ModoCarga::AnoAnterior, j);
            carga.exibeModal();  // until the program's end closes it
        }
        TFrmCarregaXML outra(dm.DM(), audesp::carga::ModoCarga::AnoAnterior, j);
        QTimer::singleShot(0, &outra, [&] {
            reaberto = true;
            outra.close();
        });
        outra.exibeModal();
        continuou = dm.CONTINUA();
    });
    j = abre(new Tfrmmensais(*inicio->dm(), etapas.etapas()));
    geraOBalanceteEAsContasCorrentesDeMaio(*j);

    EXPECT_FALSE(reaberto) << "nothing opens over a run the program's end waits for";
    EXPECT_FALSE(continuou) << "the run stops at its next cancel point";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_TRUE(mensagens.empty()) << ::testing::PrintToString(mensagens);
    EXPECT_TRUE(caixas().empty()) << ::testing::PrintToString(caixas());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    confereOFimDoPrograma();
}

INSTANTIATE_TEST_SUITE_P(Fins, JanelaDeExecucaoComCaixaTest, testing::Values(Fim::Sigterm),
                         [](const testing::TestParamInfo<Fim>& info) { return NomeDoFim(info.param); });

// A window with controls of its own whose run cannot be cancelled, for the base itself.
class JanelaPropria : public JanelaDeExecucao {
public:
    JanelaPropria() : JanelaDeExecucao(Cancelamento::Impossivel, "Aguarde o fim!", nullptr) {}
    using JanelaDeExecucao::executa;
};

// Closing the window during its run says to wait, through the session's dialogs. Once the program's
// end is asked, those dialogs are mute until the run has ended, also for code that took them
// before: nothing is shown, a question answers as its box closed without a click would, and the
// window refuses to close without a word. Afterwards the program's own dialogs are back.
TEST(JanelaDeExecucaoSemPainelTest, FimDoProgramaEmudeceOsDialogosDaSessaoAteOFimDaExecucao)
{
    using audesp::Botao;
    using audesp::Botoes;
    using audesp::TipoDialogo;
    audesp::teste::InstalaDialogosGravados dialogos;
    JanelaPropria janela;
    janela.show();
    std::vector<ResultadoModal> respostas;
    janela.executa([&] {
        audesp::Dialogos& daExecucao = audesp::DialogosDaSessao();
        EXPECT_FALSE(janela.close());
        janela.pedeEncerramento();
        EXPECT_FALSE(janela.close());
        daExecucao.MostraAviso("depois do pedido", TipoDialogo::mtInformation);
        audesp::MostraMensagemComDetalhe("depois do pedido", "detalhe", TipoDialogo::mtError);
        respostas = {daExecucao.Pergunta("Sim ou não?", TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbYes),
                     audesp::Pergunta("Ok?", TipoDialogo::mtConfirmation, Botoes::OKCancela(), Botao::mbOK),
                     audesp::PerguntaComRotulos("AUDESP", "Qual?", TipoDialogo::mtInformation,
                                                {{Botao::mbYes, "&CONTA"}, {Botao::mbNo, "&TAG"}}, Botao::mbYes)};
    });
    EXPECT_EQ(respostas,
              (std::vector<ResultadoModal>{ResultadoModal::mrNo, ResultadoModal::mrCancel, ResultadoModal::mrCancel}));
    audesp::MostraAviso("depois da execução", TipoDialogo::mtInformation);
    EXPECT_EQ(dialogos->textos(), (std::vector<std::string>{"Aguarde o fim!", "depois da execução"}));
    EXPECT_TRUE(janela.close()) << "the run has ended";
}

}  // namespace
