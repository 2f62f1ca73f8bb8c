#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "reports/TdmFuncDBGrid.h"

namespace {

const QStringList ItensDoKit = {QStringLiteral("Localizar"), QStringLiteral("Localizar Próximo"),
                                QStringLiteral("Somar"), QStringLiteral("Adicionar / Remover Colunas"),
                                QStringLiteral("Sempre Utilizar Padrão"), QStringLiteral("Restaurar Padrão"),
                                QStringLiteral("Imprimir")};

// A window with one grid of entities, as a task window builds it.
struct JanelaComGrid {
    std::unique_ptr<QWidget> janela = std::make_unique<QWidget>();
    QTableView* grid = new QTableView(janela.get());
    QStandardItemModel* modelo = new QStandardItemModel(0, 3, janela.get());

    JanelaComGrid()
    {
        janela->setObjectName(QStringLiteral("FrmEntidades"));
        grid->setObjectName(QStringLiteral("DBGrid1"));
        modelo->setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
        const QList<QStringList> linhas = {{"1", "Prefeitura Municipal", "1.234,56"},
                                           {"2", "Câmara Municipal", "100,00"},
                                           {"3", "Instituto de Previdência", ""},
                                           {"4", "Prefeitura - Fundo Social", "-0,56"}};
        for (const auto& l : linhas) {
            QList<QStandardItem*> itens;
            for (const auto& v : l)
                itens << new QStandardItem(v);
            modelo->appendRow(itens);
        }
        grid->setModel(modelo);
    }
};

QStringList textosDoMenu(const QTableView* grid)
{
    QStringList textos;
    for (const QAction* a : grid->actions())
        if (!a->isSeparator())
            textos << a->text();
    return textos;
}

QAction* acao(const QTableView* grid, const char* nome)
{
    return grid->findChild<QAction*>(QString::fromLatin1(nome));
}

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
        primeira.grid->setColumnHidden(2, true);
        primeira.grid->setColumnWidth(1, 321);
        primeira.grid->horizontalHeader()->moveSection(1, 0);
        primeira.janela->close();  // saved when the window closes
    }
    EXPECT_TRUE(QFile::exists(kit.arquivoLayout(JanelaComGrid().janela.get())));
    EXPECT_EQ(QFileInfo(kit.arquivoLayout(JanelaComGrid().janela.get())).absolutePath(), QDir(pasta.path()).absolutePath());

    JanelaComGrid segunda;
    kit.addFuncDBGrid(segunda.janela.get(), segunda.grid);
    EXPECT_TRUE(segunda.grid->isColumnHidden(2));
    EXPECT_EQ(segunda.grid->columnWidth(1), 321);
    EXPECT_EQ(segunda.grid->horizontalHeader()->logicalIndex(0), 1);

    acao(segunda.grid, "miRestaurarPadrao")->trigger();
    EXPECT_FALSE(segunda.grid->isColumnHidden(2));
    EXPECT_EQ(segunda.grid->horizontalHeader()->logicalIndex(0), 0);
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
    mudou.modelo->insertColumn(0);
    kit.addFuncDBGrid(mudou.janela.get(), mudou.grid);
    for (int c = 0; c < mudou.modelo->columnCount(); ++c)
        EXPECT_FALSE(mudou.grid->isColumnHidden(c)) << c;
}

TEST(GridTest, LocalizarEncontraAPartirDaLinhaESomarEhExato)
{
    JanelaComGrid j;
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("prefeitura"), 0), 0);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("prefeitura"), 1), 3);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("câmara"), 0), 1);
    EXPECT_EQ(TdmFuncDBGrid::localiza(j.grid, 1, QStringLiteral("Estado"), 0), -1);

    const auto total = TdmFuncDBGrid::soma(j.grid, 2);
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(TdmFuncDBGrid::formataValor(*total), QStringLiteral("1.334,00"));
    EXPECT_FALSE(TdmFuncDBGrid::soma(j.grid, 1).has_value()) << "a text column has no sum";
    EXPECT_EQ(TdmFuncDBGrid::formataValor(audesp::Decimal::parse("-1234567.891")), QStringLiteral("-1.234.567,89"));
}

} // namespace

namespace {

TEST(GridTest, ListaDoGridTemAsColunasVisiveisNaOrdemMostrada)
{
    JanelaComGrid j;
    j.grid->horizontalHeader()->moveSection(2, 0);  // Valor first
    j.grid->setColumnHidden(0, true);               // no Entidade
    const Relatorio r = TdmFuncDBGrid::RelatorioDoGrid(j.grid, QStringLiteral("Entidades"), 0, QStringLiteral("Exercício 2022"));
    ASSERT_EQ(r.colunas.size(), 2);
    EXPECT_EQ(r.colunas[0].titulo, QStringLiteral("Valor"));
    EXPECT_EQ(r.colunas[1].titulo, QStringLiteral("Descrição"));
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_EQ(r.linhas[0], (QStringList{QStringLiteral("1.234,56"), QStringLiteral("Prefeitura Municipal")}));
    EXPECT_EQ(r.cabecalho, QStringList{QStringLiteral("Exercício 2022")});
    EXPECT_EQ(r.layout.tamanhoFonte, 8) << "no font size given: the kit's own";
}

} // namespace
