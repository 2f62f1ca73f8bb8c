/*
 * Extends QApplication in two ways: it replaces some dialog button texts with Portuguese ones, and
 * it catches exceptions that unwind out of event delivery. The constructor also installs the
 * filter that handles grid titles. Translations are not loaded by the constructor;
 * instalaTraducoes has to be called, before the dialogs that should show them are built.
 */
#include "desktop/app/AplicacaoAudesp.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "desktop/common/AppException.h"
#include "desktop/common/TitulosDasGrades.h"

namespace {

// Our texts where Qt's Portuguese translation differs from the suite's.
class TraducoesAudesp : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded counts as empty, and installTranslator would then return
    // false and send no language change event.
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
        // A null string means no translation here, so Qt goes on to the translator installed
        // before this one.
        return {};
    }
};

}  // namespace

AplicacaoAudesp::AplicacaoAudesp(int& argc, char** argv) : QApplication(argc, argv)
{
    // A filter on the application object sees the events of its objects in the main thread, so the
    // windows need not register their grids.
    installEventFilter(new TitulosDasGrades(this));
}

void AplicacaoAudesp::instalaTraducoes()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* qt = new QTranslator(this);
    // When the file cannot be loaded, Qt's texts stay untranslated but the ones above still apply.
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
    // Reached only after an exception: the event is reported as not handled.
    return false;
}

void AplicacaoAudesp::AppException(std::exception_ptr erro, const std::string& contexto)
{
    ::AppException(std::move(erro), contexto);
}
