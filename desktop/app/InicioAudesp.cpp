/*
 * Brings the program up in stages and keeps the objects that live as long as it does.
 * ExecutaPrograma calls inicia, which reads the settings, opens the databases, checks their
 * version, settles the user and builds the main window; a stage that fails shows its message and
 * yields a null window. The later stages use what earlier ones left in the session and in the data
 * module, so their order matters. Once the window is up, the work arrives through the callbacks
 * that defineTarefas registers, which open task windows or outside programs.
 */
#include "desktop/app/InicioAudesp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "common/DataHora.h"
#include "common/Formatacao.h"
#include "data/ClienteNaSessao.h"
#include "data/TDM.h"
#include "data/TdmLog.h"
#include "data/UsuarioSessao.h"
#include "desktop/annual/TFrmAnual.h"
#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/SinaisDeEncerramento.h"
#include "desktop/app/TDMImg.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/app/Tfrmpath.h"
#include "desktop/common/AppException.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/planning/Tfrminicial.h"
#include "desktop/procurement/TFrmLicitacao.h"
#include "desktop/reports/TdmFuncDBGrid.h"
#include "desktop/reports/TdmRelatorios.h"
#include "desktop/tools/visualizador/TFormXmlEdit.h"
#include "desktop/tools/visualizador/TfrmAtualizarPrefixosComArqAnt.h"
#include "desktop/trialbalance/TFrmTesteBalancete.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "rules/RegrasTDM.h"
#include "services/Analytics.h"
#include "services/TrataErro.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Dialogos.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace {

using audesp::TipoDialogo;

const char* const SiteTcePadrao = "https://www.tce.sp.gov.br/audesp";

// Both forms end in MostraErroDescrito; the text form wraps the message with an empty second part.
void avisa(const audesp::ErroDescrito& erro, TipoDialogo tipo = TipoDialogo::mtError)
{
    MostraErroDescrito(erro, tipo);
}

void avisa(const std::string& texto, TipoDialogo tipo = TipoDialogo::mtError)
{
    avisa(audesp::ErroDescrito{texto, {}}, tipo);
}

}  // namespace

// The environment variable wins over the list, without being compared with it. Otherwise no active
// login gives MASTER, one is taken without asking, and two or more go to the callback. An empty
// result means that the user gave up or that there was no callback to ask.
QString EscolheLogin(const QStringList& ativos, const std::function<QString(const QStringList&)>& escolhe)
{
    const QString doAmbiente = qEnvironmentVariable("KOVA_LOGIN").trimmed();
    if (!doAmbiente.isEmpty()) return doAmbiente;
    if (ativos.isEmpty()) return QStringLiteral("MASTER");
    if (ativos.size() == 1) return ativos.first();
    return escolhe ? escolhe(ativos) : QString();
}

int ExecutaPrograma(InicioAudesp& inicio)
{
    // Null while the start-up runs. The signal callback holds it by reference and so sees the
    // window as soon as inicia returns it.
    TFrmPrincipalAudesp* janela = nullptr;
    // Created before inicia, so that a signal during the start-up is noticed too, for instance
    // while the login question is open.
    const SinaisDeEncerramento sinais([&janela] {
        if (janela) {
            janela->encerraPorSinal();
        } else if (QWidget* dialogo = QApplication::activeModalWidget()) {
            dialogo->close();  // a question or a message of the start-up: the start-up then ends
        }
    });
    janela = inicio.inicia();
    // Tested before the null window: a start-up ended by a signal is a normal exit (0), not a
    // failure (1). It also covers a signal that came while the window was being built, which is
    // then never shown.
    if (sinais.recebido()) return 0;
    if (!janela) return 1;
    janela->showMaximized();
    return QApplication::exec();
}

InicioAudesp::InicioAudesp(audesp::LinhaComando linha) : linha_(std::move(linha))
{
    // The screen size and the opening of addresses are replaceable functions; these are the
    // defaults. Without a primary screen the size is the invalid QSize(), -1 by -1.
    resolucaoTela = [] {
        const QScreen* tela = QGuiApplication::primaryScreen();
        return tela ? tela->size() : QSize();
    };
    abreEndereco = [](const QUrl& endereco) { return QDesktopServices::openUrl(endereco); };
}

// Releases in the reverse order of creation. The window goes first because its tasks refer to the
// data module, the grid and the trial balance; the session's callback is cleared before the
// analytics it leads to, as the session outlives this object and the callback captures this. The
// data module goes after the objects built on it.
InicioAudesp::~InicioAudesp()
{
    janela_.reset();
    audesp::sessao().RegistraAberturaTela = nullptr;
    analytics_.reset();
    log_.reset();
    balancete_.reset();
    grid_.reset();
    cliente_.reset();
    dm_.reset();
    img_.reset();
}

// Returns a pointer that this object still owns, or null after a failure or a declined login. On
// null the objects already created stay alive until the destructor.
TFrmPrincipalAudesp* InicioAudesp::inicia()
{
    audesp::Sessao& s = audesp::sessao();
    try {
        // Comes before any file is looked for, so that the path tested next is the one in force
        // after the command line.
        s.AplicaLinhaComando(linha_);
        if (!QFileInfo::exists(QString::fromStdString(s.ArquivoKovaIni.string()))) {
            avisa("O arquivo de configurações " + s.ArquivoKovaIni.string() + " não foi encontrado!!!");
            return nullptr;
        }
        s.CarregaConfiguracoes();  // KOVA.INI and AUDESP.INI, read once for the whole run
        audesp::ConfiguracaoSuite& suite = s.Suite();
        const int ano = s.AnoExercicio;
        // The year selects the databases to open below, so zero or a negative value stops here
        // instead of failing later as a connection error.
        if (ano <= 0) {
            avisa("O ano do exercício (chave ANO da seção [KOVA] do arquivo " + suite.arquivo().string() +
                  ") não foi informado!!!");
            return nullptr;
        }

        img_ = std::make_unique<TDMImg>();
        criados_ << QStringLiteral("TDMImg");
        // Has its own handler so that a database that cannot be opened gets a message saying so,
        // rather than the general one at the end. It catches everything, not just std::exception.
        try {
            dm_ = std::make_unique<audesp::TDM>(audesp::BancosTDM::DaConfiguracao(suite, ano), audesp::sessao());
            cliente_ = std::make_unique<audesp::ClienteNaSessao>(s, *dm_);
        } catch (...) {
            AplicacaoAudesp::AppException(std::current_exception(),
                                          "Não foi possível abrir o banco de dados do exercício.");
            return nullptr;
        }
        criados_ << QStringLiteral("TDM");
        grid_ = std::make_unique<TdmFuncDBGrid>();
        grid_->setPastaLayouts(QString::fromStdString(suite.pasta().string()));
        criados_ << QStringLiteral("TdmFuncDBGrid");
        // Refers to the data module, so it is created after it and released before it.
        balancete_ = std::make_unique<audesp::TDmBalanceteAUDESP>(*dm_);
        criados_ << QStringLiteral("TDmBalanceteAUDESP");
        log_ = std::make_unique<audesp::TdmLog>(dm_->Bancos().atual);
        criados_ << QStringLiteral("TdmLog");

        // A value here is a failure to show; an empty result means the version was accepted. Both
        // connections are closed before the message, so they are not held open while the dialog
        // waits.
        if (const auto falhaVersao = dm_->VerificaVersao()) {
            dm_->ConexaoPCASP.close();
            dm_->Conexao.close();
            avisa(*falhaVersao);
            return nullptr;
        }
        try {
            audesp::CriaPCASP_OBJ(*dm_);
            // Hands the data module a rule as a function. The callback captures nothing and builds
            // a new checker for each call, so it can outlive this method.
            dm_->RegrasGrupoVinculo = [](const std::string& grupo) {
                return audesp::VerificacoesCadastroPadrao().VERIFICA_GRUPO_VINCULO(grupo);
            };
        } catch (const std::exception& e) {
            avisa(audesp::DescreveErro(e, "Não foi possível criar as regras do plano de contas (PCASP)."));
            return nullptr;
        }

        // Must come before criaAnalytics, which copies the session's login. A false result has
        // already been explained to the user or was their own cancellation, so no message is
        // added.
        if (!carregaSessaoDoUsuario()) return nullptr;
        criaAnalytics(suite);

        QApplication::setApplicationName(QStringLiteral("Audesp (Layout 2022)"));
        TFrmPrincipalAudesp::Opcoes opcoes;
        opcoes.familia = QString::fromStdString(s.FabricanteAtual.familia);
        opcoes.anoExercicio = QString::fromStdString(s.AnoExercicioIni);
        // The program date shown is the modification date of the executable file, so copying the
        // file in a way that resets its date changes it.
        opcoes.dataPrograma = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        opcoes.versao = QString::fromStdString(audesp::RetornaVersao());
        opcoes.modoCompras = s.ModoCompras;
        opcoes.modoDesign = s.ModoDesign;
        janela_ = std::make_unique<TFrmPrincipalAudesp>(opcoes);
        // Comes last in this block because the callbacks are registered on the main window, which
        // must exist.
        defineTarefas();
    } catch (const std::exception& e) {
        avisa(audesp::DescreveErro(e));
        // Drops a window that was built before the exception, so that no half-prepared one is
        // kept.
        janela_.reset();
        return nullptr;
    }

    // A separate block, since a failure here must not stop the program: it only warns, and the
    // window is still returned.
    try {
        dm_->AtualizaCicloPpa();
    } catch (const std::exception& e) {
        avisa(audesp::DescreveErro(e, "Não foi possível atualizar o ciclo do PPA do cadastro do cliente."),
              TipoDialogo::mtWarning);
    }
    // Sent at the end, so a start-up that failed earlier is not counted as an opening.
    if (analytics_) analytics_->enviaEvento("abertura");
    return janela_.get();
}

// Needs the exercise database open, both for the list of active logins and to look up the chosen
// one. False ends the start-up.
bool InicioAudesp::carregaSessaoDoUsuario()
{
    QStringList ativos;
    for (const std::string& login : audesp::LoginsAtivos(dm_->Conexao)) ativos << QString::fromStdString(login);
    // Called only with two or more logins. The list is not editable, so the answer is one of them,
    // and Cancel becomes an empty string.
    const QString login = EscolheLogin(ativos, [](const QStringList& lista) {
        bool ok = false;
        const QString escolhido = QInputDialog::getItem(nullptr, QStringLiteral("Usuário"),
                                                        QStringLiteral("Usuário do sistema:"), lista, 0, false, &ok);
        return ok ? escolhido : QString();
    });
    // Giving up the question is no error, so the start-up ends without a message.
    if (login.isEmpty()) return false;
    // A login taken from the environment was not compared with the active list; this is where an
    // unregistered one is caught.
    if (!audesp::DefineUsuarioDaSessao(audesp::sessao(), dm_->Conexao, login.toStdString())) {
        avisa("O usuário " + login.toStdString() + " não está cadastrado (tabela SENHA)!!!");
        return false;
    }
    return true;
}

// Gathers the data once, at start-up: a later change of the settings does not reach the object
// created here.
void InicioAudesp::criaAnalytics(audesp::ConfiguracaoSuite& suite)
{
    audesp::Sessao& s = audesp::sessao();
    const QSize tela = resolucaoTela ? resolucaoTela() : QSize();
    audesp::DadosAnalytics dados;
    dados.endereco = suite.EnderecoEstatistica();
    dados.aplicacao = "Audesp";
    dados.versao = audesp::RetornaVersao();
    dados.login = s.KOVA_Login;
    dados.cidade = suite.Cidade();
    dados.estado = suite.Estado();
    dados.pais = suite.Pais();
    // Joined as width x height, so a screen of 1920 by 1080 gives "1920x1080"; without a screen it
    // reads "-1x-1".
    dados.resolucao = std::to_string(tela.width()) + "x" + std::to_string(tela.height());
    analytics_ = std::make_unique<audesp::Analytics>(std::move(dados));
    // Lets code that knows only the session report a screen. It captures this, so the destructor
    // has to clear it.
    audesp::sessao().RegistraAberturaTela = [this](const std::string& tela) {
        registraTela(QString::fromStdString(tela));
    };
    // An empty marker means that no first opening was recorded. With analytics inactive the marker
    // is not written, so the first opening still counts when they are switched on.
    if (analytics_->ativo() && suite.PrimeiraAbertura().empty()) {
        try {
            // The marker is saved before the event is sent. If saving throws, the event is skipped
            // and the next start tries again, so a read-only settings file does not repeat the
            // event.
            suite.GravaPrimeiraAbertura(s.Hoje().toDDMMYYYY());
            analytics_->enviaEvento("primeira_abertura");
        } catch (...) {
            // the marker is a convenience of the analytics: never a reason to stop
        }
    }
}

// The analytics object is created after the login, hence the null test.
void InicioAudesp::registraTela(const QString& nomeJanela)
{
    if (analytics_) analytics_->enviaEvento("tela", nomeJanela.toStdString());
}

// Takes the window already built, because the name reported is the one its constructor gives it.
// The same pointer goes back, so the call can wrap the creation.
QWidget* InicioAudesp::registrada(QWidget* tarefa)
{
    registraTela(tarefa->objectName());
    return tarefa;
}

// Two kinds of entry: defineTarefa gets a function that creates and returns a new window when it
// is called, defineAcao one that does its own work and returns nothing. The callbacks capture this
// and use dm_, grid_ and balancete_, so those must outlive the window. The first argument is the
// button's name and has to match it exactly.
void InicioAudesp::defineTarefas()
{
    janela_->defineTarefa(QStringLiteral("BTNCONFIG"), [this] { return registrada(new Tfrmpath(*dm_, grid_.get())); });
    janela_->defineTarefa(QStringLiteral("BTNPLANEJAMENTO"), [this] { return registrada(new Tfrminicial(*dm_)); });
    janela_->defineTarefa(QStringLiteral("BTNANUAL"), [this] { return registrada(new TFrmAnual(*dm_)); });
    janela_->defineTarefa(QStringLiteral("BTNMOVIMENTOS"), [this] { return registrada(new Tfrmmensais(*dm_)); });
    janela_->defineTarefa(QStringLiteral("BTNBALANCETE"),
                          [this] { return registrada(new TFrmTesteBalancete(*dm_, *balancete_)); });
    janela_->defineTarefa(QStringLiteral("btnlicit"), [this] {
        auto* licitacao = new TFrmLicitacao(*dm_);
        // The grid tools are set as a member after construction, before the window is handed over
        // for use.
        licitacao->kitGrid = grid_.get();
        return registrada(licitacao);
    });
    janela_->defineAcao(QStringLiteral("BTNABRIRXML"), [this] { abreVisualizadorXml(); });
    janela_->defineAcao(QStringLiteral("BTNXSD"), [this] {
        // A local, modal dialog: exec blocks until it closes, and leaving the callback destroys it
        // before its parent can.
        TfrmAtualizarPrefixosComArqAnt prefixos(dm_->dialogos(), janela_.get());
        prefixos.exec();
    });
    janela_->defineAcao(QStringLiteral("BTNCOLETOR"), [this] { abreColetor(); });
    janela_->defineAcao(QStringLiteral("BTNSITETCE"), [this] { abreSiteTce(); });
}

void InicioAudesp::abreVisualizadorXml()
{
    // The viewer is no task window: the open one closes first (it may refuse, during its run).
    if (!janela_->fechaTarefa()) return;
    // Local as well, so it ends with this call; it is given the data module and the main window as
    // parent.
    TFormXmlEdit visualizador(*dm_, janela_.get());
    visualizador.exibeModal();
}

// Checks in turn that a path is configured, that it names an existing file and that the process
// starts, with a warning of its own for each. The settings are read again on each call, so a path
// changed during the session takes effect at once.
void InicioAudesp::abreColetor()
{
    const auto audespIni = audesp::ConfiguracaoAudesp::DaSessao();
    const QString programa = QString::fromStdString(audespIni.Coletor());
    if (programa.isEmpty()) {
        avisa("O caminho do Coletor Audesp não foi informado nas Configurações Iniciais!!!", TipoDialogo::mtWarning);
        return;
    }
    const QFileInfo arquivo(programa);
    // isFile also refuses a folder, which a plain test for existence would accept.
    if (!arquivo.isFile()) {
        avisa("O arquivo " + programa.toStdString() + " não foi encontrado!", TipoDialogo::mtWarning);
        return;
    }
    // Runs detached, so the other program stays open when this one ends, with its own folder as
    // working directory. The absolute path keeps a relative setting from being searched for
    // elsewhere.
    if (!QProcess::startDetached(arquivo.absoluteFilePath(), {}, arquivo.absolutePath()))
        avisa("Não foi possível executar o Coletor Audesp (" + programa.toStdString() + ")!!!", TipoDialogo::mtWarning);
}

// An address in the settings takes precedence; an empty one falls back to the constant.
void InicioAudesp::abreSiteTce()
{
    const auto audespIni = audesp::ConfiguracaoAudesp::DaSessao();
    QString site = QString::fromStdString(audespIni.SiteTce());
    if (site.isEmpty()) site = QString::fromLatin1(SiteTcePadrao);
    // Goes through the replaceable function set in the constructor. False means the system could
    // not pass the address on, and the warning shows the address so that the user can open it by
    // hand.
    if (!abreEndereco(QUrl(site)))
        avisa("Não foi possível abrir o site do TCE (" + site.toStdString() +
                  "). Verifique se há um navegador instalado e configurado como padrão.",
              TipoDialogo::mtWarning);
}
