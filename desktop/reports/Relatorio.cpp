/*
 * Turns a list report held as plain texts into what the report engine prints: a design made of
 * page header, detail, summary and footer, and a table with the rows. The two are built by
 * separate calls and meet only through names: that of the data source, and those of the columns,
 * which both calls take from the same helper. The names cover hidden columns too, so hiding a
 * column changes the design and not the table. Neither call changes the report, so their order is
 * free.
 */
#include "desktop/reports/Relatorio.h"

#include <algorithm>
#include <memory>

#include "report/Componentes.h"

namespace {

using namespace audesp::relatorio;

// `definicao` names this as its data source and `dados` stores the table under it, so both must go
// on using the same text.
constexpr const char* FonteDaLista = "ppLista";

std::string utf8(const QString& s) { return s.toStdString(); }

// Qt alignments are flags, so the bits are tested one by one: `AlignRight | AlignVCenter` still
// gives Direita. Whatever has neither the right nor the centre bit, justified text included, goes
// to the left.
Alinhamento alinhamentoDe(Qt::Alignment a)
{
    if (a & Qt::AlignRight) return Alinhamento::Direita;
    if (a & Qt::AlignHCenter) return Alinhamento::Centro;
    return Alinhamento::Esquerda;
}

// The names under which the rows hold each column: its heading, numbered from the second time a
// heading repeats ("Valor", "Valor (2)").
std::vector<std::string> nomesDasColunas(const Relatorio& r)
{
    std::vector<std::string> nomes;
    for (const auto& c : r.colunas) {
        std::string nome = utf8(c.titulo);
        // Only the columns already named are searched, since `nomes.size()` is the index of the
        // current one. With the headings "Valor", "Conta", "Valor" the third finds one match and
        // becomes "Valor (2)".
        const auto repeticoes =
            std::count_if(r.colunas.begin(), r.colunas.begin() + static_cast<qsizetype>(nomes.size()),
                          [&](const ColunaRelatorio& o) { return o.titulo == c.titulo; });
        if (repeticoes > 0) nome += " (" + std::to_string(repeticoes + 1) + ")";
        nomes.push_back(std::move(nome));
    }
    return nomes;
}

// The result holds indexes into `colunas`, not positions on the paper. Columns are hidden by
// heading, so two with the same heading disappear together.
QList<int> colunasVisiveis(const Relatorio& r)
{
    QList<int> visiveis;
    for (int i = 0; i < r.colunas.size(); ++i)
        if (!r.layout.colunasOcultas.contains(r.colunas[i].titulo)) visiveis << i;
    return visiveis;
}

// Each column as wide as its longest text (at least 4 characters, at most 60, about 0.2 mm a
// character a point), narrowed in proportion when they do not fit together on the page.
QList<double> largurasDasColunas(const Relatorio& r, const QList<int>& visiveis, double largura)
{
    QList<double> larguras;
    double total = 0;
    for (int c : visiveis) {
        qsizetype maior = r.colunas[c].titulo.size();
        // `value(c)` gives an empty text for a row shorter than the column list, where `[c]` would
        // read out of range.
        for (const auto& linha : r.linhas) maior = std::max(maior, linha.value(c).size());
        // Ten characters at 9 points take 10 * 9 * 0.2 + 2 = 20 mm.
        const double w = static_cast<double>(std::clamp<qsizetype>(maior, 4, 60)) * r.layout.tamanhoFonte * 0.2 + 2;
        larguras << w;
        total += w;
    }
    // With 190 mm available, two columns of 110 mm total 220 and shrink to 95 each. Columns that
    // fit keep their widths and are not stretched to fill the line.
    if (total > largura)
        for (double& w : larguras) w = largura * w / total;
    return larguras;
}

}  // namespace

Definicao Relatorio::definicao() const
{
    Definicao d;
    d.nome = utf8(nome);
    d.titulo = utf8(layout.titulo.isEmpty() ? titulo : layout.titulo);
    d.pagina.paisagem = layout.paisagem;
    d.pagina.margemSuperior = d.pagina.margemInferior = d.pagina.margemEsquerda = d.pagina.margemDireita =
        layout.margemMm;
    const double largura = d.pagina.larguraUtil();
    const Fonte corpo = Tamanho(layout.tamanhoFonte);
    const double linha = AlturaDaFonte(corpo);

    auto& cab = d.cabecalhoPagina;
    cab.nome = "ppHeaderBand1";
    cab.adiciona(Rotulo("ppTitulo", 0, 0, largura, d.titulo, Negrito(layout.tamanhoFonte + 3), Alinhamento::Centro));
    double y = AlturaDaFonte(Negrito(layout.tamanhoFonte + 3)) + 1;
    for (int i = 0; i < cabecalho.size(); ++i) {
        cab.adiciona(Rotulo("ppCabecalho" + std::to_string(i + 1), 0, y, largura, utf8(cabecalho[i]), corpo,
                            Alinhamento::Centro));
        y += linha;
    }
    const QList<int> visiveis = colunasVisiveis(*this);
    // Without rows the column headings and the data source are left out as well, so a report with
    // only a memo prints no empty grid.
    if (!visiveis.isEmpty() && !linhas.isEmpty()) {
        const QList<double> larguras = largurasDasColunas(*this, visiveis, largura);
        y += 1;
        double x = 0;
        d.fonteDados = FonteDaLista;
        d.detalhe.nome = "ppDetailBand1";
        const std::vector<std::string> nomes = nomesDasColunas(*this);
        for (int i = 0; i < visiveis.size(); ++i) {
            const auto& coluna = colunas[visiveis[i]];
            // Names are indexed by the column's place in `colunas`, not by `i`: with the first of
            // three columns hidden, `i` = 0 takes `nomes[1]`. This is what ties the field to the
            // right column of the table.
            const std::string& nomeColuna = nomes[static_cast<std::size_t>(visiveis[i])];
            const Alinhamento a = alinhamentoDe(coluna.alinhamento);
            // The millimetre taken off the width keeps neighbouring columns apart; `x` still
            // advances by the full width.
            cab.adiciona(Rotulo("ppTitulo_" + nomeColuna, x, y, larguras[i] - 1, utf8(coluna.titulo),
                                Negrito(layout.tamanhoFonte), a));
            Elemento campo = CampoDe("ppCampo_" + nomeColuna, x, 0, larguras[i] - 1, nomeColuna, {}, a, corpo);
            campo.estica = true;
            d.detalhe.adiciona(std::move(campo));
            x += larguras[i];
        }
        y += linha;
        cab.adiciona(Regua("ppLinhaColunas", y, largura));
        y += 1;
    }
    cab.altura = y + 1;

    d.sumario.nome = "ppSummaryBand1";
    if (!memo.isEmpty()) {
        Elemento m = Rotulo("ppMemo", 0, 1, largura, utf8(memo.join(QLatin1Char('\n'))), corpo);
        m.tipo = TipoElemento::Memo;
        m.estica = true;
        d.sumario.adiciona(std::move(m));
    }
    // `vazio` requires the memo to be empty too, so this label never lands on the memo, which has
    // the same position.
    if (vazio()) d.sumario.adiciona(Rotulo("ppNenhumRegistro", 0, 1, largura, "Nenhum registro", corpo));

    d.rodapePagina = RodapeDePaginas(largura);
    Elemento data =
        VariavelDe("ppDataImpressao", 0, 1.5, 80, Variavel::DataHoraImpressao, "Impresso em ", Alinhamento::Esquerda);
    data.fonte.italico = true;
    data.visivel = layout.dataImpressao;
    d.rodapePagina.adiciona(std::move(data));

    // Applied last, because it works over the finished design; elements added after this point
    // would not be there for the stored layout to act on.
    if (layoutArmazenado) AplicaLayout(d, *layoutArmazenado);
    return d;
}

Dados Relatorio::dados() const
{
    auto tabela = std::make_shared<FonteTabela>(nomesDasColunas(*this));
    for (const auto& linha : linhas) {
        std::vector<audesp::db::Value> valores;
        // Every column gets a value, hidden or missing from a short row, so each row matches the
        // names given to the table in number and order.
        for (int c = 0; c < colunas.size(); ++c) valores.emplace_back(utf8(linha.value(c)));
        tabela->adiciona(std::move(valores));
    }
    Dados d;
    d.define(FonteDaLista, std::move(tabela));
    return d;
}
