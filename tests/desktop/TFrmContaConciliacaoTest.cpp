/*
 * Drives the bank conciliation window with simulated clicks and keys over a test database, both on
 * its own and as the monthly window opens it. The fixture fills the town, writes the ini and
 * starts the program before any window is built; the tests then act on widgets and read the
 * outcome from the grids, the recorded dialogs and the tables DESCON_CONCILIA and DESCON. The
 * state they follow is an account's SIT: no value at first, S once selected, E once a run has
 * written it. The last test takes this through two months, one that balances and one that does
 * not.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <sstream>

#include "CidadeTeste.h"
#include "DemoConciliacao.h"
#include "DemoMensal.h"
#include "common/Charset.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/monthly/conciliacao/TFrmContaConciliacao.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

using audesp::DocumentoMensal;

// The test town with the demo town's diary and bank accounts (2001 and 2002 of the town hall: January
// conciliates, February differs by -0.01 in 2001).
class ConciliacaoNaCidade : public testing::Test {
protected:
    // Members are built in declaration order: the dialog recorder is in place before the program
    // object, and cidade must come before inicio, whose constructor argument is cidade.linha().
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    // Holds what the monthly window says once gravaMensagens has redirected it; the conciliation
    // window's own notices are read from dialogos instead.
    std::vector<std::string> mensagensDaExecucao;

    // The rows, the xml folder and the ini are all in place before inicia() runs, so the program
    // starts on the finished town. The order of the last steps must stay.
    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N', ADP_TIPOBALANC = 'N'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        PreencheMovimentoMensal(c, 2022);
        audesp::demo::PreencheConciliacao(c, 2022);
        std::filesystem::create_directories(cidade.pasta() / "xml");
        // The code is 29 zeros followed by 6291, 33 characters in all.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use
        // inicio.dm() after a failed start.
        ASSERT_NE(inicio.inicia(), nullptr);
    }

    // ENTIDADE and MES are given before show(), so the window already has them when it appears.
    // MES is the month as two digits, such as "01". The caller owns the window, which closes with
    // the unique_ptr.
    std::unique_ptr<TFrmContaConciliacao> abreJanela(const std::string& mes)
    {
        auto janela = std::make_unique<TFrmContaConciliacao>(*inicio.dm());
        janela->ENTIDADE = "1";
        janela->MES = mes;
        janela->show();
        return janela;
    }

    // Gives a single value as text. The tests count on a null coming back as an empty string, and
    // on a date coming back as day/month/year, such as 31/01/2022.
    std::string texto(const std::string& sql, const audesp::db::Params& p = {})
    {
        return audesp::data::textoDe(cidade.banco.connection().scalar(sql, p));
    }
    // Gives an empty string when the account is not selected for that month, so tests can compare
    // every state as plain text.
    std::string situacao(const std::string& conta, const std::string& mes)
    {
        return texto("SELECT SIT FROM DESCON_CONCILIA WHERE CONTA = :CONTA AND MES = :MES",
                     audesp::db::Params{{"CONTA", conta}, {"MES", mes}});
    }
    // The const_cast only serves to reach dialogos from a const method; the caller gets its own
    // copy of the texts.
    std::vector<std::string> mensagens() const { return const_cast<ConciliacaoNaCidade*>(this)->dialogos->textos(); }

    // Walks the visual positions and maps each to its model column, so the titles come in the
    // order seen on screen, without the hidden ones. Model order alone would miss a column that
    // was moved.
    static QStringList titulosVisiveis(QTableView* grid)
    {
        QStringList t;
        QHeaderView* h = grid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!grid->isColumnHidden(c)) t << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return t;
    }
    // Looks the column up by its title, so a check does not depend on column positions. Hidden
    // columns are searched too. ASSERT cannot be used in a function that returns a value, so a
    // missing title records a failure and yields an empty string.
    static QString celula(QTableView* grid, int linha, const QString& titulo)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return grid->model()->index(linha, c).data().toString();
        ADD_FAILURE() << "coluna ausente: " << titulo.toStdString();
        return {};
    }
    // The events go to the viewport, which is the widget that takes an item view's mouse input.
    // The plain click comes first to make the row current, and the double click then acts on it.
    static void duploClique(QTableView* grid, int linha)
    {
        const QModelIndex indice = grid->model()->index(linha, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(indice).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(indice).center());
    }

    // Replaces the window's message and question handlers, so that a run never waits on a dialog.
    // Messages are kept in order. No question is expected: one fails the test and is answered No
    // so that the run can end.
    void gravaMensagens(Tfrmmensais& j)
    {
        j.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagensDaExecucao.push_back(texto);
        };
        j.tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
            ADD_FAILURE() << "pergunta inesperada: " << texto;
            return audesp::ResultadoModal::mrNo;
        };
    }
    // Opens the conciliation window from the monthly window and acts on it while it is shown.
    void naJanelaDeConciliacao(Tfrmmensais& j, std::function<void(TFrmContaConciliacao&)> acao)
    {
        bool abriu = false;
        // The timer is set before the click because the click does not return while the modal
        // window is open; the timer fires inside that window's own event loop. The captures by
        // reference stay valid since this method is still waiting in the click.
        QTimer::singleShot(0, &j, [&] {
            auto* janela = qobject_cast<TFrmContaConciliacao*>(QApplication::activeModalWidget());
            ASSERT_NE(janela, nullptr);
            abriu = true;
            acao(*janela);
            // Ends the modal loop, which lets the click below return. A failed ASSERT inside acao
            // leaves only acao, so the window is still closed.
            janela->reject();
        });
        QTest::mouseClick(j.RzBitBtn1, Qt::LeftButton);
        EXPECT_TRUE(abriu);
    }
};

// Checks the window as it opens for January, before anything is selected: the upper grid offers
// the accounts and the lower one, for the selected accounts, is empty.
TEST_F(ConciliacaoNaCidade, JanelaMostraOMesAsListasComSuasColunasEOsTextos)
{
    auto janela = abreJanela("01");
    TFrmContaConciliacao& j = *janela;
    EXPECT_EQ(j.windowTitle(),
              QStringLiteral("Gerador XML Audesp (Versão ") + QString::fromStdString(audesp::RetornaVersao()) + ")");
    EXPECT_EQ(j.LblMes->text(), QStringLiteral("Mês de Referência: JANEIRO"));
    EXPECT_TRUE(j.ckmovimento->isChecked());
    EXPECT_EQ(j.ckmovimento->text(), QStringLiteral("Mostrar apenas contas com movimento ou pendências"));
    EXPECT_EQ(
        titulosVisiveis(j.gridpesquisa),
        (QStringList{"Conta Reduzida", "Conta Completa", "Descrição", "Conta Contábil", "Mov. Crédito", "Móv. Débito",
                     "Sld.conforme Banco", "Sld.conforme Contabilidade", "Possui Lançamentos não Compensados"}));
    EXPECT_EQ(titulosVisiveis(j.DBGrid1),
              (QStringList{"Conta Reduzida", "Conta Completa", "Descrição", "Conta Contábil", "Situação"}));
    ASSERT_EQ(j.gridpesquisa->model()->rowCount(), 2);
    EXPECT_EQ(celula(j.gridpesquisa, 0, "Conta Reduzida"), QStringLiteral("2001"));
    // The two balances are 9.774,50 apart (148.974,50 less 139.200,00) although January
    // conciliates; the last column says SIM because the account has entries not yet compensated.
    EXPECT_EQ(celula(j.gridpesquisa, 0, "Sld.conforme Banco"), QStringLiteral("148.974,50"));
    EXPECT_EQ(celula(j.gridpesquisa, 0, "Sld.conforme Contabilidade"), QStringLiteral("139.200,00"));
    EXPECT_EQ(celula(j.gridpesquisa, 0, "Possui Lançamentos não Compensados"), QStringLiteral("SIM"));
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(j.SpeedButton1->toolTip(), QStringLiteral("Adicionar todas as Contas para Geração"));
    EXPECT_EQ(j.SpeedButton4->toolTip(), QStringLiteral("Adicionar apenas a Conta selecionada para Geração"));
    EXPECT_EQ(j.SpeedButton5->toolTip(), QStringLiteral("Retirar apenas a Conta selecionada da Geração"));
    EXPECT_EQ(j.SpeedButton6->toolTip(), QStringLiteral("Retirar todas as Contas da Geração"));
    // Compares the actions themselves and their order, so an extra or a moved menu entry fails
    // here as well.
    EXPECT_EQ(j.DBGrid1->actions(), (QList<QAction*>{j.DesbloquearConta1, j.DesbloquearTodos1}));
    EXPECT_EQ(j.DesbloquearConta1->text(), QStringLiteral("1 - Desbloquear Conta selecionada para Geração do XML"));
    EXPECT_EQ(j.DesbloquearTodos1->text(), QStringLiteral("2 - Desbloquear Todas para Geração do XML"));
    // The panel shows the current row's account, here 2001, the first one.
    EXPECT_EQ(j.painelConta.banco->text(), QStringLiteral("001"));
    EXPECT_EQ(j.painelConta.contaCompleta->text(), QStringLiteral("1.1.1.1.1.02.001"));
    EXPECT_FALSE(j.painelConta.painelTce->isVisible()) << "CADCLI.CONTATCE is not S";
}

TEST_F(ConciliacaoNaCidade, PaineisDaContaTceAparecemComContaTce)
{
    // The flag is changed before the window is built. With the data of SetUp alone the panel stays
    // hidden, as the test above checks.
    cidade.banco.connection().execute("UPDATE CADCLI SET CONTATCE = 'S'");
    auto janela = abreJanela("01");
    EXPECT_TRUE(janela->painelConta.painelTce->isVisible());
    EXPECT_TRUE(janela->painelSituacao.painelTce->isVisible());
    EXPECT_EQ(janela->painelConta.contaTce->text(), QStringLiteral("12345"));
    EXPECT_EQ(janela->painelConta.dvContaTce->text(), QStringLiteral("6"));
}

// Takes account 2002 through all its states: unselected, S, E, back to S by the menu, and
// unselected again. A sent account cannot be removed directly; it has to be unlocked first.
TEST_F(ConciliacaoNaCidade, DuploCliqueAdicionaERetiraEOMenuDesbloqueiaAContaEnviada)
{
    auto janela = abreJanela("01");
    TFrmContaConciliacao& j = *janela;
    // Row 1 is account 2002, the one the later queries name.
    duploClique(j.gridpesquisa, 1);
    EXPECT_EQ(situacao("2002", "01"), "S");
    ASSERT_EQ(j.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(celula(j.DBGrid1, 0, "Situação"), QStringLiteral("SELECIONADO"));
    EXPECT_EQ(j.painelSituacao.banco->text(), QStringLiteral("104"));
    // The background tells the state apart: this colour is for a selected row, and the one checked
    // further down is for a sent row.
    EXPECT_EQ(j.DBGrid1->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEF, 0xEF, 0xE6));

    // Puts the account in the state a run leaves behind, sent and locked at the month's last day,
    // without generating a file. No WHERE is needed, as 2002 is the only account selected.
    // abre_cds() then reloads the grids, since the change was made outside the window.
    cidade.banco.connection().execute("UPDATE DESCON_CONCILIA SET SIT = 'E'");
    cidade.banco.connection().execute("UPDATE DESCON SET TRAVA_CONCILIA = '2022-01-31' WHERE CONTA = '2002'");
    j.abre_cds();
    EXPECT_EQ(celula(j.DBGrid1, 0, "Situação"), QStringLiteral("ENVIADO"));
    EXPECT_EQ(j.DBGrid1->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xA6, 0xCA, 0xF0));
    // On a sent row the double click only warns, and SIT stays E.
    duploClique(j.DBGrid1, 0);
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Registro já enviado ao Audesp!!!"});
    EXPECT_EQ(situacao("2002", "01"), "E");

    j.DesbloquearConta1->trigger();
    EXPECT_EQ(situacao("2002", "01"), "S");
    EXPECT_EQ(texto("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = '2002'"), "") << "January unlocks to no lock";
    EXPECT_EQ(celula(j.DBGrid1, 0, "Situação"), QStringLiteral("SELECIONADO"));

    // The same double click that was refused while the account was sent now removes it, because
    // the unlock put SIT back to S.
    duploClique(j.DBGrid1, 0);
    EXPECT_EQ(situacao("2002", "01"), "");
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(j.gridpesquisa->model()->rowCount(), 2);
}

TEST_F(ConciliacaoNaCidade, PesquisaECaixaDeMovimentoMudamAsLinhas)
{
    auto janela = abreJanela("01");
    TFrmContaConciliacao& j = *janela;
    // The characters arrive as key presses, and the grid has to be down to one row after the last
    // of them, with no button pressed.
    QTest::keyClicks(j.EdDescricao, QStringLiteral("caixa"));
    ASSERT_EQ(j.gridpesquisa->model()->rowCount(), 1);
    EXPECT_EQ(celula(j.gridpesquisa, 0, "Conta Reduzida"), QStringLiteral("2002"));
    // Each filter is emptied before the next is typed; otherwise both would apply and the row
    // count would not show which one worked.
    j.EdDescricao->clear();
    QTest::keyClicks(j.EdConta, QStringLiteral("2001"));
    EXPECT_EQ(j.gridpesquisa->model()->rowCount(), 1);
    j.EdConta->clear();

    // Account 2003 has no entries. With the box checked the reload still gives 2 rows; the click
    // below unchecks it and gives 3.
    cidade.banco.connection().execute("INSERT INTO DESCON (CONTA, NOME_COMPLETO, BALCO, DTLAN, EMPRESA) VALUES "
                                      "('2003', 'CONTA SEM MOVIMENTO', '111110200', '2022-01-01', 1)");
    j.abre_cds();
    EXPECT_EQ(j.gridpesquisa->model()->rowCount(), 2);
    QTest::mouseClick(j.ckmovimento, Qt::LeftButton);
    EXPECT_EQ(j.gridpesquisa->model()->rowCount(), 3) << "without the box, accounts without movement too";
}

// Nothing has been selected, so the lower grid is empty and both removal buttons, for one account
// and for all, must each warn once.
TEST_F(ConciliacaoNaCidade, BotoesComListasVaziasAvisam)
{
    auto janela = abreJanela("01");
    QTest::mouseClick(janela->SpeedButton5, Qt::LeftButton);
    QTest::mouseClick(janela->SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(mensagens(),
              (std::vector<std::string>{"Não há registros selecionados!!!", "Não há registros selecionados!!!"}));
}

TEST_F(ConciliacaoNaCidade, BotaoDaJanelaMensalSoApareceComAConciliacaoMarcadaEAbreAJanelaDoMes)
{
    Tfrmmensais j(*inicio.dm());
    j.show();
    // The index is one less than the month: index 1 opens February as "02", and index 12 below is
    // month 13.
    j.RzMes->setCurrentIndex(1);
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_FALSE(j.pbtnConcilia->isVisible());
    j.item(DocumentoMensal::Conciliacao)->setCheckState(Qt::Checked);
    EXPECT_TRUE(j.pbtnConcilia->isVisible());
    EXPECT_EQ(j.RzBitBtn1->text(), QStringLiteral("Conciliação Bancária"));
    naJanelaDeConciliacao(j, [](TFrmContaConciliacao& janela) {
        EXPECT_EQ(janela.ENTIDADE, "1");
        EXPECT_EQ(janela.MES, "02");
        EXPECT_EQ(janela.LblMes->text(), QStringLiteral("Mês de Referência: FEVEREIRO"));
    });
    j.RzMes->setCurrentIndex(12);
    EXPECT_FALSE(j.pbtnConcilia->isVisible()) << "month 13 offers no conciliation";
}

// The demo town in the monthly window: January is sent and locked, February shows its difference.
TEST_F(ConciliacaoNaCidade, JanelaMensalNaCidadeDeDemonstracaoGravaAConciliacao)
{
    Tfrmmensais j(*inicio.dm());
    gravaMensagens(j);
    j.show();
    j.RzMes->setCurrentIndex(0);
    j.COMBOTIPO->setCurrentIndex(0);
    j.item(DocumentoMensal::Conciliacao)->setCheckState(Qt::Checked);
    naJanelaDeConciliacao(j, [](TFrmContaConciliacao& janela) {
        // Selects both accounts. The choice is stored in DESCON_CONCILIA, so it outlives the
        // window, which closes before the file is generated.
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(janela.DBGrid1->model()->rowCount(), 2);
    });
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    // Memo1 receives the errors of a run, so an empty text means that January had none.
    EXPECT_EQ(j.Memo1->toPlainText(), QString());
    EXPECT_EQ(mensagensDaExecucao.back(), "Arquivos gerados com sucesso!");
    const auto arquivo = cidade.pasta() / "xml" / "AUDESP_CONCILIACAO_2022_01_ENT_1.XML";
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    const audesp::teste::LeituraXml xml(audesp::teste::DocumentoGravado(arquivo));
    ASSERT_NE(xml.raiz(), nullptr);
    // One descriptor, then one Conciliacao for each of the two selected accounts.
    EXPECT_EQ(audesp::teste::LeituraXml::nomesDosFilhos(xml.raiz()),
              (std::vector<std::string>{"Descritor", "Conciliacao", "Conciliacao"}));
    EXPECT_EQ(xml.texto("Conciliacao/ValoresDebContabNaoBanco/Historico"),
              "DOC.FINANC. 000123 - PAGAMENTO DE PESSOAL - DOC.FORNECEDOR 12.345.678/0001-95 - ORDEM PAG. 101");
    EXPECT_EQ(situacao("2001", "01"), "E");
    EXPECT_EQ(situacao("2002", "01"), "E");
    // A successful run locks the account at the last day of the month sent.
    EXPECT_EQ(texto("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = '2001'"), "31/01/2022");

    mensagensDaExecucao.clear();
    j.RzMes->setCurrentIndex(1);
    j.item(DocumentoMensal::Conciliacao)->setCheckState(Qt::Checked);
    naJanelaDeConciliacao(j,
                          [](TFrmContaConciliacao& janela) { QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton); });
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    EXPECT_EQ(j.Memo1->toPlainText(),
              QStringLiteral("Erro: Existe uma diferença de -0.01 na Conciliação Bancária da Conta: 2001."));
    // The file of February is still written, but neither account goes to E, not even 2002, which
    // the error does not name, and the lock stays at the end of January.
    EXPECT_EQ(situacao("2001", "02"), "S");
    EXPECT_EQ(situacao("2002", "02"), "S") << "a run with a difference marks nothing";
    EXPECT_EQ(texto("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = '2002'"), "31/01/2022");
    EXPECT_TRUE(std::filesystem::exists(cidade.pasta() / "xml" / "AUDESP_CONCILIACAO_2022_02_ENT_1.XML"));
}

}  // namespace
