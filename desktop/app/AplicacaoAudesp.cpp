#include "app/AplicacaoAudesp.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "settings/Dialogos.h"
#include "common/Texto.h"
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

std::string comContexto(const std::string& contexto, const std::string& texto)
{
    return contexto.empty() ? texto : contexto + audesp::QuebraLinha() + texto;
}

// A known error in its Portuguese sentence with the technical text as detail, any other as it is.
void mostraErro(const std::string& contexto, const std::string& textoTecnico, const std::optional<std::string>& traducao)
{
    try {
        if (traducao)
            audesp::MostraMensagemComDetalhe(comContexto(contexto, *traducao), textoTecnico, audesp::TipoDialogo::mtError);
        else
            audesp::MostraMensagem(comContexto(contexto, textoTecnico), audesp::TipoDialogo::mtError, audesp::Botoes::OK());
    } catch (...) {
        std::fprintf(stderr, "%s\n", comContexto(contexto, textoTecnico).c_str());  // no dialogs: the text is not lost
    }
}

// The exception recognised by its codes where it has them (a database error, a system error).
void mostraErro(const std::string& contexto, const std::exception& erro)
{
    mostraErro(contexto, audesp::TextoTecnico(erro), audesp::TraduzErro(erro));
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

void AplicacaoAudesp::AppException(std::exception_ptr erro, const std::string& contexto)
{
    try {
        std::rethrow_exception(erro);
    } catch (const audesp::db::DatasetAbort&) {
        // the silent abort
    } catch (const std::exception& e) {
        mostraErro(contexto, e);
    } catch (...) {
        mostraErro(contexto, "Ocorreu um erro inesperado.", std::nullopt);
    }
}
