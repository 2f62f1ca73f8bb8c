// The selection workspace on the demo town's procurement records: first openings, the search panels
// and their parameters, the status panes, selecting by clicking the state cell, the checks of the
// executions, the context menus, printing, the bid-number field and the command-line modes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "CidadeTeste.h"
#include "DemoSelecaoLicit.h"
#include "QuandoAbrir.h"
#include "TitulosNaTela.h"
#include "common/Charset.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TFrmAguarde.h"
#include "desktop/procurement/TFrmAudespXML.h"
#include "desktop/procurement/TFrmSelecaoLicit.h"
#include "desktop/reports/TdmFuncDBGrid.h"
#include "procurement/selecao/SelecaoVerificacoes.h"
#include "procurement/selecao/TdmSelecaoLicit.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::TipoSelecao;

// These are tab positions, and clica also casts them to TipoSelecao, so the order of the tabs and
// of the enumeration must stay the same.
constexpr int PaginaLic = 0, PaginaEmp = 3, PaginaExec = 5;

// Gives each test a demo town, a started application and recorders in place of dialogs, viewer and
// printer. The members depend on their order: inicio takes its connection line from cidade, so
// cidade must be declared before it and is destroyed after it. A test's windows are locals of the
// test body and are gone before TearDown and the members' destruction.
class TFrmSelecaoLicitTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    audesp::Sessao sessaoAntes;
    struct Visualizacao {
        QString tipo, k1, k2, k3;
    };
    // One entry per call of the viewer hook that janela installs, in the order of the calls.
    std::vector<Visualizacao> visualizados;
    // This list and gridsImpressos grow together in the print hook, so the same index in both
    // belongs to the same printing.
    std::vector<QString> impressos;
    std::vector<QString> gridsImpressos;

    void SetUp() override
    {
        // The rows must be stored before janela is called, because opening a window already reads
        // the bids' list.
        audesp::demo::PreencheSelecaoLicit(cidade.banco.connection(), cidade.pcasp.connection(), 2022);
        ASSERT_NE(inicio.inicia(), nullptr);
        // The copy is taken after the start-up, so TearDown brings back the values the start-up
        // left and not those from before it.
        sessaoAntes = audesp::sessao();
    }
    void TearDown() override
    {
        // The session outlives the window and would carry a changed login or mode into the next
        // test. These three fields are the ones put back, so a test that changes another must
        // restore it itself.
        audesp::sessao().KOVA_Login = sessaoAntes.KOVA_Login;
        audesp::sessao().ModoCompras = sessaoAntes.ModoCompras;
        audesp::sessao().ModoDesign = sessaoAntes.ModoDesign;
    }
    // Returns a window that is already shown, with its first list read. The company and the hooks
    // are therefore set before show(). The hooks capture the fixture, so the window must not
    // outlive it; a kit passed in must be declared before the window so that it outlives it too.
    std::unique_ptr<TFrmSelecaoLicit> janela(TdmFuncDBGrid* kit = nullptr)
    {
        auto j = std::make_unique<TFrmSelecaoLicit>(*inicio.dm(), kit);
        j->_empresa = "1";
        j->VisualizaXML = [this](const QString& t, const QString& a, const QString& b, const QString& c) {
            visualizados.push_back({t, a, b, c});
        };
        j->imprimeLista = [this](QTableView* g, const QString& chave) {
            impressos.push_back(chave);
            gridsImpressos.push_back(g->objectName());
        };
        j->show();
        return j;
    }
    template <class W>
    static W* filho(TFrmSelecaoLicit& j, const char* nome)
    {
        // Searches by type and object name at any depth. The function returns a value, so
        // ASSERT_NE cannot be used here: a wrong name records a failure with the name, and the
        // null pointer then reaches the caller.
        W* w = j.findChild<W*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    static QString painel(TFrmSelecaoLicit& j, const char* nome) { return filho<QLabel>(j, nome)->text(); }
    static int linhas(TFrmSelecaoLicit& j, int pagina) { return j.grid(pagina)->model()->rowCount(); }
    // The grid row of the record whose column holds the value.
    static int linhaDe(TFrmSelecaoLicit& j, TipoSelecao tipo, const char* coluna, std::int64_t valor)
    {
        // The row is looked up in the dataset and used as a grid row, which holds because both
        // number their rows alike. Look it up again after a sort or a new reading, as the number
        // may have changed.
        auto& lista = j.dmSelecao()->Lista(tipo);
        const int c = lista.fieldIndex(coluna);
        // The comparison is with a 64-bit integer value, so this suits numeric key columns and not
        // text ones.
        for (int r = 0; r < lista.recordCount(); ++r)
            if (lista.valueAt(r, c) == audesp::db::Value{valor}) return r;
        ADD_FAILURE() << coluna << " " << valor;
        // No model has a row -1, so an index built from it is invalid; the failure recorded above
        // tells which record was not found.
        return -1;
    }
    static void clica(TFrmSelecaoLicit& j, int pagina, int linha, const char* coluna)
    {
        auto& lista = j.dmSelecao()->Lista(static_cast<TipoSelecao>(pagina));
        QTableView* g = j.grid(pagina);
        // A field's position in the dataset is also its column in the model, whatever order the
        // user has given the columns on screen.
        const QModelIndex celula = g->model()->index(linha, lista.fieldIndex(coluna));
        // A cell outside the visible area has no point that can be clicked, so it is scrolled into
        // view before its rectangle is taken. The click goes to the viewport because visualRect is
        // given in its coordinates.
        g->scrollTo(celula);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());
    }
    std::string estadoBid(int n)
    {
        // Reads the table and not the screen, so it shows what was really stored. A null state
        // comes back as '-', which keeps it apart from 'N'.
        return audesp::data::textoDe(cidade.banco.connection().scalar(
            "SELECT COALESCE(ENVIOU_TCE, '-') FROM CADLICITACAO WHERE NLICITACAO = " + std::to_string(n)));
    }
};

TEST_F(TFrmSelecaoLicitTest, FirstVisitOpensTheListOnceAndARevisitKeepsRowsFilterAndRow)
{
    const auto j = janela();
    EXPECT_EQ(j->PgSeleciona->currentIndex(), PaginaLic);
    EXPECT_EQ(linhas(*j, PaginaLic), 3);  // not sent: 100, 101 and the revoked 104
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 1 de 3"));
    EXPECT_EQ(
        painel(*j, "stspnLic2"),
        QStringLiteral(" Registros selecionados: 1. Número máximo de registros que podem ser selecionados: 50      "));
    // A list is read on the first visit to its tab, so the commitments' dataset is still closed
    // here.
    EXPECT_FALSE(j->dmSelecao()->CdsEmpenho.active());

    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    ASSERT_TRUE(j->dmSelecao()->CdsEmpenho.active());
    filho<QComboBox>(*j, "cbempenhonaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    const int todos = linhas(*j, PaginaEmp);
    EXPECT_EQ(todos, 3);
    // The third row is chosen because a newly opened list stands on the first one: coming back to
    // row 2 proves that the position was kept.
    j->grid(PaginaEmp)->setCurrentIndex(j->grid(PaginaEmp)->model()->index(2, 0));
    const int recNo = j->dmSelecao()->CdsEmpenho.recNo();
    // Rows added meanwhile are not read again on the way back.
    cidade.banco.connection().execute("UPDATE DESPES SET ENVIOU_TCE = 'S' WHERE PKEMP = 9101");

    j->PgSeleciona->setCurrentIndex(PaginaLic);
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    EXPECT_EQ(linhas(*j, PaginaEmp), todos);
    EXPECT_EQ(filho<QComboBox>(*j, "cbempenhonaoenviado")->currentText(), QStringLiteral("TODOS"));
    EXPECT_EQ(j->dmSelecao()->CdsEmpenho.recNo(), recNo);
    EXPECT_EQ(j->grid(PaginaEmp)->currentIndex().row(), 2);
}

TEST_F(TFrmSelecaoLicitTest, EachFilterControlFeedsItsParameter)
{
    struct Caso {
        const char* controle;
        QString texto;
        int linhas;
    };
    const Caso casos[] = {
        {"EdDesc", QStringLiteral("medicamentos"), 1},  {"Edtlicitacao", QStringLiteral("000100/22"), 1},
        {"CboSituacao", QStringLiteral("REVOGADA"), 1}, {"EdProcAdm", QStringLiteral("104/2022"), 1},
        {"edLoteEnvioTCE", QStringLiteral("1"), 0},     {"EdDesc", QStringLiteral("nada disso"), 0},
    };
    // Each case opens its own window; otherwise the text left by one case would narrow the rows of
    // the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        const auto j = janela();
        // The cases mix combos and line edits, so the control is fetched as a plain QWidget and
        // the cast below picks the way to fill it.
        QWidget* w = filho<QWidget>(*j, c.controle);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentText(c.texto);
        else
            static_cast<QLineEdit*>(w)->setText(c.texto);
        QTest::mouseClick(filho<QPushButton>(*j, "RzBitBtn3"), Qt::LeftButton);
        EXPECT_EQ(linhas(*j, PaginaLic), c.linhas);
        // The two panes count different things: the first follows the filtered rows and drops to 0
        // of 0, while the second still counts the one selected bid that the filter hides.
        if (c.linhas == 0) {
            EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 0 de 0"));
            EXPECT_TRUE(painel(*j, "stspnLic2").startsWith(QStringLiteral(" Registros selecionados: 1.")));
        }
    }
    // The state combo and the check boxes filter at once.
    const auto j = janela();
    filho<QComboBox>(*j, "cblicitacaonaoenviada")->setCurrentText(QStringLiteral("ENVIADOS"));
    EXPECT_EQ(linhas(*j, PaginaLic), 2);
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 1 de 2"));
    // The filters add up: of the two sent bids, none passes the check box as well, so 2 becomes 0
    // without the search button.
    QTest::mouseClick(filho<QCheckBox>(*j, "CkRegPreco"), Qt::LeftButton);
    EXPECT_EQ(linhas(*j, PaginaLic), 0);
}

TEST_F(TFrmSelecaoLicitTest, ClickOnTheStateCellSelectsUnselectsAndStopsAtFifty)
{
    const auto j = janela();
    const int bid100 = linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100);
    clica(*j, PaginaLic, bid100, "ENVIOU_TCE");
    EXPECT_EQ(estadoBid(100), "X");
    // One bid is selected in the demo rows before any click, so selecting bid 100 takes the
    // counter from 1 to 2.
    EXPECT_EQ(j->dmSelecao()->vContLic, 2);
    EXPECT_TRUE(painel(*j, "stspnLic2").startsWith(QStringLiteral(" Registros selecionados: 2.")));
    clica(*j, PaginaLic, bid100, "ENVIOU_TCE");
    // Unselecting writes 'N' back; it does not empty the column.
    EXPECT_EQ(estadoBid(100), "N");
    // Another column changes nothing.
    clica(*j, PaginaLic, bid100, "PROCLIC");
    EXPECT_EQ(estadoBid(100), "N");
    EXPECT_TRUE(dialogos->textos().empty());

    // The counter is raised by hand, so the limit of 50 is reached without fifty bids. The refused
    // click must leave both the stored state and the counter as they were.
    j->dmSelecao()->vContLic = 50;
    clica(*j, PaginaLic, bid100, "ENVIOU_TCE");
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Número de registros selecionados não pode passar de: 50."});
    EXPECT_EQ(estadoBid(100), "N");
    EXPECT_EQ(j->dmSelecao()->vContLic, 50);
}

TEST_F(TFrmSelecaoLicitTest, ExecutionWithoutLiquidationsAsksAndTheAnswerDecides)
{
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(PaginaExec);
    const int exec101 = linhaDe(*j, TipoSelecao::Exec, "ID", 101);
    // The answer is given before the click because the question is asked, and answered, while the
    // click is still being handled.
    dialogos->responde(audesp::ResultadoModal::mrNo);
    clica(*j, PaginaExec, exec101, "ENVIOU_TCE");
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{audesp::PerguntaExecucaoSemLiquidacao});
    // Answering no leaves nothing selected, so the same row can be clicked again below and then
    // takes the answer yes.
    EXPECT_EQ(j->dmSelecao()->vContExec, 0);
    dialogos->responde(audesp::ResultadoModal::mrYes);
    clica(*j, PaginaExec, exec101, "ENVIOU_TCE");
    EXPECT_EQ(j->dmSelecao()->vContExec, 1);
    EXPECT_EQ(audesp::data::textoDe(
                  cidade.banco.connection().scalar("SELECT ENVIOU_TCE FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = 101")),
              "X");
    EXPECT_TRUE(painel(*j, "stspnExec2").startsWith(QStringLiteral(" Registros selecionados: 1.")));
}

TEST_F(TFrmSelecaoLicitTest, FiscalDocumentOneCentOffIsRefusedAndTheStatusBarStays)
{
    // The value is one cent short of the liquidated amount, which shows that the comparison allows
    // no tolerance. It is changed before the window opens, so the list is read with it.
    cidade.banco.connection().execute("UPDATE NOTA SET VALOR = 2999.99 WHERE ID = 100");
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(6);
    ASSERT_EQ(linhas(*j, 6), 1);
    // The pane is compared with its own earlier text, so the test does not depend on the wording
    // or the starting count.
    const QString antes = painel(*j, "stspnDoc2");
    clica(*j, 6, 0, "ENVIOU_DOC_TCE");
    EXPECT_EQ(dialogos->textos(),
              std::vector<std::string>{"Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!\n"
                                       "Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!"});
    EXPECT_EQ(painel(*j, "stspnDoc2"), antes);
    EXPECT_EQ(j->dmSelecao()->vContDoc, 0);
    // The '-' stands for a null column: the refusal wrote nothing, not even 'N'.
    EXPECT_EQ(audesp::data::textoDe(cidade.banco.connection().scalar(
                  "SELECT COALESCE(ENVIOU_DOC_TCE, '-') FROM VIEWLIQ WHERE PKEMP = 9100 AND NUMSUB = 1")),
              "-");
}

TEST_F(TFrmSelecaoLicitTest, RefusedMarkingAndUnblockingShowTheModulesMessage)
{
    const auto j = janela();
    filho<QComboBox>(*j, "cblicitacaonaoenviada")->setCurrentText(QStringLiteral("TODOS"));
    // A bid not sent cannot be unblocked; a sent one cannot be marked again.
    j->grid(PaginaLic)->setCurrentIndex(
        j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100), 0));
    // The menu actions work on the grid's current row, so each trigger comes after a
    // setCurrentIndex.
    filho<QAction>(*j, "MenuItem3")->trigger();
    ASSERT_EQ(dialogos->textos().size(), 1u);
    EXPECT_EQ(dialogos->textos().back(), j->dmSelecao()->MsgErro);
    // Without this check the comparison above would also pass if the dialog and MsgErro were both
    // empty.
    EXPECT_FALSE(j->dmSelecao()->MsgErro.empty());
    j->grid(PaginaLic)->setCurrentIndex(
        j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 102), 0));
    filho<QAction>(*j, "MarcarcomEnviada1")->trigger();
    ASSERT_EQ(dialogos->textos().size(), 2u);
    EXPECT_EQ(dialogos->textos().back(), j->dmSelecao()->MsgErro);
    EXPECT_EQ(estadoBid(102), "S");

    // Marking a bid not sent: sent in a lot of its own.
    j->grid(PaginaLic)->setCurrentIndex(
        j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100), 0));
    filho<QAction>(*j, "MarcarcomEnviada1")->trigger();
    EXPECT_EQ(estadoBid(100), "S");
    // The count stays at the two earlier refusals, since an accepted marking shows no message.
    EXPECT_EQ(dialogos->textos().size(), 2u);
}

TEST_F(TFrmSelecaoLicitTest, ViewerItemsFollowTheLoginAndTheDesignParameterAndPassTheKeys)
{
    // A login that starts with '@' or the design parameter is enough by itself to show the items;
    // with neither they are hidden.
    const struct {
        const char* login;
        bool design;
        bool visivel;
    } casos[] = {{"DEMO", false, false}, {"@DEMO", false, true}, {"DEMO", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.login);
        audesp::sessao().KOVA_Login = c.login;
        audesp::sessao().ModoDesign = c.design;
        // The window is built after the session is changed, one for each case, so it starts with
        // that case's login and parameter.
        const auto j = janela();
        for (const char* item :
             {"LicVisualizarXMLsGerados", "AjusteVisualizarXMLsGerados", "PagamentoVisualizarXMLsGerados"})
            EXPECT_EQ(filho<QAction>(*j, item)->isVisible(), c.visivel) << item;
    }
    audesp::sessao().KOVA_Login = "@DEMO";
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*j, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    j->grid(1)->setCurrentIndex(j->grid(1)->model()->index(linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 100), 0));
    filho<QAction>(*j, "AjusteVisualizarXMLsGerados")->trigger();
    // This must be a fatal check, because the next lines index the vector.
    ASSERT_EQ(visualizados.size(), 1u);
    EXPECT_EQ(visualizados[0].tipo, QStringLiteral("AJUSTE"));
    EXPECT_EQ(visualizados[0].k1, QStringLiteral("100"));
    // An ajuste is identified by its code alone, so the other two keys are passed empty.
    EXPECT_TRUE(visualizados[0].k2.isEmpty());
    EXPECT_TRUE(visualizados[0].k3.isEmpty());

    // An amendment passes its contract, its date as day/month/year and its term.
    j->PgSeleciona->setCurrentIndex(2);
    filho<QComboBox>(*j, "cbaditivonaoenviado")->setCurrentText(QStringLiteral("NÃO ENVIADOS"));
    ASSERT_EQ(linhas(*j, 2), 1);
    j->grid(2)->setCurrentIndex(j->grid(2)->model()->index(0, 0));
    filho<QAction>(*j, "AditivoVisualizarXMLsGerados")->trigger();
    ASSERT_EQ(visualizados.size(), 2u);
    EXPECT_EQ(visualizados[1].tipo, QStringLiteral("ADITIVO"));
    EXPECT_EQ(visualizados[1].k1, QStringLiteral("0100/22"));
    EXPECT_EQ(visualizados[1].k2, QStringLiteral("02/05/2022"));
    EXPECT_EQ(visualizados[1].k3, QStringLiteral("01/22"));
}

TEST_F(TFrmSelecaoLicitTest, ContractPanelFollowsTheInstrumentOfTheClickedAjuste)
{
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*j, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    auto* painelContrato = filho<QWidget>(*j, "PnEmpenhoContrato");
    // isHidden asks for the panel's own flag. isVisible would also be false when only a parent is
    // hidden, and would then prove nothing about the panel.
    EXPECT_TRUE(painelContrato->isHidden());
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 102), "NUMAJUSTE");  // a commitment
    EXPECT_TRUE(painelContrato->isHidden());
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 100), "NUMAJUSTE");  // a sent contract
    EXPECT_FALSE(painelContrato->isHidden());
    // The title depends on the contract's state: 100 has been sent and gets the past form, 101
    // below has not and gets the future one.
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O CONTRATO"));
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 101), "NUMAJUSTE");  // a contract not sent
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O CONTRATO "));
}

TEST_F(TFrmSelecaoLicitTest, ArrowKeysMoveOnFromTheRowTheWindowPositionedAndApplyThePanelRules)
{
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*j, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    auto* painelContrato = filho<QWidget>(*j, "PnEmpenhoContrato");
    QTableView* g = j->grid(1);
    // The list goes by code downwards: the commitment 102, then the contracts 101 and 100.
    ASSERT_EQ(linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 102) + 1,
              linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 101));
    // The click sets the row the arrow keys must start from: the first Key_Down has to land on 101
    // and the second on 100.
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 102), "NUMAJUSTE");
    ASSERT_TRUE(painelContrato->isHidden());
    QTest::keyClick(g, Qt::Key_Down);
    // Pending events are run before the panel is read, so an update queued by the key press counts
    // as well.
    QCoreApplication::processEvents();
    EXPECT_FALSE(painelContrato->isHidden());
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O CONTRATO "));
    QTest::keyClick(g, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O CONTRATO"));

    // The amendment's panel stays shown; its title follows the amendment's state.
    j->PgSeleciona->setCurrentIndex(2);
    filho<QComboBox>(*j, "cbaditivonaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    // There are two spaces after EMPENHOS here and one in the titles checked further down. This is
    // how a title set for the row moved to can be told from the one shown on opening.
    EXPECT_EQ(painel(*j, "pntitulotermo"), QStringLiteral("   EMPENHOS  ENVIADOS JUNTO COM O TERMO"));
    QTableView* termos = j->grid(2);
    termos->setCurrentIndex(termos->model()->index(0, 0));
    QTest::keyClick(termos, Qt::Key_Down);
    QCoreApplication::processEvents();
    // The expected title is worked out from the record the dataset stands on after the key press,
    // so the check holds for a sent amendment and for one not sent.
    const std::string estado = audesp::Trim(j->dmSelecao()->CdsAditivo.field("ENVIOU_TCE").asText());
    EXPECT_EQ(painel(*j, "pntitulotermo"), estado == "S"
                                               ? QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O TERMO")
                                               : QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O TERMO "));
    EXPECT_FALSE(filho<QWidget>(*j, "pnemptermo")->isHidden());
}

TEST_F(TFrmSelecaoLicitTest, ContextMenuHoldsTheWindowsItemsThenTheGridKits)
{
    // A temporary folder keeps the layouts apart from the user's own. Folder and kit are declared
    // before the window, so they are still there when it is destroyed.
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    const auto j = janela(&kit);
    for (int p = 0; p < audesp::QuantidadeTiposSelecao; ++p) {
        QStringList textos;
        for (const QAction* a : j->grid(p)->actions())
            if (!a->isSeparator()) textos << a->text();
        ASSERT_GE(textos.size(), 4) << p;
        EXPECT_EQ(textos.mid(0, 4),
                  (QStringList{QStringLiteral("Desbloquear Envio"), QStringLiteral("Marcar com Enviada"),
                               QStringLiteral("Visualizar XMLs Gerados"), QStringLiteral("Localizar")}))
            << p;
        // Separators were left out of textos, so the positions differ: Localizar is the fourth
        // text, but the separator in front of it holds index 3 among the actions.
        EXPECT_TRUE(j->grid(p)->actions()[3]->isSeparator()) << p;
    }
}

TEST_F(TFrmSelecaoLicitTest, DetailPanelsShowTheirDeclaredColumnsInOrderWithAmountsInTheBrazilianForm)
{
    const auto j = janela();
    // The titles of the columns a grid shows, left to right.
    const auto titulos = [](QTableView* g) {
        QStringList t;
        const QHeaderView* h = g->horizontalHeader();
        // The loop goes through screen positions and turns each into the model's column, because
        // the order shown may differ from the order of the fields.
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                t << g->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
        return t;
    };
    j->PgSeleciona->setCurrentIndex(PaginaExec);
    filho<QComboBox>(*j, "cbexecnaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    j->grid(PaginaExec)
        ->setCurrentIndex(j->grid(PaginaExec)->model()->index(linhaDe(*j, TipoSelecao::Exec, "ID", 100), 0));
    auto* liquidacoes = filho<QTableView>(*j, "DBGrid11");
    // Execution 100 has two liquidations. The fatal check also guards the reading of row 0 below.
    ASSERT_EQ(liquidacoes->model()->rowCount(), 2);
    EXPECT_EQ(titulos(liquidacoes),
              (QStringList{QStringLiteral("Empenho"), QStringLiteral("Liquidação"), QStringLiteral("Data Liquidação"),
                           QStringLiteral("Venci. Liquidação"), QStringLiteral("Valor Liquidação")}));
    // The cell is read as displayed, so the model itself must format the number: point for
    // thousands and comma for decimals.
    const int valor = j->dmSelecao()->CdsExecLiq.fieldIndex("VADEM");
    EXPECT_EQ(liquidacoes->model()->index(0, valor).data().toString(), QStringLiteral("3.000,00"));

    // The contract's commitments, read again for every contract: the same four columns each time.
    j->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*j, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    auto* empenhos = filho<QTableView>(*j, "DBGrid9");
    const QStringList quatro{QStringLiteral("Empenho"), QStringLiteral("Ano Empenho"), QStringLiteral("Credor"),
                             QStringLiteral("Valor Empenho")};
    // Two contracts are clicked in turn because each click reads the detail again, and a fresh
    // reading must not bring undeclared columns back.
    for (int codigo : {100, 101}) {
        clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", codigo), "NUMAJUSTE");
        EXPECT_EQ(titulos(empenhos), quatro) << codigo;
    }
}

TEST_F(TFrmSelecaoLicitTest, ForecastTitleSortsTheOtherListsButNotTheBids)
{
    const auto j = janela();
    auto& lic = j->dmSelecao()->CdsLic;
    const std::string antes = lic.indexFieldNames();
    // TitleClick is called directly with the dataset's column. For the bids the forecast column
    // must leave the order as it was.
    j->TitleClick(PaginaLic, lic.fieldIndex("DTPREVISAO_ENVIO"));
    EXPECT_EQ(lic.indexFieldNames(), antes);
    // Another column does sort the bids, which proves that the refusal above belongs to the
    // forecast column and not to the whole list.
    j->TitleClick(PaginaLic, lic.fieldIndex("PROCLIC"));
    EXPECT_EQ(lic.indexFieldNames(), "PROCLIC");
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    auto& emp = j->dmSelecao()->CdsEmpenho;
    j->TitleClick(PaginaEmp, emp.fieldIndex("DTPREVISAO_ENVIO"));
    EXPECT_EQ(emp.indexFieldNames(), "DTPREVISAO_ENVIO");
    // After a sort the list stands on its first record.
    EXPECT_EQ(emp.recNo(), 1);
}

TEST_F(TFrmSelecaoLicitTest, WheelOnTheBidsListAnnouncesTheNextRowButNotPastTheEnds)
{
    const auto j = janela();
    QWidget* area = j->grid(PaginaLic)->viewport();
    // Takes a vertical wheel angle, where 120 is one notch: positive turns up, negative down.
    // sendEvent delivers at once, so the pane can be read on the next line.
    const auto roda = [&](int passo) {
        QWheelEvent e(QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, passo), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &e);
    };
    roda(120);  // up on the first row
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 1 de 3"));
    roda(-120);
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 2 de 3"));
    j->grid(PaginaLic)->setCurrentIndex(j->grid(PaginaLic)->model()->index(2, 0));
    // Moving the current row from code does not refresh the pane, so it is brought up to 3 of 3 by
    // hand before the last notch is tried.
    j->AtualizaRodape(PaginaLic);
    roda(-120);  // down on the last row
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 3 de 3"));
}

TEST_F(TFrmSelecaoLicitTest, PrintingUsesTheLayoutKeyOfTheActiveTab)
{
    const auto j = janela();
    QTest::mouseClick(j->btnImprimir, Qt::LeftButton);
    j->PgSeleciona->setCurrentIndex(7);
    QTest::mouseClick(j->btnImprimir, Qt::LeftButton);
    // The key joins the form's name and the grid's. Grid names do not follow the tab numbers: the
    // first tab prints DBGrid3, while tab 7 prints DBGrid7.
    EXPECT_EQ(impressos, (std::vector<QString>{QStringLiteral("FrmSelecaoLicitDBGrid3"),
                                               QStringLiteral("FrmSelecaoLicitDBGrid7")}));
    EXPECT_EQ(gridsImpressos, (std::vector<QString>{QStringLiteral("DBGrid3"), QStringLiteral("DBGrid7")}));
}

TEST_F(TFrmSelecaoLicitTest, SavedColumnsComeBackOnTheTabsFirstVisitAndSurviveSearchesOrdersAndReadings)
{
    // Closed with the close box (the list's models go before the window is destroyed) or only
    // destroyed (Escape): either way the columns the user left are the ones saved.
    for (const bool fechaAntes : {true, false}) {
        SCOPED_TRACE(fechaAntes ? "fechada" : "destruída");
        // Each pass has its own folder, so the layout saved in the first cannot make the second
        // one pass.
        QTemporaryDir pasta;
        TdmFuncDBGrid kit;
        kit.setPastaLayouts(pasta.path());
        // The column numbers are kept outside the inner block because the window they come from is
        // destroyed at its end.
        int contrato = -1, nomefor = -1, valor = -1, estado = -1;
        {
            auto j = janela(&kit);
            j->PgSeleciona->setCurrentIndex(PaginaEmp);
            const auto& emp = j->dmSelecao()->CdsEmpenho;
            contrato = emp.fieldIndex("CONTRATO"), nomefor = emp.fieldIndex("NOMEFOR");
            valor = emp.fieldIndex("VALOR"), estado = emp.fieldIndex("ENVIOU_TCE");
            QTableView* g = j->grid(PaginaEmp);
            ASSERT_FALSE(g->isColumnHidden(contrato));
            ASSERT_EQ(g->horizontalHeader()->logicalIndex(0), estado);  // the design: the state first
            g->setColumnHidden(contrato, true);
            g->setColumnWidth(nomefor, 321);
            // moveSection works with screen positions, so the column's number is first turned into
            // its visual index. The amount then stands where the state stood.
            g->horizontalHeader()->moveSection(g->horizontalHeader()->visualIndex(valor), 0);
            if (fechaAntes) j->close();
        }
        const auto j = janela(&kit);
        QTableView* g = j->grid(PaginaEmp);
        // Checks the three changes together, hidden column, width and order, since each of them
        // could be lost separately when the list is searched, sorted or read again. The trace
        // names the step that lost them.
        const auto confere = [&](const char* depois) {
            SCOPED_TRACE(depois);
            EXPECT_TRUE(g->isColumnHidden(contrato));
            EXPECT_EQ(g->columnWidth(nomefor), 321);
            EXPECT_EQ(g->horizontalHeader()->logicalIndex(0), valor);
        };
        j->PgSeleciona->setCurrentIndex(PaginaEmp);
        confere("primeira visita");
        filho<QComboBox>(*j, "cbempenhonaoenviado")->setCurrentText(QStringLiteral("TODOS"));
        confere("pesquisa");
        j->TitleClick(PaginaEmp, nomefor);
        confere("ordem");
        j->grid(PaginaEmp)->setCurrentIndex(
            g->model()->index(linhaDe(*j, TipoSelecao::Empenho, "PKEMP", fechaAntes ? 9101 : 9102), 0));
        // Both passes share one town and marking a sent commitment is refused, so the first pass
        // marks 9101 and the second 9102.
        filho<QAction>(*j, "MarcarcomEnviada4")->trigger();  // the list is read again
        ASSERT_TRUE(dialogos->textos().empty()) << dialogos->textos().front();
        confere("lista lida de novo");

        // The standard is the window's design, not the empty grid of before the first visit.
        g->findChild<QAction*>(QStringLiteral("miRestaurarPadrao"))->trigger();
        // Restoring undoes the saved changes too: the hidden column is back and the state is again
        // the first one.
        EXPECT_FALSE(g->isColumnHidden(contrato));
        EXPECT_EQ(g->horizontalHeader()->logicalIndex(0), estado);
    }
}

TEST_F(TFrmSelecaoLicitTest, FilterControlsOfTheOtherTabsFeedTheirParameters)
{
    struct Caso {
        int pagina;
        const char* controle;
        const char* digitado;  // typed key by key, so masks and upper-casing apply
        int linhas;
    };
    // Most of these filters are tried with a value that matches and one that does not, so a filter
    // that is ignored shows up. For the dates, no payment is found from 07/06/2022 on and one is
    // found up to 06/06/2022.
    const Caso casos[] = {
        {1, "CbInstrumento", "EMPENHO", 1},
        {1, "CbInstrumento", "CONTRATO", 1},
        {1, "EdtProclic", "000103/22", 1},
        {2, "edCodAjusteAdt", "2022000000100", 1},
        {2, "edCodAjusteAdt", "2022000000101", 0},
        {3, "EdtContratoEmp", "0100/22", 2},
        {3, "EdtContratoEmp", "0101/22", 0},
        {4, "ComboBox1", "CONTRATO", 1},
        {4, "ComboBox1", "EMPENHO", 0},
        {5, "EdtFornec", "locadora", 1},  // turned to upper case as typed
        {5, "EdtFornec", "outra", 0},
        {5, "EdtMedicaoExec", "2", 1},
        {5, "EdtMedicaoExec", "3", 0},
        {6, "edtNroDoc", "4512", 1},
        {6, "edtNroDoc", "9999", 0},
        {7, "depag", "07/06/2022", 0},
        {7, "atepag", "06/06/2022", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.digitado);
        // A new window for each case keeps the filters from adding up across the cases of the same
        // tab.
        const auto j = janela();
        j->PgSeleciona->setCurrentIndex(c.pagina);
        QWidget* w = filho<QWidget>(*j, c.controle);
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentText(QString::fromUtf8(c.digitado));
        } else {
            QLineEdit* e = qobject_cast<QLineEdit*>(w);
            // Some controls are not line edits themselves but hold one inside, and the typing has
            // to go to that inner editor.
            if (!e) e = w->findChild<QLineEdit*>();
            ASSERT_NE(e, nullptr);
            e->setFocus();
            // In a masked field the typing starts at the cursor, so it is put at the first
            // position; elsewhere the digits would land in the wrong places.
            e->home(false);
            QTest::keyClicks(e, QString::fromUtf8(c.digitado));
        }
        // The search button of each tab, indexed by the tab's number, so the order must follow the
        // tabs.
        const char* botoes[] = {"RzBitBtn3", "BITBTN5",   "RzBitBtn1", "RzBitBtn2",
                                "RzBitBtn7", "RzBitBtn4", "RzBitBtn5", "RzBitBtn6"};
        QTest::mouseClick(filho<QPushButton>(*j, botoes[c.pagina]), Qt::LeftButton);
        EXPECT_EQ(linhas(*j, c.pagina), c.linhas);
    }
}

TEST_F(TFrmSelecaoLicitTest, StateCellShowsItsIconTheRowTheColourOfItsStateAndThePrintTheLetter)
{
    cidade.banco.connection().execute("UPDATE CADLICITACAO SET ENVIOU_TCE = 'Z' WHERE NLICITACAO = 100");
    cidade.banco.connection().execute("UPDATE CADLIC SET COMP = '4' WHERE NUMLIC = 103");  // annulled, sent
    const auto j = janela();
    filho<QComboBox>(*j, "cblicitacaonaoenviada")->setCurrentText(QStringLiteral("TODOS"));
    const QAbstractItemModel* m = j->grid(PaginaLic)->model();
    const int estado = j->dmSelecao()->CdsLic.fieldIndex("ENVIOU_TCE");
    const auto linha = [&](int bid) { return linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", bid); };
    const auto icone = [&](int bid) {
        // QPixmap has no equality operator, so the icon is turned into an image, which can be
        // compared by its pixels.
        return m->index(linha(bid), estado).data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    // The colour is read from the first column and not from the state's, as it applies to the row.
    const auto cor = [&](int bid) { return m->index(linha(bid), 0).data(Qt::ForegroundRole).value<QColor>(); };

    EXPECT_TRUE(icone(100).isNull());  // a state other than empty, N, X or S: a blank cell
    EXPECT_FALSE(icone(104).isNull());
    // Three states, three icons: 104 is not selected, 101 is selected and 102 is sent. Bids 102
    // and 103 are both sent and share one icon.
    EXPECT_NE(icone(104), icone(101));
    EXPECT_NE(icone(101), icone(102));
    EXPECT_EQ(icone(102), icone(103));
    const QColor marinho(0, 0, 128), vermelho(255, 0, 0);
    EXPECT_EQ(cor(101), marinho);   // closed
    EXPECT_EQ(cor(102), marinho);   // closed and sent: the bids follow their situation only
    EXPECT_EQ(cor(103), vermelho);  // annulled, even though sent
    EXPECT_EQ(cor(104), vermelho);  // revoked
    // The background depends on the row's position, with one shade for row 0 and another for row
    // 1, and not on the state of the bid.
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(239, 239, 230));
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(247, 247, 239));

    // The printed list carries the letter the icon stands for.
    const Relatorio impresso = TdmFuncDBGrid::RelatorioDoGrid(j->grid(PaginaLic), QString(), 8, QString());
    ASSERT_FALSE(impresso.colunas.isEmpty());
    EXPECT_EQ(impresso.colunas.front().titulo, QStringLiteral("Status"));
    // The report's rows are indexed with the grid's row number, so this also checks that the
    // printing keeps the order of the grid.
    EXPECT_EQ(impresso.linhas[linha(101)].front(), QStringLiteral("X"));
    EXPECT_EQ(impresso.linhas[linha(102)].front(), QStringLiteral("S"));

    // The other lists: black once sent whatever the forecast, navy with a forecast, red without.
    cidade.banco.connection().execute("UPDATE CONTRATOS SET DTASSI = NULL WHERE AJUSTE_AUDESP IN (100, 101)");
    // Clearing DTASSI is what leaves 100 and 101 without a forecast. The first window stays as it
    // is; a second one is opened so that the list is read after the update.
    const auto outra = janela();
    outra->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*outra, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    const auto corAjuste = [&](int codigo) {
        return outra->grid(1)
            ->model()
            ->index(linhaDe(*outra, TipoSelecao::Ajuste, "CODAJUSTE", codigo), 0)
            .data(Qt::ForegroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(corAjuste(100), QColor(Qt::black));  // sent, without a forecast
    EXPECT_EQ(corAjuste(101), vermelho);           // not sent, without a forecast
    EXPECT_EQ(corAjuste(102), marinho);            // selected, with the commitment's forecast
}

TEST_F(TFrmSelecaoLicitTest, MarkingRefreshesTheStatusBarAndUnblockingOnlyOnTheBidsTab)
{
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    // Two of the three commitments are listed by default, because the sent one is filtered out.
    ASSERT_EQ(painel(*j, "stspnEmp1"), QStringLiteral(" Registro 1 de 2"));
    // Moving through the list does not refresh the panes; a refused unblocking does not either.
    j->grid(PaginaEmp)->setCurrentIndex(j->grid(PaginaEmp)->model()->index(1, 0));
    filho<QAction>(*j, "Desbloquear2")->trigger();
    ASSERT_EQ(dialogos->textos().size(), 1u);
    // The grid now stands on the second row but the pane still says 1, so neither the move nor the
    // refusal touched it.
    EXPECT_EQ(painel(*j, "stspnEmp1"), QStringLiteral(" Registro 1 de 2"));
    // Marking refreshes them.
    filho<QAction>(*j, "MarcarcomEnviada4")->trigger();
    EXPECT_EQ(dialogos->textos().size(), 1u);
    // The marked commitment no longer counts as not sent and leaves the list, so 2 becomes 1.
    EXPECT_EQ(painel(*j, "stspnEmp1"), QStringLiteral(" Registro 1 de 1"));

    // On the bids tab a refused unblocking refreshes them.
    j->PgSeleciona->setCurrentIndex(PaginaLic);
    j->grid(PaginaLic)->setCurrentIndex(j->grid(PaginaLic)->model()->index(2, 0));
    filho<QAction>(*j, "MenuItem3")->trigger();
    EXPECT_EQ(dialogos->textos().size(), 2u);
    // The same refusal as on the commitments' tab, yet here the pane follows the row: it jumps
    // from the first bid to the third.
    EXPECT_EQ(painel(*j, "stspnLic1"), QStringLiteral(" Registro 3 de 3"));
}

TEST_F(TFrmSelecaoLicitTest, KeysMoveTheFocusAndTheInstrumentSetsTheNumbersMask)
{
    const auto j = janela();
    // The wait window of a tab's first visit takes the activation with it.
    const auto ativa = [&] {
        // focusWidget is null while no window of the application is active, so the window is
        // activated again after each tab change that may have opened the wait window.
        j->activateWindow();
        return QTest::qWaitForWindowActive(j.get());
    };
    ASSERT_TRUE(ativa());
    const auto foco = [] { return QApplication::focusWidget(); };
    auto* codigo = filho<QLineEdit>(*j, "EdCodTCE");
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_NE(foco(), codigo);
    // The key goes to whichever control has just received the focus: Up from there must lead back
    // to the field before it.
    QTest::keyClick(foco(), Qt::Key_Up);
    EXPECT_EQ(foco(), codigo);
    QTest::keyClick(codigo, Qt::Key_Down);
    EXPECT_NE(foco(), codigo);

    // The state combo moves on Enter only; its arrows choose.
    auto* estado = filho<QComboBox>(*j, "cblicitacaonaoenviada");
    estado->setFocus();
    QTest::keyClick(estado, Qt::Key_Down);
    EXPECT_EQ(foco(), estado);
    QTest::keyClick(estado, Qt::Key_Return);
    EXPECT_NE(foco(), estado);

    // The measurement and document number of the fiscal documents keep the focus.
    j->PgSeleciona->setCurrentIndex(6);
    ASSERT_TRUE(ativa());
    for (const char* nome : {"edtMedicao", "edtNroDoc"}) {
        auto* e = filho<QLineEdit>(*j, nome);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(foco(), e) << nome;
    }

    // The execution's measurement takes digits only.
    j->PgSeleciona->setCurrentIndex(PaginaExec);
    ASSERT_TRUE(ativa());
    auto* medicao = filho<QLineEdit>(*j, "EdtMedicaoExec");
    medicao->setFocus();
    // The letter and the hyphen are dropped one by one as they are typed, so "1a-2" leaves 12.
    QTest::keyClicks(medicao, QStringLiteral("1a-2"));
    EXPECT_EQ(medicao->text(), QStringLiteral("12"));

    // The instrument number is masked as a contract unless the instrument is a commitment.
    for (const auto& [combo, numero] : {std::pair{"CbInstrumento", "EdtInstrum"}, std::pair{"ComboBox1", "MaskEdit4"},
                                        std::pair{"EdtInstrExec", "EdtNumInstrExec"}}) {
        SCOPED_TRACE(combo);
        auto* c = filho<QComboBox>(*j, combo);
        auto* n = filho<QLineEdit>(*j, numero);
        EXPECT_EQ(c->currentIndex(), -1);
        // With no instrument chosen the number already has the contract's mask; choosing a
        // commitment must take it away and a contract must bring it back.
        EXPECT_EQ(n->inputMask(), QStringLiteral("9999/99"));
        c->setCurrentText(QStringLiteral("EMPENHO"));
        EXPECT_TRUE(n->inputMask().isEmpty());
        c->setCurrentIndex(0);
        EXPECT_TRUE(n->inputMask().isEmpty());
        c->setCurrentText(QStringLiteral("CONTRATO"));
        EXPECT_EQ(n->inputMask(), QStringLiteral("9999/99"));
    }
}

TEST_F(TFrmSelecaoLicitTest, ViewerOpensOnTheAmendmentsKeysAndShowsTheStoredFileByItsEncoding)
{
    // The viewer's item is shown to a login that starts with '@'.
    audesp::sessao().KOVA_Login = "@DEMO";
    // A file written in UTF-8, archived as the archive keeps files: its bytes read in the suite's
    // code page; another amendment's file beside it.
    const std::string arquivo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Aditivo>Prorrogação do prazo</Aditivo>";
    // The two rows differ in the third key and in the file, so a viewer that ignored the term
    // would list two. The date is stored with dots, while the window passes it as 02/05/2022, and
    // the row must still be found.
    for (const auto& [codigo, termo] : {std::pair{1, "01/22"}, std::pair{2, "02/22"}})
        cidade.banco.connection().execute(
            "INSERT INTO AUDESP4_ARQUIVOS (CODIGO, TABELA, CHAVE, CHAVE2, CHAVE3, USUARIO, DATA, HORA, ARQUIVO) "
            "VALUES (:C, 'CONTRATOSADITAMENTO', '0100/22', '02.05.2022', :T, 'DEMO', '2022-05-03', '10:00:00', :A)",
            audesp::db::Params{{"C", std::int64_t{codigo}},
                               {"T", std::string(termo)},
                               {"A", audesp::win1252ToUtf8(codigo == 1 ? arquivo : std::string("<outro/>"))}});
    // Built here and not through janela, whose recorder would take the place of the real viewer.
    auto j = std::make_unique<TFrmSelecaoLicit>(*inicio.dm());
    j->_empresa = "1";
    j->show();
    j->PgSeleciona->setCurrentIndex(2);
    ASSERT_EQ(linhas(*j, 2), 1);
    j->grid(2)->setCurrentIndex(j->grid(2)->model()->index(0, 0));
    int linhasVistas = -1;
    QString texto;
    bool aberto = false;
    audesp::teste::QuandoAbrir quandoAbrir;
    // The watcher is set before the action is triggered, because the viewer is opened, read and
    // closed during that trigger. The first function finds the visible viewer or returns null; the
    // second copies out what it shows.
    quandoAbrir.janela(
        [&]() -> TFrmAudespXML* {
            auto* v = j->findChild<TFrmAudespXML*>();
            return v && v->isVisible() ? v : nullptr;
        },
        [&](TFrmAudespXML& v) {
            aberto = true;
            linhasVistas = v.DBGrid1->model()->rowCount();
            // Rows and text are copied into the test's own variables before the viewer is closed,
            // so the checks do not need it any more.
            texto = v.DBRichEdit1->toPlainText();
            v.close();
        });
    filho<QAction>(*j, "AditivoVisualizarXMLsGerados")->trigger();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(linhasVistas, 1);
    // The accented letters must come back exactly as written: the stored text went through
    // win1252ToUtf8, and the viewer has to undo that for a file declared as UTF-8.
    EXPECT_EQ(texto, QString::fromStdString(arquivo));
    EXPECT_TRUE(dialogos->textos().empty());
}

TEST_F(TFrmSelecaoLicitTest, ClosingWithoutVisitingATabKeepsTheColumnsSavedForIt)
{
    QTemporaryDir pasta;
    TdmFuncDBGrid kit;
    kit.setPastaLayouts(pasta.path());
    int contrato = -1;
    {
        auto j = janela(&kit);
        j->PgSeleciona->setCurrentIndex(PaginaEmp);
        // The index is read before the closing, because a closed window no longer has its
        // dmSelecao.
        contrato = j->dmSelecao()->CdsEmpenho.fieldIndex("CONTRATO");
        j->grid(PaginaEmp)->setColumnHidden(contrato, true);
        j->close();
    }
    // This window saves its layouts without having filled the commitments' grid; writing that
    // empty grid's columns would wipe out the hidden one saved above.
    janela(&kit)->close();  // the commitments' tab not visited
    const auto j = janela(&kit);
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    EXPECT_TRUE(j->grid(PaginaEmp)->isColumnHidden(contrato));
}

TEST_F(TFrmSelecaoLicitTest, BidNumberIsCompletedOnLeavingTheField)
{
    const auto j = janela();
    auto* numero = filho<QLineEdit>(*j, "Edtlicitacao");
    // The number is filled with zeros to six digits, and a missing year becomes that of the
    // exercise: 12 gives 000012/22. A year of one digit is filled to two, so 3 gives 03.
    const std::pair<QString, QString> casos[] = {{QStringLiteral("12"), QStringLiteral("000012/22")},
                                                 {QStringLiteral("12    /3"), QStringLiteral("000012/03")}};
    for (const auto& [digitado, esperado] : casos) {
        numero->setText(digitado);
        numero->setFocus();
        QTest::keyClick(numero, Qt::Key_Tab);
        // The exit step is also called directly, so the result does not depend on the window
        // holding the focus. If Tab has already run it, a second run must leave a completed number
        // unchanged.
        j->EdtlicitacaoExit();
        EXPECT_EQ(numero->displayText(), esperado) << digitado.toStdString();
    }
}

TEST_F(TFrmSelecaoLicitTest, ShowingAndClosingLeaveTheProcessNumberFormatAlone)
{
    // A QLocale built without arguments copies the default locale of that moment, so a later
    // change of the default would show in the comparisons below.
    const QLocale antes;
    auto j = janela();
    j->close();
    EXPECT_EQ(QLocale().decimalPoint(), antes.decimalPoint());
    EXPECT_EQ(QLocale().groupSeparator(), antes.groupSeparator());
    // Closing releases the data module while the window object still exists, so anything needed
    // from it has to be read before close().
    EXPECT_EQ(j->dmSelecao(), nullptr);
}

TEST_F(TFrmSelecaoLicitTest, ListThatCannotBeReadReachesTheErrorDialogAndLeavesTheWindowOpen)
{
    const auto j = janela();
    // The table is dropped only after the window has opened, so the bids' list is read normally
    // and the failure falls on the payments' tab.
    cidade.banco.connection().execute("DROP TABLE SUBORD");
    j->PgSeleciona->setCurrentIndex(7);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_TRUE(j->isVisible());
    // The wait window shown during a first reading must be gone even when that reading fails, or
    // it would stay over the open window.
    EXPECT_TRUE(j->findChildren<TFrmAguarde*>().isEmpty());
    EXPECT_FALSE(j->dmSelecao()->CdsPag.active());
    // The other tabs go on working.
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    EXPECT_TRUE(j->dmSelecao()->CdsEmpenho.active());
}

TEST_F(TFrmSelecaoLicitTest, PurchasingModeLeavesTheBidsTabAlone)
{
    // The mode is set before the window is built; TearDown puts it back for the following tests.
    audesp::sessao().ModoCompras = true;
    const auto j = janela();
    EXPECT_TRUE(j->PgSeleciona->isTabVisible(PaginaLic));
    // The tabs are hidden and not removed, so the tab numbers used in this file keep their meaning
    // in this mode as well.
    for (int p = 1; p < audesp::QuantidadeTiposSelecao; ++p) EXPECT_FALSE(j->PgSeleciona->isTabVisible(p)) << p;
    EXPECT_TRUE(j->dmSelecao()->CdsLic.active());
}

TEST_F(TFrmSelecaoLicitTest, ReferencePagesComeFromTheSettings)
{
    audesp::sessao().Audesp().ini().WriteString("PATH", "PAGINA_PREVISAO1", "https://exemplo.invalid/sdg40.pdf");
    audesp::sessao().Audesp().ini().WriteString("PATH", "PAGINA_PREVISAO3", "https://exemplo.invalid/faq123");
    const auto j = janela();
    std::vector<QString> abertas;
    // The hook records the address in place of opening a browser.
    j->abrePagina = [&](const QString& e) { abertas.push_back(e); };
    j->Label70Click();
    // One click opens both pages, the first setting before the third.
    EXPECT_EQ(abertas, (std::vector<QString>{QStringLiteral("https://exemplo.invalid/sdg40.pdf"),
                                             QStringLiteral("https://exemplo.invalid/faq123")}));
}

// The column titles of the eight lists are drawn as the platform's palette says: its button text on
// about its button colour (a style sheet of their own drew white titles on light grey).
TEST_F(TFrmSelecaoLicitTest, ColumnTitlesOfTheEightListsFollowThePlatformsPalette)
{
    const auto j = janela();
    const auto distancia = [](QColor a, QColor b) {
        // Adds up the differences of the three channels, so the result runs from 0 for equal
        // colours to 765 between black and white.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int p = 0; p < j->PgSeleciona->count(); ++p) {
        SCOPED_TRACE(j->PgSeleciona->tabText(p).toStdString());
        j->PgSeleciona->setCurrentIndex(p);
        QHeaderView* h = j->grid(p)->horizontalHeader();
        const QPalette paleta = QApplication::palette(h);
        // Inside the first title's section, away from its borders.
        const int primeira = h->logicalIndex(0);
        // The section's place and width come from the header, and 3 pixels are cut from each side
        // so that border lines do not enter the count.
        const QRect secao(h->sectionViewportPosition(primeira), 0, h->sectionSize(primeira), h->height());
        const QImage imagem = h->grab(secao.adjusted(3, 3, -3, -3)).toImage();
        ASSERT_FALSE(imagem.isNull());
        std::map<QRgb, int> cores;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) ++cores[imagem.pixel(x, y)];
        // The colour with the most pixels is taken as the background, since the letters cover the
        // smaller part of a title.
        const auto fundo = std::max_element(cores.begin(), cores.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        // The margin of 60 allows for a style's shading: 240 against 225 in each channel differs
        // by 45 and passes, while white against a grey of 192 differs by 189 and fails.
        EXPECT_LT(distancia(QColor(fundo->first), paleta.color(QPalette::Button)), 60)
            << QColor(fundo->first).name().toStdString() << " against "
            << paleta.color(QPalette::Button).name().toStdString();
        const QRgb texto = paleta.color(QPalette::ButtonText).rgb();
        // The exact text colour must appear at least once. Smoothed edges give mixed shades, so
        // only the solid part of a letter counts.
        EXPECT_GT(cores[texto], 0) << "no title pixel in " << paleta.color(QPalette::ButtonText).name().toStdString();
    }
}

// Each list shows its column titles whole (they were clipped on both sides: the centred title of a
// column narrower than it) and room for ten rows under the search panel (it had three).
TEST_F(TFrmSelecaoLicitTest, NoListClipsItsColumnTitlesOrShowsOnlyThreeRows)
{
    const auto j = janela();
    for (int p = 0; p < j->PgSeleciona->count(); ++p) {
        SCOPED_TRACE(j->PgSeleciona->tabText(p).toStdString());
        j->PgSeleciona->setCurrentIndex(p);
        // The tab's layout is settled by the pending events; measured earlier, the grid could
        // still have its old size.
        QApplication::processEvents();
        QTableView* g = j->grid(p);
        // A header without columns would pass the width check with nothing to measure.
        ASSERT_GT(g->horizontalHeader()->count(), 0);
        audesp::teste::ConfereLarguraDosTitulos(*g->horizontalHeader());
        // The integer division counts whole rows only: 239 pixels with rows of 24 give 9, which is
        // not enough.
        EXPECT_GE(g->viewport()->height() / g->verticalHeader()->defaultSectionSize(), 10);
    }
}

}  // namespace
