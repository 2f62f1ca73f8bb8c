/*
 * Shows planning XML files read-only, on three pages that each keep their own file, labels and
 * grids. Opening a file clears the page, reads and checks the file, stores the result in
 * pagina.lido, and only then has mostra draw it. Within a page, the current row of the program
 * grid decides which goals and actions are shown, and on the page of the updated LOA the current
 * row of the changes grid decides which law is shown. Those links work by row number, so the grids
 * must keep the order of the lists they were filled from. What each page shows is chosen by its
 * tipo through the column and label tables.
 */
#include "desktop/planning/TFrmVisualizaPlanejamento.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "desktop/common/DialogosDeArquivo.h"
#include "settings/Dialogos.h"

using audesp::PaginaPlanejamento;

namespace {

// How a column or label shows its value: as read, as an amount ("#,0.00;-#,0.00") or as a program
// number ("#0000").
enum class Formato { Texto, Dinheiro, Programa };

}  // namespace

// indice is the position of the value in the row as read, not the position on screen, so a table
// can leave out values it does not show. It is defined here, after Formato, because it needs that
// type.
struct TFrmVisualizaPlanejamento::Coluna {
    int indice;
    const char* titulo;
    Formato formato = Formato::Texto;
};

namespace {

using Coluna = TFrmVisualizaPlanejamento::Coluna;

// campo is both the name looked up in the file's data and the key under which the page keeps the
// value label.
struct Rotulo {
    const char* legenda;
    const char* campo;
    Formato formato = Formato::Texto;
};

// Falls back to the text as read when it is not a number, so an odd value is shown and not hidden.
// The number is parsed with a point as decimal separator and written in the Brazilian manner:
// "1234.5" becomes "1.234,50". A program "12" becomes "0012", while "12345" keeps its five digits.
QString Formata(const std::string& valor, Formato formato)
{
    const QString texto = QString::fromStdString(valor);
    bool numero = false;
    if (formato == Formato::Dinheiro) {
        const double v = texto.toDouble(&numero);
        if (numero) return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
    } else if (formato == Formato::Programa) {
        const int v = texto.toInt(&numero);
        if (numero) return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
    }
    return texto;
}

// Returns references to static tables because grade stores their address for as long as the grid
// lives; a table built on each call would leave that address dangling.
const std::vector<Coluna>& ColunasProgramas(PaginaPlanejamento p)
{
    static const std::vector<Coluna> ppa{
        {0, "CodigoPrograma"}, {1, "Orgao"}, {2, "UO"}, {3, "UE"}, {4, "CustoTotalPrograma", Formato::Dinheiro}};
    // Positions 2 and 3 of the row are skipped here, so the third column on screen shows value 4.
    static const std::vector<Coluna> loa{
        {0, "Programa", Formato::Programa}, {1, "Entidade Audesp"}, {4, "Custo Programa", Formato::Dinheiro}};
    return p == PaginaPlanejamento::PPAAtualizado ? ppa : loa;
}

// The PPA table adds the amounts planned for each of four years; both LOA pages share the shorter
// table.
const std::vector<Coluna>& ColunasMetas(PaginaPlanejamento p)
{
    static const std::vector<Coluna> ppa{{0, "Cód.Indicador"}, {1, "Ind. Recente"}, {2, "Ind. Futuro"},
                                         {3, "Qtd.Ano 1"},     {4, "Qtd.Ano 2"},    {5, "Qtd.Ano 3"},
                                         {6, "Qtd.Ano 4"}};
    static const std::vector<Coluna> loa{{0, "Indicador"}, {1, "Indice Recente"}, {2, "Indice Futuro"}};
    return p == PaginaPlanejamento::PPAAtualizado ? ppa : loa;
}

// In the PPA table the goal and the money of each year alternate, year 1 at positions 4 and 5 up
// to year 4 at 10 and 11. Only the money columns are formatted, so goals appear as read.
const std::vector<Coluna>& ColunasAcoes(PaginaPlanejamento p)
{
    static const std::vector<Coluna> ppa{{0, "Orgão"},
                                         {1, "UO"},
                                         {2, "UE"},
                                         {3, "Projativ"},
                                         {4, "Meta Fisica Ano 1"},
                                         {5, "Vlr. Financ. Ano 1", Formato::Dinheiro},
                                         {6, "Meta Fisica Ano 2"},
                                         {7, "Vlr. Financ. Ano 2", Formato::Dinheiro},
                                         {8, "Meta Fisica Ano 3"},
                                         {9, "Vlr. Financ. Ano 3", Formato::Dinheiro},
                                         {10, "Meta Fisica Ano 4"},
                                         {11, "Vlr. Financ. Ano 4", Formato::Dinheiro}};
    static const std::vector<Coluna> loa{
        {0, "Ent.Audesp"}, {1, "UO"},       {2, "UE"},          {3, "Função"},
        {4, "SubFunção"},  {5, "Projativ"}, {6, "Meta Fisica"}, {7, "Custo Financeiro", Formato::Dinheiro}};
    return p == PaginaPlanejamento::PPAAtualizado ? ppa : loa;
}

// Kept at namespace scope for the same reason the other tables are static: the grid holds on to
// its address.
const std::vector<Coluna> ColunasReceitas{{0, "Tipo"},
                                          {1, "Receita"},
                                          {2, "Dedução"},
                                          {3, "Valor Ano 1", Formato::Dinheiro},
                                          {4, "Valor Ano 2", Formato::Dinheiro},
                                          {5, "Valor Ano 3", Formato::Dinheiro},
                                          {6, "Valor Ano 4", Formato::Dinheiro}};

const std::vector<Coluna> ColunasAlteracoes{{0, "Finalidade"},
                                            {1, "SuplementacaoAnulacao", Formato::Dinheiro},
                                            {2, "SuplementacaoExcesso", Formato::Dinheiro},
                                            {3, "SuplementacaoSuperavit", Formato::Dinheiro},
                                            {4, "EspecialAnulacao", Formato::Dinheiro},
                                            {5, "EspecialExcesso", Formato::Dinheiro},
                                            {6, "EspecialSuperavit", Formato::Dinheiro}};

// Gives 4 labels for the PPA, 3 for the initial LOA and 10 for the updated one, which adds the
// credit totals and the expected revenue. The order here is the order on screen.
std::vector<Rotulo> RotulosDa(PaginaPlanejamento p)
{
    if (p == PaginaPlanejamento::PPAAtualizado)
        return {{"Qtd.Programas:", "QuantidadeProgramas"},
                {"Valor Total dos Programas:", "DespesaTotalProgramas", Formato::Dinheiro},
                {"Valor Total das Ações:", "DespesaTotalAcoes", Formato::Dinheiro},
                {"Previsão de Receita:", "PrevisaoTotalReceitas", Formato::Dinheiro}};
    std::vector<Rotulo> r{{"Qtd.Programas:", "QuantidadeProgramas"},
                          {"Valor Total dos Programas:", "DespesaTotalProgramas", Formato::Dinheiro},
                          {"Valor Total das Ações:", "DespesaTotalAcoes", Formato::Dinheiro}};
    if (p == PaginaPlanejamento::LOAAtualizada)
        r.insert(r.end(), {{"Suplementado Anulação:", "TotalSuplementacaoAnulacao", Formato::Dinheiro},
                           {"Suplementado Excesso:", "TotalSuplementacaoExcesso", Formato::Dinheiro},
                           {"Suplementado Superávit:", "TotalSuplementacaoSuperavit", Formato::Dinheiro},
                           {"Especial Anulação:", "TotalEspecialAnulacao", Formato::Dinheiro},
                           {"Especial Excesso:", "TotalEspecialExcesso", Formato::Dinheiro},
                           {"Especial Superávit:", "TotalEspecialSuperavit", Formato::Dinheiro},
                           {"Receita Prevista:", "ReceitaPrevista", Formato::Dinheiro}});
    return r;
}

}  // namespace

// Creates an empty read-only grid and remembers its column table, which Preenche needs later. Only
// the address of colunas is kept, so the argument must outlive the grid and must not be a
// temporary.
QTableWidget* TFrmVisualizaPlanejamento::grade(const std::vector<Coluna>& colunas, QWidget* pai)
{
    auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    QStringList titulos;
    for (const Coluna& c : colunas) titulos << QString::fromUtf8(c.titulo);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->resizeColumnsToContents();
    colunas_[g] = &colunas;
    return g;
}

// Replaces all rows of a grid. The grid must come from grade, since at throws for one that has no
// column table.
void TFrmVisualizaPlanejamento::Preenche(QTableWidget* g, const std::vector<audesp::LinhaLida>& linhas)
{
    const auto& colunas = *colunas_.at(g);
    // Going through zero rows discards the old cells and the current cell. On a grid with linked
    // details this can raise currentCellChanged, so the handlers must cope with having no row.
    g->setRowCount(0);
    g->setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < static_cast<int>(linhas.size()); ++l)
        for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
            const Coluna& coluna = colunas[static_cast<std::size_t>(c)];
            const auto& linha = linhas[static_cast<std::size_t>(l)];
            // A row shorter than the table expects gives blank cells: with three values read, a
            // column at position 4 stays empty.
            const std::string valor =
                coluna.indice < static_cast<int>(linha.size()) ? linha[static_cast<std::size_t>(coluna.indice)] : "";
            auto* celula = new QTableWidgetItem(Formata(valor, coluna.formato));
            if (coluna.formato == Formato::Dinheiro) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(l, c, celula);
        }
    // Each column as wide as its title and its values, so that no title is cut.
    g->resizeColumnsToContents();
}

namespace {

// Puts a caption above a grid. Adding the grid to the layout moves it from its first parent to the
// new box, which then owns it and is what the caller must place.
QWidget* ComTitulo(const QString& titulo, QWidget* grade, QWidget* pai)
{
    auto* caixa = new QWidget(pai);
    auto* v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(titulo, caixa));
    v->addWidget(grade);
    return caixa;
}

}  // namespace

TFrmVisualizaPlanejamento::TFrmVisualizaPlanejamento(QWidget* parent, const QString& pastaDosArquivos)
    : QDialog(parent), pastaDosArquivos(pastaDosArquivos)
{
    setObjectName(QStringLiteral("FrmVisualizaPlanejamento"));
    setWindowTitle(QStringLiteral("Visualiza Arquivos Planejamento"));
    // Reads the folder from the member when the button is clicked, not from the constructor
    // parameter of the same name, so a folder set later is used. Being a member, the function can
    // itself be replaced.
    escolheArquivo = [this] {
        return EscolheArquivoParaAbrir(this, QString(), this->pastaDosArquivos, QStringLiteral("XML (*.xml)"));
    };
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1);
    // The type must be set before montaPagina, which picks the labels, tabs and columns by it. The
    // pages are members of the window, so the references its handlers capture stay valid while the
    // window exists.
    paginas[0].tipo = PaginaPlanejamento::PPAAtualizado;
    paginas[1].tipo = PaginaPlanejamento::LOAInicial;
    paginas[2].tipo = PaginaPlanejamento::LOAAtualizada;
    montaPagina(paginas[0], QStringLiteral("PPA Atualizado"));
    montaPagina(paginas[1], QStringLiteral("LOA Inicial"));
    montaPagina(paginas[2], QStringLiteral("LOA Atualizada"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    rodape->addWidget(BtnFechar);
    v->addLayout(rodape);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // As large as the grids want, never larger than the screen: the pages scroll inside.
    const QScreen* tela = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a known screen the full 1200 by 800 is used. boundedTo limits each side separately,
    // so an available area of 1366 by 728 gives a window of 1200 by 728.
    const QSize disponivel = tela ? tela->availableGeometry().size() : QSize(1200, 800);
    resize(QSize(1200, 800).boundedTo(disponivel));
}

// Builds one page and connects its buttons. Revenue, changes and the non-continued programs are
// created only for the types that have them, and mostra tests their pointers before filling them.
void TFrmVisualizaPlanejamento::montaPagina(Pagina& pagina, const QString& titulo)
{
    auto* rolagem = new QScrollArea(PageControl1);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* folha = new QWidget(rolagem);
    auto* v = new QVBoxLayout(folha);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(new QLabel(QStringLiteral("Arquivo XML"), folha));
    pagina.arquivo = new QLineEdit(folha);
    linhaArquivo->addWidget(pagina.arquivo);
    pagina.localiza = new QPushButton(QStringLiteral("..."), folha);
    pagina.localiza->setToolTip(QStringLiteral("Localiza Arquivo XML"));
    linhaArquivo->addWidget(pagina.localiza);
    pagina.abrir = new QPushButton(QStringLiteral("&Abrir Arquivo"), folha);
    linhaArquivo->addWidget(pagina.abrir);
    v->addLayout(linhaArquivo);
    // The summary in rows of four captions and values, however many the page shows.
    auto* rotulos = new QGridLayout;
    constexpr int PorLinha = 4;
    int n = 0;
    for (const Rotulo& r : RotulosDa(pagina.tipo)) {
        auto* valor = new QLabel(folha);
        // The format is stored on the label itself, because mostra sees only the field name and
        // the label when it fills the values.
        valor->setProperty("formato", static_cast<int>(r.formato));
        // Each label takes two grid columns, caption then value. The seventh one has n = 6, so it
        // goes to row 1 with its caption in column 4 and its value in column 5.
        rotulos->addWidget(new QLabel(QString::fromUtf8(r.legenda), folha), n / PorLinha, 2 * (n % PorLinha));
        rotulos->addWidget(valor, n / PorLinha, 2 * (n % PorLinha) + 1);
        pagina.rotulos[r.campo] = valor;
        ++n;
    }
    // Column 8 lies past the four pairs and stays empty; giving it the stretch makes it take the
    // spare width, so the pairs stay together on the left.
    rotulos->setColumnStretch(2 * PorLinha, 1);
    v->addLayout(rotulos);
    pagina.paginas = new QTabWidget(folha);
    v->addWidget(pagina.paginas);
    if (pagina.tipo == PaginaPlanejamento::PPAAtualizado) {
        montaProgramas(pagina, pagina.continuados, pagina.paginas, QStringLiteral("Programas Continuado"));
        pagina.receitas = grade(ColunasReceitas, pagina.paginas);
        pagina.paginas->addTab(ComTitulo(QStringLiteral("Receitas"), pagina.receitas, pagina.paginas),
                               QStringLiteral("Estimativa de Receita"));
    } else {
        montaProgramas(pagina, pagina.continuados, pagina.paginas, QStringLiteral("Programas Continuado"));
        montaProgramas(pagina, pagina.naoContinuados, pagina.paginas, QStringLiteral("Programas não Continuado"));
    }
    if (pagina.tipo == PaginaPlanejamento::LOAAtualizada) {
        auto* alteracoes = new QWidget(pagina.paginas);
        auto* a = new QVBoxLayout(alteracoes);
        auto* legis = new QHBoxLayout;
        legis->addWidget(new QLabel(QStringLiteral("Legislação:"), alteracoes));
        pagina.legislacao = new QLabel(alteracoes);
        legis->addWidget(pagina.legislacao);
        legis->addStretch();
        a->addLayout(legis);
        pagina.alteracoes = grade(ColunasAlteracoes, alteracoes);
        a->addWidget(pagina.alteracoes);
        pagina.paginas->addTab(alteracoes, QStringLiteral("Alterações Orçamentárias"));
        connect(pagina.alteracoes, &QTableWidget::currentCellChanged, this,
                [this, &pagina](int linha, int, int, int) { mostraAlteracao(pagina, linha); });
    }
    // Handed over only once the layout is complete. The scroll area then owns the sheet and
    // everything on it.
    rolagem->setWidget(folha);
    PageControl1->addTab(rolagem, titulo);
    connect(pagina.localiza, &QPushButton::clicked, this, [this, &pagina] { localizaClick(pagina); });
    connect(pagina.abrir, &QPushButton::clicked, this, [this, &pagina] { abrirClick(pagina); });
}

// Builds one tab with programs, goals and actions stacked, and links the first grid to the other
// two. The handler captures pagina and grades by reference, so both must live as long as the grid.
void TFrmVisualizaPlanejamento::montaProgramas(Pagina& pagina, GradesDosProgramas& grades, QTabWidget* interno,
                                               const QString& titulo)
{
    auto* folha = new QWidget(interno);
    auto* v = new QVBoxLayout(folha);
    grades.programas = grade(ColunasProgramas(pagina.tipo), folha);
    grades.metas = grade(ColunasMetas(pagina.tipo), folha);
    grades.acoes = grade(ColunasAcoes(pagina.tipo), folha);
    v->addWidget(ComTitulo(QStringLiteral("Programas"), grades.programas, folha));
    v->addWidget(ComTitulo(QStringLiteral("Metas"), grades.metas, folha));
    v->addWidget(ComTitulo(QStringLiteral("Ações"), grades.acoes, folha));
    interno->addTab(folha, titulo);
    connect(grades.programas, &QTableWidget::currentCellChanged, this,
            [this, &pagina, &grades](int linha, int, int, int) { mostraPrograma(pagina, grades, linha); });
}

// An empty answer means the choice was cancelled and leaves the typed path alone. Choosing a file
// only fills the box; reading it waits for abrirClick.
void TFrmVisualizaPlanejamento::localizaClick(Pagina& pagina)
{
    const QString escolhido = escolheArquivo();
    if (!escolhido.isEmpty()) pagina.arquivo->setText(escolhido);
}

void TFrmVisualizaPlanejamento::abrirClick(Pagina& pagina)
{
    // Clearing comes first, so a missing path, a refused file or a read error leaves the page
    // blank and not with the previous file's data under a new path.
    limpa(pagina);
    if (audesp::Trim(pagina.arquivo->text().toStdString()).empty()) {
        audesp::MostraMensagem("Informe o arquivo XML!!!", audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
        return;
    }
    try {
        audesp::ArquivoPlanejamentoLido lido =
            audesp::LeArquivoPlanejamento(pagina.tipo, pagina.arquivo->text().toStdString());
        // An empty text means the file is accepted for this page. The check runs on the local
        // copy, so a refused file never reaches pagina.lido.
        const std::string recusa = audesp::RecusaDoArquivo(pagina.tipo, lido);
        if (!recusa.empty()) {
            audesp::MostraMensagem(recusa, audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
            return;
        }
        // The member is assigned, not replaced by another object, so the addresses of its program
        // lists, kept in lista, remain those of the page.
        pagina.lido = std::move(lido);
    } catch (const std::exception& e) {
        audesp::MostraMensagem(e.what(), audesp::TipoDialogo::mtError, audesp::Botoes::OK());
        return;
    }
    mostra(pagina);
}

// Draws an empty result through the same path as a real one, so labels, grids and details are
// reset together.
void TFrmVisualizaPlanejamento::limpa(Pagina& pagina)
{
    pagina.lido = {};
    mostra(pagina);
}

// Redraws the whole page from pagina.lido and selects the first row of each master grid. It must
// run after every change of lido, because the handlers read that data by row number.
void TFrmVisualizaPlanejamento::mostra(Pagina& pagina)
{
    for (auto& [campo, rotulo] : pagina.rotulos)
        rotulo->setText(Formata(pagina.lido.campo(campo), static_cast<Formato>(rotulo->property("formato").toInt())));
    // Set before any grid is filled, since filling one can already raise the signal that reads
    // lista through mostraPrograma.
    pagina.continuados.lista = &pagina.lido.continuados;
    pagina.naoContinuados.lista = &pagina.lido.naoContinuados;
    for (GradesDosProgramas* grades : {&pagina.continuados, &pagina.naoContinuados}) {
        // The PPA page has no tab for non-continued programs, so that group has no grids to fill.
        if (!grades->programas) continue;
        std::vector<audesp::LinhaLida> linhas;
        for (const audesp::ProgramaLido& p : *grades->lista) linhas.push_back(p.programa);
        Preenche(grades->programas, linhas);
        // Called directly because with no programs setCurrentCell is skipped, and the goals and
        // actions of an earlier file would remain. Row -1 empties both.
        mostraPrograma(pagina, *grades, linhas.empty() ? -1 : 0);
        if (!linhas.empty()) grades->programas->setCurrentCell(0, 0);
    }
    if (pagina.receitas) Preenche(pagina.receitas, pagina.lido.receitas);
    if (pagina.alteracoes) {
        Preenche(pagina.alteracoes, pagina.lido.alteracoes);
        // As with the programs, -1 clears the law when the file has no changes.
        mostraAlteracao(pagina, pagina.lido.alteracoes.empty() ? -1 : 0);
        if (!pagina.lido.alteracoes.empty()) pagina.alteracoes->setCurrentCell(0, 0);
    }
}

// Shows the goals and actions of the program at that row. Any row outside the list, such as the -1
// the grid reports without a current cell, falls back to an empty program, so both grids are
// cleared.
void TFrmVisualizaPlanejamento::mostraPrograma(Pagina&, GradesDosProgramas& grades, int linha)
{
    const bool valida = linha >= 0 && grades.lista && linha < static_cast<int>(grades.lista->size());
    const audesp::ProgramaLido vazio;
    const audesp::ProgramaLido& p = valida ? (*grades.lista)[static_cast<std::size_t>(linha)] : vazio;
    Preenche(grades.metas, p.metas);
    Preenche(grades.acoes, p.acoes);
}

// Takes the law at the same position as the change, so the two lists must run in parallel. A
// change without a law at its position clears the label. It is called only for the page that has a
// changes grid, where the legislacao label also exists.
void TFrmVisualizaPlanejamento::mostraAlteracao(Pagina& pagina, int linha)
{
    const auto& leis = pagina.lido.legislacaoDasAlteracoes;
    if (linha < 0 || linha >= static_cast<int>(leis.size())) {
        pagina.legislacao->clear();
        return;
    }
    const auto& lei = leis[static_cast<std::size_t>(linha)];
    // Parts "10" and "2024" are shown as "10/2024".
    pagina.legislacao->setText(QString::fromStdString(lei[0] + "/" + lei[1]));
}
