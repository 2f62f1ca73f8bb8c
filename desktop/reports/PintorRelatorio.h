#pragma once

#include <QFont>

#include "common/DataHora.h"
#include "report/Paginador.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Measures texts as they print on a paint device (a PDF writer, a printer), in millimetres.
class MedidorQt : public audesp::relatorio::MedidorTexto {
public:
    explicit MedidorQt(QPaintDevice& dispositivo);
    double largura(std::string_view texto, const audesp::relatorio::Fonte& fonte) const override;
    double alturaLinha(const audesp::relatorio::Fonte& fonte) const override;

    // The Qt font of a report font: a sans-serif face, or a fixed-pitch one.
    static QFont fonteQt(const audesp::relatorio::Fonte& fonte);

private:
    QPaintDevice& dispositivo_;
    double pixelsPorMm_;
};

// Sets the device's page to the report's paper (A4, its orientation) with no margins of its own: the
// report places everything from the sheet's corner.
void PreparaPagina(QPagedPaintDevice& dispositivo, const audesp::relatorio::Pagina& pagina);

// Lays the report out on the device (PreparaPagina included). Throws what MontaPaginas throws.
audesp::relatorio::DocumentoImpresso MontaNoDispositivo(const audesp::relatorio::Definicao& relatorio,
                                                        const audesp::relatorio::Dados& dados,
                                                        QPagedPaintDevice& dispositivo,
                                                        const audesp::DateTime& momento);

// Paints the laid-out pages on the device, one sheet each. False when the device cannot be painted
// on (a printer that did not start). Throws nothing.
bool PintaDocumento(const audesp::relatorio::DocumentoImpresso& documento, QPagedPaintDevice& dispositivo);
