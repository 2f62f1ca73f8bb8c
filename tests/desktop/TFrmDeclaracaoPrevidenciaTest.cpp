/*
 * Drives the two pension statement windows, DRPA by month and DREI by quarter, through insert,
 * alter, delete, import and help, and then opens both from the monthly window's menu. A test that
 * builds a window itself sets LEmpresa first, shows and activates the window, and then clicks.
 * Results are read from the enabled state of the controls, the focus, the recorded dialogs and the
 * rows of ADP_DRPA and ADP_DREI. Focus checks come after the event queue has been run, and typed
 * values reach a table only through BtnOk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <filesystem>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/pension/TFrmAjudaPadrao.h"
#include "desktop/pension/TFrmCadDREI.h"
#include "desktop/pension/TFrmCadDRPA.h"
#include "support/DialogosGravados.h"

namespace {

// The two pension statement windows on the test town (exercise 2022, entities 1 and 2).
class JanelasDeDeclaracoes : public testing::Test {
protected:
    // Construction follows this order: the dialog recorder comes before the program object, and
    // cidade before inicio, which takes its command line from it.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }

    // Uses the connection of the program's data module rather than the fixture's own, so it is for
    // use after SetUp has started the program.
    audesp::db::Connection& banco() { return audesp::TDM::DM().Conexao; }
    int conta(const std::string& sql) { return static_cast<int>(audesp::data::inteiroDe(banco().scalar(sql))); }
    // A widget has the application's focus only in the active window, so the focus checks need
    // this wait. Without it they would depend on how fast the desktop activates the window.
    static void ativa(QWidget& janela)
    {
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // Selects by the item's data, not by its label: "04" is the stored month. A value not in the
    // list gives index -1, which leaves nothing chosen.
    static void escolhe(QComboBox* lista, const QString& valor) { lista->setCurrentIndex(lista->findData(valor)); }
    // Gives every amount the same text, so that none is left empty when the window checks for
    // required fields.
    static void preenche(TFrmCadDRPA& j, const QString& valor)
    {
        for (TEvNumEdit* e : j.EdValores) e->setText(valor);
    }
    // The pages the help buttons asked for, without opening the help window.
    static std::vector<std::string>& gravaAjuda(TFrmDeclaracaoPrevidencia& j)
    {
        // The list is static because the handler captures nothing and still needs somewhere to
        // write. It is shared by all windows: each call empties it and returns the same vector, so
        // one window's pages must be checked before the next call.
        static std::vector<std::string> paginas;
        paginas.clear();
        j.abreAjuda = [](const QString& pagina) { paginas.push_back(pagina.toStdString()); };
        return paginas;
    }
};

// Follows one row through insert, save, alter and cancel, checking at each step which controls are
// enabled and where the focus goes.
TEST_F(JanelasDeDeclaracoes, DrpaNavegaIncluiGravaNaEntidadeDoAbridorEAlteraSemOMes)
{
    TFrmCadDRPA j;
    // Entity 2 rather than 1, so that the count below shows the row was stored for the entity set
    // here.
    j.LEmpresa = 2;
    ativa(j);
    EXPECT_EQ(j.lblTitulo->text(),
              QStringLiteral("    DRPA – Demonstrativo de Receitas Previstas e Arrecadas – RPPS (municipais)"));
    EXPECT_FALSE(j.pnlBtnImprimir->isVisible());
    EXPECT_FALSE(j.pnlBtnLocalizar->isVisible());
    EXPECT_TRUE(j.BtnSair->isVisible());
    // Right after opening, the window is browsing: no confirm, no import and no editable amounts,
    // only the grid. Inserir turns all of this round.
    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_FALSE(j.RzBitBtn1->isEnabled()) << "the import only while editing";
    EXPECT_FALSE(j.EdValores[0]->isEnabled());
    EXPECT_TRUE(j.DBGrid1->isEnabled());

    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(j.BtnOk->isEnabled());
    EXPECT_TRUE(j.RzBitBtn1->isEnabled());
    EXPECT_TRUE(j.EdMesRef->isEnabled());
    EXPECT_FALSE(j.DBGrid1->isEnabled());
    // Lets a focus change still waiting in the event queue take place before the focus is read.
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdMesRef);
    escolhe(j.EdMesRef, QStringLiteral("04"));
    // Typed with a decimal comma and stored as 1234.56, which the count below looks for.
    preenche(j, QStringLiteral("1.234,56"));
    // 600 characters go in and 500 remain, cut by the field itself before anything is saved.
    j.EdObs->setPlainText(QString(600, QLatin1Char('x')));
    EXPECT_EQ(j.EdObs->toPlainText().size(), 500) << "at most 500 characters";
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Saldo com Sucesso!!!"});
    EXPECT_EQ(dialogos->chamadas.back().tipo, audesp::TipoDialogo::mtInformation);
    EXPECT_FALSE(j.BtnOk->isEnabled()) << "browsing again";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA WHERE EMPRESA = 2 AND MESREF = '04' AND CPA_RECEBIDO = 1234.56"), 1);
    // The grid's delegate does the formatting, so the shown text is asked from it and not from the
    // model's data.
    const auto* formato = qobject_cast<FormatoDeValores*>(j.DBGrid1->itemDelegate());
    ASSERT_NE(formato, nullptr);
    const QAbstractItemModel* grade = j.DBGrid1->model();
    // Gives -1 for a title that is not there. The amount column is asserted first, because an
    // index with column -1 is invalid and would only give an empty text.
    auto coluna = [grade](const QString& titulo) {
        for (int c = 0; c < grade->columnCount(); ++c)
            if (grade->headerData(c, Qt::Horizontal).toString() == titulo) return c;
        return -1;
    };
    ASSERT_GE(coluna(QStringLiteral("Cont.Patronal Arrecad.")), 0);
    EXPECT_EQ(formato->texto(grade->index(0, coluna(QStringLiteral("Mês")))), QStringLiteral("04"));
    EXPECT_EQ(formato->texto(grade->index(0, coluna(QStringLiteral("Cont.Patronal Arrecad.")))),
              QStringLiteral("1.234,56"))
        << "amounts as #,0.00";

    QTest::mouseClick(j.BtnAlterar, Qt::LeftButton);
    EXPECT_TRUE(j.BtnOk->isEnabled());
    EXPECT_FALSE(j.EdMesRef->isEnabled()) << "the month of a stored row stays";
    QApplication::processEvents();
    // With the month locked, the focus goes to the notes instead of the month, where an insert
    // starts.
    EXPECT_EQ(foco(), j.EdObs);
    QTest::mouseClick(j.BtnCancel, Qt::LeftButton);
    EXPECT_FALSE(j.BtnOk->isEnabled());
    // The single call is the notice of the save above.
    EXPECT_EQ(dialogos->chamadas.size(), 1u) << "insert, alter and cancel show nothing when they succeed";
}

TEST_F(JanelasDeDeclaracoes, DrpaVerificacaoDaJanelaAvisaEFocaOCampo)
{
    TFrmCadDRPA j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    escolhe(j.EdMesRef, QStringLiteral("05"));
    preenche(j, QStringLiteral("10,00"));
    // One amount is emptied while the others hold 10,00, so the warning can only be about this
    // field. Its text names the field by its label.
    j.edit("CSE_RECEBIDO")->setText(QString());
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "\"Contribuição de Servidores Arrecadada\" deve ser informado!!!");
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtWarning);
    QApplication::processEvents();
    // The focus is on the line edit inside the number control, not on the control itself.
    EXPECT_EQ(foco(), j.edit("CSE_RECEBIDO")->lineEdit());
    EXPECT_TRUE(j.BtnOk->isEnabled()) << "still editing";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0);
}

TEST_F(JanelasDeDeclaracoes, DrpaExcluirPerguntaComSimPreSelecionado)
{
    // The row is stored before the window is shown, so the window opens on it. Only CPA_PREVISTO
    // has a value, and it appears as 5,00 in the first amount field.
    banco().execute("INSERT INTO ADP_DRPA (PK_ADP_DRPA, DB, EMPRESA, MESREF, CPA_PREVISTO) VALUES (0, 1, 1, '02', 5)");
    TFrmCadDRPA j;
    j.LEmpresa = 1;
    ativa(j);
    EXPECT_EQ(j.EdValores[0]->text(), QStringLiteral("5,00"));
    // The answer has to be queued before the click, since the question is asked during it.
    dialogos->responde(audesp::ResultadoModal::mrNo);
    QTest::mouseClick(j.BtnExcluir, Qt::LeftButton);
    // The one call is the question itself; after No there is no further message.
    ASSERT_EQ(dialogos->chamadas.size(), 1u) << "a declined delete shows nothing";
    EXPECT_EQ(dialogos->chamadas[0].padrao, audesp::Botao::mbYes);
    dialogos->responde(audesp::ResultadoModal::mrYes);
    QTest::mouseClick(j.BtnExcluir, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos().back(), "Registro Excluido com Sucesso!!!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0);
    // The deleted row was the only one, so the fields are left blank rather than keeping its 5,00.
    EXPECT_TRUE(j.EdValores[0]->text().isEmpty());
}

TEST_F(JanelasDeDeclaracoes, DrpaImportacaoPedeOMesPerguntaESoPreencheOArrecadado)
{
    // One receipt of 321,09 in March for entity 1, under a revenue code that the import counts as
    // servants' contributions received (CSE_RECEBIDO).
    banco().execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE) VALUES (0, 1, 1, '1215.01.1.1')");
    banco().execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2022-03-10', 321.09)");
    TFrmCadDRPA j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    preenche(j, QStringLiteral("7,00"));
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    // Without a month the import stops at this notice: the question about overwriting is not asked
    // yet.
    ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Informe o Mês de Referência!!!"});
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdMesRef);

    escolhe(j.EdMesRef, QStringLiteral("03"));
    dialogos->responde(audesp::ResultadoModal::mrNo);
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto,
              "Os dados digitados manualmente serão modificados!!!" + audesp::QuebraLinha() + "Deseja Continuar?");
    EXPECT_EQ(dialogos->chamadas[1].botoes, audesp::Botoes::SimNao());
    EXPECT_EQ(j.edit("CSE_RECEBIDO")->text(), QStringLiteral("7,00")) << "No leaves the typed values";

    dialogos->responde(audesp::ResultadoModal::mrYes);
    QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
    // The three calls are the notice about the month and the question asked twice, answered No and
    // then Yes.
    EXPECT_EQ(dialogos->chamadas.size(), 3u) << "a successful import shows nothing";
    EXPECT_EQ(j.edit("CSE_RECEBIDO")->text(), QStringLiteral("321,09"));
    // No receipt belongs to this amount, so the import replaces the typed 7,00 with zero; a
    // received amount does not keep its typed value.
    EXPECT_EQ(j.edit("CPA_RECEBIDO")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j.edit("CSE_PREVISTO")->text(), QStringLiteral("7,00")) << "the expected amounts stay";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0) << "stored only on Confirmar";
    // The saved row mixes both sources: 321.09 from the import and 7 as typed.
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA WHERE CSE_RECEBIDO = 321.09 AND CSE_PREVISTO = 7"), 1);
}

TEST_F(JanelasDeDeclaracoes, AjudaDisponivelNosDoisModosDeCadaJanela)
{
    TFrmCadDRPA drpa;
    drpa.LEmpresa = 1;
    auto& paginas = gravaAjuda(drpa);
    ativa(drpa);
    ASSERT_EQ(drpa.botoesDeAjuda().size(), 8u);
    // Finds a help button by its object name. The ASSERT leaves only the lambda, so a missing
    // button also shows up later as a wrong number of pages.
    auto clica = [](TFrmDeclaracaoPrevidencia& j, const char* nome) {
        auto* b = j.findChild<QToolButton*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_TRUE(b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // Clicked while browsing; the next two are clicked after Inserir, so help is tested in both
    // modes.
    clica(drpa, "Btnhelpcpa");
    QTest::mouseClick(drpa.BtnIncluir, Qt::LeftButton);
    clica(drpa, "btnhelpimporta");
    clica(drpa, "bthhelpobs");
    ASSERT_EQ(paginas.size(), 3u);
    // Only the file name is compared, as the folder depends on where the program finds its help.
    // That one of the pages is really on disk is checked separately below.
    EXPECT_EQ(std::filesystem::path(paginas[0]).filename(), "help_drpa_cpa.html");
    EXPECT_EQ(std::filesystem::path(paginas[1]).filename(), "help_drpa_importa.html");
    EXPECT_EQ(std::filesystem::path(paginas[2]).filename(), "help_caddparc.html");
    EXPECT_TRUE(std::filesystem::exists(paginas[1]));
    QTest::mouseClick(drpa.BtnCancel, Qt::LeftButton);

    TFrmCadDREI drei;
    drei.LEmpresa = 1;
    // This empties the list that paginas also refers to, so all the DRPA checks have to stay above
    // this line.
    auto& daDrei = gravaAjuda(drei);
    ativa(drei);
    EXPECT_EQ(drei.botoesDeAjuda().size(), 6u);
    clica(drei, "btnhelpdata");
    QTest::mouseClick(drei.BtnIncluir, Qt::LeftButton);
    clica(drei, "btnhelpinfla");
    ASSERT_EQ(daDrei.size(), 2u);
    EXPECT_EQ(std::filesystem::path(daDrei[0]).filename(), "help_drei_data.html");
    EXPECT_EQ(std::filesystem::path(daDrei[1]).filename(), "help_drei_infla.html");
    QTest::mouseClick(drei.BtnCancel, Qt::LeftButton);
}

TEST_F(JanelasDeDeclaracoes, JanelaDeAjudaMostraAPaginaDaChave)
{
    TFrmCadDREI j;
    j.LEmpresa = 1;
    ativa(j);
    QString texto;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Registered before the click because the help is modal: the click returns only after this
    // handler has read the page and closed it.
    quandoAbrir.modal<TFrmAjudaPadrao>([&](TFrmAjudaPadrao& ajuda) {
        texto = ajuda.Crm->toPlainText();
        ajuda.BtnSair->click();
    });
    QTest::mouseClick(j.findChild<QToolButton*>(QStringLiteral("btnhelpreferencia")), Qt::LeftButton);
    EXPECT_TRUE(texto.contains(QStringLiteral("Período de referência"))) << texto.toStdString();
    EXPECT_TRUE(j.isVisible()) << "closing the help returns to the window";
}

TEST_F(JanelasDeDeclaracoes, DreiGravaOTrimestreComDataEListaOPeriodo)
{
    TFrmCadDREI j;
    j.LEmpresa = 1;
    ativa(j);
    QTest::mouseClick(j.BtnIncluir, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdMesRef);
    // A quarter is stored by its last month, so "06" is the second quarter, and the grid lists it
    // as 2º TRIMESTRE.
    escolhe(j.EdMesRef, QStringLiteral("06"));
    j.EDRent_Acum->setText(QStringLiteral("-2,35"));
    j.EdMeta->setText(QStringLiteral("4,87"));
    j.EdInfla->setText(QStringLiteral("3,10"));
    // The date is the only field still empty, so the save stops at it and gives it the focus. Once
    // it is filled, the same click stores the row with the values typed before.
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"\"Data de Avaliação Atuarial\" deve ser informada!!!"});
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EdDataAvalia->lineEdit());

    j.EdDataAvalia->setDate(QDate(2021, 12, 31));
    QTest::mouseClick(j.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos().back(), "Registro Saldo com Sucesso!!!");
    // The return is stored with its sign, -2,35 as -2.35, so a negative result is accepted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DREI WHERE EMPRESA = 1 AND MESREF = '06' AND RENTACUM = -2.35 AND "
                    "DTAVALIACAO = '2021-12-31'"),
              1);
    const QAbstractItemModel* grade = j.DBGrid1->model();
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Período"));
    EXPECT_EQ(grade->index(0, 0).data().toString(), QStringLiteral("2º TRIMESTRE"));

    QTest::mouseClick(j.BtnAlterar, Qt::LeftButton);
    EXPECT_FALSE(j.EdMesRef->isEnabled()) << "the quarter of a stored row stays";
    QApplication::processEvents();
    EXPECT_EQ(foco(), j.EDRent_Acum->lineEdit());
    // While editing, Esc acts as Cancelar and leaves the window open.
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible()) << "Esc cancels the edit";
    EXPECT_FALSE(j.BtnOk->isEnabled());
}

TEST_F(JanelasDeDeclaracoes, MenuPrevidenciaAbreAsDeclaracoesNaEntidadeDaJanelaMensal)
{
    Tfrmmensais mensal(*inicio.dm());
    mensal.show();
    mensal.RzMes->setCurrentIndex(4);
    mensal.COMBOTIPO->setCurrentIndex(0);
    // The entity must be 1 before the menu is used, as the loop expects each statement window to
    // receive this same number.
    ASSERT_EQ(mensal.editempresa->text(), QStringLiteral("1"));
    // The action's object name, its menu text and the title of the window it should open.
    struct Caso {
        const char* acao;
        const char* texto;
        QString titulo;
    };
    const Caso casos[] = {
        {"ReceitasPrevidenciarias1", "Receitas Previdênciarias (DRPA)",
         QStringLiteral("    DRPA – Demonstrativo de Receitas Previstas e Arrecadas – RPPS (municipais)")},
        {"RentabilidadeInvestimentos1", "Rentabilidade de Investimentos (DREI)",
         QStringLiteral(
             "   DREI – Demonstrativo da Rentabilidade e Evolução da Carteira de Investimentos – RPPS (municipais)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        auto* acao = mensal.findChild<QAction*>(QString::fromLatin1(c.acao));
        ASSERT_NE(acao, nullptr);
        EXPECT_EQ(acao->text(), QString::fromUtf8(c.texto));
        QString titulo;
        // Starts at a number that is no entity, so if the handler does not run, both checks after
        // the trigger fail.
        int entidade = -1;
        audesp::teste::QuandoAbrir quandoAbrir;
        // Waits for the base class, so the same handler serves both statement windows; the title
        // then tells which of them opened.
        quandoAbrir.modal<TFrmDeclaracaoPrevidencia>([&](TFrmDeclaracaoPrevidencia& j) {
            titulo = j.lblTitulo->text();
            entidade = j.LEmpresa;
            j.BtnSair->click();
        });
        // Returns only once the handler has closed the window, so titulo and entidade are already
        // filled in when they are compared.
        acao->trigger();
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_EQ(entidade, 1);
    }
}

}  // namespace
