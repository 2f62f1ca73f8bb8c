/*
 * Exercises the monthly window against a seeded test database, with recorded doubles for the
 * document steps in the tests that run them, so a test decides what a step does and can look at
 * the window from inside it. A typical test opens the window, chooses month and package, ticks
 * documents and starts the run by a click or by btngerarClick(). The run's messages and questions
 * land in mensagensDaExecucao and are answered from respostas, while the session's own dialogs are
 * recorded in dialogos. Package comes before ticks, since a tick without one is refused and a
 * later change of month or package can disable or untick items.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "CidadeTeste.h"
#include "TextoPdf.h"
#include "common/ErroArquivo.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/SinaisDeEncerramento.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/controls/TEvTimeEdit.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"
#include "support/EtapasGravadas.h"

namespace {

using audesp::DocumentoMensal;
using audesp::DocumentoPrevidencia;
using audesp::ResultadoModal;

// The monthly window on the test town (entities 1 and 2 generate AUDESP files), with every
// test-double step, the session's dialogs and the run's messages recorded.
class TfrmmensaisTest : public testing::Test {
protected:
    // Members are built from here down and destroyed in reverse: the dialog recorder is in place
    // before the session exists, inicio takes its command line from cidade, and janela goes before
    // the steps and the session it was built on.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    audesp::teste::EtapasGravadas etapas;
    // Holds the window made by abre(). The tests that work through the main window create theirs
    // with new and hand it to abreTarefa instead.
    std::unique_ptr<Tfrmmensais> janela;
    std::vector<std::string> mensagensDaExecucao;
    // Answers for the run's questions, used from the front. A test that leaves it empty states
    // that it expects no question.
    std::deque<ResultadoModal> respostas;

    // Rows and ini file are written before inicia(), which comes last because the session starts
    // on them. A failed assertion here makes gtest skip the test body, so the tests can use
    // inicio.dm() without checking it.
    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N', ENDERE = 'RUA UM, 1'");
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        // The routine entries are logged for month '05' alone, which is why the tests that run a
        // document choose index 4, May.
        c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
                  "(-1, 0, '05', 'ROTINA', 2500, '1.0.0.0')");
        std::filesystem::create_directories(cidade.pasta() / "xml");
        // The section is named by the client's CNPJ and the folder key carries the year. The
        // folder ends in a slash, and the status bar test expects that slash in the message.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }

    // Opens a window over the given steps, which are moved into it. The callbacks are set before
    // show(), so nothing said from then on opens a real box. A second call replaces janela and
    // destroys the earlier window, so a reference kept from the first call is no longer valid.
    Tfrmmensais& abre(audesp::EtapasMensais e)
    {
        janela = std::make_unique<Tfrmmensais>(*inicio.dm(), std::move(e));
        gravaMensagens(*janela);
        janela->show();
        return *janela;
    }
    // The full set of recorded steps, which is what puts all five items in the list.
    Tfrmmensais& abre() { return abre(etapas.etapas()); }

    // Takes the window as a parameter because it serves both the fixture's own window and those
    // handed to the main window. Messages and questions share one vector, so a test can check
    // their order.
    void gravaMensagens(Tfrmmensais& j)
    {
        j.tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            mensagensDaExecucao.push_back(texto);
        };
        j.tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
            mensagensDaExecucao.push_back(texto);
            // An unplanned question fails the test but is still answered with mrNo, so the run
            // reaches its end and front() is not called on an empty deque.
            if (respostas.empty()) {
                ADD_FAILURE() << "pergunta sem resposta: " << texto;
                return ResultadoModal::mrNo;
            }
            const auto r = respostas.front();
            respostas.pop_front();
            return r;
        };
    }

    // Sets the item's check state, to which the window reacts as it would to the clerk's tick. The
    // window may undo the tick or change other items, so a caller that cares reads the state back
    // with marcado().
    static void marca(Tfrmmensais& j, DocumentoMensal d, bool sim = true)
    {
        j.item(d)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
    }
    static bool marcado(Tfrmmensais& j, DocumentoMensal d) { return j.item(d)->checkState() == Qt::Checked; }
    static bool habilitado(Tfrmmensais& j, DocumentoMensal d) { return j.item(d)->flags() & Qt::ItemIsEnabled; }
    // One flag for each document in the order of DocumentoMensal; the expected vectors read
    // registrations, trial balance, current accounts, conciliation, pension. It needs a window
    // with all five items, since item() gives nullptr for a document that is not listed.
    static std::vector<bool> habilitados(Tfrmmensais& j)
    {
        std::vector<bool> h;
        for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d)
            h.push_back(habilitado(j, static_cast<DocumentoMensal>(d)));
        return h;
    }
    std::int64_t conta(const std::string& sql)
    {
        return audesp::data::inteiroDe(cidade.banco.connection().scalar(sql));
    }
};

// Pins the window as it stands before any choice. The month list holds the twelve months and two
// closings, so index 0 is January and indexes 12 and 13 are the 13th and 14th.
TEST_F(TfrmmensaisTest, ControlesComSeusNomesELegendas)
{
    Tfrmmensais& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Movimentos Contábeis"));
    ASSERT_EQ(j.RzMes->count(), 14);
    EXPECT_EQ(j.RzMes->itemText(0), QStringLiteral("Janeiro"));
    EXPECT_EQ(j.RzMes->itemText(2), QStringLiteral("Março"));
    EXPECT_EQ(j.RzMes->itemText(12), QStringLiteral("13º Encerramento Parcial"));
    EXPECT_EQ(j.RzMes->itemText(13), QStringLiteral("14º Encerramento Final"));
    // An index of -1 means no package has been chosen, the state in which a tick is refused.
    EXPECT_EQ(j.COMBOTIPO->currentIndex(), -1);
    EXPECT_EQ(j.COMBOTIPO->itemText(1), QStringLiteral("BALANCETE-CONJUNTO"));
    ASSERT_EQ(j.RzCheckList1->count(), 5);
    const QStringList itens = {QStringLiteral("CADASTROS-CONTABEIS"), QStringLiteral("CONTA-CONTABIL"),
                               QStringLiteral("CONTA-CORRENTE"), QStringLiteral("CONCILIAÇÃO BANCÁRIA"),
                               QStringLiteral("INSTIT. PREVIDÊNCIA")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(j.RzCheckList1->item(i)->text(), itens[i]);
        EXPECT_EQ(j.RzCheckList1->item(i)->checkState(), Qt::Unchecked);
    }
    // Found by object name, so renaming the control makes findChild return nullptr and breaks the
    // test even when the caption is right.
    EXPECT_EQ(j.findChild<QCheckBox*>(QStringLiteral("CKRENT"))->text(),
              QStringLiteral("Rentabilidade Investimentos (DREI)"));
    // The box exists but stays hidden until the pension item is ticked. That differs from a
    // document without a step, whose box is not created.
    EXPECT_FALSE(j.findChild<QCheckBox*>(QStringLiteral("ckcadfundo"))->isVisible());
    EXPECT_EQ(j.RzPageControl1->tabText(0), QStringLiteral("Log Arquivos"));
    EXPECT_EQ(j.RzPageControl1->currentIndex(), 1) << "Log Erros shows first";
    EXPECT_EQ(j.lstArqs->headerItem()->text(2), QStringLiteral("Descrição"));
    EXPECT_EQ(j.BitBtn1->text(), QStringLiteral("Imprimir Erros"));
    EXPECT_EQ(j.btngerar->text(), QStringLiteral("&Gerar Arquivos"));
    EXPECT_FALSE(j.BtnCancelar->isVisible());
    EXPECT_EQ(j.lblarqatu->text(), QStringLiteral("Status"));
    EXPECT_FALSE(j.panelParte->isVisible());
    EXPECT_TRUE(j.findChild<QCheckBox*>(QStringLiteral("Check7"))->isChecked());
    // Triggering the menu action is what shows panelParte, checked as hidden just above.
    j.Criarxmlparcialmente1->trigger();
    EXPECT_TRUE(j.panelParte->isVisible());
    // With no package chosen, neither the entity entry nor the entity's name has a reason to show.
    EXPECT_FALSE(j.PnEntidade->isVisible());
    EXPECT_FALSE(j.pnlNENTIDADE->isVisible());
}

// The steps handed to the constructor decide the list. Here 'cadastros' brings its own item, while
// 'Rentabilidade' is a pension document: it brings the shared pension item and its own box, but
// not the box of the fund registry. Two steps therefore give two items.
TEST_F(TfrmmensaisTest, SoOsDocumentosComEtapaAparecemNaLista)
{
    Tfrmmensais& j = abre(etapas.somente({"cadastros", "Rentabilidade"}));
    ASSERT_EQ(j.RzCheckList1->count(), 2);
    EXPECT_EQ(j.RzCheckList1->item(1)->text(), QStringLiteral("INSTIT. PREVIDÊNCIA"));
    EXPECT_EQ(j.item(DocumentoMensal::ContaContabil), nullptr);
    EXPECT_EQ(j.findChild<QCheckBox*>(QStringLiteral("ckcadfundo")), nullptr);
    EXPECT_NE(j.caixa(DocumentoPrevidencia::Rentabilidade), nullptr);

    // Built without steps, the window takes the program's own, so this half checks what the
    // program really registers and not the doubles.
    Tfrmmensais programa(*inicio.dm());
    ASSERT_NE(programa.item(DocumentoMensal::ContaContabil), nullptr) << "the program builds the trial balance";
    EXPECT_EQ(programa.item(DocumentoMensal::ContaContabil)->text(), QStringLiteral("CONTA-CONTABIL"));
    EXPECT_NE(programa.item(DocumentoMensal::Conciliacao), nullptr) << "the conciliation step is built";
    EXPECT_NE(programa.item(DocumentoMensal::Cadastros), nullptr) << "the program registers its built documents";
    ASSERT_NE(programa.item(DocumentoMensal::ContaCorrente), nullptr) << "the program builds the current accounts";
    EXPECT_EQ(programa.item(DocumentoMensal::ContaCorrente)->text(), QStringLiteral("CONTA-CORRENTE"));
}

// The message repeats the folder of the ini file's DIR2022 entry, and the session's year is
// checked beside it because the key carries that year.
TEST_F(TfrmmensaisTest, BarraDeStatusMostraAPastaDeSaidaDoExercicio)
{
    Tfrmmensais& j = abre();
    EXPECT_EQ(j.DIR->currentMessage(), QStringLiteral(" Salvar XML em \"") +
                                           QString::fromStdString((cidade.pasta() / "xml").string()) +
                                           QStringLiteral("/\""));
    EXPECT_EQ(audesp::sessao().AnoExercicioIni, "2022");
}

// The window opens with no package, so the tick is undone at once. Exactly one dialog is expected:
// undoing the tick must not raise the message again. It is a dialog of the session, so it is found
// in dialogos and not in mensagensDaExecucao.
TEST_F(TfrmmensaisTest, MarcarSemPacotePedeOPacoteEDesmarca)
{
    Tfrmmensais& j = abre();
    marca(j, DocumentoMensal::ContaContabil);
    EXPECT_FALSE(marcado(j, DocumentoMensal::ContaContabil));
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto, "Informe primeiramente o Tipo de Pacote a ser gerado!!!");
}

// Two entities generate files here, so the isolated package has to ask which one; entity 1 is
// filled in as the starting choice.
TEST_F(TfrmmensaisTest, PacoteIsoladoComVariasEntidadesMostraAEscolhaDaEntidade)
{
    Tfrmmensais& j = abre();
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    EXPECT_TRUE(j.PnEntidade->isVisible());
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.labelempresa->text(), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(j.pedido().entidade, 1);
    // pacote follows the index of the combo box: -1 for none, 0 for isolated, 1 for consolidated.
    EXPECT_NE(j.pedido().pacote, -1) << "a package is chosen";
    EXPECT_EQ(j.pedido().pacote, 0) << "the isolated package";
    EXPECT_EQ(habilitados(j), (std::vector<bool>{true, true, true, true, true}));
}

// Both items are ticked under the isolated package first, so the change to index 1 has ticks to
// remove. Disabling alone would leave a ticked item the clerk could no longer untick.
TEST_F(TfrmmensaisTest, PacoteConjuntoDesligaCadastrosConciliacaoEPrevidencia)
{
    Tfrmmensais& j = abre();
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::Cadastros);
    marca(j, DocumentoMensal::Conciliacao);
    j.COMBOTIPO->setCurrentIndex(1);
    EXPECT_EQ(habilitados(j), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_FALSE(marcado(j, DocumentoMensal::Cadastros));
    EXPECT_FALSE(marcado(j, DocumentoMensal::Conciliacao));
    // The entry for the entity gives way to a label with code and name in one text, here entity 1.
    EXPECT_FALSE(j.PnEntidade->isVisible());
    EXPECT_TRUE(j.pnlNENTIDADE->isVisible());
    EXPECT_EQ(j.NENTIDADE->text(), QStringLiteral("1 PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(j.pedido().pacote, 1) << "the consolidated package";
    EXPECT_NE(j.pedido().pacote, -1) << "a package is chosen";
}

// At index 13, the 14th closing, the trial balance and the current accounts are one pair. Each
// call changes one of them and the check looks at the other, from both sides and for both ticking
// and unticking.
TEST_F(TfrmmensaisTest, EncerramentoFinalMarcaContaContabilEContaCorrenteJuntas)
{
    Tfrmmensais& j = abre();
    j.COMBOTIPO->setCurrentIndex(0);
    j.RzMes->setCurrentIndex(13);
    EXPECT_FALSE(habilitado(j, DocumentoMensal::Cadastros));
    EXPECT_FALSE(habilitado(j, DocumentoMensal::Conciliacao));
    marca(j, DocumentoMensal::ContaCorrente);
    EXPECT_TRUE(marcado(j, DocumentoMensal::ContaContabil));
    EXPECT_TRUE(j.Marcado());
    // Unticking one takes the other with it, so Marcado() turns false; had the partner stayed
    // ticked, it would still be true.
    marca(j, DocumentoMensal::ContaContabil, false);
    EXPECT_FALSE(marcado(j, DocumentoMensal::ContaCorrente));
    EXPECT_FALSE(j.Marcado());
    marca(j, DocumentoMensal::ContaContabil);
    EXPECT_TRUE(marcado(j, DocumentoMensal::ContaCorrente)) << "the pair goes together again";

    // Back in May the registrations are enabled again and the pair is released, so unticking the
    // current accounts leaves the trial balance as it was.
    j.RzMes->setCurrentIndex(4);
    EXPECT_TRUE(habilitado(j, DocumentoMensal::Cadastros));
    marca(j, DocumentoMensal::ContaCorrente, false);
    EXPECT_TRUE(marcado(j, DocumentoMensal::ContaContabil)) << "outside month 14 each goes alone";
}

// The session has already started with 2022 when MEXER changes, so the window must see the new
// value to apply the rule for 2023.
TEST_F(TfrmmensaisTest, ExercicioDe2023EmDianteSoOfereceCadastrosEPrevidencia)
{
    cidade.banco.connection().execute("UPDATE CADCLI SET MEXER = '2023'");
    Tfrmmensais& j = abre();
    j.COMBOTIPO->setCurrentIndex(0);
    // An ordinary month and both closings give the same answer. In 2022 index 13 disables the
    // registrations, so this also shows that the year's rule wins over the month's.
    for (int m : {4, 12, 13}) {
        j.RzMes->setCurrentIndex(m);
        EXPECT_EQ(habilitados(j), (std::vector<bool>{true, false, false, false, true})) << "month index " << m;
    }
}

// The boxes follow the closing months: a quarter ends in months 3, 6, 9 and 12, a four-month
// period in 4, 8 and 12. May (index 4) closes neither and both boxes are refused, June (index 5)
// accepts the quarterly one, and April (index 3) accepts the instalment one.
TEST_F(TfrmmensaisTest, CaixasDaPrevidenciaEAsMensagensDosPeriodos)
{
    Tfrmmensais& j = abre();
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::Previdencia);
    QCheckBox* rent = j.caixa(DocumentoPrevidencia::Rentabilidade);
    QCheckBox* parc = j.caixa(DocumentoPrevidencia::CadParcRPPS);
    ASSERT_TRUE(rent->isVisible());

    // A refused click leaves the box unticked and explains itself in a dialog of the session, so
    // the count of calls is exact here.
    QTest::mouseClick(rent, Qt::LeftButton);
    EXPECT_FALSE(rent->isChecked());
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto,
              "Arquivo deve ser gerado trimestralmente!!!\rMês de Março = 1º Trimestre \rMês de Junho = 2º Trimestre \r"
              "Mês de Setembro = 3º Trimestre \rMês de Dezembro = 4º Trimestre ");
    EXPECT_EQ(dialogos->chamadas[0].tipo, audesp::TipoDialogo::mtInformation);
    QTest::mouseClick(parc, Qt::LeftButton);
    EXPECT_FALSE(parc->isChecked());
    EXPECT_EQ(dialogos->chamadas.back().texto,
              "Arquivo deve ser gerado quadrimestralmente!!!\rMês de Abril = 1º Quadrimestre \rMês de Agosto = 2º "
              "Quadrimestre \rMês de Dezembro = 3º Quadrimestre ");

    j.RzMes->setCurrentIndex(5);
    QTest::mouseClick(rent, Qt::LeftButton);
    EXPECT_TRUE(rent->isChecked()) << "June closes a quarter";
    // No click is needed: the change of month itself drops a tick that the new month does not
    // allow.
    j.RzMes->setCurrentIndex(3);
    EXPECT_FALSE(rent->isChecked()) << "a month outside the quarters unticks it";
    QTest::mouseClick(parc, Qt::LeftButton);
    EXPECT_TRUE(parc->isChecked());
    // The trial balance has nothing to do with the instalment box, which makes it a good probe for
    // the rule on list changes.
    marca(j, DocumentoMensal::ContaContabil);
    EXPECT_FALSE(parc->isChecked()) << "any change of the list unticks the six boxes";
    marca(j, DocumentoMensal::Previdencia, false);
    EXPECT_FALSE(rent->isVisible());
}

// Follows the entity code through its cases: typed with letters in it, an entity that generates
// files, one that does not, and an empty field. editempresaExit() is called directly in place of
// moving the focus away.
TEST_F(TfrmmensaisTest, CodigoDaEntidadeSoDigitosEForaDasEntidadesAbreAPesquisa)
{
    Tfrmmensais& j = abre();
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    int pesquisas = 0;
    // Stands in for the lookup window. It counts its calls and answers entity 2, so a test can
    // tell a code accepted as typed from one that had to be looked up.
    j.pesquisaEntidade = [&]() -> std::optional<audesp::EntidadeMensal> {
        ++pesquisas;
        return audesp::EntidadeMensal{"2", "CÂMARA MUNICIPAL DE TESTE"};
    };
    j.editempresa->clear();
    // Sent as key events so that the field's filter sees each character: of 'a2b' only '2'
    // remains.
    QTest::keyClicks(j.editempresa, QStringLiteral("a2b"));
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));
    j.editempresaExit();
    EXPECT_EQ(j.NENTIDADE->text(), QStringLiteral("2 CÂMARA MUNICIPAL DE TESTE"));
    EXPECT_EQ(j.pedido().entidade, 2);
    EXPECT_EQ(pesquisas, 0);

    // Entity 9 exists, but with GERA_AUDESP = 'N'. Being found in TABEMPRESA is therefore not
    // enough for a code to be accepted.
    cidade.banco.connection().execute(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, GERA_AUDESP) VALUES (9, 'NÃO GERA', 'N')");
    j.editempresa->setText(QStringLiteral("9"));
    j.editempresaExit();
    EXPECT_EQ(pesquisas, 1) << "an entity that generates no AUDESP file opens the lookup";
    EXPECT_EQ(j.pedido().entidade, 2) << "the entity chosen in the lookup";
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));

    // An empty field is a choice of its own: the request goes back to entity 0 instead of keeping
    // the 2 from before, and the name label is hidden.
    j.editempresa->clear();
    j.editempresaExit();
    EXPECT_EQ(j.pedido().entidade, 0) << "no entity";
    EXPECT_FALSE(j.pnlNENTIDADE->isVisible());
}

// Runs the window inside the main window, to check that its buttons are locked during a run and
// released afterwards.
TEST_F(TfrmmensaisTest, GerarPelaJanelaPrincipalBloqueiaSeusBotoesDuranteAExecucao)
{
    TFrmPrincipalAudesp* principal = inicio.janela();
    principal->show();
    QTest::mouseClick(principal->botao(QStringLiteral("BTNMOVIMENTOS")), Qt::LeftButton);
    ASSERT_NE(qobject_cast<Tfrmmensais*>(principal->tarefaAtual()), nullptr) << "Mov. Contabeis opens the window";

    // The window opened by the button has the program's own steps, so a second one with the
    // recorded steps takes its place for the run.
    auto* j = new Tfrmmensais(*inicio.dm(), etapas.etapas());
    gravaMensagens(*j);
    ASSERT_TRUE(principal->abreTarefa(j));
    std::vector<bool> botoesDuranteAExecucao;
    bool cronometro = false;
    std::string esquema;
    // The locked state exists only while a step runs, so the double records it from inside and the
    // comparisons follow after the click returns.
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm, const audesp::ContextoExecucao& contexto) {
        esquema = contexto.mensal.esquemas.CONTASCONTABEIS;
        // Three of these buttons are expected to be disabled; the fourth, BTNCOLETOR, stays usable
        // during the run.
        for (const char* b : {"BTNCONFIG", "BTNPLANEJAMENTO", "BTNMOVIMENTOS", "BTNCOLETOR"})
            botoesDuranteAExecucao.push_back(principal->botao(QString::fromLatin1(b))->isEnabled());
        cronometro = j->Timer1->isActive();
        EXPECT_FALSE(j->btngerar->isVisible());
        EXPECT_TRUE(j->BtnCancelar->isVisible());
        // Acts as a step that succeeds: it names its file, adds the row and sets the row's status.
        // The name given here is the one expected in the first column afterwards.
        dm.alteraLabel("CONTAS_CONTABEIS.XML");
        dm.Insere("Contas");
        dm.alteraStatusXML(1);
    });
    j->RzMes->setCurrentIndex(4);
    j->COMBOTIPO->setCurrentIndex(0);
    marca(*j, DocumentoMensal::ContaContabil);
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_EQ(botoesDuranteAExecucao, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(cronometro);
    EXPECT_FALSE(j->Timer1->isActive());
    EXPECT_TRUE(principal->botao(QStringLiteral("BTNMOVIMENTOS"))->isEnabled());
    EXPECT_TRUE(principal->botao(QStringLiteral("BTNCONFIG"))->isEnabled());
    EXPECT_TRUE(j->btngerar->isVisible());
    ASSERT_EQ(j->lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(j->lstArqs->topLevelItem(0)->text(0), QStringLiteral("CONTAS_CONTABEIS.XML"));
    EXPECT_EQ(mensagensDaExecucao.front(), "Arquivos gerados com sucesso!");
    // A successful run books its month: one CONTABIL row for '05', the month at index 4.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONTABIL' AND MES = '05'"), 1);
    EXPECT_EQ(esquema, "AUDESP_CONTASCONTABEIS_2022_A") << "the session's schema name in the run's context";
}

// Cancels from inside the first of two ticked documents. The step in progress returns normally,
// the second one is not started, and nothing is booked in DESCRITOR.
TEST_F(TfrmmensaisTest, CancelarDuranteAExecucaoPerguntaENaoFechaAJanela)
{
    Tfrmmensais& j = abre();
    bool fechou = true;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        // The zero timer only queues the click. It is delivered when ProcessaMensagens() serves
        // the events, so the question is asked and answered before the next line of the step.
        QTimer::singleShot(0, &j, [&] { QTest::mouseClick(j.BtnCancelar, Qt::LeftButton); });
        dm.ProcessaMensagens();  // the window answers the click in the middle of the step
        // Tried while the run is still on the stack; the step goes on using the window afterwards,
        // so the close has to be refused.
        fechou = j.close();
        EXPECT_FALSE(dm.CONTINUA());
    });
    // One answer is enough: if the attempt to close asked as well, the empty queue would fail the
    // test.
    respostas.push_back(ResultadoModal::mrYes);
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::ContaContabil);
    marca(j, DocumentoMensal::ContaCorrente);
    j.btngerarClick();

    EXPECT_FALSE(fechou) << "a running window does not close";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_EQ(mensagensDaExecucao, (std::vector<std::string>{"Cancelar?", "Operação cancelada pelo usuário!"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_TRUE(j.close()) << "after the run it closes";
}

// The run formats with a decimal point whatever the program's locale is, and the locale must be
// back afterwards even when a step throws.
TEST_F(TfrmmensaisTest, SeparadorDaExecucaoEhOPontoEOLocaleDoProgramaFicaComoEstava)
{
    // The default locale belongs to the whole process, so the earlier one is kept here and put
    // back at the end for the tests that follow.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Tfrmmensais& j = abre();
    std::string formatado;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        // Under the Brazilian locale set above, 98765.4 would read 98.765,40; inside the run it
        // must read 98,765.40.
        formatado = dm.FormataValor("#,##0.00", audesp::Decimal::parse("98765.4"));
        // Leaving by an exception is the harder case: the locale and the buttons have to be
        // restored while the stack unwinds.
        throw std::runtime_error("falha da etapa");
    });
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::ContaContabil);
    // Called directly, btngerarClick() lets the step's error through to the test. A click on the
    // button would meet the catch in its slot.
    EXPECT_THROW(j.btngerarClick(), std::runtime_error);
    EXPECT_EQ(formatado, "98,765.40");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_TRUE(j.btngerar->isVisible());
    QLocale::setDefault(antes);
}

// Follows two error lines from the step to the memo and from there to the printed report, which is
// written as a PDF so its text can be read back.
TEST_F(TfrmmensaisTest, ImprimirErrosLevaOLogComOCabecalhoDoCliente)
{
    Tfrmmensais& j = abre();
    etapas.aoChamar("cadastros", [](audesp::TdmMensais& dm) {
        dm.adicionaLinhaMemo("FORNECEDOR 12 SEM CNPJ");
        dm.adicionaLinhaMemo("Solução: informe o CNPJ");
    });
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::Cadastros);
    j.btngerarClick();
    EXPECT_EQ(j.Memo1->toPlainText(), QStringLiteral("FORNECEDOR 12 SEM CNPJ\nSolução: informe o CNPJ"));
    EXPECT_EQ(j.RzPageControl1->currentIndex(), 1);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("erros.pdf"));
    // The header draws on the client's data, such as the address the fixture sets, and the period
    // comes from the window: index 4 and the year 2022 give 'Maio/2022'.
    j.imprimeErros(arquivo);
    esperaContem(textoDoPdf(arquivo),
                 {QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"), QString::fromLatin1(CidadeTeste::Cnpj),
                  QStringLiteral("RUA UM, 1"),
                  QStringLiteral("RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP"),
                  QStringLiteral("MÊS DE REFERÊNCIA:"), QStringLiteral("Maio/2022"),
                  QStringLiteral("FORNECEDOR 12 SEM CNPJ"), QStringLiteral("Solução: informe o CNPJ")});
}

// Uses two runs: the first leaves a long file name and a full bar behind, and the second shows
// that its step no longer sees them.
TEST_F(TfrmmensaisTest, ListaCortavaONomeDoArquivoEStatusFicavaComOArquivoDaExecucaoAnterior)
{
    Tfrmmensais& j = abre();
    const std::string nome =
        "BALANCETE-ISOLADO_2022_05_Maio_Cadastros-Contabeis_A_com_um_nome_que_a_coluna_nao_mostra.XML";
    QString statusNoInicio, barraNoInicio;
    int execucao = 0;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        // The first call sees 0 and records nothing; the second sees 1 and reads the label and the
        // bar before alteraLabel() overwrites them.
        if (execucao++ == 1) {
            statusNoInicio = j.lblarqatu->text();
            barraNoInicio = j.Progresso->text();
        }
        dm.alteraLabel(nome);
        // Step 1 of 1 fills the bar, so a second run that did not reset it would still show 100%.
        dm.atualizaProgressBar(audesp::BarraProgresso::Etapa, 1, 1, false, false);
        dm.Insere("Descritor");
    });
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::ContaContabil);
    j.btngerarClick();

    ASSERT_GE(j.lstArqs->topLevelItemCount(), 1);
    // The last row is the one the run has just added. The cell keeps the full name even where the
    // column shows less, and the tooltip repeats it.
    const QTreeWidgetItem* linha = j.lstArqs->topLevelItem(j.lstArqs->topLevelItemCount() - 1);
    EXPECT_EQ(linha->text(0).toStdString(), nome);
    EXPECT_EQ(linha->toolTip(0).toStdString(), nome) << "the whole name where the column cuts it";
    EXPECT_EQ(j.lblarqatu->text().toStdString(), nome);

    marca(j, DocumentoMensal::ContaContabil);
    j.btngerarClick();
    ASSERT_EQ(execucao, 2);
    EXPECT_EQ(statusNoInicio, QStringLiteral("Status")) << "the next run starts from a clean status";
    EXPECT_NE(barraNoInicio, QStringLiteral("100%"));
}

// Regression: the status was put back to rest only once the documents began, so the next run's first
// question (here the output folder's, asked by the checks) came under the last run's file and full bars.
TEST_F(TfrmmensaisTest, PrimeiraPerguntaDaExecucaoMostravaOStatusDaAnterior)
{
    // The first run is there only to leave a file name and two full bars; the assertions after it
    // confirm that, since otherwise the zeros expected later would prove nothing.
    Tfrmmensais& j = abre();
    etapas.aoChamar("ContasContabeis", [](audesp::TdmMensais& dm) {
        dm.alteraLabel("CONTAS.XML");
        dm.Insere("Descritor");
        dm.atualizaProgressBar(audesp::BarraProgresso::Etapa, 1, 1, false, false);
        dm.atualizaProgressBar(audesp::BarraProgresso::Total, 1, 1, false, false);
    });
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::ContaContabil);
    j.btngerarClick();
    ASSERT_EQ(j.lblarqatu->text(), QStringLiteral("CONTAS.XML"));
    ASSERT_EQ(j.Progresso->value(), j.Progresso->maximum());
    ASSERT_EQ(j.Progtotal->value(), j.Progtotal->maximum());

    // Without the output folder the checks have to ask before any step starts, which is the moment
    // this test wants to see.
    std::filesystem::remove_all(cidade.pasta() / "xml");
    std::string pergunta;
    QString status;
    // Starting at -1 keeps a bar that was read as 0 apart from a question that never came.
    int etapa = -1, total = -1;
    // Replaces the fixture's callback, so respostas is not used. Only the first question records
    // the status; a later one is answered without overwriting what was seen.
    j.tela().fazPergunta = [&](const std::string& texto, const std::string&, audesp::Botoes, audesp::Botao) {
        if (!pergunta.empty()) return ResultadoModal::mrNo;
        pergunta = texto;
        status = j.lblarqatu->text();
        etapa = j.Progresso->value();
        total = j.Progtotal->value();
        return ResultadoModal::mrNo;
    };
    marca(j, DocumentoMensal::ContaContabil);
    j.btngerarClick();

    // Makes sure the status was taken at the question about the folder and not at some other one.
    EXPECT_NE(pergunta.find("Deseja criar?"), std::string::npos) << pergunta;
    EXPECT_EQ(status, QStringLiteral("Status"));
    EXPECT_EQ(etapa, 0);
    EXPECT_EQ(total, 0);
}

// Reports a file that could not be written and checks how the text is split: the plain explanation
// in the box, the system's own wording only in its details.
TEST_F(TfrmmensaisTest, ArquivoNaoGravadoMostraOErroDoSistemaEmMostrarDetalhes)
{
    Tfrmmensais& j = abre();
    QString texto, detalhe;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        dm.alteraLabel("CONTAS.XML");
        dm.Insere("Descritor");
        // Queued before the call that opens the box, because that box is a real modal one and
        // blocks the step. The timer fires inside the box's event loop, reads both texts and
        // accepts it; without this the test would not go on.
        QTimer::singleShot(0, &j, [&] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texto = caixa->text();
                detalhe = caixa->detailedText();
                caixa->accept();
            }
        });
        // EROFS is the error code that selects the sentence about a read-only disk or folder,
        // while the exception's text goes unchanged to the details.
        dm.ponte().arquivoNaoGravado(
            audesp::ErroArquivo("Não foi possível gravar o arquivo /saida/CONTAS.XML: Read-only file system",
                                "/saida/CONTAS.XML", std::error_code(EROFS, std::generic_category())));
    });
    etapas.naoGrava("ContasContabeis");
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    marca(j, DocumentoMensal::ContaContabil);
    j.btngerarClick();

    EXPECT_TRUE(texto.startsWith(QStringLiteral("Não foi possível gravar o arquivo /saida/CONTAS.XML!")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("O disco ou a pasta de destino é somente leitura!")))
        << texto.toStdString();
    EXPECT_EQ(detalhe, QStringLiteral("Não foi possível gravar o arquivo /saida/CONTAS.XML: Read-only file system"));
    // The step did add a row to the list, yet the run counts no file as generated and so books
    // nothing.
    EXPECT_EQ(mensagensDaExecucao.back(),
              "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

// Regression: an error out of "Gerar Arquivos" (here a trigger that refuses the delete of the
// month's earlier DESCRITOR row) unwound through Qt's event dispatch. The button's slot catches it:
// the translated message with Firebird's text as its detail, the window and the main window usable,
// and the next run, once the trigger is gone, books the month.
TEST_F(TfrmmensaisTest, GerarArquivosComExclusaoDoDescritorRecusadaEscapavaPeloDespachoDoQt)
{
    auto& c = cidade.banco.connection();
    // The trigger's body contains semicolons, so the script switches its terminator to ^ around it
    // and back again afterwards.
    c.executeScript("CREATE EXCEPTION E_DESCRITOR_PROTEGIDO 'O registro do mês não pode ser excluído!';\n"
                    "SET TERM ^ ;\n"
                    "CREATE TRIGGER TBD_TESTE_DESCRITOR FOR DESCRITOR ACTIVE BEFORE DELETE POSITION 5 AS BEGIN "
                    "EXCEPTION E_DESCRITOR_PROTEGIDO; END^\n"
                    "SET TERM ; ^\n");
    // The row the run has to delete before booking the month. Without it the BEFORE DELETE trigger
    // would have nothing to fire on.
    c.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
              "VALUES (-1, 1, '05', '2022', 'CONTABIL', 'N')");
    auto* app = qobject_cast<AplicacaoAudesp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The application object is shared by the tests of the process, so the counter is compared
    // with its earlier value and not with zero.
    const int antes = app->excecoesNoDespacho();
    TFrmPrincipalAudesp* principal = inicio.janela();
    principal->show();
    auto* j = new Tfrmmensais(*inicio.dm(), etapas.etapas());
    gravaMensagens(*j);
    ASSERT_TRUE(principal->abreTarefa(j));
    j->RzMes->setCurrentIndex(4);
    j->COMBOTIPO->setCurrentIndex(0);
    marca(*j, DocumentoMensal::ContaContabil);
    // A real click, because the error must pass through the button's slot; a direct call of
    // btngerarClick() would hand it to the test.
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    EXPECT_EQ(app->excecoesNoDespacho(), antes) << "the error was caught at the button's slot";
    ASSERT_EQ(dialogos->chamadas.size(), 1u) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(dialogos->chamadas[0].texto, "O registro do mês não pode ser excluído!");
    EXPECT_NE(dialogos->chamadas[0].detalhe.find("E_DESCRITOR_PROTEGIDO"), std::string::npos)
        << dialogos->chamadas[0].detalhe;
    // The window has to be back at rest as after a normal run: the buttons swapped back, the timer
    // stopped and the main window unlocked.
    EXPECT_TRUE(j->btngerar->isVisible());
    EXPECT_FALSE(j->BtnCancelar->isVisible());
    EXPECT_FALSE(j->Timer1->isActive());
    for (const char* b : {"BTNCONFIG", "BTNMOVIMENTOS"})
        EXPECT_TRUE(principal->botao(QString::fromLatin1(b))->isEnabled()) << b;
    // The refused delete leaves the earlier row in place, with no second one beside it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 1);

    c.execute("DROP TRIGGER TBD_TESTE_DESCRITOR");
    // Nothing is ticked again, so this click also shows that the choice survives a failed run.
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    // Two calls, because the step of the first run had already finished its work when the delete
    // was refused.
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "ContasContabeis"}));
    ASSERT_FALSE(mensagensDaExecucao.empty());
    EXPECT_EQ(mensagensDaExecucao.back(), "Arquivos gerados com sucesso!");
    // Still one row: the new booking takes the place of the earlier one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CONTABIL' AND MES = '05'"), 1);
}

// A SIGTERM in the middle of a step ends the run as a cancellation does, but with no question and
// no final message, since nobody may be there to click.
TEST_F(TfrmmensaisTest, SigtermDuranteAExecucaoEsperavaUmCliqueEmOperacaoCancelada)
{
    TFrmPrincipalAudesp* principal = inicio.janela();
    principal->show();
    auto* j = new Tfrmmensais(*inicio.dm(), etapas.etapas());
    gravaMensagens(*j);
    ASSERT_TRUE(principal->abreTarefa(j));
    int atendidos = 0;
    // The handler counts its calls before it asks the main window to end, and the step waits on
    // that count to know that the signal has been served.
    SinaisDeEncerramento sinais([&] {
        ++atendidos;
        principal->encerraPorSinal();
    });
    // Starts as true, so the false expected later shows that the step got as far as asking
    // CONTINUA().
    bool continuou = true;
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        // raise() only marks the signal as arrived; the handler above runs once the step lets the
        // event loop turn, hence the wait that follows.
        std::raise(SIGTERM);
        // The event loop serves the signal in the middle of the step, as it would the user's click.
        while (atendidos == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        continuou = dm.CONTINUA();
    });
    j->RzMes->setCurrentIndex(4);
    j->COMBOTIPO->setCurrentIndex(0);
    marca(*j, DocumentoMensal::ContaContabil);
    // The second document gives the run something left to skip; with one alone, stopping early
    // could not be told from finishing.
    marca(*j, DocumentoMensal::ContaCorrente);
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    EXPECT_FALSE(continuou) << "the run stops at its next cancel point";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
    EXPECT_TRUE(mensagensDaExecucao.empty())
        << "no question, no box waiting for a click: " << ::testing::PrintToString(mensagensDaExecucao);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    QCoreApplication::processEvents();  // the program's end goes on from the event loop
    EXPECT_FALSE(principal->isVisible()) << "the program ends";
}

// The elapsed time shows the run's own work: the minute a question waits for its click does not
// count (it counted), and a new run starts from 00:00:00 (the last run's time stayed until the
// first tick of the timer).
TEST_F(TfrmmensaisTest, TempoDecorridoContavaAEsperaDasCaixasEComecavaComOTempoDaExecucaoAnterior)
{
    Tfrmmensais& j = abre();
    // A clock in milliseconds that moves only when the test moves it. The starting value has no
    // meaning, as only differences are shown.
    qint64 agora = 5'000'000;
    j.tela().relogio = [&] { return agora; };
    // Each question costs one minute on the clock before its answer, standing for a clerk who is
    // slow to click.
    j.tela().fazPergunta = [&](const std::string&, const std::string&, audesp::Botoes, audesp::Botao) {
        agora += 60'000;
        return ResultadoModal::mrYes;
    };
    std::vector<std::string> noInicio;
    // Each run advances the clock by 2,000 ms of work, 60,000 ms of question and 1,500 ms of work.
    // Without the wait that is 3,500 ms, shown as 00:00:03; with it the display would read
    // 00:01:03.
    etapas.aoChamar("ContasContabeis", [&](audesp::TdmMensais& dm) {
        // Read before the clock moves, so it shows what the run put in the field at its start.
        noInicio.push_back(j.evfim->text().toStdString());
        agora += 2'000;
        dm.PerguntaDialog("Continuar?", "Atenção");
        agora += 1'500;
        // The tick is called by hand because the real timer follows real time and not the test's
        // clock.
        j.Timer1Timer();  // a tick
    });
    j.RzMes->setCurrentIndex(4);
    j.COMBOTIPO->setCurrentIndex(0);
    // The clock is not set back between the two runs, so the second one reads 00:00:00 only if it
    // takes a new starting point, and its total must not include the first run's.
    for (int execucao = 0; execucao < 2; ++execucao) {
        marca(j, DocumentoMensal::ContaContabil);
        j.btngerarClick();
        EXPECT_EQ(j.evfim->text().toStdString(), "00:00:03");
    }
    EXPECT_EQ(noInicio, (std::vector<std::string>{"00:00:00", "00:00:00"}));
}

}  // namespace
