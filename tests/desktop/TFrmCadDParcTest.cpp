/*
 * Tests the registry of instalment agreements on its own and as opened from the monthly window's
 * menu. A window receives its entity in LEmpresa before it is activated, opens locked, is unlocked
 * by BtnIncluir or BtnAlterar and locks again after saving or cancelling. Results are read from
 * the enabled state of the controls, the focus, the recorded dialogs and the ADP_CADDPARC table.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "ParcelamentosNaCidadeTeste.h"
#include "QuandoAbrir.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/pension/TFrmCadDParc.h"
#include "desktop/pension/TFrmMovDParc.h"
#include "support/DialogosGravados.h"

namespace {

// The instalment agreement registry on the test town (exercise 2022, entities 1 and 2).
class JanelaDoCadastroDeParcelamentos : public ParcelamentosNaCidadeTeste {
protected:
    // Fills in an agreement that passes the window's checks, so a test can then spoil a single
    // field. The fields must already be unlocked by BtnIncluir.
    static void preenche(TFrmCadDParc& j)
    {
        // Chosen by the item's data, not its position. findData gives -1 for an unknown period,
        // which would leave the combo without a selection.
        j.EdMesRef->setCurrentIndex(j.EdMesRef->findData(QStringLiteral("08/2021")));
        j.EdNumParc->setText(QStringLiteral("2021004"));
        j.EdDtParc->setText(QStringLiteral("15/03/2021"));
        j.EdVlrNovoParcelamento->setText(QStringLiteral("48.000,00"));
        j.EdDtVenc->setText(QStringLiteral("15/04/2021"));
        j.EdQtdParc->setText(QStringLiteral("60"));
    }
};

TEST_F(JanelaDoCadastroDeParcelamentos, AbreTravadaIncluiNaEntidadeDoAbridorEAlteraComOPeriodoAberto)
{
    TFrmCadDParc j;
    // Set before activation; the saved row must carry this entity, as the EMPRESA = 2 of the query
    // below checks.
    j.LEmpresa = 2;
    ativa(j);
    EXPECT_EQ(j.lblTitulo->text(), QStringLiteral("   Cadastro de Parcelamentos com o RPPS"));
    EXPECT_FALSE(j.pnlBtnImprimir->isVisible());
    EXPECT_FALSE(j.pnlBtnLocalizar->isVisible());
    EXPECT_TRUE(j.BtnSair->isVisible());
    // Nine periods, items 0 to 8: the first is a four-month period of 2022 and the last the month
    // 12/2020.
    ASSERT_EQ(j.EdMesRef->count(), 9);
    EXPECT_EQ(j.EdMesRef->itemText(0), QStringLiteral("1º QUADRIM. 2022"));
    EXPECT_EQ(j.EdMesRef->itemData(8).toString(), QStringLiteral("12/2020"));
    EXPECT_FALSE(j.EdNumParc->isEnabled());
    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_TRUE(j.RzBitBtn1->isEnabled());
    // The help buttons are left out of the locking and work while the fields are disabled.
    for (QToolButton* b : j.botoesDeAjuda()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(j.EdNumParc->isEnabled());
    EXPECT_FALSE(j.RzBitBtn1->isEnabled());
    EXPECT_FALSE(j.DBGrid1->isEnabled());
    // The window settles its focus in a later turn of the event loop, so pending events are
    // processed before asking who has it.
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdMesRef);
    preenche(j);
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Saldo com Sucesso!!!"});
    EXPECT_FALSE(j.BtnOk->isEnabled());
    // One query covers the conversions: the typed 48.000,00 is stored as 48000, the period keeps
    // its text, the entity comes from LEmpresa and ID has received a positive number.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC WHERE EMPRESA = 2 AND CODAUDESP = 2021004 AND "
                    "MESENVIO = '08/2021' AND VLRPARC = 48000 AND QTDPARC = 60 AND ID > 0"),
              1);
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 1);

    QTest::mouseClick(j.BtnAlterar, Qt::LeftButton);
    EXPECT_TRUE(j.EdMesRef->isEnabled()) << "an agreement's period may be changed";
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdMesRef);
    QTest::mouseClick(j.BtnCancel, Qt::LeftButton);
    EXPECT_FALSE(j.BtnOk->isEnabled());
    // Still the one message from saving: neither Alterar nor Cancelar adds a dialog.
    EXPECT_EQ(dialogos->chamadas.size(), 1u);
}

TEST_F(JanelaDoCadastroDeParcelamentos, VerificacaoDaJanelaAvisaEFocaOValor)
{
    TFrmCadDParc j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    preenche(j);
    // The one change from the accepted data: the date falls in 2020 while the value stays at
    // 48.000,00, and the message asks for zero when the agreement is from an earlier exercise.
    j.EdDtParc->setText(QStringLiteral("31/12/2020"));
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve "
                                           "ser zero para parcelamentos de exercício anterior!!!");
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtWarning);
    QApplication::processEvents();
    // TEvNumEdit is a compound control, so the focus is held by its inner line edit and not by the
    // control itself.
    EXPECT_EQ(foco(), j.EdVlrNovoParcelamento->lineEdit());
    EXPECT_TRUE(j.BtnOk->isEnabled());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CADDPARC"), 0);
}

// The test town has no database for the previous exercise. The import must end in a warning
// instead of an error that escapes the click.
TEST_F(JanelaDoCadastroDeParcelamentos, ImportacaoSemBancoAnteriorAvisa)
{
    TFrmCadDParc j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!");
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtWarning);
}

TEST_F(JanelaDoCadastroDeParcelamentos, AjudaNosDoisModos)
{
    TFrmCadDParc j;
    j.LEmpresa = 1;
    std::vector<std::string> paginas;
    // Replaces the opening of the help page with a recorder, so the test sees the requested path
    // and no page is shown.
    j.abreAjuda = [&paginas](const QString& pagina) { paginas.push_back(pagina.toStdString()); };
    ativa(j);
    auto* obs = j.findChild<QToolButton*>(QStringLiteral("btnhelpobs"));
    ASSERT_NE(obs, nullptr);
    QTest::mouseClick(obs, Qt::LeftButton);
    // The second click on the same help button comes while a record is being edited; both clicks
    // must ask for a page.
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(obs->isEnabled());
    QTest::mouseClick(obs, Qt::LeftButton);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(paginas[0].ends_with("/help_caddparc.html")) << paginas[0];
}

TEST_F(JanelaDoCadastroDeParcelamentos, MenuParcelamentoComRppsAbreAsJanelasNaEntidadeDaJanelaMensal)
{
    Tfrmmensais mensal(*inicio.dm());
    mensal.show();
    mensal.RzMes->setCurrentIndex(4);
    // Choosing the first package fills editempresa with the client's own entity, 1, the value the
    // opened windows must receive in LEmpresa.
    mensal.COMBOTIPO->setCurrentIndex(0);
    ASSERT_EQ(mensal.editempresa->text(), QStringLiteral("1"));
    auto* menu = mensal.findChild<QMenu*>(QStringLiteral("ParcelamentocomRPPS1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Parcelamento com RPPS"));
    const std::pair<const char*, QString> itens[] = {
        {"CadastroParcelamento1", QStringLiteral("   Cadastro de Parcelamentos com o RPPS")},
        {"MovimentoParcelamento1", QStringLiteral("    Movimento de Parcelamentos com o RPPS")},
    };
    ASSERT_EQ(menu->actions().size(), 2);
    for (const auto& [nome, titulo] : itens) {
        SCOPED_TRACE(nome);
        auto* acao = mensal.findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(acao, nullptr);
        QString visto;
        // A value no entity has: if the window did not open, the comparison with 1 below fails.
        int entidade = -1;
        audesp::teste::QuandoAbrir quandoAbrir;
        // Registered before the trigger, because triggering blocks until the modal window closes.
        // Both windows are caught through their common base class, and clicking BtnSair is what
        // lets trigger() return.
        quandoAbrir.modal<TFrmDeclaracaoPrevidencia>([&](TFrmDeclaracaoPrevidencia& j) {
            visto = j.lblTitulo->text();
            entidade = j.LEmpresa;
            j.BtnSair->click();
        });
        acao->trigger();
        EXPECT_EQ(visto, titulo);
        EXPECT_EQ(entidade, 1);
    }
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Cadastro"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Movimento"));
}

}  // namespace
