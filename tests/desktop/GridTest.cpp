/*
 * Checks what TdmFuncDBGrid adds to a table view (menu, kept column layouts, search, sum and
 * printed list), DatasetModel as a live view of a dataset, and sorting through OrdenaGrid. The
 * layout tests share one pattern: a first window changes its columns and saves them, then a new
 * window with the same object names is attached and must show them. The kit is pointed at a
 * temporary folder before a grid is attached, because attaching already applies what was saved
 * there. The search and sum tests need no kit object and call static methods on a filled grid.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "dbclient/Dataset.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/OrdenaGrid.h"
#include "desktop/reports/TdmFuncDBGrid.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"

namespace {

// The kit's menu texts in the order they must appear; textosDoMenu leaves separators out, so none
// is listed.
const QStringList ItensDoKit = {QStringLiteral("Localizar"),
                                QStringLiteral("Localizar Próximo"),
                                QStringLiteral("Somar"),
                                QStringLiteral("Adicionar / Remover Colunas"),
                                QStringLiteral("Sempre Utilizar Padrão"),
                                QStringLiteral("Restaurar Padrão"),
                                QStringLiteral("Imprimir")};

// A window with one grid of entities, as a task window builds it.
struct JanelaComGrid {
    // Declared first because the grid and the model are created as its children, and it deletes
    // both when it goes.
    std::unique_ptr<QWidget> janela = std::make_unique<QWidget>();
    QTableView* grid = new QTableView(janela.get());
    QStandardItemModel* modelo = new QStandardItemModel(0, 3, janela.get());

    JanelaComGrid()
    {
        // Fixed names make each new instance stand for the same window opened again, which is what
        // lets a later one find the layout an earlier one saved.
        janela->setObjectName(QStringLiteral("FrmEntidades"));
        grid->setObjectName(QStringLiteral("DBGrid1"));
        modelo->setHorizontalHeaderLabels(
            {QStringLiteral("Entidade"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
        // The rows serve both search and sum: "Prefeitura" begins rows 0 and 3, and the amounts,
        // one of them blank and one negative, give 1234.56 + 100.00 - 0.56 = 1334.00.
        const QList<QStringList> linhas = {{"1", "Prefeitura Municipal", "1.234,56"},
                                           {"2", "Câmara Municipal", "100,00"},
                                           {"3", "Instituto de Previdência", ""},
                                           {"4", "Prefeitura - Fundo Social", "-0,56"}};
        for (const auto& l : linhas) {
            QList<QStandardItem*> itens;
            for (const auto& v : l) itens << new QStandardItem(v);
            modelo->appendRow(itens);
        }
        grid->setModel(modelo);
    }
};

QStringList textosDoMenu(const QTableView* grid)
{
    QStringList textos;
    for (const QAction* a : grid->actions())
        if (!a->isSeparator()) textos << a->text();
    return textos;
}

// Gives null when no action has that object name, and the tests use the result at once, so the
// names they pass must match those the kit sets.
QAction* acao(const QTableView* grid, const char* nome) { return grid->findChild<QAction*>(QString::fromLatin1(nome)); }

TEST(GridTest, ItensDoKitEntramNoMenuDoGridComSeparadorQuandoJaHaItens)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());

    JanelaComGrid semMenu;
    kit.addFuncDBGrid(semMenu.janela.get(), semMenu.grid);
    EXPECT_EQ(semMenu.grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(textosDoMenu(semMenu.grid), ItensDoKit);
    EXPECT_FALSE(semMenu.grid->actions().first()->isSeparator());

    JanelaComGrid comMenu;
    comMenu.grid->addAction(new QAction(QStringLiteral("Marcar"), comMenu.grid));
    comMenu.grid->addAction(new QAction(QStringLiteral("Desmarcar"), comMenu.grid));
    kit.addFuncDBGrid(comMenu.janela.get(), comMenu.grid);
    // Guards the index below. The window's own two actions keep places 0 and 1, the separator
    // takes 2, and the kit's items follow.
    ASSERT_GT(comMenu.grid->actions().size(), 3);
    EXPECT_TRUE(comMenu.grid->actions()[2]->isSeparator());
    EXPECT_EQ(textosDoMenu(comMenu.grid).mid(2), ItensDoKit);
}

TEST(GridTest, ColunasSalvasAoFecharVoltamQuandoAJanelaEhCriadaDeNovo)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    {
        JanelaComGrid primeira;
        kit.addFuncDBGrid(primeira.janela.get(), primeira.grid);
        // Hiding, width and order are kept separately by the header, so one of each is changed.
        primeira.grid->setColumnHidden(2, true);
        primeira.grid->setColumnWidth(1, 321);
        primeira.grid->horizontalHeader()->moveSection(1, 0);
        // No call to salvaFuncDBGrid here, unlike in the other tests: closing alone has to save.
        primeira.janela->close();  // saved when the window closes
    }
    // A throwaway window gives the same path as the closed one. It lives until the end of the full
    // expression, so the pointer is valid during the call.
    EXPECT_TRUE(QFile::exists(kit.arquivoLayout(JanelaComGrid().janela.get())));
    EXPECT_EQ(QFileInfo(kit.arquivoLayout(JanelaComGrid().janela.get())).absolutePath(),
              QDir(pasta.path()).absolutePath());

    JanelaComGrid segunda;
    kit.addFuncDBGrid(segunda.janela.get(), segunda.grid);
    EXPECT_TRUE(segunda.grid->isColumnHidden(2));
    EXPECT_EQ(segunda.grid->columnWidth(1), 321);
    // Place 0 on screen shows model column 1, the description that was moved to the front.
    EXPECT_EQ(segunda.grid->horizontalHeader()->logicalIndex(0), 1);

    // Goes back to the columns the grid had when it was attached, not to the saved ones.
    acao(segunda.grid, "miRestaurarPadrao")->trigger();
    EXPECT_FALSE(segunda.grid->isColumnHidden(2));
    EXPECT_EQ(segunda.grid->horizontalHeader()->logicalIndex(0), 0);
}

// The watch over the grids widens a column whose cells are cut where the grid has room; a width the
// user saved is the user's choice, and comes back as it was.
TEST(GridTest, ColunaQueOUsuarioEstreitouVoltaComoEleADeixouSobreCelulasCortadas)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    auto janela = std::make_unique<JanelaComGrid>();
    kit.addFuncDBGrid(janela->janela.get(), janela->grid);
    janela->grid->setColumnWidth(1, 100);
    ASSERT_TRUE(kit.salvaFuncDBGrid(janela->janela.get(), janela->grid));

    // The new window is built before the assignment destroys the old one; what it shows of the
    // width comes from the file saved above.
    janela = std::make_unique<JanelaComGrid>();
    janela->janela->resize(800, 400);
    // Far wider than the three columns need, so there is room to widen, and a width that stays at
    // 100 is due to the saved choice.
    janela->grid->resize(780, 380);
    kit.addFuncDBGrid(janela->janela.get(), janela->grid);
    janela->janela->show();
    // Two rounds, so that work queued while the first one handles the showing is done as well.
    QApplication::processEvents();
    QApplication::processEvents();
    // The test proves something only if the text needs more than 100 pixels; with a narrower text
    // nothing would call for widening.
    ASSERT_GT(janela->grid->sizeHintForIndex(janela->modelo->index(0, 1)).width(), 100)
        << "the descriptions are cut at 100 pixels";
    EXPECT_EQ(janela->grid->columnWidth(1), 100);
}

TEST(GridTest, GradeLigadaAntesDoModeloRecebeAsColunasSalvasQuandoElasChegamESemColunasNaoApagaOSalvo)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    {
        JanelaComGrid primeira;
        kit.addFuncDBGrid(primeira.janela.get(), primeira.grid);
        primeira.grid->setColumnWidth(2, 222);
        primeira.grid->horizontalHeader()->moveSection(2, 0);
        kit.salvaFuncDBGrid(primeira.janela.get(), primeira.grid);
    }
    {
        // A window whose list was never read saves a grid without columns: the saved ones stay.
        JanelaComGrid semLista;
        // Taking the model away leaves the header with no columns. The save still answers true,
        // and the 222 pixels found further down show that it did not replace the earlier layout.
        semLista.grid->setModel(nullptr);
        kit.addFuncDBGrid(semLista.janela.get(), semLista.grid);
        EXPECT_TRUE(kit.salvaFuncDBGrid(semLista.janela.get(), semLista.grid));
    }
    // The grid is attached before its model; the window lays its columns out and asks for the saved.
    JanelaComGrid tardia;
    // Kept before it is detached, since setModel(nullptr) does not delete it; it still belongs to
    // the window and is given back below.
    QAbstractItemModel* modelo = tardia.grid->model();
    tardia.grid->setModel(nullptr);
    kit.addFuncDBGrid(tardia.janela.get(), tardia.grid);
    tardia.grid->setModel(modelo);
    // Has to come before restauraFuncDBGrid, which takes the columns as they stand as the default:
    // "Restaurar Padrão" then hides column 1 again, though the saved layout had it visible.
    tardia.grid->setColumnHidden(1, true);  // the window's design
    kit.restauraFuncDBGrid(tardia.janela.get(), tardia.grid);
    EXPECT_EQ(tardia.grid->columnWidth(2), 222);
    EXPECT_EQ(tardia.grid->horizontalHeader()->logicalIndex(0), 2);
    acao(tardia.grid, "miRestaurarPadrao")->trigger();
    EXPECT_EQ(tardia.grid->horizontalHeader()->logicalIndex(0), 0);
    EXPECT_TRUE(tardia.grid->isColumnHidden(1));
}

TEST(GridTest, SempreUtilizarPadraoNaoRestauraColunasSalvas)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    {
        JanelaComGrid primeira;
        kit.addFuncDBGrid(primeira.janela.get(), primeira.grid);
        primeira.grid->setColumnHidden(0, true);
        kit.salvaFuncDBGrid(primeira.janela.get(), primeira.grid);
    }
    {
        JanelaComGrid segunda;
        kit.addFuncDBGrid(segunda.janela.get(), segunda.grid);
        EXPECT_TRUE(segunda.grid->isColumnHidden(0));
        // The mark is stored along with the columns by the save that follows, so the third window
        // starts with it set and leaves the hidden column 0 unapplied.
        acao(segunda.grid, "miSempreUtilizarPadrao")->setChecked(true);
        kit.salvaFuncDBGrid(segunda.janela.get(), segunda.grid);
    }
    JanelaComGrid terceira;
    kit.addFuncDBGrid(terceira.janela.get(), terceira.grid);
    EXPECT_TRUE(acao(terceira.grid, "miSempreUtilizarPadrao")->isChecked());
    EXPECT_FALSE(terceira.grid->isColumnHidden(0));
}

TEST(GridTest, LayoutDeOutraEstruturaDeColunasNaoEhAplicado)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    {
        JanelaComGrid primeira;
        kit.addFuncDBGrid(primeira.janela.get(), primeira.grid);
        primeira.grid->setColumnHidden(1, true);
        kit.salvaFuncDBGrid(primeira.janela.get(), primeira.grid);
    }
    JanelaComGrid mudou;
    // Done before attaching, so the kit meets four columns where the saved layout has three.
    // Applied by index, the layout would hide "Entidade", which now stands at 1; the loop checks
    // that no column is hidden.
    mudou.modelo->insertColumn(0);
    kit.addFuncDBGrid(mudou.janela.get(), mudou.grid);
    for (int c = 0; c < mudou.modelo->columnCount(); ++c) EXPECT_FALSE(mudou.grid->isColumnHidden(c)) << c;
}

TEST(GridTest, LocalizarEncontraAPartirDaLinhaESomarEhExato)
{
    JanelaComGrid j;
    // The last argument is the row to start from, itself included: from 0 the match is row 0, from
    // 1 it is row 3. Case is ignored, and -1 means that no row matched.
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("prefeitura"), 0), 0);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("prefeitura"), 1), 3);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("câmara"), 0), 1);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("Estado"), 0), -1);

    // The amounts are Brazilian texts here, so each one has to be parsed, and the blank cell adds
    // nothing without spoiling the sum.
    const auto total = TdmFuncDBGrid::soma(j.grid, 2);
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(TdmFuncDBGrid::formataValor(*total), QStringLiteral("1.334,00"));
    EXPECT_FALSE(TdmFuncDBGrid::soma(j.grid, 1).has_value()) << "a text column has no sum";
    // The sign stays in front of the grouped digits, and the three decimals come down to two.
    EXPECT_EQ(TdmFuncDBGrid::formataValor(audesp::Decimal::parse("-1234567.891")), QStringLiteral("-1.234.567,89"));
}

}  // namespace

namespace {

TEST(GridTest, ListaDoGridTemAsColunasVisiveisNaOrdemMostrada)
{
    JanelaComGrid j;
    j.grid->horizontalHeader()->moveSection(2, 0);  // Valor first
    // Hiding goes by model column, not by place: 0 is still "Entidade" although "Valor" now stands
    // before it. What is left on screen is "Valor", then "Descrição".
    j.grid->setColumnHidden(0, true);               // no Entidade
    const Relatorio r =
        TdmFuncDBGrid::RelatorioDoGrid(j.grid, QStringLiteral("Entidades"), 0, QStringLiteral("Exercício 2022"));
    ASSERT_EQ(r.colunas.size(), 2);
    EXPECT_EQ(r.colunas[0].titulo, QStringLiteral("Valor"));
    EXPECT_EQ(r.colunas[1].titulo, QStringLiteral("Descrição"));
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_EQ(r.linhas[0], (QStringList{QStringLiteral("1.234,56"), QStringLiteral("Prefeitura Municipal")}));
    EXPECT_EQ(r.cabecalho, QStringList{QStringLiteral("Exercício 2022")});
    EXPECT_EQ(r.layout.tamanhoFonte, 8) << "no font size given: the kit's own";
}

}  // namespace

namespace {

// A missing or unreadable file gives an empty array, which is why the layout is checked as not
// empty before it is compared.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The columns of a grid could not be kept on a read-only or full folder and nobody was told.
TEST(GridTest, LayoutQueNaoPodeSerGravadoAvisaEMantemOArquivoAnterior)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    JanelaComGrid j;
    kit.addFuncDBGrid(j.janela.get(), j.grid);
    j.grid->setColumnHidden(2, true);
    // A save that works must be silent; it also leaves the file that the failed save is compared
    // with.
    ASSERT_TRUE(kit.salvaFuncDBGrid(j.janela.get(), j.grid));
    EXPECT_TRUE(dialogos->chamadas.empty());
    const QString arquivo = kit.arquivoLayout(j.janela.get());
    const QByteArray anterior = conteudo(arquivo);
    ASSERT_FALSE(anterior.isEmpty());

    // Changes the columns again, so the layout about to fail differs from the one on disk and an
    // overwrite could not go unnoticed.
    j.grid->setColumnHidden(2, false);
    j.grid->setColumnWidth(0, 77);
    {
        audesp::teste::DiscoCheio cheio(0);
        EXPECT_FALSE(kit.salvaFuncDBGrid(j.janela.get(), j.grid));
    }
    EXPECT_EQ(conteudo(arquivo), anterior) << "the previous layout stays whole";
    // Counts hidden files too; the one left is the layout itself.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtWarning);
    EXPECT_NE(dialogos->chamadas[0].texto.find("Não foi possível gravar as colunas do grid no arquivo " +
                                               arquivo.toStdString()),
              std::string::npos)
        << dialogos->chamadas[0].texto;

    // A plain file in the place of a folder fails for any user, whereas a read-only folder would
    // not stop an administrator account.
    QFile naoEhPasta(pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(naoEhPasta.open(QIODevice::WriteOnly));
    naoEhPasta.close();
    kit.setPastaLayouts(naoEhPasta.fileName());  // a folder that cannot be written
    EXPECT_FALSE(kit.salvaFuncDBGrid(j.janela.get(), j.grid));
    // Each failed save gives its own warning: the first came from the full disk, this one from the
    // folder.
    EXPECT_EQ(dialogos->chamadas.size(), 2u);
}

// A dataset of amounts beyond what a double holds exactly.
struct ConjuntoDeValores {
    audesp::db::Dataset dados{"CdsValores"};
    ConjuntoDeValores()
    {
        dados.setFieldDefs({audesp::db::FieldDef::of("EMPRESA", audesp::db::FieldType::Int32),
                            audesp::db::FieldDef::text("NOME", 40), audesp::db::FieldDef::decimal("VALOR", 18, 6)});
        dados.createDataSet();
        linha(1, "Prefeitura", "33333333333333.333333");
        linha(2, "Câmara", "33333333333333.333333");
        linha(3, "Fundo", "33333333333333.333333");
        // Appending leaves the cursor on the last record; the tests start from the first.
        dados.first();
    }
    // The amount is parsed from its text and never passes through a double, which would lose its
    // last decimals before the test began.
    void linha(int empresa, const char* nome, const char* valor)
    {
        dados.append();
        dados.field("EMPRESA").setInteger(empresa);
        dados.field("NOME").setText(nome);
        dados.field("VALOR").setValue(audesp::Decimal::parse(valor));
        dados.post();
    }
};

TEST(GridTest, SomaDeValoresDoConjuntoEhExataEFormatadaComoMoeda)
{
    ConjuntoDeValores c;
    DatasetModel modelo(c.dados);
    QTableView grid;
    grid.setModel(&modelo);
    const QVariant valor = modelo.index(0, 2).data(Qt::EditRole);
    ASSERT_EQ(valor.typeId(), qMetaTypeId<audesp::Decimal>()) << "an amount stays exact in the edit role";
    EXPECT_EQ(valor.value<audesp::Decimal>(), audesp::Decimal::parse("33333333333333.333333"));
    const auto total = TdmFuncDBGrid::soma(&grid, 2);
    ASSERT_TRUE(total.has_value());
    // Near this size neighbouring doubles lie about 0.016 apart, so a sum in doubles would come
    // out as 100000000000000 and miss the last 0.000001.
    EXPECT_EQ(*total, audesp::Decimal::parse("99999999999999.999999"));
    // Only the formatting rounds: 99999999999999.999999 to two decimals carries all the way up to
    // 100.000.000.000.000,00.
    EXPECT_EQ(TdmFuncDBGrid::formataValor(*total), QStringLiteral("100.000.000.000.000,00"));
    // A whole-number column is summed as a Decimal too: 1 + 2 + 3 = 6.
    EXPECT_EQ(*TdmFuncDBGrid::soma(&grid, 0), audesp::Decimal(6));
}

// The model kept a copy of the rows taken when it was built: a posted change, a new row or a filter
// did not show until someone called recarrega.
TEST(GridTest, ModeloDoConjuntoSegueAsMudancasSemCopiarNemMoverOCursor)
{
    ConjuntoDeValores c;
    DatasetModel modelo(c.dados);
    // Records count from 1 and model rows from 0, so record 2 is model row 1, the one edited
    // below.
    c.dados.setRecNo(2);
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.index(1, 1).data().toString(), QStringLiteral("Câmara"));
    EXPECT_EQ(c.dados.recNo(), 2) << "reading cells does not move the dataset";

    c.dados.edit();
    c.dados.field("NOME").setText("Câmara Municipal");
    c.dados.post();
    EXPECT_EQ(modelo.index(1, 1).data().toString(), QStringLiteral("Câmara Municipal"));

    // Appended straight to the dataset, with no call on the model, and the row count must follow.
    c.linha(4, "Instituto", "10.5");
    EXPECT_EQ(modelo.rowCount(), 4);
    // Leaves companies 3 and 4, and the model numbers its rows over what passes the filter: row 0
    // is now "Fundo", row 1 "Instituto".
    c.dados.setFilterText("EMPRESA > 2");
    c.dados.setFiltered(true);
    EXPECT_EQ(modelo.rowCount(), 2);
    EXPECT_EQ(modelo.index(0, 1).data().toString(), QStringLiteral("Fundo"));
    EXPECT_EQ(modelo.index(1, 2).data().toString(), QStringLiteral("10.5"));
    EXPECT_EQ(modelo.index(0, 0).data().toLongLong(), 3);
    // A closed dataset leaves the model empty, without rows or columns, rather than invalid.
    c.dados.close();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.columnCount(), 0);
}

}  // namespace

namespace {

TEST(GridTest, CliqueNoTituloOrdenaOConjuntoEMarcaAColuna)
{
    ConjuntoDeValores c;
    DatasetModel modelo(c.dados);
    QTableView grid;
    grid.setModel(&modelo);
    // The first call on a column sorts upwards, so "Câmara" comes before "Fundo" and "Prefeitura";
    // the dataset itself is sorted and the model shows it.
    OrdenaGrid(c.dados, &grid, 1);
    EXPECT_EQ(modelo.index(0, 1).data().toString(), QStringLiteral("Câmara"));
    EXPECT_TRUE(grid.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // The same column again turns the order round, so "Prefeitura" comes first and the indicator
    // changes with it.
    OrdenaGrid(c.dados, &grid, 1);
    EXPECT_EQ(modelo.index(0, 1).data().toString(), QStringLiteral("Prefeitura"));
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

}  // namespace
