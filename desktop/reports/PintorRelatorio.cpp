/*
 * Connects the report engine to Qt: it measures text for the layout and paints the finished pages.
 * MontaNoDispositivo sets the page, measures on that device and lets MontaPaginas place the items
 * in millimetres; PintaDocumento then scales them to pixels. Both sides use the same fonts and the
 * same scale, so a text is painted at the width it was measured with.
 */
#include "desktop/reports/PintorRelatorio.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

using namespace audesp::relatorio;

constexpr double EspessuraDaLinhaMm = 0.25;

// Passes the length along because a string_view need not end in a null character.
QString qt(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

// An inch has 25.4 mm, so 300 dpi gives about 11.81 pixels per mm. The horizontal resolution
// serves both axes.
double pixelsPorMm(const QPaintDevice& d) { return d.logicalDpiX() / 25.4; }

// Without a default branch the compiler can warn when a new alignment is not handled.
Qt::Alignment alinhamentoQt(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Centro:
        return Qt::AlignHCenter;
    case Alinhamento::Direita:
        return Qt::AlignRight;
    case Alinhamento::Esquerda:
        break;
    }
    return Qt::AlignLeft;
}

void pintaItem(QPainter& p, const ItemImpresso& item, double escala)
{
    const QRectF caixa(item.x * escala, item.y * escala, item.largura * escala, item.altura * escala);
    switch (item.tipo) {
    case TipoItem::Texto:
        p.setFont(MedidorQt::fonteQt(item.fonte));
        p.drawText(caixa, static_cast<int>(alinhamentoQt(item.alinhamento) | Qt::AlignTop | Qt::TextSingleLine),
                   qt(item.texto));
        break;
    case TipoItem::Linha:
        // A line follows the top edge of its box; the height plays no part.
        p.drawLine(caixa.topLeft(), caixa.topRight());
        break;
    case TipoItem::Retangulo:
        // A filled rectangle is grey without a border, an unfilled one just the outline.
        if (item.preenchido)
            p.fillRect(caixa, QColor(235, 235, 235));
        else
            p.drawRect(caixa);
        break;
    }
}

}  // namespace

// Keeps a reference, so the device must outlive the measurer. The scale is read once, so the
// resolution must be settled beforehand.
MedidorQt::MedidorQt(QPaintDevice& dispositivo) : dispositivo_(dispositivo), pixelsPorMm_(pixelsPorMm(dispositivo)) {}

QFont MedidorQt::fonteQt(const Fonte& fonte)
{
    QFont f(fonte.fixa ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    // Guides Qt to a similar family when the named font is not installed.
    f.setStyleHint(fonte.fixa ? QFont::Monospace : QFont::SansSerif);
    f.setFixedPitch(fonte.fixa);
    f.setPointSizeF(fonte.tamanho);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    return f;
}

double MedidorQt::largura(std::string_view texto, const Fonte& fonte) const
{
    // Measuring against the device, not the screen, applies its resolution to the point size.
    // Dividing by the scale gives millimetres: 118.1 pixels at 300 dpi are about 10 mm.
    return QFontMetricsF(fonteQt(fonte), &dispositivo_).horizontalAdvance(qt(texto)) / pixelsPorMm_;
}

double MedidorQt::alturaLinha(const Fonte& fonte) const
{
    return QFontMetricsF(fonteQt(fonte), &dispositivo_).lineSpacing() / pixelsPorMm_;
}

void PreparaPagina(QPagedPaintDevice& dispositivo, const Pagina& pagina)
{
    // The device gets no margins of its own, and the design's margins are not passed to it.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          pagina.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

DocumentoImpresso MontaNoDispositivo(const Definicao& relatorio, const Dados& dados, QPagedPaintDevice& dispositivo,
                                     const audesp::DateTime& momento)
{
    PreparaPagina(dispositivo, relatorio.pagina);
    const MedidorQt medidor(dispositivo);
    return MontaPaginas(relatorio, dados, medidor, momento);
}

bool PintaDocumento(const DocumentoImpresso& documento, QPagedPaintDevice& dispositivo)
{
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    const double escala = pixelsPorMm(dispositivo);
    QPen caneta(Qt::black);
    // Scaled like the items, so lines keep their thickness at any resolution: about 3 pixels at
    // 300 dpi.
    caneta.setWidthF(EspessuraDaLinhaMm * escala);
    p.setPen(caneta);
    for (std::size_t i = 0; i < documento.paginas.size(); ++i) {
        // begin() already opened the first page, so three pages need two calls.
        if (i > 0 && !dispositivo.newPage()) return false;
        for (const auto& item : documento.paginas[i].itens) pintaItem(p, item, escala);
    }
    return p.end();
}
