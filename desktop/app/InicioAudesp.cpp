#include "app/InicioAudesp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "app/TDMImg.h"
#include "app/TFrmPrincipalAudesp.h"
#include "app/Tfrmpath.h"
#include "monthly/Tfrmmensais.h"
#include "services/Analytics.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"
#include "common/DataHora.h"
#include "common/Formatacao.h"
#include "settings/Dialogos.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/TdmLog.h"
#include "reports/TdmFuncDBGrid.h"
#include "reports/TdmRelatorios.h"

namespace {

using audesp::Botoes;
using audesp::TipoDialogo;

const char* const SiteTcePadrao = "https://www.tce.sp.gov.br/audesp";

void avisa(const std::string& texto, TipoDialogo tipo = TipoDialogo::mtError)
{
    try {
        audesp::MostraMensagem(texto, tipo, Botoes::OK());
    } catch (...) {
        std::fprintf(stderr, "%s\n", texto.c_str());
    }
}

QString texto(const audesp::db::Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return QString::fromStdString(*s).trimmed();
    return {};
}

} // namespace

QString EscolheLogin(const QStringList& ativos, const std::function<QString(const QStringList&)>& escolhe)
{
    const QString doAmbiente = qEnvironmentVariable("KOVA_LOGIN").trimmed();
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    if (ativos.isEmpty())
        return QStringLiteral("MASTER");
    if (ativos.size() == 1)
        return ativos.first();
    return escolhe ? escolhe(ativos) : QString();
}

InicioAudesp::InicioAudesp(audesp::LinhaComando linha) : linha_(std::move(linha))
{
    resolucaoTela = [] {
        const QScreen* tela = QGuiApplication::primaryScreen();
        return tela ? tela->size() : QSize();
    };
}

InicioAudesp::~InicioAudesp()
{
    janela_.reset();
    analytics_.reset();
    log_.reset();
    grid_.reset();
    dm_.reset();
    img_.reset();
}

TFrmPrincipalAudesp* InicioAudesp::inicia()
{
    audesp::Sessao& s = audesp::sessao();
    try {
        s.AplicaLinhaComando(linha_);
        if (!QFileInfo::exists(QString::fromStdString(s.ArquivoKovaIni.string()))) {
            avisa("O arquivo de configurações " + s.ArquivoKovaIni.string() + " não foi encontrado!!!");
            return nullptr;
        }
        audesp::ConfiguracaoSuite suite(s.ArquivoKovaIni);
        s.CarregaConfiguracoes();  // the exercise year and the maker of the banner and caption
        int ano = 0;
        if (!audesp::TryStrToInt(s.AnoExercicioIni, ano)) {
            avisa("O ano do exercício (chave ANO da seção [KOVA] do arquivo " + suite.arquivo().string() +
                  ") não foi informado!!!");
            return nullptr;
        }

        img_ = std::make_unique<TDMImg>();
        criados_ << QStringLiteral("TDMImg");
        try {
            dm_ = std::make_unique<audesp::TDM>(audesp::BancosTDM::DaConfiguracao(suite, ano));
        } catch (const std::exception& e) {
            avisa(std::string("Não foi possível abrir o banco de dados do exercício.") + audesp::QuebraLinha() + e.what());
            return nullptr;
        }
        criados_ << QStringLiteral("TDM");
        grid_ = std::make_unique<TdmFuncDBGrid>();
        grid_->setPastaLayouts(QString::fromStdString(suite.pasta().string()));
        criados_ << QStringLiteral("TdmFuncDBGrid");
        log_ = std::make_unique<audesp::TdmLog>(dm_->Bancos().atual);
        criados_ << QStringLiteral("TdmLog");

        const std::string falhaVersao = dm_->VerificaVersao();
        if (!falhaVersao.empty()) {
            dm_->ConexaoPCASP.close();
            dm_->Conexao.close();
            avisa(falhaVersao);
            return nullptr;
        }

        s.CNPJCliente = dm_->CADCLI().CGC();
        if (!carregaSessaoDoUsuario())
            return nullptr;
        auto* relatorios = TdmRelatorios::instancia();
        relatorios->setConexao(&dm_->Conexao);
        relatorios->setUsuario(QString::fromStdString(s.KOVA_Usuario));
        criaAnalytics(suite);

        QApplication::setApplicationName(QStringLiteral("Audesp (Layout 2022)"));
        TFrmPrincipalAudesp::Opcoes opcoes;
        opcoes.familia = QString::fromStdString(s.FabricanteAtual.familia);
        opcoes.anoExercicio = QString::fromStdString(s.AnoExercicioIni);
        opcoes.dataPrograma = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        opcoes.versao = QString::fromStdString(audesp::RetornaVersao());
        opcoes.modoCompras = s.ModoCompras;
        janela_ = std::make_unique<TFrmPrincipalAudesp>(opcoes);
        defineTarefas();
    } catch (const std::exception& e) {
        avisa(e.what());
        janela_.reset();
        return nullptr;
    }

    try {
        dm_->AtualizaCicloPpa();
    } catch (const std::exception& e) {
        avisa(std::string("Não foi possível atualizar o ciclo do PPA do cadastro do cliente.") + audesp::QuebraLinha() +
              e.what(), TipoDialogo::mtWarning);
    }
    if (analytics_)
        analytics_->enviaEvento("abertura");
    return janela_.get();
}

bool InicioAudesp::carregaSessaoDoUsuario()
{
    audesp::Sessao& s = audesp::sessao();
    QStringList ativos;
    for (const auto& linha : dm_->Conexao.query("SELECT LOGIN FROM SENHA WHERE COALESCE(ATIVO, 'S') = 'S' ORDER BY LOGIN").rows)
        ativos << texto(linha[0]);
    const QString login = EscolheLogin(ativos, [](const QStringList& lista) {
        bool ok = false;
        const QString escolhido = QInputDialog::getItem(nullptr, QStringLiteral("Usuário"),
                                                        QStringLiteral("Usuário do sistema:"), lista, 0, false, &ok);
        return ok ? escolhido : QString();
    });
    if (login.isEmpty())
        return false;
    const auto usuario = dm_->Conexao.query("SELECT LOGIN, NOME, CPF FROM SENHA WHERE UPPER(LOGIN) = :LOGIN",
                                            audesp::db::Params{{"LOGIN", login.toUpper().toStdString()}});
    if (usuario.rows.empty()) {
        if (login.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) != 0) {
            avisa("O usuário " + login.toStdString() + " não está cadastrado (tabela SENHA)!!!");
            return false;
        }
        s.KOVA_Login = "MASTER";
        s.KOVA_Usuario = "MASTER";
        s.KOVA_CPF.clear();
        return true;
    }
    s.KOVA_Login = texto(usuario.rows[0][0]).toStdString();
    s.KOVA_Usuario = texto(usuario.rows[0][1]).toStdString();
    s.KOVA_CPF = texto(usuario.rows[0][2]).toStdString();
    if (s.KOVA_Usuario.empty())
        s.KOVA_Usuario = s.KOVA_Login;
    return true;
}

void InicioAudesp::criaAnalytics(audesp::ConfiguracaoSuite& suite)
{
    const audesp::Sessao& s = audesp::sessao();
    const QSize tela = resolucaoTela ? resolucaoTela() : QSize();
    audesp::DadosAnalytics dados;
    dados.endereco = suite.EnderecoEstatistica();
    dados.aplicacao = "Audesp";
    dados.versao = audesp::RetornaVersao();
    dados.login = s.KOVA_Login;
    dados.cidade = suite.Cidade();
    dados.estado = suite.Estado();
    dados.pais = suite.Pais();
    dados.resolucao = std::to_string(tela.width()) + "x" + std::to_string(tela.height());
    analytics_ = std::make_unique<audesp::Analytics>(std::move(dados));
    if (analytics_->ativo() && suite.PrimeiraAbertura().empty()) {
        try {
            suite.GravaPrimeiraAbertura(audesp::Date::today().toDDMMYYYY());
            analytics_->enviaEvento("primeira_abertura");
        } catch (...) {
            // the marker is a convenience of the analytics: never a reason to stop
        }
    }
}

void InicioAudesp::registraTela(const QString& nomeJanela)
{
    if (analytics_)
        analytics_->enviaEvento("tela", nomeJanela.toStdString());
}

void InicioAudesp::defineTarefas()
{
    janela_->defineTarefa(QStringLiteral("BTNCONFIG"), [this] {
        auto* config = new Tfrmpath(*dm_, grid_.get());
        registraTela(config->objectName());
        return config;
    });
    janela_->defineTarefa(QStringLiteral("BTNMOVIMENTOS"), [this] {
        auto* mensais = new Tfrmmensais(*dm_);
        registraTela(mensais->objectName());
        return mensais;
    });
    janela_->defineAcao(QStringLiteral("BTNCOLETOR"), [this] { abreColetor(); });
    janela_->defineAcao(QStringLiteral("BTNSITETCE"), [this] { abreSiteTce(); });
}

void InicioAudesp::abreColetor()
{
    const auto audespIni = audesp::ConfiguracaoAudesp::DaSessao();
    const QString programa = QString::fromStdString(audespIni.Coletor());
    if (programa.isEmpty()) {
        avisa("O caminho do Coletor Audesp não foi informado nas Configurações Iniciais!!!", TipoDialogo::mtWarning);
        return;
    }
    const QFileInfo arquivo(programa);
    if (!arquivo.isFile()) {
        avisa("O arquivo " + programa.toStdString() + " não foi encontrado!", TipoDialogo::mtWarning);
        return;
    }
    if (!QProcess::startDetached(arquivo.absoluteFilePath(), {}, arquivo.absolutePath()))
        avisa("Não foi possível executar o Coletor Audesp (" + programa.toStdString() + ")!!!", TipoDialogo::mtWarning);
}

void InicioAudesp::abreSiteTce()
{
    const auto audespIni = audesp::ConfiguracaoAudesp::DaSessao();
    QString site = QString::fromStdString(audespIni.SiteTce());
    if (site.isEmpty())
        site = QString::fromLatin1(SiteTcePadrao);
    QDesktopServices::openUrl(QUrl(site));
}
