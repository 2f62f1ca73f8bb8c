/*
 * Checks the window that moves accounts between an available and a detailed grid. The tests click
 * its arrows and type in its filters, then compare the grids with the BALANCETE_DETALHA table, so
 * a change has to reach both the screen and the database. Answers to the window's questions are
 * queued in the dialog recorder before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoRegrasBalancete.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/trialbalance/TFrmBalanceteDetalha.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::ResultadoModal;

// Column 0 holds the account number; the rows are returned in the order the grid shows them.
QStringList contas(QTableView* grid)
{
    QStringList lista;
    for (int i = 0; i < grid->model()->rowCount(); ++i) lista << grid->model()->index(i, 0).data().toString();
    return lista;
}

// The demo's entity of the consistency rules: its bank account (TAG 2) is available for the detail,
// its suppliers' account (TAG 3) is detailed.
class TFrmBalanceteDetalhaTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    std::unique_ptr<TFrmBalanceteDetalha> janela;

    // The demo rules for 2022 are written before the startup and the window, so both accounts are
    // there when the grids are first filled.
    void SetUp() override
    {
        audesp::demo::preencheRegrasBalancete(cidade.banco.connection(), 2022);
        ASSERT_NE(inicio.inicia(), nullptr);
        janela = std::make_unique<TFrmBalanceteDetalha>(*inicio.dm());
        janela->show();
    }
    // Reads the table directly instead of the grid, to tell what was saved from what is displayed.
    // Sorting by BALCO makes the result independent of the order of insertion.
    QStringList gravadas()
    {
        QStringList lista;
        for (const auto& l : cidade.banco.connection().query("SELECT BALCO FROM BALANCETE_DETALHA ORDER BY BALCO").rows)
            lista << QString::fromStdString(audesp::data::textoDe(l[0]));
        return lista;
    }
};

TEST_F(TFrmBalanceteDetalhaTest, MostraAsContasDisponiveisEAsDetalhadas)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Detalhar Conta no balancete"));
    EXPECT_NE(janela->findChild<QLabel*>(QStringLiteral("lblNota")), nullptr);
    EXPECT_EQ(contas(janela->GridDisponiveis), QStringList{QStringLiteral("111130101")});
    EXPECT_EQ(contas(janela->GridDetalhadas), QStringList{QStringLiteral("211200101")});
    EXPECT_EQ(janela->BtnFechar->text(), QStringLiteral("Fecha&r"));
}

TEST_F(TFrmBalanceteDetalhaTest, SetasMovemAContaAtualETodasDepoisDaPergunta)
{
    // BtnAdiciona moves the grid's current account, so one is made current explicitly.
    janela->GridDisponiveis->setCurrentIndex(janela->GridDisponiveis->model()->index(0, 0));
    QTest::mouseClick(janela->BtnAdiciona, Qt::LeftButton);
    EXPECT_TRUE(contas(janela->GridDisponiveis).isEmpty());
    EXPECT_EQ(gravadas(), (QStringList{QStringLiteral("111130101"), QStringLiteral("211200101")}));

    // The answer must be queued first: the question is raised and answered inside the click.
    dialogos->responde(ResultadoModal::mrNo);
    QTest::mouseClick(janela->BtnRetiraTodas, Qt::LeftButton);
    EXPECT_EQ(gravadas().size(), 2) << "No keeps every account";
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "Deseja retirar detalhamento de todas as contas?");
    // No is the default button, so confirming by habit does not empty the list.
    EXPECT_EQ(dialogos->chamadas[0].padrao, audesp::Botao::mbNo);

    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(janela->BtnRetiraTodas, Qt::LeftButton);
    EXPECT_TRUE(gravadas().isEmpty());
    EXPECT_EQ(contas(janela->GridDisponiveis).size(), 2);

    // Adds everything twice. The second round is confirmed with nothing left to add, and the saved
    // list must still hold the two accounts once each.
    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(janela->BtnAdicionaTodas, Qt::LeftButton);
    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(janela->BtnAdicionaTodas, Qt::LeftButton);
    EXPECT_EQ(dialogos->chamadas.back().texto, "Adicionar todas as contas para detalhamento?");
    EXPECT_TRUE(contas(janela->GridDisponiveis).isEmpty()) << "the second time nothing is left to add";
    EXPECT_EQ(gravadas(), (QStringList{QStringLiteral("111130101"), QStringLiteral("211200101")}));
}

// Taking out all details first puts both accounts in the available grid, so each filter has one to
// keep and one to drop. A filter is cleared before the next one is tried, which keeps their
// effects apart.
TEST_F(TFrmBalanceteDetalhaTest, FiltrosComparamOTextoDigitadoSemVirarSintaxe)
{
    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(janela->BtnRetiraTodas, Qt::LeftButton);
    ASSERT_EQ(contas(janela->GridDisponiveis).size(), 2);

    QTest::keyClicks(janela->edtContaDisponiveis, QStringLiteral("2"));
    EXPECT_EQ(contas(janela->GridDisponiveis), QStringList{QStringLiteral("211200101")});
    janela->edtContaDisponiveis->clear();

    // Typed in lower case and turned into capitals by the field itself, which is what lets it
    // match the account's name.
    QTest::keyClicks(janela->edtNomeDisponiveis, QStringLiteral("bancos"));
    EXPECT_EQ(janela->edtNomeDisponiveis->text(), QStringLiteral("BANCOS"));
    EXPECT_EQ(contas(janela->GridDisponiveis), QStringList{QStringLiteral("111130101")});
    janela->edtNomeDisponiveis->clear();

    janela->cbTagDisponiveis->setCurrentText(QStringLiteral("(3) CREDOR/FORNECEDOR"));
    EXPECT_EQ(contas(janela->GridDisponiveis), QStringList{QStringLiteral("211200101")});
    // The first entry of the combo stands for no tag filter: both accounts return.
    janela->cbTagDisponiveis->setCurrentIndex(0);
    EXPECT_EQ(contas(janela->GridDisponiveis).size(), 2);

    // Taken as a pattern or as SQL, this text could match both accounts; compared as plain text it
    // matches neither.
    QTest::keyClicks(janela->edtContaDisponiveis, QStringLiteral("%' OR 1=1 --"));
    EXPECT_TRUE(contas(janela->GridDisponiveis).isEmpty());
}

}  // namespace
