#include "app/AplicacaoAudesp.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "settings/Dialogos.h"
#include "services/TrataErro.h"
#include "db/DatasetAbort.h"
#include "db/DbError.h"

namespace {

// Our texts where Qt's Portuguese translation differs from the suite's.
class TraducoesAudesp : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* = nullptr, int = -1) const override
    {
        const QByteArray c(contexto), t(texto);
        if (c == "QPlatformTheme" || c == "QDialogButtonBox" || c == "QMessageBox") {
            if (t == "&Yes") return QStringLiteral("&Sim");
            if (t == "&No") return QStringLiteral("&Não");
            if (t == "Cancel") return QStringLiteral("Cancelar");
            if (t == "Yes to &All") return QStringLiteral("Sim para &Todos");
            if (t == "N&o to All") return QStringLiteral("N&ão para Todos");
            if (t == "Abort") return QStringLiteral("&Abortar");
            if (t == "Retry") return QStringLiteral("&Repetir");
            if (t == "Ignore") return QStringLiteral("&Ignorar");
        }
        return {};
    }
};

void mostraErro(const std::string& texto)
{
    try {
        audesp::MostraMensagem(texto, audesp::TipoDialogo::mtError, audesp::Botoes::OK());
    } catch (...) {
        std::fprintf(stderr, "%s\n", texto.c_str());  // no dialogs installed: the text is not lost
    }
}

} // namespace

AplicacaoAudesp::AplicacaoAudesp(int& argc, char** argv) : QApplication(argc, argv) {}

void AplicacaoAudesp::instalaTraducoes()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* qt = new QTranslator(this);
    if (qt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    installTranslator(new TraducoesAudesp(this));  // installed last: asked first
}

bool AplicacaoAudesp::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        ++excecoesNoDespacho_;
        AppException(std::current_exception());
    }
    return false;
}

void AplicacaoAudesp::AppException(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const audesp::db::DatasetAbort&) {
        // the silent abort
    } catch (const audesp::db::DbError& e) {
        bool traduzido = false;
        try {
            traduzido = audesp::TrataErro(e.serverText());
        } catch (...) {
        }
        if (!traduzido)
            mostraErro(e.serverText().empty() ? std::string(e.what()) : e.serverText());
    } catch (const std::exception& e) {
        mostraErro(e.what());
    } catch (...) {
        mostraErro("Ocorreu um erro inesperado.");
    }
}
