#pragma once

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "settings/Sessao.h"

namespace audesp {
class Analytics;
class ClienteNaSessao;
class ConfiguracaoSuite;
class TDM;
class TDmBalanceteAUDESP;
class TdmLog;
}  // namespace audesp
class QWidget;
class TDMImg;
class TdmFuncDBGrid;
class TFrmPrincipalAudesp;

// The program's start-up, in the suite's order: the session from the command line and KOVA.INI,
// the data modules (TDMImg, TDM, TdmFuncDBGrid, TDmBalanceteAUDESP, TdmLog), the database version check, the session
// user, the application title, the main window and the planning cycle. The modules live as long as
// this object and are freed in the reverse order.
class InicioAudesp {
public:
    explicit InicioAudesp(audesp::LinhaComando linha);
    ~InicioAudesp();
    InicioAudesp(const InicioAudesp&) = delete;
    InicioAudesp& operator=(const InicioAudesp&) = delete;

    // The main window, not yet shown; nullptr after the message that tells why the program ends
    // (no settings, no database, a database out of date, an unknown user). Throws nothing.
    TFrmPrincipalAudesp* inicia();

    // The modules in the order they were created.
    const QStringList& modulosCriados() const { return criados_; }
    audesp::TDM* dm() const { return dm_.get(); }
    TdmFuncDBGrid* funcDBGrid() const { return grid_.get(); }
    audesp::Analytics* analytics() const { return analytics_.get(); }
    TFrmPrincipalAudesp* janela() const { return janela_.get(); }

    // The screen resolution the usage hits carry ("1920x1080"); tests may replace it.
    std::function<QSize()> resolucaoTela;
    // Opens a page in the user's browser; false when none started. Tests may replace it.
    std::function<bool(const QUrl&)> abreEndereco;

    // Sends the window-open usage event of a task window.
    void registraTela(const QString& nomeJanela);

private:
    bool carregaSessaoDoUsuario();
    void criaAnalytics(audesp::ConfiguracaoSuite& suite);
    void defineTarefas();
    // The task window with its opening told to the usage statistics.
    QWidget* registrada(QWidget* tarefa);
    void abreVisualizadorXml();
    void abreColetor();
    void abreSiteTce();

    audesp::LinhaComando linha_;
    QStringList criados_;
    std::unique_ptr<TDMImg> img_;
    std::unique_ptr<audesp::TDM> dm_;
    std::unique_ptr<audesp::ClienteNaSessao> cliente_;  // the client's values in the session, while dm_ lives
    std::unique_ptr<TdmFuncDBGrid> grid_;
    std::unique_ptr<audesp::TDmBalanceteAUDESP> balancete_;
    std::unique_ptr<audesp::TdmLog> log_;
    std::unique_ptr<audesp::Analytics> analytics_;
    std::unique_ptr<TFrmPrincipalAudesp> janela_;
};

// The program from its start to its end: SIGTERM and SIGINT are owned from the first moment, before
// anything attaches to a database, and stay the program's for the whole run (the database layer puts
// their handlers back at every attach, where the database client installs one of its own that would
// shut the database down), the start-up, then the main window maximized and the event loop. A
// signal during the start-up closes the dialog it shows, if any, and ends the program before its
// window appears; later ones end it as "Sair" does.
// The exit code: 0 after the loop or such a signal, 1 when the start-up ended the program.
int ExecutaPrograma(InicioAudesp& inicio);

// The login of the session: the environment variable KOVA_LOGIN (set by the suite's launcher), else
// the only active user of table SENHA, else the user's choice among them; the suite's user MASTER
// when SENHA has none. Empty when the user cancelled the choice.
QString EscolheLogin(const QStringList& ativos, const std::function<QString(const QStringList&)>& escolhe);
