#include "reports/ImprimeRelatorio.h"

#include "data/TDM.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <stdexcept>

namespace {

void aplicaPagina(QPagedPaintDevice& dispositivo, const LayoutRelatorio& layout)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          layout.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(layout.margemMm, layout.margemMm, layout.margemMm, layout.margemMm),
                                          QPageLayout::Millimeter));
}

void imprime(const Relatorio& relatorio, QPagedPaintDevice& dispositivo)
{
    aplicaPagina(dispositivo, relatorio.layout);
    QTextDocument documento;
    relatorio.montaDocumento(documento);
    documento.print(&dispositivo);
}

} // namespace

void ImprimeParaArquivo(const Relatorio& relatorio, const QString& dispositivo, const QString& arquivo)
{
    if (dispositivo.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("Dispositivo de impressão desconhecido: " + dispositivo.toStdString());
    {
        QFile teste(arquivo);
        if (!teste.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.toStdString() + " !!!");
    }
    QPdfWriter pdf(arquivo);
    pdf.setTitle(relatorio.layout.titulo.isEmpty() ? relatorio.titulo : relatorio.layout.titulo);
    pdf.setCreator(QStringLiteral("Audesp"));
    pdf.setResolution(300);
    imprime(relatorio, pdf);
}

void ImprimeRelatorio(const Relatorio& relatorio, const QString& arquivo, const QString& titulo)
{
    Relatorio r = relatorio;
    if (!titulo.isEmpty())
        r.titulo = titulo;
    if (!arquivo.isEmpty()) {
        ImprimeParaArquivo(r, QStringLiteral("PDF"), arquivo);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    aplicaPagina(impressora, r.layout);
    QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
    previa.setObjectName(QStringLiteral("PreviaRelatorio"));
    previa.setWindowTitle(QStringLiteral("Visualização - ") + r.titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&](QPrinter* p) {
        QTextDocument documento;
        r.montaDocumento(documento);
        documento.print(p);
    });
    if (auto* widget = previa.findChild<QPrintPreviewWidget*>()) {
        widget->setViewMode(QPrintPreviewWidget::SinglePageView);
        widget->setZoomFactor(1.0);
    }
    previa.setWindowState(Qt::WindowMaximized);
    previa.exec();
}

bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const Relatorio& relatorio)
{
    return dm.SALVA_WEB(entidade, sigla, subgrupo, titulo, periodo, [&](const std::filesystem::path& pdf) {
        ImprimeParaArquivo(relatorio, QStringLiteral("PDF"), QString::fromStdString(pdf.string()));
    });
}
