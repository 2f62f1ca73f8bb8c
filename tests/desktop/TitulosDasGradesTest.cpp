// The program's watch over the column titles of every grid (installed by the application object the
// window tests share): columns as wide as their titles when the grid is shown, whenever its columns
// are laid out again (after the code that laid them out) and when one is sorted; the user's own
// widths kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "TitulosNaTela.h"

namespace {

const QString Longo = QStringLiteral("Aporte Insuficiência Financeira Arrecadado");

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
