/*
 * Drives the instalment movement window through clicks and combo choices on the test town, and
 * checks which amount fields open, which balances are fetched and what reaches the tables. The
 * fixture stores two agreements and one closed movement before each test; each test then builds
 * its own window, sets LEmpresa and calls ativa before touching a control. Messages are read from
 * the recorded dialogs. Small helpers turn the window's state into plain vectors, so that a whole
 * set of fields or rows is compared in one assertion.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "ParcelamentosNaCidadeTeste.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmMovDParc.h"
#include "support/DialogosGravados.h"

namespace {

// The instalment movement window on the test town (exercise 2022): agreement 501 signed in 2019
// with its first period closed at 900,55 / 12,30, agreement 502 signed in 2022.
class JanelaDoMovimentoDeParcelamentos : public ParcelamentosNaCidadeTeste {
protected:
    // Both hold the stored IDs of the agreements, not the numbers 501 and 502, because the combo's
    // items are found by ID.
    int antigo = 0;
    int novo = 0;

    void SetUp() override
    {
        ParcelamentosNaCidadeTeste::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts would run on a town that is not ready.
        if (HasFatalFailure()) return;
        antigo = parcelamento(501, "2019-05-10", "0");
        novo = parcelamento(502, "2022-02-01", "5000");
        // The opening pair 1000 / 15 differs from the closing pair 900.55 / 12.30, so a test can
        // tell which one the window took: 1000,00 when this movement is edited, 900,55 when a new
        // '08' movement follows it.
        banco().execute("INSERT INTO ADP_MOVDPARC (ID, IDCADPARC, MESREF, SLDINICIAL, JUR_ATU_MON_ANT, TOTAPREV, "
                        "JUR_ATU_MON_PREV, TOTRECEB, JUR_ATU_MON_REC, JUROS_MULTA_REC, SLDFINAL, JUR_ATU_MON_SLD, "
                        "PK_ADP_MOVDPARC, DB) VALUES (0, :ID, '04', 1000, 15, 0, 0, 0, 0, 0, 900.55, 12.30, 0, 1)",
                        audesp::db::Params{{"ID", std::int64_t{antigo}}});
    }

    int parcelamento(int numero, const std::string& data, const std::string& valor)
    {
        banco().execute("INSERT INTO ADP_CADDPARC (ID, CODAUDESP, EMPRESA, DTPARC, DTPARCVENC, QTDPARC, VLRPARC, "
                        "MESENVIO, PK_ADP_CADDPARC, DB) VALUES (0, :N, 1, :D, :D, 60, CAST(:V AS NUMERIC(18,2)), "
                        "'04/2022', 0, 1)",
                        audesp::db::Params{{"N", std::int64_t{numero}}, {"D", data}, {"V", valor}});
        // The row goes in with ID 0, so its key is read back through the agreement number; a
        // number may therefore be used only once per test.
        return conta("SELECT ID FROM ADP_CADDPARC WHERE CODAUDESP = " + std::to_string(numero));
    }
    static void escolhe(QComboBox* lista, const QVariant& valor)
    {
        lista->setCurrentIndex(lista->findData(valor));
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand. A value the combo lacks gives index -1, which clears the choice instead
        // of failing here.
        emit lista->activated(lista->currentIndex());
    }
    static std::vector<bool> habilitados(const TFrmMovDParc& j)
    {
        std::vector<bool> h;
        // One flag per field in the order of valores(); the nine-flag constants below depend on
        // that order.
        for (TEvNumEdit* e : j.valores()) h.push_back(e->isEnabled());
        return h;
    }
    // The instalments the grid lists, in its order.
    static std::vector<int> parcelas(const TFrmMovDParc& j)
    {
        const QAbstractItemModel* m = j.GridParcela->model();
        int coluna = 0;
        // The column is found by its title, not by position. If no title matches, the index is
        // invalid and each row reads as 0.
        while (coluna < m->columnCount() && m->headerData(coluna, Qt::Horizontal).toString() != "Parcela Paga")
            ++coluna;
        std::vector<int> numeros;
        for (int l = 0; l < m->rowCount(); ++l) numeros.push_back(m->index(l, coluna).data().toInt());
        return numeros;
    }
    static void adiciona(TFrmMovDParc& j, const QString& texto)
    {
        j.EdParcelas->setText(texto);
        QTest::mouseClick(j.SpeedButton4, Qt::LeftButton);
    }
};

const std::vector<bool> Todos(9, true);
const std::vector<bool> Nenhum(9, false);
// The two closed flags are the previous balance and its interest, which come first in valores().
const std::vector<bool> SemSaldoAnterior = {false, false, true, true, true, true, true, true, true};

TEST_F(JanelaDoMovimentoDeParcelamentos, ValoresTravadosOuAbertosPeloPeriodoEParcelamento)
{
    TFrmMovDParc j;
    j.LEmpresa = 1;
    ativa(j);
    EXPECT_EQ(j.lblTitulo->text(), QStringLiteral("    Movimento de Parcelamentos com o RPPS"));
    EXPECT_EQ(j.EdNumparc->count(), 2);
    EXPECT_EQ(j.EdNumparc->itemText(0), QStringLiteral("Nº Parcelamento: 501 - Dt.Parc.: 10/05/2019 - Obs: "));
    EXPECT_EQ(habilitados(j), Nenhum);
    EXPECT_FALSE(j.GridParcela->isEnabled());
    EXPECT_FALSE(j.SpeedButton4->isEnabled());
    EXPECT_TRUE(j.DBGrid1->isEnabled());
    EXPECT_EQ(j.GridParcela->model()->rowCount(), 0);

    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(habilitados(j), Nenhum) << "sem período nem parcelamento";
    EXPECT_TRUE(j.GridParcela->isEnabled());
    EXPECT_TRUE(j.SpeedButton4->isEnabled());
    EXPECT_FALSE(j.DBGrid1->isEnabled());

    escolhe(j.EdMesRef, QStringLiteral("04"));
    EXPECT_EQ(habilitados(j), Nenhum);
    // Agreement 502 was signed on 2022-02-01, inside the first four months, so it has no earlier
    // balance: those two fields stay locked at 0,00.
    escolhe(j.EdNumparc, novo);
    EXPECT_EQ(habilitados(j), SemSaldoAnterior) << "novo parcelamento no primeiro quadrimestre";
    EXPECT_EQ(j.EdSldAnterior->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j.EdJurosAtMonetariaSldAnterior->text(), QStringLiteral("0,00"));

    escolhe(j.EdNumparc, antigo);
    EXPECT_EQ(habilitados(j), Todos);
    escolhe(j.EdMesRef, QStringLiteral("08"));
    EXPECT_EQ(habilitados(j), Todos);
    EXPECT_EQ(j.EdSldAnterior->text(), QStringLiteral("900,55")) << "o zero dá lugar ao saldo final do 1º";
    EXPECT_EQ(j.EdJurosAtMonetariaSldAnterior->text(), QStringLiteral("12,30"));
    j.EdSldAnterior->setText(QStringLiteral("500,00"));
    j.EdJurosAtMonetariaSldAnterior->setText(QString());
    // Choosing the agreement again runs the fetch a second time: the typed 500,00 stays, while the
    // emptied interest is filled with 12,30 again.
    escolhe(j.EdNumparc, antigo);
    EXPECT_EQ(j.EdSldAnterior->text(), QStringLiteral("500,00")) << "um valor digitado fica";
    EXPECT_EQ(j.EdJurosAtMonetariaSldAnterior->text(), QStringLiteral("12,30"));
    QTest::mouseClick(j.BtnCancel, Qt::LeftButton);
    EXPECT_EQ(habilitados(j), Nenhum);
    EXPECT_TRUE(dialogos->chamadas.empty());
}

TEST_F(JanelaDoMovimentoDeParcelamentos, ParcelasPagasNaGradeGravadasComOMovimento)
{
    TFrmMovDParc j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    escolhe(j.EdMesRef, QStringLiteral("08"));
    escolhe(j.EdNumparc, antigo);
    // Each amount needs a value, because an empty one can stop the saving with a message.
    for (TEvNumEdit* e : j.valores()) e->setText(QStringLiteral("10,00"));

    adiciona(j, QStringLiteral("35"));
    EXPECT_TRUE(j.EdParcelas->text().isEmpty());
    adiciona(j, QStringLiteral("34"));
    adiciona(j, QStringLiteral("35"));
    EXPECT_TRUE(dialogos->chamadas.empty()) << "uma parcela repetida é aceita sem aviso";
    for (const QString& texto : {QString(), QStringLiteral("trinta")}) {
        adiciona(j, texto);
        ASSERT_FALSE(dialogos->chamadas.empty());
        EXPECT_EQ(dialogos->chamadas.back().texto, "Número da Parcela informada é inválido!!!");
        EXPECT_EQ(dialogos->chamadas.back().tipo, audesp::TipoDialogo::mtWarning);
    }
    // 35, 34 and 35 were entered and two entries refused: the repeat adds no row, and the list
    // comes out in ascending order.
    ASSERT_EQ(j.GridParcela->model()->rowCount(), 2);
    EXPECT_EQ(parcelas(j), (std::vector<int>{34, 35}));
    dialogos->chamadas.clear();

    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Saldo com Sucesso!!!"});
    // The join asks for both links, ID and PK_ADP_MOVDPARC, so a detail row that carries only one
    // of them is not counted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET D JOIN ADP_MOVDPARC M ON M.ID = D.ID_MOVDPARC AND "
                    "M.PK_ADP_MOVDPARC = D.FK_ADP_MOVDPARC WHERE M.MESREF = '08' AND D.NPARC IN (34, 35)"),
              2);
    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_EQ(parcelas(j), (std::vector<int>{34, 35})) << "as parcelas do movimento gravado";
}

// Regression: a new movement showed the paid instalments of the movement the list stood on until it
// was saved.
TEST_F(JanelaDoMovimentoDeParcelamentos, NovoMovimentoMostravaAsParcelasDeOutro)
{
    // The fixture stores a single movement, so this SELECT adds exactly one detail row, for
    // instalment 12.
    banco().execute("INSERT INTO ADP_MOVDPARC_DET (ID, ID_MOVDPARC, NPARC, PK_ADP_MOVDPARC_DET, DB) SELECT 0, ID, 12, "
                    "0, 1 FROM ADP_MOVDPARC");
    TFrmMovDParc j;
    j.LEmpresa = 1;
    ativa(j);
    ASSERT_EQ(parcelas(j), (std::vector<int>{12})) << "the stored movement's instalment";

    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(parcelas(j).empty()) << "a new movement has none yet";
    adiciona(j, QStringLiteral("7"));
    EXPECT_EQ(parcelas(j), (std::vector<int>{7}));

    QTest::mouseClick(j.BtnCancel, Qt::LeftButton);
    EXPECT_EQ(parcelas(j), (std::vector<int>{12})) << "the stored movement's again";
    // Instalment 7 was only in the window: after the cancelling the table still holds the one row
    // for 12.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_MOVDPARC_DET"), 1);
    EXPECT_TRUE(dialogos->chamadas.empty());
}

TEST_F(JanelaDoMovimentoDeParcelamentos, AlterarNaoBuscaOSaldoEAVerificacaoFocaOCampo)
{
    TFrmMovDParc j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnAlterar, Qt::LeftButton);
    EXPECT_EQ(habilitados(j), Todos);
    // Editing shows the movement's own opening balance, 1000,00.
    EXPECT_EQ(j.EdSldAnterior->text(), QStringLiteral("1000,00"));
    j.edVlrRecebido->setText(QString());
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "\"Valor Recebido no Quadrimestre (Principal)\" deve ser informado!!!");
    // Pending events run first, so that a focus change queued behind the message has taken place.
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.edVlrRecebido->lineEdit());
}

}  // namespace
