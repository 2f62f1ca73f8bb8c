#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/DataHora.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp::relatorio {

// How wide a text prints and how tall one of its lines is, in millimetres, in a font (the desktop
// measures on the device it paints; tests use a fixed pitch).
class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    virtual double largura(std::string_view texto, const Fonte& fonte) const = 0;
    virtual double alturaLinha(const Fonte& fonte) const = 0;
};

enum class TipoItem { Texto, Linha, Retangulo };

// One thing to paint on a page, at its place on the paper (millimetres from the top-left corner of
// the sheet). A text item is one line, already broken to its width.
struct ItemImpresso {
    TipoItem tipo = TipoItem::Texto;
    std::string nome;  // the component it comes from
    double x = 0, y = 0, largura = 0, altura = 0;
    std::string texto;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool preenchido = false;
};

struct PaginaImpressa {
    std::vector<ItemImpresso> itens;
};

struct DocumentoImpresso {
    std::string titulo;
    Pagina pagina;
    std::vector<PaginaImpressa> paginas;
    // The text lines of a page in painting order (for checks and for the preview's search).
    std::vector<std::string> textos(std::size_t pagina) const;
};

// The text broken into lines no wider than `largura`: at line breaks and blanks; a word wider than
// the whole line is broken between its characters. Empty lines are kept.
std::vector<std::string> QuebraLinhas(std::string_view texto, double largura, const Fonte& fonte,
                                      const MedidorTexto& medidor);

// Lays the report out into pages:
// - each page starts with the page header and ends with the page footer;
// - the detail prints once per row of the report's source (once when it names none), with the
//   group headers before the first row of each group and the group footers, with their subtotals,
//   after its last row; then the summary, with the totals of every row;
// - each band's subreports print under it, over the rows of their source linked to the band's row;
// - a band that does not fit in what is left of the page moves to the next one; a band taller than
//   a whole page (a long memo) flows on over as many pages as it needs, line by line;
// - hidden bands, regions and components print nothing; the data's `antesDeImprimir` may change a
//   copy of each band before it prints;
// - page numbers and the page count are filled in at the end; `momento` is the moment printed.
// Throws std::out_of_range when a field names a source that `dados` lacks or a column its source
// lacks, and what the formatting of a value throws.
DocumentoImpresso MontaPaginas(const Definicao& relatorio, const Dados& dados, const MedidorTexto& medidor,
                               const DateTime& momento);

}  // namespace audesp::relatorio
