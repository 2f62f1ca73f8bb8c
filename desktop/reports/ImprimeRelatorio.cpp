/*
 * Sends a report to the screen preview, to a PDF file or to a given printer. Each path first lays
 * the report out for the very device that will paint it, stamped with the session's current time,
 * and then paints the finished pages with PintaDocumento. Overloads that take a Relatorio pass on
 * its design and data. Publishing reuses the PDF path through a callback.
 */
#include "desktop/reports/ImprimeRelatorio.h"

#include <QApplication>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <stdexcept>

#include "common/DataHora.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/reports/PintorRelatorio.h"
#include "settings/Sessao.h"

namespace {

using audesp::relatorio::Dados;
using audesp::relatorio::Definicao;
using audesp::relatorio::DocumentoImpresso;

QString tituloDe(const Definicao& relatorio, const QString& titulo)
{
    return titulo.isEmpty() ? QString::fromStdString(relatorio.titulo) : titulo;
}

[[noreturn]] void falhaNaGravacao(const QString& arquivo, const QString& motivo)
{
    throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.toStdString() + " !!!" +
                             audesp::QuebraLinha() + motivo.toStdString());
}

// The dialog requests painting whenever it needs the pages, and each request draws the same
// finished document. The slot holds it by reference, which is valid because exec() returns only
// after the dialog closes.
void mostraPrevia(const DocumentoImpresso& documento, QPrinter& impressora, const QString& titulo)
{
    QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
    previa.setObjectName(QStringLiteral("PreviaRelatorio"));
    previa.setWindowTitle(QStringLiteral("Visualização - ") + titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&documento](QPrinter* p) { PintaDocumento(documento, *p); });
    // QPrintPreviewDialog has no accessor for its inner preview widget, so it is looked up by
    // type; if none is found, the dialog keeps its default view.
    if (auto* widget = previa.findChild<QPrintPreviewWidget*>()) {
        widget->setViewMode(QPrintPreviewWidget::SinglePageView);
        widget->setZoomFactor(1.0);
    }
    previa.setWindowState(Qt::WindowMaximized);
    previa.exec();
}

}  // namespace

void ImprimeParaArquivo(const Definicao& relatorio, const Dados& dados, const QString& dispositivo,
                        const QString& arquivo, const QString& titulo)
{
    // Checked before the file is opened, so an unknown device leaves the disk untouched. Case does
    // not matter: "pdf" is accepted.
    if (dispositivo.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("Dispositivo de impressão desconhecido: " + dispositivo.toStdString());
    // Until commit() the bytes go to a temporary file, which QSaveFile discards when an exception
    // leaves the function.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) falhaNaGravacao(arquivo, saida.errorString());
    {
        // Lives in an inner block so that the writer is gone, and has nothing left to write,
        // before commit() closes the file.
        QPdfWriter pdf(&saida);
        pdf.setTitle(tituloDe(relatorio, titulo));
        pdf.setCreator(QStringLiteral("Audesp"));
        // Must come before the layout, which measures text at the device's resolution.
        pdf.setResolution(300);
        const DocumentoImpresso documento = MontaNoDispositivo(relatorio, dados, pdf, audesp::sessao().Agora());
        if (!PintaDocumento(documento, pdf)) falhaNaGravacao(arquivo, saida.errorString());
    }
    // Also fails when an earlier write to the file failed, so a full disk is noticed here even if
    // the painting reported success.
    if (!saida.commit()) falhaNaGravacao(arquivo, saida.errorString());
}

void ImprimeParaArquivo(const Relatorio& relatorio, const QString& dispositivo, const QString& arquivo)
{
    // Passes no title, so the PDF carries the report's own.
    ImprimeParaArquivo(relatorio.definicao(), relatorio.dados(), dispositivo, arquivo);
}

void ImprimeRelatorio(const Definicao& relatorio, const Dados& dados, const QString& arquivo, const QString& titulo)
{
    if (!arquivo.isEmpty()) {
        ImprimeParaArquivo(relatorio, dados, QStringLiteral("PDF"), arquivo, titulo);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    // Puts the origin at the corner of the paper instead of the printable area, in line with the
    // zero margins PreparaPagina sets.
    impressora.setFullPage(true);
    impressora.setDocName(tituloDe(relatorio, titulo));
    // The layout is finished before the dialog is created, so its exceptions reach the caller with
    // no window open.
    const DocumentoImpresso documento = MontaNoDispositivo(relatorio, dados, impressora, audesp::sessao().Agora());
    mostraPrevia(documento, impressora, tituloDe(relatorio, titulo));
}

void ImprimeRelatorio(const Relatorio& relatorio, const QString& arquivo, const QString& titulo)
{
    ImprimeRelatorio(relatorio.definicao(), relatorio.dados(), arquivo, titulo);
}

void ImprimeNaImpressora(const Relatorio& relatorio, QPrinter& impressora)
{
    // Overrides the caller's setting so that positions count from the paper's corner, as in the
    // preview.
    impressora.setFullPage(true);
    const DocumentoImpresso documento =
        MontaNoDispositivo(relatorio.definicao(), relatorio.dados(), impressora, audesp::sessao().Agora());
    if (!PintaDocumento(documento, impressora))
        throw std::runtime_error("Não foi possível imprimir o relatório na impressora " +
                                 impressora.printerName().toStdString() + " !!!");
}

bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const Definicao& relatorio, const Dados& dados)
{
    // The report is laid out and written only if TDM::SALVA_WEB calls back with a path. The
    // callback holds the design and data by reference, so it must not be kept after this call
    // returns.
    return dm.SALVA_WEB(entidade, sigla, subgrupo, titulo, periodo, [&](const std::filesystem::path& pdf) {
        ImprimeParaArquivo(relatorio, dados, QStringLiteral("PDF"), QString::fromStdString(pdf.string()));
    });
}

bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const Relatorio& relatorio)
{
    return SALVA_WEB(dm, entidade, sigla, subgrupo, titulo, periodo, relatorio.definicao(), relatorio.dados());
}
