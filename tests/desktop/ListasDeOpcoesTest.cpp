/*
 * Checks the adapters that let the TPCASP rules fill Qt widgets with options: a combo box, a list
 * with tick boxes and the pick list of a table column. Each test wraps a widget in its adapter,
 * passes the adapter to a rules object made by regras for a given year, and then inspects the
 * widget itself. The rules read from two test databases owned by the fixture.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

#include "desktop/common/ComboComValores.h"
#include "desktop/common/ListaDaColuna.h"
#include "desktop/common/ListaMarcavel.h"
#include "rules/FiltrosFonte.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "support/BancoDeTeste.h"

namespace {

using audesp::teste::BancoDeTesteAvulso;
using audesp::teste::BancoPlano;

// The chart rules of a client in SP, over a main and a chart-of-accounts database of the test.
class ListasDeOpcoesTest : public ::testing::Test {
protected:
    // The data object receives the addresses of the fixture's connections, so the rules returned
    // must not outlive the fixture.
    std::unique_ptr<audesp::TPCASP> regras(const std::string& ano)
    {
        return std::make_unique<audesp::TPCASP>(
            "SP", ano, std::make_shared<audesp::TPCASPDataKOVA>(&principal_.conexao(), &plano_.conexao()), -1);
    }
    BancoDeTesteAvulso principal_;
    BancoPlano plano_;
};

TEST_F(ListasDeOpcoesTest, ComboMostraOsTextosEGuardaOsCodigos)
{
    QComboBox combo;
    // An entry from before the fill: the count of 3 below shows that it was replaced, not added
    // to.
    combo.addItem("antigo");
    ComboComValores lista(combo);
    EXPECT_TRUE(regras("2023")->CarregaComplementoFonte(&lista, "1.500.0000", 1));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8("0000-Não se Aplica"));
    // The code kept with the item is not the text's prefix: 0000 is shown, 0 is stored.
    EXPECT_EQ(combo.itemData(0).toString(), "0");
    EXPECT_EQ(combo.itemText(1),
              QString::fromUtf8("1001-Identificação das despesas com manutenção e desenvolvimento do ensino"));
    EXPECT_EQ(combo.itemData(2).toString(), "1002");
    EXPECT_FALSE(regras("2023")->CarregaComplementoFonte(&lista, "..", 1));
    EXPECT_EQ(combo.count(), 3) << "a source of dots only leaves the combo as it was";
}

TEST_F(ListasDeOpcoesTest, ListaMarcavelDaAsOpcoesEOFiltroDasMarcadas)
{
    QListWidget widget;
    ListaMarcavel lista(widget);
    const auto r = regras("2022");
    // With 9 the call fills the list; with 8, further down, it reads the ticks and returns the
    // filter.
    r->MontaFiltroAreaRecurso("A", 9, &lista);
    r->MontaFiltroAreaRecurso("A", 9, &lista);
    ASSERT_EQ(widget.count(), 8) << "a second fill replaces the first";
    EXPECT_EQ(widget.item(7)->text(), QString::fromUtf8("Recurso não Vinculado"));
    EXPECT_EQ(r->MontaFiltroAreaRecurso("A", 8, &lista), "") << "nothing ticked";
    // The row number is the option number given to CondicaoDaOpcao, so ticking rows 0 and 5 yields
    // conditions 0 and 5, joined by OR inside one pair of parentheses.
    widget.item(0)->setCheckState(Qt::Checked);
    widget.item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(r->MontaFiltroAreaRecurso("A", 8, &lista),
              "(" + audesp::CondicaoDaOpcao(audesp::FiltroDeFonte::AreaRecurso, 0, "A", "", "SP", 2022) + " OR " +
                  audesp::CondicaoDaOpcao(audesp::FiltroDeFonte::AreaRecurso, 5, "A", "", "SP", 2022) + ")");
}

TEST_F(ListasDeOpcoesTest, ColunaDoComplementoGanhaAListaDeEscolha)
{
    QStandardItemModel modelo(1, 3);
    // The adapter finds its column by this header, here at index 1.
    modelo.setHorizontalHeaderLabels({"FICHA", "compfr_stn", "VALOR"});
    QTableView grade;
    grade.setModel(&modelo);
    ListaDaColuna lista(grade);
    ASSERT_EQ(lista.coluna(), 1);
    EXPECT_TRUE(regras("2024")->CarregaComplementoFonteReceitaDespesa(&lista, "1.500.0000", "D", "12.361", "", 1));
    EXPECT_EQ(
        lista.pickList(),
        (QStringList{QString::fromUtf8("0000-Não se Aplica"),
                     QString::fromUtf8("1001-Identificação das despesas com manutenção e desenvolvimento do ensino"),
                     QString::fromUtf8("1010-Identificação das despesas custeadas com os recursos decorrentes da "
                                       "postergação do pgto. da dívida com a União em razão de calamidade pública.")}));
    QAbstractItemDelegate* delegate = grade.itemDelegateForColumn(1);
    ASSERT_NE(delegate, nullptr);
    // Declared after grade, so the editor is deleted before its parent and is not freed twice.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&grade, {}, modelo.index(0, 1)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(1);
    // Commits the choice as the view would on closing the editor; index 1 is the entry that starts
    // with 1001-.
    delegate->setModelData(combo, &modelo, modelo.index(0, 1));
    EXPECT_TRUE(modelo.index(0, 1).data().toString().startsWith("1001-"));
    EXPECT_EQ(grade.itemDelegateForColumn(0), nullptr);

    // Without the column the adapter has nowhere to put a list: coluna() is -1 and no delegate is
    // installed, yet the rule's answer stays true.
    QStandardItemModel semColuna(1, 2);
    semColuna.setHorizontalHeaderLabels({"FICHA", "VALOR"});
    QTableView outra;
    outra.setModel(&semColuna);
    ListaDaColuna nenhuma(outra);
    EXPECT_TRUE(regras("2024")->CarregaComplementoFonteReceitaDespesa(&nenhuma, "1.500.0000", "D", "12.361", "", 1))
        << "the answer still tells that a rule matched";
    EXPECT_EQ(nenhuma.coluna(), -1);
    EXPECT_EQ(outra.itemDelegateForColumn(0), nullptr);
    EXPECT_EQ(outra.itemDelegateForColumn(1), nullptr);
}

}  // namespace
