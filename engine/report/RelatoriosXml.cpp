/*
 * Builds five layouts over one dataset from short declarations: `constroi` turns a list of columns
 * into a page header, an optional group, a detail row and totals, so a change there reaches all
 * five. The constructor also creates the empty dataset. Before printing, the caller fills and
 * orders `Qrb`, sets the path and type labels, and takes the sources from DadosDeImpressao. The
 * labels are found by name, so those in the declarations and in the setters must agree.
 */
#include "report/RelatoriosXml.h"

#include <algorithm>
#include <vector>

#include "report/Componentes.h"
#include "report/Pipelines.h"

namespace audesp::relatorio {

namespace {

// One printed column, bound to a field of `Qrb`. A width of 0 means the rest of the line, so a
// layout can have at most one such column.
struct ColunaQrb {
    const char* campo;
    const char* titulo;
    double largura;
    bool valor;  // an amount: right-aligned "#,0.00", added up in the group footers and the summary
};

// What differs from one layout to another. `rotuloArquivo` names the label that DefineArquivo
// fills, and `comTipo` adds the PPTIPO line that DefineTipo fills.
struct DeclaracaoQrb {
    const char* nome;
    const char* titulo;
    const char* rotuloArquivo;
    const char* grupo;  // empty: no group
    std::vector<ColunaQrb> colunas;
    bool comTipo = false;
};

const ColunaQrb Tag{"TAG", "Tipo", 40, false};
const ColunaQrb Conta{"CONTA", "Conta", 35, false};
const ColunaQrb Corrente{"CORRENTE", "Conta Corrente", 45, false};
const ColunaQrb Campos{"CAMPOS", "Informações", 0, false};  // takes what the other columns leave
const ColunaQrb Saldo{"SALDOATUAL", "Saldo Atual", 30, true};

// Positions are worked out once and used for headings, fields and totals, which keeps each column
// aligned through the page.
Definicao constroi(const DeclaracaoQrb& d)
{
    Definicao r;
    r.nome = d.nome;
    r.titulo = d.titulo;
    r.fonteDados = PipelineQrb;
    const double largura = r.pagina.larguraUtil();

    double fixas = 0;
    for (const auto& c : d.colunas) fixas += c.largura;
    std::vector<std::pair<double, double>> posicoes;  // x, width
    double x = 0;
    for (const auto& c : d.colunas) {
        // On a usable width of 195, the columns Tag, Corrente, Campos and Saldo have 115 fixed, so
        // Campos gets 80 and they start at 0, 40, 85 and 165.
        const double w = c.largura > 0 ? c.largura : largura - fixas;
        // One millimetre is kept back as the gap between neighbouring columns.
        posicoes.emplace_back(x, w - 1);
        x += w;
    }

    auto& cab = r.cabecalhoPagina;
    cab.nome = "ppHeaderBand1";
    double y = AdicionaCabecalhoCliente(cab, largura);
    cab.adiciona(Rotulo("ppTitulo", 0, y + 1, largura, d.titulo, Negrito(11), Alinhamento::Centro));
    y += 7;
    // The extra line pushes everything below it down by 6 mm, so the header is 41 mm high with it
    // and 35 without.
    if (d.comTipo) {
        cab.adiciona(Rotulo("PPTIPO", 0, y, largura, {}, Negrito(11), Alinhamento::Centro));
        y += 6;
    }
    cab.adiciona(Rotulo("ppRotuloArquivo", 0, y, 15, "Arquivo:", Tamanho(8)));
    cab.adiciona(Rotulo(d.rotuloArquivo, 15, y, largura - 15, {}, Tamanho(8)));
    y += 5;
    cab.adiciona(Regua("ppLinhaTitulos", y, largura));
    y += 1;
    for (std::size_t i = 0; i < d.colunas.size(); ++i) {
        const auto& c = d.colunas[i];
        cab.adiciona(Rotulo(std::string("ppTitulo_") + c.campo, posicoes[i].first, y, posicoes[i].second, c.titulo,
                            Negrito(8), c.valor ? Alinhamento::Direita : Alinhamento::Esquerda));
    }
    y += 4.5;
    cab.adiciona(Regua("ppLinhaColunas", y, largura));
    cab.altura = y + 1.5;

    const bool temValor = std::any_of(d.colunas.begin(), d.colunas.end(), [](const ColunaQrb& c) { return c.valor; });
    // Fills a total band, used for both the group footer and the summary. The sums take the band's
    // name as prefix, so the band must be named before the call, or the sums of both bands would
    // share their names.
    const auto rotuloDoTotal = [&](Banda& banda, const std::string& nome, const std::string& texto) {
        banda.adiciona(Rotulo(nome, 0, 1, largura / 2, texto, Negrito(8)));
        for (std::size_t i = 0; i < d.colunas.size(); ++i)
            if (d.colunas[i].valor)
                banda.adiciona(SomaDe(banda.nome + "_" + d.colunas[i].campo, posicoes[i].first, 1, posicoes[i].second,
                                      d.colunas[i].campo, "#,0.00", Negrito(8)));
        banda.adiciona(Regua(nome + "_Linha", 0.5, largura));
        banda.altura = 6;
    };

    // An empty group name means a layout without groups, as in CONTA_CONTABIL; its totals then
    // come from the summary alone.
    if (*d.grupo) {
        Grupo g;
        g.nome = std::string("ppGrupo_") + d.grupo;
        g.campo = d.grupo;
        g.cabecalho.nome = g.nome + "_Cabecalho";
        g.cabecalho.altura = 6;
        g.cabecalho.adiciona(CampoDe(g.nome + "_Valor", 0, 1, largura, d.grupo, {}, Alinhamento::Esquerda, Negrito(9)));
        g.rodape.nome = g.nome + "_Rodape";
        // Layouts without an amount column, such as CADASTROS, keep a named footer with nothing in
        // it.
        if (temValor) rotuloDoTotal(g.rodape, g.nome + "_RotuloTotal", "Total");
        r.grupos.push_back(std::move(g));
    }

    r.detalhe.nome = "ppDetailBand1";
    r.detalhe.altura = 4.5;
    for (std::size_t i = 0; i < d.colunas.size(); ++i) {
        const auto& c = d.colunas[i];
        Elemento e =
            CampoDe(std::string("ppCampo_") + c.campo, posicoes[i].first, 0.5, posicoes[i].second, c.campo,
                    c.valor ? "#,0.00" : "", c.valor ? Alinhamento::Direita : Alinhamento::Esquerda, Tamanho(8));
        // Long text grows downwards within its column, while an amount stays on one line.
        e.estica = !c.valor;
        r.detalhe.adiciona(std::move(e));
    }

    r.sumario.nome = "ppSummaryBand1";
    if (temValor) rotuloDoTotal(r.sumario, "ppRotuloTotalGeral", "Total Geral");
    r.rodapePagina = RodapeDePaginas(largura);
    return r;
}

}  // namespace

// Closes the dataset before replacing its fields and does not create it again; the constructor
// does that with createDataSet.
void DefineCamposQrb(db::Dataset& qrb)
{
    qrb.close();
    qrb.setFieldDefs({db::FieldDef::text("TAG", 100), db::FieldDef::text("CAMPOS", 4000),
                      db::FieldDef::text("CORRENTE", 500), db::FieldDef::text("CONTA", 50),
                      db::FieldDef::decimal("SALDOATUAL", 18, 2)});
}

// Each declaration lists name, title, path label, group field and columns in that order. The
// grouping field is left out of the columns because the group header already prints it.
RelatoriosXml::RelatoriosXml()
    : CADASTROS(constroi(
          {"CADASTROS", "RELATÓRIO DO ARQUIVO XML - CADASTROS CONTÁBEIS", "PPXML1", "TAG", {Corrente, Campos}})),
      RELATORIO_CONTA(constroi({"RELATORIO_CONTA",
                                "RELATÓRIO DO ARQUIVO XML - CONTAS CORRENTES POR CONTA",
                                "PPXML2",
                                "CONTA",
                                {Tag, Corrente, Campos, Saldo}})),
      RELATORIO_TAG(constroi({"RELATORIO_TAG",
                              "RELATÓRIO DO ARQUIVO XML - CONTAS CORRENTES POR TIPO",
                              "PPXML3",
                              "TAG",
                              {Conta, Corrente, Campos, Saldo}})),
      CONTA_CONTABIL(constroi({"CONTA_CONTABIL",
                               "RELATÓRIO DO ARQUIVO XML - SALDOS DAS CONTAS CONTÁBEIS",
                               "PPXML4",
                               "",
                               {Conta, Campos, Saldo}})),
      PLANEJAMENTO(constroi(
          {"PLANEJAMENTO", "RELATÓRIO DO ARQUIVO XML - PLANEJAMENTO", "PPXML5", "TAG", {Corrente, Campos}, true}))
{
    DefineCamposQrb(Qrb);
    Qrb.createDataSet();
}

// Each layout has its own label name, the one given to it in the constructor; renaming one means
// changing both places.
void RelatoriosXml::DefineArquivo(std::string_view caminho)
{
    const std::string texto(caminho);
    CADASTROS.defineTexto("PPXML1", texto);
    RELATORIO_CONTA.defineTexto("PPXML2", texto);
    RELATORIO_TAG.defineTexto("PPXML3", texto);
    CONTA_CONTABIL.defineTexto("PPXML4", texto);
    PLANEJAMENTO.defineTexto("PPXML5", texto);
}

// Only PLANEJAMENTO is declared with `comTipo`, so it alone has this label.
void RelatoriosXml::DefineTipo(std::string_view titulo) { PLANEJAMENTO.defineTexto("PPTIPO", std::string(titulo)); }

// Supplies the two sources the layouts use: `Qrb` for rows and totals, and the client record for
// the page header.
Dados RelatoriosXml::DadosDeImpressao(TDM& dm) const
{
    Dados dados;
    dados.define(PipelineQrb, Qrb);
    DefinePipelineCliente(dados, dm);
    return dados;
}

}  // namespace audesp::relatorio
