/*
 * Opens the modal lookups for entities, links and accounts and the commitment search on a fresh
 * test town, acts on them as a user would and checks what they show and what they leave chosen. A
 * modal exec() blocks the test, so its action is queued first with quandoAbrir() and runs inside
 * the dialog's own event loop. The choice is then read from the lookup's dataset, whose current
 * record is the result. The derived fixtures insert their rows before PesquisaTest::SetUp() starts
 * the application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "CidadeTeste.h"
#include "EstruturaOrcamentaria.h"
#include "dbclient/Field.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/lookups/PesquisasDeReenvio.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/lookups/TFrmpesqconta.h"
#include "support/DialogosGravados.h"

namespace {

// Runs `acao` on the lookup once it is shown modally.
void quandoAbrir(TFrmPesquisa& janela, std::function<void()> acao)
{
    // A zero timer fires once the event loop turns, which here happens in the exec() that the test
    // calls next. With the window as its context, the timer is dropped if the window is destroyed
    // first. `acao` is copied into it, but the locals that `acao` refers to must outlive that
    // exec().
    QTimer::singleShot(0, &janela, [&janela, acao] {
        if (!janela.isVisible()) {
            // Not on screen yet: a new timer is queued and this turn ends, so the loop can go on
            // to show the window.
            quandoAbrir(janela, acao);
            return;
        }
        acao();
    });
}

class PesquisaTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    // Takes its command line from `cidade`, so it must be declared after it, and is destroyed
    // before it.
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }
};

TEST_F(PesquisaTest, DuploCliqueConfirmaEDeixaAEntidadeEscolhidaCorrente)
{
    TFrmPesquisaEmpresa janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Pesquisa de Entidades"));
    EXPECT_EQ(janela.BtnOk->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(janela.BtnCancel->text(), QStringLiteral("Cancela&r"));
    auto& cds = janela.cdsLocEmpresa();
    // The lookup's own query is replaced while the dataset is closed. In descending order entity 2
    // comes first and entity 1 second, so the result below cannot come from a lookup that just
    // keeps its first row.
    cds.close();
    cds.setCommandText("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA DESC");
    cds.open();
    QStringList titulos;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid2"));
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titulos << grid->model()->headerData(c, Qt::Horizontal).toString();
        const QModelIndex segunda = grid->model()->index(1, 1);
        // The signal is emitted by hand and moves no selection by itself, so the row is made
        // current first, as a real click would do.
        grid->setCurrentIndex(segunda);
        emit grid->doubleClicked(segunda);
    });
    // 1 is QDialog::Accepted: the double click alone has to close the lookup as confirmed.
    EXPECT_EQ(janela.exec(), 1);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Entidade"), QStringLiteral("Descrição")}));
    // Read after the window has closed: the dataset stays open on the chosen record, and callers
    // take the entity from there.
    EXPECT_EQ(cds.field("EMPRESA").asInteger(), 1);
    EXPECT_EQ(cds.field("NOME").asText(), "PREFEITURA MUNICIPAL DE TESTE");
}

// Regression: with the loader's query the lookup showed the raw columns INCORPORADO, LANC_FINAL and
// INCORPORADO_SIGAPRO; it shows the entity and its description, as titled.
TEST_F(PesquisaTest, ColunasSemTituloDaConsultaDoCarregadorApareciamComONomeCru)
{
    TFrmPesquisaEmpresa janela;
    auto& cds = janela.cdsLocEmpresa();
    cds.close();
    cds.setCommandText(
        "select EMPRESA, NOME, INCORPORADO, (select first 1 datae from condia_tce B where "
        "b.ug=tabempresa.empresa and b.ie>=33) LANC_FINAL , INCORPORADO_SIGAPRO from TABEMPRESA order by NOME");
    cds.open();
    QStringList visiveis;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid2"));
        // The model still holds all five columns of the query. Hiding is a property of the view,
        // so the view is asked about each column before its title is collected.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) visiveis << grid->model()->headerData(c, Qt::Horizontal).toString();
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(visiveis, (QStringList{QStringLiteral("Entidade"), QStringLiteral("Descrição")}));
}

TEST_F(PesquisaTest, LocalizarEConfirmarOuCancelar)
{
    TFrmPesquisaEmpresa janela;
    quandoAbrir(janela, [&] {
        // The search moves the current record to entity 2 although the text is typed in lower
        // case; the button then confirms whatever record is current.
        janela.localiza(QStringLiteral("câmara"));
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(janela.cdsLocEmpresa().field("EMPRESA").asInteger(), 2);

    // A second window, so that neither the result nor the position of the first can carry over
    // into the cancel case.
    TFrmPesquisaEmpresa outra;
    quandoAbrir(outra, [&] { QTest::mouseClick(outra.BtnCancel, Qt::LeftButton); });
    EXPECT_NE(outra.exec(), QDialog::Accepted) << "any other result means no choice";
}

}  // namespace

namespace {

using audesp::db::Value;

// The commitment lookup ("Localizar...") over three commitments of two suppliers.
class PesquisaDeEmpenhosTest : public PesquisaTest {
protected:
    void SetUp() override
    {
        // The rows go in through the town's own connection, since the application has not started
        // yet; the base SetUp() at the end starts it on a database that already holds them.
        auto& c = conexao();
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (12, '11222333000181', 'SILVA & FILHOS')");
        // The doubled apostrophe is SQL's escape: the stored name is JOSE O'HARA.
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (13, '12345678909', 'JOSE O''HARA')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 'N', '333903900')");
        for (const char* e : {"(1, '1', 1, 12, '00012/22', 'PE', 'OR', 100, 100, 'MATERIAL DE LIMPEZA')",
                              "(2, '2', 1, 13, '00012/22', 'DJ', 'OR', 50, 0, 'SERVICOS DE LIMPEZA')",
                              "(3, '3', 1, 13, '00013/22', 'PE', 'RD', 70, 0, 'ANULACAO')"})
            c.execute(std::string("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, NUMPED, TIPO, TPEM, VADEM, VAPAG, "
                                  "PRODU) VALUES ") +
                      e);
        PesquisaTest::SetUp();
    }
    audesp::db::Connection& conexao() { return cidade.banco.connection(); }
};

// Whether the edit shows the whole of `valor`: with the cursor after its last character, nothing of
// it scrolled out on the left.
bool MostraInteiro(QLineEdit& edit, const QString& valor)
{
    // The width is judged from the cursor's place. In a field 28 pixels wide, a text of 60 pixels
    // scrolls left and the cursor ends near 27; 27 is less than 60, so the text counts as cut. In
    // a field 100 pixels wide the cursor stands at 60 or just after, inside the field, and the
    // text is whole.
    edit.setText(valor);
    edit.end(false);
    const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int fim = cursor.center().x();
    const bool inteiro = fim >= edit.fontMetrics().horizontalAdvance(edit.displayText()) && fim < edit.width();
    // Emptied again, because these are live filters: a value left here would narrow the search
    // that the test runs afterwards.
    edit.clear();
    return inteiro;
}

// The filter fields were about 28 pixels wide on the test screen, and "VALOR EMP" read "1500" beside
// the totals' "109.750,00".
TEST_F(PesquisaDeEmpenhosTest, TemCamposDoTamanhoDoQueFiltramEValoresComoOsTotais)
{
    conexao().execute("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, NUMPED, TIPO, TPEM, VADEM, VAPAG, PRODU) "
                      "VALUES (4, '4', 1, 12, '00014/22', 'PE', 'OR', 1500, 1234.5, 'MATERIAL DE EXPEDIENTE')");
    TfrmlocalizaEmpenho j;
    j.show();
    // Lets the pending layout run, so that the widths measured below are those of the shown
    // window.
    QApplication::processEvents();
    // The longest value of each field: the column's length or the mask's.
    const std::vector<std::pair<QLineEdit*, QString>> campos{
        {j.edtEmpenho, QStringLiteral("202200012345")},
        {j.edtPedido, QStringLiteral("00012/22")},
        {j.edtReserva, QStringLiteral("1")},
        {j.edtProcesso, QStringLiteral("00000000000000012022")},
        {j.edtPlanoConta, QStringLiteral("333903900000000000000")},
        {j.edtGrupoVinculo, QStringLiteral("110")},
        {j.edtCodigoVinculo, QStringLiteral("000001")},
        {j.edtEntidade, QStringLiteral("9999")},
        {j.edtFicha, QStringLiteral("123456")},
        {j.edtLocal, QStringLiteral("020101")},
        {j.edtFuncional, QStringLiteral("04.122.0001.2001.0000")},
        {j.edtCategoria, QStringLiteral("3.3.90.30.00")},
        {j.edtTipo, QStringLiteral("OR")},
        {j.edtFornecedor, QStringLiteral("PAPELARIA CENTRAL LTDA")},
        {j.edtCodigoFornecedor, QStringLiteral("12345678")},
        {j.edtHistorico, QStringLiteral("MATERIAL DE EXPEDIENTE")},
        {j.edtData->findChild<QLineEdit*>(), QStringLiteral("31/12/2022")},
    };
    for (const auto& [edit, valor] : campos) {
        // The date's inner edit comes from findChild(), which gives null when there is none; the
        // check stops the test before the pointer is used.
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(MostraInteiro(*edit, valor)) << edit->objectName().toStdString() << " is " << edit->width()
                                                 << " pixels wide for " << valor.toStdString();
    }

    j.btnProcurar->click();
    ASSERT_EQ(j.conjunto().recordCount(), 4);
    // 100 + 50 + 70 + 1500 = 1720: the reversal of 70 is added like the others.
    EXPECT_EQ(j.lblEmpenhado->text(), QStringLiteral("Valor Empenhado: 1.720,00"));
    const QAbstractItemModel& grade = *j.grid()->model();
    const int linha = 3;  // commitment 4, in the order of the numbers
    // Makes sure the zero-based row 3 really is the commitment inserted above before its cells are
    // compared.
    ASSERT_EQ(j.conjunto().valueAt(linha, j.conjunto().fieldIndex("PKEMP")), Value{std::int64_t{4}});
    struct Quantia {
        const char* campo;
        const char* texto;
        const char* exata;
    };
    for (const Quantia& q : {Quantia{"VADEM", "1.500,00", "1500"}, Quantia{"VAPAG", "1.234,50", "1234.5"}}) {
        const QModelIndex celula = grade.index(linha, j.conjunto().fieldIndex(q.campo));
        EXPECT_EQ(celula.data().toString().toStdString(), q.texto) << q.campo;
        // The mask keeps the horizontal part of the alignment, so a vertical flag beside it does
        // not matter.
        EXPECT_EQ(celula.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight)
            << q.campo;
        // The display text is formatted apart from the value: 1234.5 reads "1.234,50" while the
        // edit role still gives the Decimal itself.
        EXPECT_EQ(celula.data(Qt::EditRole).value<audesp::Decimal>(), audesp::Decimal::parse(q.exata))
            << q.campo << ": the value stays exact";
    }
}

// A search reads the rows anew, and the grid showed again the columns the lookup gives no title to
// (LICIT, EXTRA, SUBEM, PRESTOU_CONTA).
TEST_F(PesquisaDeEmpenhosTest, MostravaColunasSemTituloDepoisDaPesquisa)
{
    TfrmlocalizaEmpenho j;
    j.show();
    // The second round matters: it searches again on a grid whose columns were already hidden
    // once.
    for (int vez = 0; vez < 2; ++vez) {
        j.btnProcurar->click();
        ASSERT_EQ(j.conjunto().recordCount(), 3);
        for (const char* campo : {"LICIT", "EXTRA", "SUBEM", "PRESTOU_CONTA"})
            EXPECT_TRUE(j.grid()->isColumnHidden(j.conjunto().fieldIndex(campo))) << campo;
        for (const char* campo : {"NEMPG", "NOME", "VADEM", "HISTORICO"})
            EXPECT_FALSE(j.grid()->isColumnHidden(j.conjunto().fieldIndex(campo))) << campo;
    }
}

}  // namespace

namespace {

// Titles of the model's columns in order, those hidden in the view included, so a comparison with
// it also fails on an extra hidden column.
QStringList titulosDe(QTableView* grid)
{
    QStringList titulos;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titulos << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titulos;
}

// On the demo town's budget structure: the links and accounts have no DESCRICAO column.
class PesquisaNaCidadeDemo : public PesquisaTest {
protected:
    void SetUp() override
    {
        // The budget rows must be there before the base SetUp() starts the application.
        audesp::demo::PreencheEstruturaOrcamentaria(cidade.banco.connection());
        PesquisaTest::SetUp();
    }
};

TEST_F(PesquisaNaCidadeDemo, ResourceLinkLookupSelectedAColumnThatVincodigoDoesNotHave)
{
    TFrmPesquisaVinculo janela;
    QStringList titulos;
    QString nome;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        titulos = titulosDe(grid);
        // The name is read from the grid before confirming, in column 2 (the description), on the
        // row that the search made current.
        janela.localiza(QStringLiteral("fundeb"));
        nome = grid->model()->index(grid->currentIndex().row(), 2).data().toString();
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    // On failure the first recorded dialog is printed, so an error the lookup reported shows up in
    // the test's output.
    ASSERT_EQ(janela.exec(), QDialog::Accepted) << (dialogos->chamadas.empty() ? "" : dialogos->chamadas[0].texto);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Grupo"), QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(nome, QStringLiteral("FUNDEB - MAGISTÉRIO"));
    // A link is identified by group and code together, so both fields of the chosen record are
    // checked.
    EXPECT_EQ(janela.cdsLocVinculo().field("VINGRUPO").asText(), "220");
    EXPECT_EQ(janela.cdsLocVinculo().field("VINCODIGO").asText(), "001");
}

TEST_F(PesquisaNaCidadeDemo, AccountLookupSelectedAColumnThatDesconDoesNotHave)
{
    TFrmpesqconta janela;
    QStringList titulos, descricoes;
    quandoAbrir(janela, [&] {
        auto* grid = janela.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        titulos = titulosDe(grid);
        // The descriptions are collected before the search, in the order the grid lists them.
        for (int l = 0; l < grid->model()->rowCount(); ++l) descricoes << grid->model()->index(l, 1).data().toString();
        janela.localiza(QStringLiteral("CAMARA"));  // known by its short name only
        QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    });
    ASSERT_EQ(janela.exec(), QDialog::Accepted) << (dialogos->chamadas.empty() ? "" : dialogos->chamadas[0].texto);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Conta"), QStringLiteral("Descrição")}));
    // The fixed indexes below need these four rows, so a different count ends the test here.
    ASSERT_EQ(descricoes.size(), 4);
    EXPECT_EQ(descricoes[0], QStringLiteral("BANCO DO BRASIL - MOVIMENTO GERAL"));
    // This account has just a short name, and the description column shows that name where a blank
    // would otherwise stand; the search finds the account by it too.
    EXPECT_EQ(descricoes[2], QStringLiteral("CAMARA"));
    EXPECT_EQ(janela.cdsLocDescon().field("CONTA").asText(), "1003");
}

}  // namespace
