/*
 * Serves a long task's requests towards the user: one wait window, made on demand and kept until
 * fechaAguarde, and two choosers that call replaceable functions set in the constructor.
 */
#include "desktop/common/TelaDeEsperaQt.h"

#include <QApplication>
#include <QLabel>

#include "desktop/common/DialogosDeArquivo.h"
#include "desktop/common/TFrmAguarde.h"

TelaDeEsperaQt::TelaDeEsperaQt(QWidget* janela) : janela_(janela)
{
    dialogoDePasta = [this](const QString& titulo) { return EscolhePasta(janela_, titulo); };
    dialogoDeArquivo = [this](const QString& filtro) {
        return EscolheArquivoParaAbrir(janela_, QString(), QString(), filtro);
    };
}

// Defined here because unique_ptr needs the complete TFrmAguarde to delete it, and the header only
// declares that class.
TelaDeEsperaQt::~TelaDeEsperaQt() = default;

void TelaDeEsperaQt::mostraAguarde(const std::string& legenda, bool fontePequena)
{
    // A window already open is reused, so a second call changes its caption instead of stacking
    // another one.
    if (!aguarde_) aguarde_ = std::make_unique<TFrmAguarde>(janela_);
    if (fontePequena) {
        QFont fonte = aguarde_->Label1->font();
        fonte.setPointSize(8);
        aguarde_->Label1->setFont(fonte);
    }
    aguarde_->Label1->setText(QString::fromStdString(legenda));
    aguarde_->mostra();
}

void TelaDeEsperaQt::legendaAguarde(const std::string& legenda)
{
    // With no wait window open the caption is dropped, so a task may report steps without knowing
    // whether one is shown.
    if (!aguarde_) return;
    aguarde_->Label1->setText(QString::fromStdString(legenda));
    aguarde_->atualiza();
}

void TelaDeEsperaQt::fechaAguarde() { aguarde_.reset(); }

void TelaDeEsperaQt::processaEventos() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::optional<std::filesystem::path> TelaDeEsperaQt::escolhePasta(const std::string& titulo)
{
    const QString pasta = dialogoDePasta(QString::fromStdString(titulo));
    // An empty answer means that nothing was chosen; the task gets nullopt and never an empty
    // path.
    if (pasta.isEmpty()) return std::nullopt;
    return std::filesystem::path(pasta.toStdString());
}

std::optional<std::filesystem::path> TelaDeEsperaQt::escolheArquivo(const std::string& filtro)
{
    const QString arquivo = dialogoDeArquivo(QString::fromStdString(filtro));
    if (arquivo.isEmpty()) return std::nullopt;
    return std::filesystem::path(arquivo.toStdString());
}
