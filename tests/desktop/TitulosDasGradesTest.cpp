// The program's watch over the columns of every grid (installed by the application object the window
// tests share): columns as wide as their titles when the grid is shown, whenever its columns are laid
// out again (after the code that laid them out) and when one is sorted; cut cells widened from the
// room the grid leaves, measured on the rows in view; a disabled grid's titles readable; the user's
// own widths kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <ostream>
#include <string>
#include <vector>

#include "TitulosNaTela.h"

namespace {

const QString Longo = QStringLiteral("Aporte Insuficiência Financeira Arrecadado");
// A cell's text wider than a column's default width, as the demo's supplier and file names are.
const QString NomeLongo = QStringLiteral("PAPELARIA CENTRAL LTDA - MATERIAIS DE ESCRITÓRIO");
const QString NomeDeArquivo = QStringLiteral("FUNDO_INVESTIMENTO_CADASTRO_2022_04_ENT_1.XML");

int Soma(const QHeaderView& cabecalho)
{
    int soma = 0;
    for (int s = 0; s < cabecalho.count(); ++s)
        if (!cabecalho.isSectionHidden(s)) soma += cabecalho.sectionSize(s);
    return soma;
}

// Whether the cell (first row) of each column shows whole.
std::vector<bool> Inteiras(const QTableView& grade)
{
    std::vector<bool> inteiras;
    for (int c = 0; c < grade.model()->columnCount(); ++c)
        inteiras.push_back(grade.columnWidth(c) >= grade.sizeHintForIndex(grade.model()->index(0, c)).width() + 1);
    return inteiras;
}

class TitulosDasGradesTest : public testing::Test {
protected:
    QTableView grade;
    QStandardItemModel modelo{2, 3};

    void SetUp() override
    {
        modelo.setHorizontalHeaderLabels({QStringLiteral("Mês"), Longo, QStringLiteral("Parcelamentos Previstos")});
        grade.resize(500, 200);
    }
    QHeaderView& titulos() { return *grade.horizontalHeader(); }
};

TEST_F(TitulosDasGradesTest, AGradeMostradaAlargaAsColunasMaisEstreitasQueSeuTitulo)
{
    grade.setModel(&modelo);
    ASSERT_LT(titulos().sectionSize(1), titulos().sectionSizeHint(1)) << "the default width cuts the title";
    grade.show();
    QApplication::processEvents();
    audesp::teste::ConfereLarguraDosTitulos(titulos());
    EXPECT_EQ(titulos().sectionSize(0), titulos().defaultSectionSize()) << "a title that fits keeps its width";
}

TEST_F(TitulosDasGradesTest, ColunasDispostasDeNovoOuEstreitadasPelaJanelaSeAjustamDepoisDoSeuCodigo)
{
    grade.setModel(&modelo);
    grade.show();
    QApplication::processEvents();
    // A list read again with other columns, and a window that sets its widths right after.
    QStandardItemModel outro(1, 2);
    outro.setHorizontalHeaderLabels({Longo, QStringLiteral("Valor")});
    grade.setModel(&outro);
    grade.setColumnWidth(0, 40);
    QApplication::processEvents();
    audesp::teste::ConfereLarguraDosTitulos(titulos());
}

TEST_F(TitulosDasGradesTest, AMarcaDaOrdemNaoCortaOsTitulos)
{
    modelo.setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Cód.Audesp"), QStringLiteral("CNPJ")});
    grade.setModel(&modelo);
    grade.show();
    QApplication::processEvents();
    titulos().setSortIndicatorShown(true);
    titulos().setSortIndicator(1, Qt::AscendingOrder);
    QApplication::processEvents();
    audesp::teste::ConfereLarguraDosTitulos(titulos());
}

TEST_F(TitulosDasGradesTest, ALarguraQueOUsuarioDaAUmaColunaFica)
{
    grade.setModel(&modelo);
    grade.show();
    QApplication::processEvents();
    titulos().resizeSection(1, 50);
    QApplication::processEvents();
    EXPECT_EQ(titulos().sectionSize(1), 50);
}

}  // namespace

namespace {

// A grid of one row: the columns' widths given, whether the last one stretches, the cells' texts.
struct CasoDeCelulas {
    const char* nome;
    bool estica;
    std::vector<int> larguras;
    std::vector<QString> celulas;
    // What the cells show afterwards, and whether the columns kept their widths.
    std::vector<bool> inteiras;
    bool mesmasLarguras;
};

void PrintTo(const CasoDeCelulas& caso, std::ostream* saida) { *saida << caso.nome; }

class CelulasNaGrade : public testing::TestWithParam<CasoDeCelulas> {};

// The grid is 500 pixels wide. Its columns never grow past the grid (nor past how wide they were)
// to show their cells.
TEST_P(CelulasNaGrade, CelulasCortadasTomamOEspacoQueAGradeDeixa)
{
    const CasoDeCelulas& caso = GetParam();
    const int colunas = static_cast<int>(caso.larguras.size());
    QStandardItemModel modelo(1, colunas);
    QStringList titulos;
    for (int c = 0; c < colunas; ++c) {
        titulos << QString(QLatin1Char('A' + c));
        modelo.setItem(0, c, new QStandardItem(caso.celulas[static_cast<std::size_t>(c)]));
    }
    modelo.setHorizontalHeaderLabels(titulos);
    QTableView grade;
    grade.resize(500, 200);
    grade.setModel(&modelo);
    grade.horizontalHeader()->setStretchLastSection(caso.estica);
    for (int c = 0; c < colunas; ++c) grade.setColumnWidth(c, caso.larguras[static_cast<std::size_t>(c)]);
    const int antes = Soma(*grade.horizontalHeader());
    grade.show();
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(Inteiras(grade), caso.inteiras);
    if (caso.mesmasLarguras) {
        for (int c = 0; c < colunas; ++c) EXPECT_EQ(grade.columnWidth(c), caso.larguras[static_cast<std::size_t>(c)]);
    }
    if (!caso.estica) {
        EXPECT_LE(Soma(*grade.horizontalHeader()), std::max(antes, grade.viewport()->width()));
    }
    audesp::teste::ConfereCelulasComEspaco(*grade.horizontalHeader());
}

INSTANTIATE_TEST_SUITE_P(
    TitulosDasGradesTest, CelulasNaGrade,
    testing::Values(
        CasoDeCelulas{"ComEspacoAoLado", false, {100, 100, 100}, {"1", NomeLongo, "x"}, {true, true, true}, false},
        CasoDeCelulas{
            "AoLadoDaUltimaEsticada", true, {100, 100, 100}, {NomeLongo, "1", "Concluído"}, {true, true, true}, false},
        // The grid is full: the long name takes the width the other columns do not need.
        CasoDeCelulas{
            "DasColunasLargasDemais", false, {160, 160, 160}, {NomeDeArquivo, "12", "3"}, {true, true, true}, false},
        CasoDeCelulas{
            "SemEspacoNenhum", false, {250, 250}, {NomeLongo + NomeLongo, NomeLongo + NomeLongo}, {false, false}, true},
        CasoDeCelulas{"CelulasQueCabem", false, {100, 100}, {"1", "2"}, {true, true}, true}),
    [](const testing::TestParamInfo<CasoDeCelulas>& info) { return std::string(info.param.nome); });

TEST_F(TitulosDasGradesTest, SoAsLinhasEmVistaSaoMedidas)
{
    QStandardItemModel muitas(5000, 2);
    for (int l = 0; l < muitas.rowCount(); ++l) muitas.setItem(l, 0, new QStandardItem(QString::number(l)));
    muitas.setItem(4000, 0, new QStandardItem(NomeLongo + NomeLongo));
    grade.setModel(&muitas);
    grade.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LT(grade.columnWidth(0), grade.sizeHintForIndex(muitas.index(4000, 0)).width())
        << "a row out of view was measured";
    EXPECT_GE(grade.columnWidth(0), grade.horizontalHeader()->sectionSizeHint(0));
}

// The run windows' file list gets its rows while the run works; a tree with branches (the XML
// viewer's) is sized by its own window.
TEST_F(TitulosDasGradesTest, UmaListaSegueAsLinhasQueChegamEUmaArvoreComRamosNao)
{
    QTreeWidget lista;
    lista.setRootIsDecorated(false);
    lista.setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Regs."), QStringLiteral("Descrição")});
    lista.setColumnWidth(0, 200);
    lista.resize(800, 300);
    QTreeWidget arvore;
    arvore.setHeaderLabels({QStringLiteral("Elemento"), QStringLiteral("Valor")});
    arvore.setColumnWidth(0, 120);
    arvore.resize(800, 300);
    lista.show();
    arvore.show();
    QApplication::processEvents();
    for (QTreeWidget* l : {&lista, &arvore}) {
        auto* item = new QTreeWidgetItem(l, {NomeDeArquivo, QStringLiteral("12"), QStringLiteral("Concluído")});
        new QTreeWidgetItem(item, {QStringLiteral("filho")});
    }
    QApplication::processEvents();
    QApplication::processEvents();
    const QModelIndex nome = lista.model()->index(0, 0);
    EXPECT_GE(lista.columnWidth(0), lista.sizeHintForIndex(nome).width());
    EXPECT_EQ(arvore.columnWidth(0), 120);
}

TEST_F(TitulosDasGradesTest, ALarguraQueOUsuarioArrastaFicaQuandoAsCelulasMudam)
{
    modelo.setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("Data")});
    modelo.setItem(0, 0, new QStandardItem(NomeLongo));
    grade.setModel(&modelo);
    grade.show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_GE(grade.columnWidth(0), grade.sizeHintForIndex(modelo.index(0, 0)).width());
    // The user drags the border of the first column to the left.
    QWidget* titulos = grade.horizontalHeader()->viewport();
    const int borda = grade.columnWidth(0) - 1;
    const int meio = grade.horizontalHeader()->height() / 2;
    QTest::mousePress(titulos, Qt::LeftButton, {}, QPoint(borda, meio));
    QTest::mouseMove(titulos, QPoint(borda - 100, meio));
    QTest::mouseRelease(titulos, Qt::LeftButton, {}, QPoint(borda - 100, meio));
    const int doUsuario = grade.columnWidth(0);
    ASSERT_LT(doUsuario, grade.sizeHintForIndex(modelo.index(0, 0)).width()) << "the drag did not narrow it";
    modelo.setItem(1, 0, new QStandardItem(NomeLongo + NomeLongo));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(grade.columnWidth(0), doUsuario);

    // The window lays its columns out again (none, then the same ones) and gives the user's back.
    const QByteArray colunas = grade.horizontalHeader()->saveState();
    modelo.setColumnCount(0);
    modelo.setColumnCount(3);
    modelo.setItem(0, 0, new QStandardItem(NomeLongo));
    ASSERT_TRUE(grade.horizontalHeader()->restoreState(colunas));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(grade.columnWidth(0), doUsuario);
}

// The platform's grey titles of a disabled grid ("Parcela Paga") read at 1.9:1 on their background.
TEST_F(TitulosDasGradesTest, OsTitulosDeUmaGradeDesabilitadaSeLeem)
{
    grade.setModel(&modelo);
    grade.setEnabled(false);
    grade.show();
    QApplication::processEvents();
    audesp::teste::ConfereCoresDosTitulos(titulos());
    EXPECT_NE(titulos().palette().color(QPalette::Disabled, QPalette::ButtonText),
              titulos().palette().color(QPalette::Active, QPalette::ButtonText))
        << "a disabled grid's titles still look disabled";
}

}  // namespace
