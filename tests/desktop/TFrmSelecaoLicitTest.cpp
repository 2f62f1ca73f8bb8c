// The selection workspace on the demo town's procurement records: first openings, the search panels
// and their parameters, the status panes, selecting by clicking the state cell, the checks of the
// executions, the context menus, printing, the bid-number field and the command-line modes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoSelecaoLicit.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TFrmAguarde.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "procurement/SelecaoVerificacoes.h"
#include "desktop/procurement/TFrmSelecaoLicit.h"
#include "procurement/TdmSelecaoLicit.h"
#include "settings/Sessao.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::TipoSelecao;

constexpr int PaginaLic = 0, PaginaEmp = 3, PaginaExec = 5;

class TFrmSelecaoLicitTest : public testing::Test
{
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    audesp::Sessao sessaoAntes;
    struct Visualizacao {
        QString tipo, k1, k2, k3;
    };
    std::vector<Visualizacao> visualizados;
    std::vector<QString> impressos;

    void SetUp() override
    {
        audesp::demo::PreencheSelecaoLicit(cidade.banco.connection(), cidade.pcasp.connection(), 2022);
        ASSERT_NE(inicio.inicia(), nullptr);
        sessaoAntes = audesp::sessao();
    }
    void TearDown() override
    {
        audesp::sessao().KOVA_Login = sessaoAntes.KOVA_Login;
        audesp::sessao().ModoCompras = sessaoAntes.ModoCompras;
        audesp::sessao().ModoDesign = sessaoAntes.ModoDesign;
    }
    std::unique_ptr<TFrmSelecaoLicit> janela()
    {
        auto j = std::make_unique<TFrmSelecaoLicit>(*inicio.dm());
        j->_empresa = "1";
        j->VisualizaXML = [this](const QString& t, const QString& a, const QString& b, const QString& c) {
            visualizados.push_back({t, a, b, c});
        };
        j->imprimeLista = [this](QTableView*, const QString& chave) { impressos.push_back(chave); };
        j->show();
        return j;
    }
    template <class W>
    static W* filho(TFrmSelecaoLicit& j, const char* nome)
    {
        W* w = j.findChild<W*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    static QString painel(TFrmSelecaoLicit& j, const char* nome) { return filho<QLabel>(j, nome)->text(); }
    static int linhas(TFrmSelecaoLicit& j, int pagina) { return j.grid(pagina)->model()->rowCount(); }
    // The grid row of the record whose column holds the value.
    static int linhaDe(TFrmSelecaoLicit& j, TipoSelecao tipo, const char* coluna, std::int64_t valor)
    {
        auto& lista = j.dmSelecao()->Lista(tipo);
        const int c = lista.fieldIndex(coluna);
        for (int r = 0; r < lista.recordCount(); ++r)
            if (lista.valueAt(r, c) == audesp::db::Value{valor}) return r;
        ADD_FAILURE() << coluna << " " << valor;
        return -1;
    }
    static void clica(TFrmSelecaoLicit& j, int pagina, int linha, const char* coluna)
    {
        auto& lista = j.dmSelecao()->Lista(static_cast<TipoSelecao>(pagina));
        QTableView* g = j.grid(pagina);
        const QModelIndex celula = g->model()->index(linha, lista.fieldIndex(coluna));
        g->scrollTo(celula);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());
    }
    std::string estadoBid(int n)
    {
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
    EXPECT_EQ(painel(*j, "stspnLic2"),
              QStringLiteral(" Registros selecionados: 1. Número máximo de registros que podem ser selecionados: 50      "));
    EXPECT_FALSE(j->dmSelecao()->CdsEmpenho.active());

    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    ASSERT_TRUE(j->dmSelecao()->CdsEmpenho.active());
    filho<QComboBox>(*j, "cbempenhonaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    const int todos = linhas(*j, PaginaEmp);
    EXPECT_EQ(todos, 3);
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
        {"EdDesc", QStringLiteral("medicamentos"), 1},
        {"Edtlicitacao", QStringLiteral("000100/22"), 1},
        {"CboSituacao", QStringLiteral("REVOGADA"), 1},
        {"EdProcAdm", QStringLiteral("104/2022"), 1},
        {"edLoteEnvioTCE", QStringLiteral("1"), 0},
        {"EdDesc", QStringLiteral("nada disso"), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        const auto j = janela();
        QWidget* w = filho<QWidget>(*j, c.controle);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentText(c.texto);
        else
            static_cast<QLineEdit*>(w)->setText(c.texto);
        QTest::mouseClick(filho<QPushButton>(*j, "RzBitBtn3"), Qt::LeftButton);
        EXPECT_EQ(linhas(*j, PaginaLic), c.linhas);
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
    QTest::mouseClick(filho<QCheckBox>(*j, "CkRegPreco"), Qt::LeftButton);
    EXPECT_EQ(linhas(*j, PaginaLic), 0);
}

TEST_F(TFrmSelecaoLicitTest, ClickOnTheStateCellSelectsUnselectsAndStopsAtFifty)
{
    const auto j = janela();
    const int bid100 = linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100);
    clica(*j, PaginaLic, bid100, "ENVIOU_TCE");
    EXPECT_EQ(estadoBid(100), "X");
    EXPECT_EQ(j->dmSelecao()->vContLic, 2);
    EXPECT_TRUE(painel(*j, "stspnLic2").startsWith(QStringLiteral(" Registros selecionados: 2.")));
    clica(*j, PaginaLic, bid100, "ENVIOU_TCE");
    EXPECT_EQ(estadoBid(100), "N");
    // Another column changes nothing.
    clica(*j, PaginaLic, bid100, "PROCLIC");
    EXPECT_EQ(estadoBid(100), "N");
    EXPECT_TRUE(dialogos->textos().empty());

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
    dialogos->responde(audesp::ResultadoModal::mrNo);
    clica(*j, PaginaExec, exec101, "ENVIOU_TCE");
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{audesp::PerguntaExecucaoSemLiquidacao});
    EXPECT_EQ(j->dmSelecao()->vContExec, 0);
    dialogos->responde(audesp::ResultadoModal::mrYes);
    clica(*j, PaginaExec, exec101, "ENVIOU_TCE");
    EXPECT_EQ(j->dmSelecao()->vContExec, 1);
    EXPECT_EQ(audesp::data::textoDe(cidade.banco.connection().scalar(
                  "SELECT ENVIOU_TCE FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = 101")),
              "X");
    EXPECT_TRUE(painel(*j, "stspnExec2").startsWith(QStringLiteral(" Registros selecionados: 1.")));
}

TEST_F(TFrmSelecaoLicitTest, FiscalDocumentOneCentOffIsRefusedAndTheStatusBarStays)
{
    cidade.banco.connection().execute("UPDATE NOTA SET VALOR = 2999.99 WHERE ID = 100");
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(6);
    ASSERT_EQ(linhas(*j, 6), 1);
    const QString antes = painel(*j, "stspnDoc2");
    clica(*j, 6, 0, "ENVIOU_DOC_TCE");
    EXPECT_EQ(dialogos->textos(),
              std::vector<std::string>{"Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!\n"
                                       "Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!"});
    EXPECT_EQ(painel(*j, "stspnDoc2"), antes);
    EXPECT_EQ(j->dmSelecao()->vContDoc, 0);
    EXPECT_EQ(audesp::data::textoDe(cidade.banco.connection().scalar(
                  "SELECT COALESCE(ENVIOU_DOC_TCE, '-') FROM VIEWLIQ WHERE PKEMP = 9100 AND NUMSUB = 1")),
              "-");
}

TEST_F(TFrmSelecaoLicitTest, RefusedMarkingAndUnblockingShowTheModulesMessage)
{
    const auto j = janela();
    filho<QComboBox>(*j, "cblicitacaonaoenviada")->setCurrentText(QStringLiteral("TODOS"));
    // A bid not sent cannot be unblocked; a sent one cannot be marked again.
    j->grid(PaginaLic)->setCurrentIndex(j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100), 0));
    filho<QAction>(*j, "MenuItem3")->trigger();
    ASSERT_EQ(dialogos->textos().size(), 1u);
    EXPECT_EQ(dialogos->textos().back(), j->dmSelecao()->MsgErro);
    EXPECT_FALSE(j->dmSelecao()->MsgErro.empty());
    j->grid(PaginaLic)->setCurrentIndex(j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 102), 0));
    filho<QAction>(*j, "MarcarcomEnviada1")->trigger();
    ASSERT_EQ(dialogos->textos().size(), 2u);
    EXPECT_EQ(dialogos->textos().back(), j->dmSelecao()->MsgErro);
    EXPECT_EQ(estadoBid(102), "S");

    // Marking a bid not sent: sent in a lot of its own.
    j->grid(PaginaLic)->setCurrentIndex(j->grid(PaginaLic)->model()->index(linhaDe(*j, TipoSelecao::Licitacao, "NLICITACAO", 100), 0));
    filho<QAction>(*j, "MarcarcomEnviada1")->trigger();
    EXPECT_EQ(estadoBid(100), "S");
    EXPECT_EQ(dialogos->textos().size(), 2u);
}

TEST_F(TFrmSelecaoLicitTest, ViewerItemsFollowTheLoginAndTheDesignParameterAndPassTheKeys)
{
    const struct {
        const char* login;
        bool design;
        bool visivel;
    } casos[] = {{"DEMO", false, false}, {"@DEMO", false, true}, {"DEMO", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.login);
        audesp::sessao().KOVA_Login = c.login;
        audesp::sessao().ModoDesign = c.design;
        const auto j = janela();
        for (const char* item : {"LicVisualizarXMLsGerados", "AjusteVisualizarXMLsGerados", "PagamentoVisualizarXMLsGerados"})
            EXPECT_EQ(filho<QAction>(*j, item)->isVisible(), c.visivel) << item;
    }
    audesp::sessao().KOVA_Login = "@DEMO";
    const auto j = janela();
    j->PgSeleciona->setCurrentIndex(1);
    filho<QComboBox>(*j, "cbajustenaoenviado")->setCurrentText(QStringLiteral("TODOS"));
    j->grid(1)->setCurrentIndex(j->grid(1)->model()->index(linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 100), 0));
    filho<QAction>(*j, "AjusteVisualizarXMLsGerados")->trigger();
    ASSERT_EQ(visualizados.size(), 1u);
    EXPECT_EQ(visualizados[0].tipo, QStringLiteral("AJUSTE"));
    EXPECT_EQ(visualizados[0].k1, QStringLiteral("100"));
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
    EXPECT_TRUE(painelContrato->isHidden());
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 102), "NUMAJUSTE");  // a commitment
    EXPECT_TRUE(painelContrato->isHidden());
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 100), "NUMAJUSTE");  // a sent contract
    EXPECT_FALSE(painelContrato->isHidden());
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS ENVIADOS JUNTO COM O CONTRATO"));
    clica(*j, 1, linhaDe(*j, TipoSelecao::Ajuste, "CODAJUSTE", 101), "NUMAJUSTE");  // a contract not sent
    EXPECT_EQ(painel(*j, "PnTituloAjuste"), QStringLiteral("   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O CONTRATO "));
}

TEST_F(TFrmSelecaoLicitTest, ForecastTitleSortsTheOtherListsButNotTheBids)
{
    const auto j = janela();
    auto& lic = j->dmSelecao()->CdsLic;
    const std::string antes = lic.indexFieldNames();
    j->TitleClick(PaginaLic, lic.fieldIndex("DTPREVISAO_ENVIO"));
    EXPECT_EQ(lic.indexFieldNames(), antes);
    j->TitleClick(PaginaLic, lic.fieldIndex("PROCLIC"));
    EXPECT_EQ(lic.indexFieldNames(), "PROCLIC");
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    auto& emp = j->dmSelecao()->CdsEmpenho;
    j->TitleClick(PaginaEmp, emp.fieldIndex("DTPREVISAO_ENVIO"));
    EXPECT_EQ(emp.indexFieldNames(), "DTPREVISAO_ENVIO");
    EXPECT_EQ(emp.recNo(), 1);
}

TEST_F(TFrmSelecaoLicitTest, WheelOnTheBidsListAnnouncesTheNextRowButNotPastTheEnds)
{
    const auto j = janela();
    QWidget* area = j->grid(PaginaLic)->viewport();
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
    EXPECT_EQ(impressos, (std::vector<QString>{QStringLiteral("FrmSelecaoLicitDBGrid3"), QStringLiteral("FrmSelecaoLicitDBGrid7")}));
}

TEST_F(TFrmSelecaoLicitTest, BidNumberIsCompletedOnLeavingTheField)
{
    const auto j = janela();
    auto* numero = filho<QLineEdit>(*j, "Edtlicitacao");
    const std::pair<QString, QString> casos[] = {{QStringLiteral("12"), QStringLiteral("000012/22")},
                                                 {QStringLiteral("12    /3"), QStringLiteral("000012/03")}};
    for (const auto& [digitado, esperado] : casos) {
        numero->setText(digitado);
        numero->setFocus();
        QTest::keyClick(numero, Qt::Key_Tab);
        j->EdtlicitacaoExit();
        EXPECT_EQ(numero->displayText(), esperado) << digitado.toStdString();
    }
}

TEST_F(TFrmSelecaoLicitTest, ShowingAndClosingLeaveTheProcessNumberFormatAlone)
{
    const QLocale antes;
    auto j = janela();
    j->close();
    EXPECT_EQ(QLocale().decimalPoint(), antes.decimalPoint());
    EXPECT_EQ(QLocale().groupSeparator(), antes.groupSeparator());
    EXPECT_EQ(j->dmSelecao(), nullptr);
}

TEST_F(TFrmSelecaoLicitTest, ListThatCannotBeReadReachesTheErrorDialogAndLeavesTheWindowOpen)
{
    const auto j = janela();
    cidade.banco.connection().execute("DROP TABLE SUBORD");
    j->PgSeleciona->setCurrentIndex(7);
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_TRUE(j->isVisible());
    EXPECT_TRUE(j->findChildren<TFrmAguarde*>().isEmpty());
    EXPECT_FALSE(j->dmSelecao()->CdsPag.active());
    // The other tabs go on working.
    j->PgSeleciona->setCurrentIndex(PaginaEmp);
    EXPECT_TRUE(j->dmSelecao()->CdsEmpenho.active());
}

TEST_F(TFrmSelecaoLicitTest, PurchasingModeLeavesTheBidsTabAlone)
{
    audesp::sessao().ModoCompras = true;
    const auto j = janela();
    EXPECT_TRUE(j->PgSeleciona->isTabVisible(PaginaLic));
    for (int p = 1; p < audesp::QuantidadeTiposSelecao; ++p) EXPECT_FALSE(j->PgSeleciona->isTabVisible(p)) << p;
    EXPECT_TRUE(j->dmSelecao()->CdsLic.active());
}

TEST_F(TFrmSelecaoLicitTest, ReferencePagesComeFromTheSettings)
{
    audesp::sessao().Audesp().ini().WriteString("PATH", "PAGINA_PREVISAO1", "https://exemplo.invalid/sdg40.pdf");
    audesp::sessao().Audesp().ini().WriteString("PATH", "PAGINA_PREVISAO3", "https://exemplo.invalid/faq123");
    const auto j = janela();
    std::vector<QString> abertas;
    j->abrePagina = [&](const QString& e) { abertas.push_back(e); };
    j->Label70Click();
    EXPECT_EQ(abertas, (std::vector<QString>{QStringLiteral("https://exemplo.invalid/sdg40.pdf"),
                                             QStringLiteral("https://exemplo.invalid/faq123")}));
}

} // namespace
