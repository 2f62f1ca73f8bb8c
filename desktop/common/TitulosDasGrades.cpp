#include "desktop/common/TitulosDasGrades.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr const char* AjustePendente = "audespAjusteDosTitulosPendente";
constexpr const char* NomeDoAcompanhamento = "audespColunasAcompanhadas";
// The rows measured of a grid that has not laid its rows out yet.
constexpr int LinhasAntesDoLayout = 100;

// What the watch keeps of one header: the model whose rows it follows, and the columns the user sized
// with the width the user left (a column laid out anew since has another).
class Acompanhamento : public QObject {
public:
    explicit Acompanhamento(QHeaderView* cabecalho) : QObject(cabecalho) { setObjectName(NomeDoAcompanhamento); }
    QPointer<QAbstractItemModel> modelo;
    QHash<int, int> doUsuario;
    bool arrastando = false;  // the user holds the mouse on the titles

    bool ehDoUsuario(const QHeaderView& cabecalho, int secao) const
    {
        return doUsuario.value(secao, -1) == cabecalho.sectionSize(secao);
    }
};

Acompanhamento* acompanhamentoDe(const QObject* cabecalho)
{
    return static_cast<Acompanhamento*>(
        cabecalho->findChild<QObject*>(NomeDoAcompanhamento, Qt::FindDirectChildrenOnly));
}

QHeaderView* cabecalhoDeColunas(QObject* objeto)
{
    auto* cabecalho = qobject_cast<QHeaderView*>(objeto);
    return cabecalho && cabecalho->orientation() == Qt::Horizontal ? cabecalho : nullptr;
}

// The grid of the header when its cells are measured: a table, or a tree without branches (a list).
const QAbstractItemView* gradeDe(const QHeaderView* cabecalho)
{
    if (const auto* tabela = qobject_cast<const QTableView*>(cabecalho->parentWidget()))
        return tabela->horizontalHeader() == cabecalho ? tabela : nullptr;
    const auto* arvore = qobject_cast<const QTreeView*>(cabecalho->parentWidget());
    return arvore && arvore->header() == cabecalho && !arvore->rootIsDecorated() ? arvore : nullptr;
}

bool linhaOculta(const QAbstractItemView& grade, int linha)
{
    if (const auto* tabela = qobject_cast<const QTableView*>(&grade)) return tabela->isRowHidden(linha);
    return static_cast<const QTreeView&>(grade).isRowHidden(linha, grade.rootIndex());
}

// The first and last rows of the grid's root in view (the first ones while it has not laid them out).
std::pair<int, int> linhasEmVista(const QAbstractItemView& grade)
{
    const int total = grade.model()->rowCount(grade.rootIndex());
    const QModelIndex topo = grade.indexAt(QPoint(1, 1));
    const int primeira = topo.isValid() ? topo.row() : 0;
    const QModelIndex base = grade.indexAt(QPoint(1, grade.viewport()->height() - 2));
    return {primeira, base.isValid() ? base.row() : std::min(total, primeira + LinhasAntesDoLayout) - 1};
}

// The width the cells in view of column `secao` need, as the grid's delegate draws them.
int larguraDasCelulas(const QAbstractItemView& grade, int secao, std::pair<int, int> linhas)
{
    const QAbstractItemModel& modelo = *grade.model();
    int maior = 0;
    for (int linha = linhas.first; linha <= linhas.second; ++linha)
        if (!linhaOculta(grade, linha))
            maior = std::max(maior, grade.sizeHintForIndex(modelo.index(linha, secao, grade.rootIndex())).width());
    const auto* tabela = qobject_cast<const QTableView*>(&grade);
    return maior > 0 && tabela && tabela->showGrid() ? maior + 1 : maior;  // the grid line
}

// The width the grid gives its columns: its viewport, less the vertical scroll bar that more rows
// would bring.
int espacoDaGrade(const QAbstractItemView& grade)
{
    const QScrollBar* barra = grade.verticalScrollBar();
    const bool reservaABarra = !barra->isVisible() && grade.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    return grade.viewport()->width() -
           (reservaABarra ? grade.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, barra) : 0);
}

// One shown column of a grid: its width, the width its title and cells in view need, whether the
// watch sizes it.
struct Coluna {
    int secao;
    int largura;
    int precisa;
    bool ajustavel;
};

// The grid's shown columns, the stretched last one apart (its width is what the others leave).
struct Colunas {
    std::vector<Coluna> comuns;
    int ultimaEsticada = 0;  // what the stretched last column needs; 0 without one
};

Colunas colunasDe(const QHeaderView& cabecalho, const QAbstractItemView& grade)
{
    Colunas colunas;
    const std::pair<int, int> linhas = linhasEmVista(grade);
    const Acompanhamento* acompanhamento = acompanhamentoDe(&cabecalho);
    int ultima = -1;
    for (int posicao = cabecalho.count() - 1; posicao >= 0 && cabecalho.stretchLastSection(); --posicao)
        if (!cabecalho.isSectionHidden(cabecalho.logicalIndex(posicao))) {
            ultima = cabecalho.logicalIndex(posicao);
            break;
        }
    for (int posicao = 0; posicao < cabecalho.count(); ++posicao) {
        const int secao = cabecalho.logicalIndex(posicao);
        if (cabecalho.isSectionHidden(secao)) continue;
        const int precisa = std::max(cabecalho.sectionSizeHint(secao), larguraDasCelulas(grade, secao, linhas));
        if (secao == ultima) {
            colunas.ultimaEsticada = precisa;
            continue;
        }
        const bool doUsuario = acompanhamento && acompanhamento->ehDoUsuario(cabecalho, secao);
        colunas.comuns.push_back({secao, cabecalho.sectionSize(secao), precisa,
                                  cabecalho.sectionResizeMode(secao) == QHeaderView::Interactive && !doUsuario});
    }
    return colunas;
}

// After the code that laid the columns out (and set their widths) has run; once however many
// changes it made.
void ajustaDepois(QHeaderView* cabecalho)
{
    if (cabecalho->property(AjustePendente).toBool()) return;
    cabecalho->setProperty(AjustePendente, true);
    QTimer::singleShot(0, cabecalho, [cabecalho] {
        cabecalho->setProperty(AjustePendente, false);
        if (!cabecalho->isVisible()) return;
        TitulosDasGrades::AjustaAosTitulos(cabecalho);
        TitulosDasGrades::AjustaAoConteudo(cabecalho);
    });
}

// The rows of the header's model, followed from the first time it is seen; the user's widths go with
// the columns they were given to.
void segueOModelo(QHeaderView* cabecalho)
{
    Acompanhamento* acompanhamento = acompanhamentoDe(cabecalho);
    QAbstractItemModel* modelo = cabecalho->model();
    if (!acompanhamento || acompanhamento->modelo == modelo) return;
    if (acompanhamento->modelo) {
        acompanhamento->modelo->disconnect(acompanhamento);
        acompanhamento->doUsuario.clear();
    }
    acompanhamento->modelo = modelo;
    if (!modelo) return;
    const auto ajusta = [cabecalho] { ajustaDepois(cabecalho); };
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, acompanhamento, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, acompanhamento, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, acompanhamento, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, acompanhamento, ajusta);
}

QColor mistura(const QColor& de, const QColor& para, double quanto)
{
    const auto canal = [quanto](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * quanto)); };
    return QColor(canal(de.red(), para.red()), canal(de.green(), para.green()), canal(de.blue(), para.blue()));
}

// The disabled titles' colour of the header from its grid's palette (the header's own holds it once
// set).
void pintaOsTitulosDesabilitados(QHeaderView* cabecalho)
{
    const QWidget* grade = cabecalho->parentWidget();
    const QColor cor = TitulosDasGrades::TituloDesabilitado(grade ? grade->palette() : QApplication::palette());
    if (cabecalho->palette().color(QPalette::Disabled, QPalette::ButtonText) == cor) return;
    QPalette paleta = cabecalho->palette();
    paleta.setColor(QPalette::Disabled, QPalette::ButtonText, cor);
    cabecalho->setPalette(paleta);
}

}  // namespace

double ContrasteDasCores(const QColor& a, const QColor& b)
{
    const auto luminancia = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TitulosDasGrades::TituloDesabilitado(const QPalette& paleta)
{
    const QColor fundo = paleta.color(QPalette::Disabled, QPalette::Button);
    const QColor palido = paleta.color(QPalette::Disabled, QPalette::ButtonText);
    if (ContrasteDasCores(palido, fundo) >= ContrasteLegivel) return palido;
    const QColor extremo = fundo.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    for (const QColor& alvo : {paleta.color(QPalette::Active, QPalette::ButtonText), extremo})
        for (int passo = 1; passo <= 20; ++passo) {
            const QColor cor = mistura(palido, alvo, passo / 20.0);
            if (ContrasteDasCores(cor, fundo) >= ContrasteLegivel) return cor;
        }
    return extremo;
}

void TitulosDasGrades::AjustaAosTitulos(QHeaderView* cabecalho)
{
    for (int posicao = 0; posicao < cabecalho->count(); ++posicao) {
        const int secao = cabecalho->logicalIndex(posicao);
        // A stretched, fixed or content-sized column is sized by its own rule.
        if (cabecalho->isSectionHidden(secao) || cabecalho->sectionResizeMode(secao) != QHeaderView::Interactive)
            continue;
        const int titulo = cabecalho->sectionSizeHint(secao);
        if (cabecalho->sectionSize(secao) < titulo) cabecalho->resizeSection(secao, titulo);
    }
}

void TitulosDasGrades::AjustaAoConteudo(QHeaderView* cabecalho)
{
    const QAbstractItemView* grade = gradeDe(cabecalho);
    if (!grade || !grade->model()) return;
    segueOModelo(cabecalho);
    const Colunas colunas = colunasDe(*cabecalho, *grade);
    int ocupado = colunas.ultimaEsticada, falta = 0, sobra = 0;
    for (const Coluna& c : colunas.comuns) {
        ocupado += c.largura;
        if (!c.ajustavel) continue;
        falta += std::max(0, c.precisa - c.largura);
        sobra += std::max(0, c.largura - c.precisa);
    }
    const int livre = std::max(0, espacoDaGrade(*grade) - ocupado);
    int aDar = std::min(falta, livre + sobra);
    if (aDar == 0) return;
    // What is given beyond the empty width comes from the columns wider than they need, each in
    // proportion to its excess, as each cut column gets in proportion to what it lacks; the last one
    // of each kind takes the remainder, so the sums are exact.
    int aTirar = std::max(0, aDar - livre);
    for (const Coluna& c : colunas.comuns) {
        if (!c.ajustavel) continue;
        int largura = c.largura;
        if (const int f = c.precisa - c.largura; f > 0) {
            const int parte = static_cast<int>(static_cast<long long>(aDar) * f / falta);
            aDar -= parte;
            falta -= f;
            largura += parte;
        } else if (const int s = -f; s > 0 && aTirar > 0) {
            const int parte = static_cast<int>(static_cast<long long>(aTirar) * s / sobra);
            aTirar -= parte;
            sobra -= s;
            largura -= parte;
        }
        if (largura != c.largura) cabecalho->resizeSection(c.secao, largura);
    }
}

int TitulosDasGrades::LarguraParaAsColunas(QHeaderView* cabecalho)
{
    const QAbstractItemView* grade = gradeDe(cabecalho);
    if (!grade || !grade->model()) return cabecalho->length();
    const Colunas colunas = colunasDe(*cabecalho, *grade);
    int largura = colunas.ultimaEsticada;
    for (const Coluna& c : colunas.comuns) largura += c.ajustavel ? std::max(c.largura, c.precisa) : c.largura;
    return largura + grade->viewport()->width() - espacoDaGrade(*grade);
}

void TitulosDasGrades::ColunasDoUsuario(QHeaderView* cabecalho)
{
    acompanha(cabecalho);
    Acompanhamento* acompanhamento = acompanhamentoDe(cabecalho);
    for (int secao = 0; secao < cabecalho->count(); ++secao)
        acompanhamento->doUsuario.insert(secao, cabecalho->sectionSize(secao));
}

void TitulosDasGrades::acompanha(QHeaderView* cabecalho)
{
    if (acompanhamentoDe(cabecalho)) return;
    auto* acompanhamento = new Acompanhamento(cabecalho);
    connect(cabecalho, &QHeaderView::sectionCountChanged, acompanhamento, [cabecalho] { ajustaDepois(cabecalho); });
    // The sort mark takes room beside the title.
    connect(cabecalho, &QHeaderView::sortIndicatorChanged, acompanhamento, [cabecalho] { ajustaDepois(cabecalho); });
    connect(cabecalho, &QHeaderView::sectionResized, acompanhamento, [acompanhamento](int secao, int, int largura) {
        if (acompanhamento->arrastando) acompanhamento->doUsuario.insert(secao, largura);
    });
}

bool TitulosDasGrades::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Show:
        if (QHeaderView* cabecalho = cabecalhoDeColunas(objeto)) {
            acompanha(cabecalho);
            pintaOsTitulosDesabilitados(cabecalho);
            AjustaAosTitulos(cabecalho);
            ajustaDepois(cabecalho);
        }
        break;
    case QEvent::Resize:
        if (QHeaderView* cabecalho = cabecalhoDeColunas(objeto); cabecalho && acompanhamentoDe(cabecalho))
            ajustaDepois(cabecalho);
        break;
    case QEvent::PaletteChange:
        if (QHeaderView* cabecalho = cabecalhoDeColunas(objeto); cabecalho && acompanhamentoDe(cabecalho))
            pintaOsTitulosDesabilitados(cabecalho);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The titles take the mouse on their viewport.
        if (QHeaderView* cabecalho = cabecalhoDeColunas(objeto->parent()); cabecalho && cabecalho->viewport() == objeto)
            if (Acompanhamento* acompanhamento = acompanhamentoDe(cabecalho))
                acompanhamento->arrastando = static_cast<QMouseEvent*>(evento)->buttons() & Qt::LeftButton;
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
