#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace audesp::relatorio {

// The description of a printed report: its page, its bands and, in each band, the components that
// print (labels, fields bound to a data source, page numbers, memos, rules and shapes). The engine
// lays it out into pages (Paginador.h); the desktop paints the pages. Every measure is in
// millimetres; a component's position is relative to the top-left corner of its band.
//
// Components, regions, bands, groups and subreports carry the names by which the report's code
// sets their captions and visibility ("Tit2", "ppRegionESQ", "PPSUBDETALHE") and by which a stored
// layout is matched to the built-in design (AplicaLayout).

struct Fonte {
    double tamanho = 9;  // points
    bool negrito = false;
    bool italico = false;
    bool fixa = false;  // fixed pitch
    friend bool operator==(const Fonte&, const Fonte&) = default;
};

enum class Alinhamento { Esquerda, Centro, Direita };

enum class TipoElemento {
    Texto,      // a fixed caption (`texto`)
    Campo,      // the value of a column of a data source, formatted by `mascara`
    Variavel,   // the page number, the page count or the moment of the print (`variavel`)
    Memo,       // lines of text (`texto`, one line per '\n')
    Linha,      // a horizontal rule along the top of the component's box
    Retangulo,  // a shape; `preenchido` fills it with a light shade
};

enum class Variavel {
    Pagina,         // number of the page (`mascara` applies, e.g. "00")
    TotalPaginas,   // number of pages of the report
    PaginaDeTotal,  // "Página 1 de 3"
    DataImpressao,  // default "dd/mm/yyyy"
    HoraImpressao,  // default "hh:nn:ss"
    DataHoraImpressao,
};

// What a field prints in a group footer or a summary: the value of the current row, or the sum or
// the count of its non-NULL values over the rows of the group (or of the report, or of the
// subreport).
enum class Agregado { Nenhum, Soma, Contagem };

struct Elemento {
    TipoElemento tipo = TipoElemento::Texto;
    std::string nome;
    std::string regiao;  // the region of the band it belongs to; empty: the band itself
    double x = 0, y = 0, largura = 0, altura = 4;
    std::string texto;       // caption, memo lines, or the text before a variable
    std::string fonteDados;  // Campo: the data source; empty: the band's own
    std::string campo;       // Campo: the column
    std::string mascara;     // Campo, Variavel: the format (FormataValor)
    Agregado agregado = Agregado::Nenhum;
    Variavel variavel = Variavel::Pagina;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool visivel = true;
    bool estica = false;      // Texto, Campo, Memo: wraps and makes the band grow; Retangulo: reaches
                              // down to the bottom of the band as it grew
    bool preenchido = false;  // Retangulo
    friend bool operator==(const Elemento&, const Elemento&) = default;
};

// A named part of a band whose components show or hide together (a signature, a totals block).
struct Regiao {
    std::string nome;
    bool visivel = true;
    friend bool operator==(const Regiao&, const Regiao&) = default;
};

struct SubRelatorio;

struct Banda {
    std::string nome;
    double altura = 0;  // the least height; stretching components make it grow
    bool visivel = true;
    std::vector<Regiao> regioes;
    std::vector<Elemento> elementos;
    // Printed under the band, each time the band prints.
    std::vector<SubRelatorio> subrelatorios;

    Elemento& adiciona(Elemento elemento);
    bool operator==(const Banda&) const;
};

// A child report printed under a band of its parent: the rows of its own data source whose link
// columns equal those of the parent's current row (every row when there is no link). Prints
// nothing when no row matches.
struct SubRelatorio {
    std::string nome;
    bool visivel = true;
    std::string fonteDados;
    std::vector<std::pair<std::string, std::string>> ligacao;  // (parent column, own column)
    Banda cabecalho, detalhe, sumario;
    bool operator==(const SubRelatorio&) const;
};

// A group of consecutive detail rows with the same value in `campo` (the data comes ordered by
// it): its header prints before the first row, its footer (with the group's subtotals) after the
// last.
struct Grupo {
    std::string nome;
    std::string campo;
    Banda cabecalho, rodape;
    friend bool operator==(const Grupo&, const Grupo&) = default;
};

// A4 paper, portrait or landscape.
struct Pagina {
    bool paisagem = false;
    double margemSuperior = 6.35, margemInferior = 6.35, margemEsquerda = 6.35, margemDireita = 6.35;
    double largura() const { return paisagem ? 297.0 : 210.0; }
    double altura() const { return paisagem ? 210.0 : 297.0; }
    double larguraUtil() const { return largura() - margemEsquerda - margemDireita; }
    friend bool operator==(const Pagina&, const Pagina&) = default;
};

struct Definicao {
    std::string nome;        // the report's component name: half of the key of its stored layouts
    std::string titulo;      // the document's title (preview caption, PDF title)
    std::string fonteDados;  // the rows of the detail band; empty: the detail prints once
    Pagina pagina;
    Banda cabecalhoPagina;      // top of every page (the client record, titles, column headings)
    std::vector<Grupo> grupos;  // outermost first
    Banda detalhe;
    Banda sumario;       // after the last row (totals, signatures)
    Banda rodapePagina;  // bottom of every page (page numbers)

    // The named parts, searched through every band, group and subreport. The throwing forms are
    // for the report's own code: a name it does not have is a programming error (std::out_of_range
    // naming the report and the component).
    Elemento* procuraElemento(std::string_view nome);
    Elemento& elemento(std::string_view nome);
    Regiao& regiao(std::string_view nome);
    Banda& banda(std::string_view nome);
    SubRelatorio& subrelatorio(std::string_view nome);
    // Sets the caption of a component (Texto, Memo or the text before a Variavel).
    void defineTexto(std::string_view nome, std::string texto);

    // Every band of the report, subreports included, in printing order; the visitor may change them.
    template <typename F>
    void paraCadaBanda(F&& visita);

    bool operator==(const Definicao&) const;
};

// Applies a stored layout to the built-in design of a report: the page and the title are the
// stored ones; every band, region, group and subreport found by name takes the stored height and
// visibility; every component found by name in its band takes the stored one whole; a stored
// component the design does not have (a label the user added) is added to its band. What the stored
// layout lacks keeps the built-in design, so a report that gained a field keeps it.
void AplicaLayout(Definicao& relatorio, const Definicao& armazenado);

template <typename F>
void Definicao::paraCadaBanda(F&& visita)
{
    struct Percorre {
        F& visita;
        void banda(Banda& b)
        {
            visita(b);
            for (auto& sub : b.subrelatorios)
                for (Banda* parte : {&sub.cabecalho, &sub.detalhe, &sub.sumario}) banda(*parte);
        }
    } percorre{visita};
    percorre.banda(cabecalhoPagina);
    for (auto& g : grupos) percorre.banda(g.cabecalho);
    percorre.banda(detalhe);
    for (auto it = grupos.rbegin(); it != grupos.rend(); ++it) percorre.banda(it->rodape);
    percorre.banda(sumario);
    percorre.banda(rodapePagina);
}

}  // namespace audesp::relatorio
