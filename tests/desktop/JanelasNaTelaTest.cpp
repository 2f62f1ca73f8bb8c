// Every window of the program on the test screen (1600x1200), over the demo town: the main window,
// the windows its buttons open, and every other window as the program opens it. Each one fits: no
// minimum size larger than the room it gets (the screen; for a task window, the main window's area),
// nothing of it placed off the screen, and a window of its own as wide as its whole caption needs. On every page of
// every window, each grid's column titles are as wide as their text and readable against their background in the
// header's palette (a disabled grid's too), no cell in view is cut while its grid has room for it, and every run window
// explains the states of its file list with one legend.
// A window class of desktop/ that this test neither opens nor lists as a base fails it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DemonstracaoIniciada.h"
#include "TitulosNaTela.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/DialogosQt.h"
#include "desktop/common/PainelDaExecucao.h"
#include "desktop/common/TFrmAguarde.h"
#include "desktop/common/TelaQt.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/lookups/PesquisasDeReenvio.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/lookups/TFrmpesqconta.h"
#include "desktop/monthly/TFrmArmazenado.h"
#include "desktop/monthly/conciliacao/TFrmContaConciliacao.h"
#include "desktop/pension/TFrmAjudaPadrao.h"
#include "desktop/pension/TFrmCadDParc.h"
#include "desktop/pension/TFrmCadDREI.h"
#include "desktop/pension/TFrmCadDRPA.h"
#include "desktop/pension/TFrmCadFundoInv.h"
#include "desktop/pension/TFrmFundoInvestTipoNovo.h"
#include "desktop/pension/TFrmImpRIRPP.h"
#include "desktop/pension/TFrmLocFundoInvest.h"
#include "desktop/pension/TFrmMovDParc.h"
#include "desktop/pension/TFrmRIRPP.h"
#include "desktop/planning/TFrmCadLegis.h"
#include "desktop/planning/TFrmCadPlanej.h"
#include "desktop/planning/TFrmPesMetas.h"
#include "desktop/planning/TFrmPesqPrograma.h"
#include "desktop/planning/TFrmPesqProjativ.h"
#include "desktop/planning/TFrmVisualizaPlanejamento.h"
#include "desktop/procurement/TFrmAudespXML.h"
#include "desktop/procurement/TFrmSelecaoLicit.h"
#include "desktop/reports/TFDefineAssina.h"
#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"
#include "desktop/tools/reenvio/TFrmRelacionaReenvio.h"
#include "desktop/tools/reenvio/TfrmReenvio.h"
#include "desktop/trialbalance/TFrmBalanceteDetalha.h"
#include "planning/TdmInicial.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"
#include "support/PastaTemporaria.h"
#include "tools/reenvio/MarcasCarregadas.h"

namespace {

namespace fs = std::filesystem;

// The classes of desktop/ that are windows: those whose bases lead to a dialog, a main window or the
// task windows' base, read from the class declarations of the sources.
std::set<std::string> ClassesDeJanela()
{
    std::map<std::string, std::vector<std::string>> bases;
    const std::regex declaracao(R"(\nclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
    const std::regex base(R"((?:public|protected|private)\s+([\w:]+))");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(AUDESP_SOURCE_DIR) / "desktop")) {
        if (e.path().extension() != ".h" && e.path().extension() != ".cpp") continue;
        std::ifstream arquivo(e.path());
        std::stringstream texto;
        texto << '\n' << arquivo.rdbuf();
        const std::string fonte = texto.str();
        for (std::sregex_iterator d(fonte.begin(), fonte.end(), declaracao), fim; d != fim; ++d) {
            const std::string lista = (*d)[2];
            for (std::sregex_iterator b(lista.begin(), lista.end(), base); b != fim; ++b)
                bases[(*d)[1]].push_back((*b)[1]);
        }
    }
    const std::set<std::string> raizes{"QDialog", "QMainWindow", "JanelaDeExecucao"};
    std::function<bool(const std::string&)> ehJanela = [&](const std::string& classe) {
        if (raizes.count(classe)) return true;
        const auto b = bases.find(classe);
        if (b == bases.end()) return false;
        return std::any_of(b->second.begin(), b->second.end(), ehJanela);
    };
    std::set<std::string> janelas;
    for (const auto& [classe, _] : bases)
        if (ehJanela(classe)) janelas.insert(classe);
    return janelas;
}

// The class of a window as the sources name it (not every window declares its meta-object).
std::string ClasseDe(const QWidget& janela)
{
    int estado = 0;
    const std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(typeid(janela).name(), nullptr, nullptr, &estado), std::free);
    return estado == 0 ? nome.get() : typeid(janela).name();
}

// The legend of every run window: each state of the file list as the engine uses it, with the
// system's caption where one fits it.
const std::vector<std::pair<audesp::StatusArquivo, std::string>> LegendaDosEstados{
    {audesp::StatusArquivo::Concluido, "Arquivo Gerado com Sucesso"},
    {audesp::StatusArquivo::Erro, "Dados incorretos no arquivo XML"},
    {audesp::StatusArquivo::Aviso, "Problemas ao Recuperar os Dados"},
    {audesp::StatusArquivo::EmAndamento, "Arquivo sendo Preenchido"},
    {audesp::StatusArquivo::NadaADeclarar, "Nada a Declarar ou a Enviar"},
};

// The legend a run's panel shows: each picture with the caption beside it, in their order.
std::vector<std::pair<QImage, std::string>> LegendaMostrada(const PainelDaExecucao& painel)
{
    std::vector<std::pair<QImage, std::string>> legenda;
    const QLabel* figura = nullptr;
    for (const QLabel* rotulo : painel.findChildren<QLabel*>()) {
        if (!rotulo->pixmap().isNull()) {
            figura = rotulo;
        } else if (figura) {
            legenda.emplace_back(figura->pixmap().toImage(), rotulo->text().toStdString());
            figura = nullptr;
        }
    }
    return legenda;
}

// The windows' bases, never opened as they are.
const std::set<std::string> Bases{"JanelaDeExecucao",          "TForm",        "TFormBase",
                                  "TFrmDeclaracaoPrevidencia", "TFrmPesquisa", "TFrmPesquisaReenvio",
                                  "TFrmLocFundoBase"};

// The main window's buttons that open no window of the program: another program, a web page.
const std::set<QString> BotoesSemJanela{QStringLiteral("BTNCOLETOR"), QStringLiteral("BTNSITETCE"),
                                        QStringLiteral("BTNSAIR")};

// The demo town with the program started on it, once for the suite.
struct Programa {
    audesp::teste::InstalaDialogosGravados dialogos;
    PastaTemporaria pasta;
    std::unique_ptr<InicioAudesp> inicio;
    std::unique_ptr<audesp::TdmInicial> planejamento;

    Programa() : inicio(audesp::teste::InicioNaDemonstracao(pasta / "demo"))
    {
        if (!inicio->inicia()) return;
        planejamento = std::make_unique<audesp::TdmInicial>(dm());
    }
    ~Programa()
    {
        planejamento.reset();
        inicio.reset();
    }
    audesp::TDM& dm() const { return *inicio->dm(); }
};

// A window as the program opens it (outside the main window's buttons).
struct Abertura {
    const char* classe;
    std::function<std::unique_ptr<QWidget>(Programa&)> abre;
};

template <class J>
Abertura semDados(const char* classe)
{
    return {classe, [](Programa&) { return std::make_unique<J>(); }};
}
template <class J>
Abertura comDm(const char* classe)
{
    return {classe, [](Programa& p) { return std::make_unique<J>(p.dm()); }};
}
template <class J>
Abertura doPlanejamento(const char* classe)
{
    return {classe, [](Programa& p) { return std::make_unique<J>(*p.planejamento); }};
}

const std::vector<Abertura>& Aberturas()
{
    static const std::vector<Abertura> aberturas{
        comDm<TFDefineAssina>("TFDefineAssina"),
        {"TFrmAdpCad",
         [](Programa& p) { return std::make_unique<TFrmAdpCad>(p.dm(), audesp::TiposCarregados().front()); }},
        semDados<TFrmAguarde>("TFrmAguarde"),
        semDados<TFrmAjudaPadrao>("TFrmAjudaPadrao"),
        {"TFrmArmazenado", [](Programa& p) { return std::make_unique<TFrmArmazenado>(p.dm(), "04", "6291", false); }},
        comDm<TFrmAudespXML>("TFrmAudespXML"),
        comDm<TFrmBalanceteDetalha>("TFrmBalanceteDetalha"),
        semDados<TFrmCadDParc>("TFrmCadDParc"),
        semDados<TFrmCadDREI>("TFrmCadDREI"),
        semDados<TFrmCadDRPA>("TFrmCadDRPA"),
        semDados<TFrmCadFundoInv>("TFrmCadFundoInv"),
        doPlanejamento<TFrmCadLegis>("TFrmCadLegis"),
        doPlanejamento<TFrmCadPlanej>("TFrmCadPlanej"),
        comDm<TFrmCarregaXML>("TFrmCarregaXML"),
        comDm<TFrmContaConciliacao>("TFrmContaConciliacao"),
        semDados<TFrmFundoInvestTipoNovo>("TFrmFundoInvestTipoNovo"),
        semDados<TFrmImpRIRPP>("TFrmImpRIRPP"),
        semDados<TFrmLocFundoInvest>("TFrmLocFundoInvest"),
        semDados<TFrmLocFundoInvestMov>("TFrmLocFundoInvestMov"),
        semDados<TFrmLocalizaContratoAditamento>("TFrmLocalizaContratoAditamento"),
        semDados<TFrmMovDParc>("TFrmMovDParc"),
        doPlanejamento<TFrmPesMetas>("TFrmPesMetas"),
        semDados<TFrmPesqFornecedor>("TFrmPesqFornecedor"),
        doPlanejamento<TFrmPesqPrograma>("TFrmPesqPrograma"),
        doPlanejamento<TFrmPesqProjativ>("TFrmPesqProjativ"),
        semDados<TFrmPesqTipoTodos>("TFrmPesqTipoTodos"),
        semDados<TFrmPesquisaEmpresa>("TFrmPesquisaEmpresa"),
        semDados<TFrmPesquisaVinculo>("TFrmPesquisaVinculo"),
        semDados<TFrmRIRPP>("TFrmRIRPP"),
        comDm<TFrmReenvioEntidade>("TFrmReenvioEntidade"),
        comDm<TFrmRelacionaReenvio>("TFrmRelacionaReenvio"),
        {"TFrmSelecaoLicit",
         [](Programa& p) {
             auto j = std::make_unique<TFrmSelecaoLicit>(p.dm(), p.inicio->funcDBGrid());
             j->_empresa = "1";
             return j;
         }},
        semDados<TFrmVisualizaPlanejamento>("TFrmVisualizaPlanejamento"),
        semDados<TFrmlocalizaConvenio>("TFrmlocalizaConvenio"),
        semDados<TFrmlocalizaConvenioAditamento>("TFrmlocalizaConvenioAditamento"),
        semDados<TFrmpesqconta>("TFrmpesqconta"),
        semDados<TfrmPesqContratos>("TfrmPesqContratos"),
        comDm<TfrmReenvio>("TfrmReenvio"),
        semDados<TfrmlocalizaEmpenho>("TfrmlocalizaEmpenho"),
    };
    return aberturas;
}

class JanelasNaTelaTest : public testing::Test {
protected:
    static void SetUpTestSuite() { programa_ = new Programa; }
    static void TearDownTestSuite()
    {
        delete programa_;
        programa_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(programa_->inicio->janela(), nullptr); }

    static Programa& programa() { return *programa_; }
    static QRect tela() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The window fits the room it is given, and each grid of each of its pages shows whole, readable
    // titles.
    void examina(QWidget& janela, const QRect& espaco)
    {
        const std::string classe = ClasseDe(janela);
        SCOPED_TRACE(classe);
        vistas_.insert(classe);
        QApplication::processEvents();
        const QSize minimo = janela.minimumSize().expandedTo(janela.minimumSizeHint());
        EXPECT_LE(minimo.width(), espaco.width()) << "minimum " << minimo.width() << "x" << minimo.height();
        EXPECT_LE(minimo.height(), espaco.height()) << "minimum " << minimo.width() << "x" << minimo.height();
        if (janela.isWindow()) {
            const QRect lugar = janela.frameGeometry();
            EXPECT_TRUE(espaco.contains(lugar))
                << "placed at " << lugar.x() << "," << lugar.y() << " " << lugar.width() << "x" << lugar.height();
            EXPECT_GE(janela.width(), std::min(DialogosQt::LarguraDoTitulo(janela.windowTitle()), espaco.width()))
                << "the caption \"" << janela.windowTitle().toStdString() << "\" is cut";
        }
        examinaGrades(janela);
        for (const PainelDaExecucao* painel : janela.findChildren<PainelDaExecucao*>()) examinaLegenda(*painel);
        for (QTabWidget* paginas : janela.findChildren<QTabWidget*>()) {
            const int atual = paginas->currentIndex();
            for (int p = 0; p < paginas->count(); ++p) {
                if (p == atual || !paginas->isTabVisible(p) || !paginas->isTabEnabled(p)) continue;
                SCOPED_TRACE(paginas->tabText(p).toStdString());
                paginas->setCurrentIndex(p);
                QApplication::processEvents();
                examinaGrades(janela);
            }
            paginas->setCurrentIndex(atual);
        }
    }
    static void examinaGrades(QWidget& janela)
    {
        for (QHeaderView* titulos : janela.findChildren<QHeaderView*>()) {
            if (titulos->orientation() != Qt::Horizontal || !titulos->isVisible() || !titulos->model()) continue;
            SCOPED_TRACE(titulos->parentWidget()->objectName().toStdString());
            audesp::teste::ConfereLarguraDosTitulos(*titulos);
            audesp::teste::ConfereCoresDosTitulos(*titulos);
            audesp::teste::ConfereCelulasComEspaco(*titulos);
        }
    }

    // The legend's captions in their order, each beside the picture of its state.
    static void examinaLegenda(const PainelDaExecucao& painel)
    {
        std::vector<std::string> esperadas, mostradas;
        for (const auto& [estado, texto] : LegendaDosEstados) esperadas.push_back(texto);
        for (const auto& [figura, texto] : LegendaMostrada(painel)) {
            mostradas.push_back(texto);
            for (const auto& [estado, legenda] : LegendaDosEstados)
                EXPECT_TRUE(legenda != texto || figura == TelaQt::IconeStatus(estado).pixmap(16, 16).toImage())
                    << "another picture beside \"" << texto << "\"";
        }
        EXPECT_EQ(mostradas, esperadas);
    }

    // Runs `acao`; each modal window that it opens (other than `propria`, a modal window being shown)
    // is examined, the screen its room, and closed as soon as its event loop runs.
    void abreModal(const std::function<void()>& acao, const QWidget* propria = nullptr)
    {
        std::set<QWidget*> examinadas;
        QTimer fecha;
        fecha.setInterval(0);
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == propria) return;
            if (examinadas.insert(modal).second) examina(*modal, tela());
            if (auto* dialogo = qobject_cast<QDialog*>(modal))
                dialogo->reject();
            else
                modal->close();
        });
        fecha.start();
        acao();
        QApplication::processEvents();
    }

    std::set<std::string> vistas_;

private:
    static Programa* programa_;
};

Programa* JanelasNaTelaTest::programa_ = nullptr;

// The main window shown as the program shows it, and what each of its buttons opens: a task window
// inside its area, or a modal window over it. Then every window of the sources must have been seen
// here or in the list of the windows opened elsewhere.
TEST_F(JanelasNaTelaTest, AJanelaPrincipalESuasTarefasCabemNaTelaComTitulosInteirosELegiveis)
{
    TFrmPrincipalAudesp& principal = *programa().inicio->janela();
    principal.showMaximized();
    QApplication::processEvents();
    examina(principal, tela());
    for (QPushButton* botao : principal.findChildren<QPushButton*>()) {
        if (BotoesSemJanela.count(botao->objectName()) || !botao->isEnabled()) continue;
        SCOPED_TRACE(botao->objectName().toStdString());
        abreModal([&] { botao->click(); });
        if (QWidget* tarefa = principal.tarefaAtual()) {
            examina(*tarefa, principal.areaMdi()->viewport()->rect());
            EXPECT_TRUE(principal.fechaTarefa());
        }
    }
    principal.hide();

    std::set<std::string> listadas(Bases.begin(), Bases.end());
    for (const Abertura& a : Aberturas()) listadas.insert(a.classe);
    for (const std::string& classe : ClassesDeJanela())
        EXPECT_TRUE(vistas_.count(classe) || listadas.count(classe))
            << classe << " is a window this test does not open: add it to Aberturas()";
}

// Every other window, opened as its caller opens it.
TEST_F(JanelasNaTelaTest, CadaJanelaCabeNaTelaComTitulosInteirosELegiveis)
{
    for (const Abertura& a : Aberturas()) {
        SCOPED_TRACE(a.classe);
        std::unique_ptr<QWidget> janela;
        abreModal([&] { janela = a.abre(programa()); });
        ASSERT_TRUE(janela);
        EXPECT_EQ(ClasseDe(*janela), a.classe);
        abreModal([&] { janela->show(); }, janela.get());
        examina(*janela, tela());
        janela->close();
    }
}

}  // namespace
