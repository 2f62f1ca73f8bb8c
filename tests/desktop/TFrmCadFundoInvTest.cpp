/*
 * Covers the investment fund windows: the fund registry, the monthly movements, their lookups, the
 * report dialog, the change of framing and the help page. The tests share one fixture that seeds
 * funds through SQL, activates a window so that focus can be checked, and reads the saved rows
 * back as text. Simple cases use the dialog recorder; those that depend on real mouse clicks and
 * focus changes around a message use CaixasNaTela. Modal windows and lookups are handled by
 * callbacks set before the click that opens them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <fstream>
#include <functional>

#include "CaixasNaTela.h"
#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "desktop/pension/TFrmAjudaPadrao.h"
#include "desktop/pension/TFrmCadFundoInv.h"
#include "desktop/pension/TFrmFundoInvestTipoNovo.h"
#include "desktop/pension/TFrmImpRIRPP.h"
#include "desktop/pension/TFrmLocFundoInvest.h"
#include "desktop/pension/TFrmRIRPP.h"
#include "support/DialogosGravados.h"

namespace {

class JanelasDeFundos : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }

    // Goes through the application's data module, so it can be used once SetUp has started the
    // application.
    audesp::db::Connection& banco() { return audesp::TDM::DM().Conexao; }
    // Derives the other codes from codfi: fund 1 gets the key 10 and COD_TCE 501, the number the
    // movement window shows as "Cód.Audesp :501". Two funds seeded without a CNPJ would share the
    // default one, so tests with a second fund usually pass another.
    void fundo(int codfi, const std::string& nome, int rendafixa, const std::string& cnpj = "11.222.333/0001-81")
    {
        banco().execute(
            "INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, FUNDOTIPO, CNPJ, "
            "NOMEFUNDO, RENDAFIXA, PRAZORESGATETIPO, PRAZORESGATE, MESANOENVIO, TIPOENVIO) VALUES (:C, :PK, "
            "1, 1, :TCE, 'C', :CNPJ, :NOME, :RF, 'DIA', 1, '01/2022', 'I')",
            audesp::db::Params{{"C", std::int64_t{codfi}},
                               {"PK", std::int64_t{codfi * 10}},
                               {"TCE", std::int64_t{codfi + 500}},
                               {"CNPJ", cnpj},
                               {"NOME", nome},
                               {"RF", std::int64_t{rendafixa}}});
    }
    // Returns the first value of a query as text, which lets counts and joined columns be compared
    // with plain strings.
    std::string texto(const std::string& sql) { return audesp::data::textoDe(banco().scalar(sql)); }
    // Focus checks depend on an active window, hence the wait. A failed ASSERT_TRUE leaves this
    // helper but not the test that called it.
    static void ativa(QWidget& janela)
    {
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // What a new fund needs besides its CNPJ and name: the framing, the amounts, the dates and the
    // entity.
    static void preencheOsValores(TFrmCadFundoInv& janela)
    {
        janela.EdRendaFixa->setCurrentIndex(janela.EdRendaFixa->findData(QStringLiteral("305")));
        for (TEvNumEdit* e :
             {janela.EdLimite, janela.EdPercInvestido, janela.EdPercAutorizado, janela.EdPatrimonio, janela.EdPrazo,
              janela.EdValorInicial, janela.EdQtdCotistas, janela.EdQtdCotas, janela.EdValorCota})
            e->setText(QStringLiteral("1"));
        janela.EdDataInicial->setDate(QDate(2022, 1, 3));
        janela.EdEntidade->setText(QStringLiteral("1"));
        janela.EdMesAno->setText(QStringLiteral("01/2022"));
    }
    // A click on a button, and the turn of the event loop in which the window settles its focus,
    // as it has before the user's next key or click.
    static void aperta(QAbstractButton* botao)
    {
        QTest::mouseClick(botao, Qt::LeftButton);
        QTest::qWait(0);
    }
};

// The same key has two meanings, chosen by the window's state: while editing it returns to
// browsing, and while browsing it closes the window. BtnOk enabled and BtnSair disabled mark the
// edit state.
TEST_F(JanelasDeFundos, EscFechaNaNavegacaoECancelaNaEdicao)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    EXPECT_FALSE(janela.BtnOk->isEnabled());
    EXPECT_TRUE(janela.BtnIncluir->isEnabled());
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(janela.BtnOk->isEnabled());
    EXPECT_FALSE(janela.BtnSair->isEnabled());
    EXPECT_FALSE(janela.DBGrid1->isEnabled());
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible()) << "Esc cancels the edit";
    EXPECT_FALSE(janela.BtnOk->isEnabled());
    EXPECT_TRUE(janela.BtnSair->isEnabled());
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible()) << "Esc closes the browsing window";
}

TEST_F(JanelasDeFundos, AlterarEExcluirComListaVaziaAvisam)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnAlterar, Qt::LeftButton);
    // A Yes is ready in case Excluir asks for confirmation, yet the exact list of two texts below
    // leaves no room for a question: the empty list is noticed first.
    dialogos->responde(audesp::ResultadoModal::mrYes);
    QTest::mouseClick(janela.BtnExcluir, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(),
              (std::vector<std::string>{"Não há registros para alterar!!!", "Não há registros para Excluir!!!"}));
    EXPECT_FALSE(janela.BtnOk->isEnabled()) << "nothing changed: still browsing";
}

// Follows the real estate kind, rbTipo[2], from the disabled fields to the stored row. The fields
// that make no sense for a property are filled by the window and not by the user.
TEST_F(JanelasDeFundos, ImovelDesabilitaSuasEdicoesEGravaComOsValoresFixos)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    EXPECT_TRUE(janela.RgTipo->isEnabled());
    janela.rbTipo[2]->click();
    EXPECT_EQ(janela.lblNome->text(), QStringLiteral("Endereço do Imóvel"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{janela.EdCNPJ, janela.EdLimite, janela.EdPercInvestido, janela.EdPatrimonio,
                                         janela.EdQtdCotistas, janela.EdQtdCotas, janela.EdPrazo, janela.EdPrazoTipo})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(janela.EdNome->isEnabled());
    EXPECT_EQ(janela.EdCNPJ->text(), QStringLiteral("1"));
    // Goes to another kind and back, so the final record is saved after the fields have been
    // enabled and disabled again.
    janela.rbTipo[0]->click();
    EXPECT_TRUE(janela.EdLimite->isEnabled()) << "another kind enables them again";
    janela.rbTipo[2]->click();

    janela.EdRendaFixa->setCurrentIndex(janela.EdRendaFixa->findData(QStringLiteral("325")));
    // Typed in lower case; the stored name is expected in capitals.
    QTest::keyClicks(janela.EdNome, QStringLiteral("rua das flores, 100"));
    janela.EdDataInicial->setDate(QDate(2022, 3, 1));
    // The two amounts are written differently, with and without the thousands point, and both
    // stand for 250000.50.
    janela.EdValorInicial->setText(QStringLiteral("250.000,50"));
    janela.EdValorCota->setText(QStringLiteral("250000,5"));
    janela.EdEntidade->setText(QStringLiteral("1"));
    janela.EdMesAno->setText(QStringLiteral("03/2022"));
    janela.EdTipoEnvio->setCurrentIndex(0);
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
    // Joins the columns into one string so that a single comparison covers the row. In SQL a null
    // in one of them makes the whole result null, so this also shows that each column was filled.
    // The test enters nothing for IND, the two zeros, the 1 and the 0.00: they are the fixed
    // values of this kind.
    EXPECT_EQ(texto("SELECT FUNDOTIPO || '|' || CNPJ || '|' || NOMEFUNDO || '|' || PRAZORESGATETIPO || '|' || "
                    "PRAZORESGATE || '|' || QTDCOTISTAS || '|' || CAST(QTDINICIALCOTAS AS INTEGER) || '|' || "
                    "LIMITEPERCCMN || '|' || "
                    "VLRAPLICINICIAL || '|' || MESANOENVIO FROM TABFUNDOINVEST"),
              "I|1|RUA DAS FLORES, 100|IND|0|0|1|0.00|250000.50|03/2022");
    EXPECT_FALSE(janela.BtnOk->isEnabled());
    EXPECT_EQ(janela.modulo().CdsLista.recordCount(), 1);
}

TEST_F(JanelasDeFundos, ConfirmarFocaOCampoDaPrimeiraFalha)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    // Index -1 leaves the combo without a selection. The remaining fields stay as BtnIncluir set
    // them, and the single message shows that checking stops at the first failure.
    janela.EdRendaFixa->setCurrentIndex(-1);
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Campo \"Enquadramento\" deve ser informado!!!"});
    EXPECT_EQ(foco(), janela.EdRendaFixa);
    EXPECT_TRUE(janela.BtnOk->isEnabled()) << "still editing";
}

// Walks the tab pages by keyboard. Return and Down go forward, Up goes back, and at the edge of a
// page the focus crosses to the neighbouring page or, at the two ends, to the controls outside the
// tabs.
TEST_F(JanelasDeFundos, EnterEUltimoCampoDaAbaAbreAProxima)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    janela.PageControl1->setCurrentIndex(0);
    // The last field of page 0, so Return has to open page 1 and land on its first field.
    janela.partes[0].patrimonio->lineEdit()->setFocus();
    QTest::keyClick(janela.partes[0].patrimonio->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(janela.PageControl1->currentIndex(), 1);
    EXPECT_EQ(foco(), janela.partes[1].nome);
    QTest::keyClick(janela.partes[1].nome, Qt::Key_Up);
    EXPECT_EQ(janela.PageControl1->currentIndex(), 0);
    EXPECT_EQ(foco(), janela.partes[0].patrimonio->lineEdit());
    janela.partes[0].nome->setFocus();
    // Up from the first field of the first page leaves the tabs for EdTipoEnvio, and Return there
    // comes back to the same field.
    QTest::keyClick(janela.partes[0].nome, Qt::Key_Up);
    EXPECT_EQ(foco(), janela.EdTipoEnvio);
    QTest::keyClick(janela.EdTipoEnvio, Qt::Key_Return);
    EXPECT_EQ(foco(), janela.partes[0].nome);
    // The last page, with its last field focused: there is no next page, so Down moves on to
    // BtnOk.
    janela.PageControl1->setCurrentIndex(5);
    janela.partes[5].tempo->lineEdit()->setFocus();
    QTest::keyClick(janela.partes[5].tempo->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(foco(), janela.BtnOk) << "after the distributor: Confirmar";
}

TEST_F(JanelasDeFundos, CnpjInvalidoNaSaidaVoltaOFoco)
{
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    janela.EdCNPJ->setFocus();
    // The same base number as 11.222.333/0001-81 but with the check digits 00, so it is complete
    // and still invalid.
    QTest::keyClicks(janela.EdCNPJ, QStringLiteral("11222333000100"));
    janela.EdNome->setFocus();
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"CNPJ Inválido!!!"});
    // The message appears during setFocus, but the focus goes back in a later turn of the event
    // loop, which this wait provides.
    QTest::qWait(0);
    EXPECT_EQ(foco(), janela.EdCNPJ);
}

using audesp::teste::CaixasNaTela;

// A CNPJ another fund already has: leaving the field says so once and takes the focus back; Cancelar
// (a click or Esc), reached right away or after the message, abandons the record and says nothing.
// The stored case is the demo's: an imported fund with the CNPJ of one of the exercise.
TEST_F(JanelasDeFundos, CancelarAbandonaUmCnpjRepetidoSemRepetirOAviso)
{
    // Funds 2 and 3 share a CNPJ on purpose, while fund 1 has the one typed in the new-record
    // cases. The expected message therefore names FUNDO TESOURO.
    fundo(1, "FUNDO TESOURO", 301);
    fundo(2, "FUNDO DO EXERCICIO", 301, "22.333.444/0001-55");
    fundo(3, "FUNDO IMPORTADO", 301, "22.333.444/0001-55");
    const std::string repetido = "CNPJ já Cadatradado para o Fundo FUNDO TESOURO!!!";
    // The flags select the path: open the stored duplicate or type a new one, leave the field
    // before cancelling or not, and cancel by Esc or by a click.
    const struct {
        const char* caso;
        bool alteraOImportado;
        bool saiAntes;
        bool comEsc;
    } casos[] = {{"typed and left, then Cancelar", false, true, false},
                 {"typed and left, then Esc", false, true, true},
                 {"typed, then Cancelar", false, false, false},
                 {"typed, then Esc", false, false, true},
                 {"Alterar on the stored duplicate, then Cancelar", true, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Made before the window and new for every case, so the texts counted at the end belong to
        // this case alone.
        CaixasNaTela caixas;
        TFrmCadFundoInv janela;
        ativa(janela);
        if (c.alteraOImportado) {
            // Stands in for the fund lookup and picks fund 3, the imported duplicate, so that
            // Alterar works on that record.
            janela.escolheFundo = [] { return std::optional<int>(3); };
            QTest::mouseClick(janela.BtnLocalizar, Qt::LeftButton);
            aperta(janela.BtnAlterar);
            ASSERT_EQ(janela.EdCNPJ->text(), QStringLiteral("22.333.444/0001-55"));
            // The case depends on the focus being in the CNPJ field: only then does the click on
            // Cancelar leave it and put its check to the test.
            ASSERT_EQ(foco(), janela.EdCNPJ);
        } else {
            aperta(janela.BtnIncluir);
            janela.EdCNPJ->setFocus();
            QTest::keyClicks(janela.EdCNPJ, QStringLiteral("11222333000181"));
        }
        if (c.saiAntes) {
            // A real click on another field: it moves the focus, raises the message once, and the
            // focus then comes back by itself.
            caixas.clica(janela.EdNome);
            EXPECT_EQ(caixas.textos(), std::vector<std::string>{repetido});
            EXPECT_TRUE(QTest::qWaitFor([&] { return foco() == janela.EdCNPJ; })) << "the focus back";
        }
        if (c.comEsc)
            QTest::keyClick(janela.EdCNPJ, Qt::Key_Escape);
        else
            caixas.clica(janela.BtnCancel);
        EXPECT_FALSE(janela.BtnCancel->isEnabled()) << "the edit is abandoned";
        EXPECT_TRUE(janela.isVisible());
        // Gives a message postponed to the next turn of the event loop the chance to appear before
        // the texts are counted.
        QTest::qWait(0);
        // One text if the field was left before cancelling, the one already checked above, and
        // none otherwise.
        EXPECT_EQ(caixas.textos().size(), c.saiAntes ? 1u : 0u) << "no second message";
        EXPECT_EQ(janela.modulo().CdsLista.recordCount(), 3);
        EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST"), "3") << "nothing saved";
    }
}

// After the message on leaving, Confirmar still refuses the duplicate: it says so and saves nothing.
TEST_F(JanelasDeFundos, ConfirmarRecusaOCnpjRepetidoDepoisDoAvisoNaSaida)
{
    fundo(1, "FUNDO TESOURO", 301);
    const std::string repetido = "CNPJ já Cadatradado para o Fundo FUNDO TESOURO!!!";
    CaixasNaTela caixas;
    TFrmCadFundoInv janela;
    ativa(janela);
    aperta(janela.BtnIncluir);
    // Fills the other required values, so the repeated CNPJ is what is left for Confirmar to
    // refuse.
    preencheOsValores(janela);
    janela.EdCNPJ->setFocus();
    QTest::keyClicks(janela.EdCNPJ, QStringLiteral("11222333000181"));
    caixas.clica(janela.EdNome);
    // The keys are sent to this widget directly, wherever the focus is after the message.
    QTest::keyClicks(janela.EdNome, QStringLiteral("FUNDO REPETIDO"));
    caixas.clica(janela.BtnOk);
    // The same text twice: once for leaving the field and once for Confirmar. The first warning
    // does not use up the check.
    EXPECT_EQ(caixas.textos(), (std::vector<std::string>{repetido, repetido}));
    EXPECT_TRUE(janela.BtnOk->isEnabled()) << "still editing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return foco() == janela.EdCNPJ; }));
    // The one row is the fund seeded at the start.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST"), "1");
}

// A press on Cancelar released elsewhere cancels nothing: the check of the field left for it runs
// once the focus moves on (to Confirmar here), and the invalid CNPJ is not let through.
TEST_F(JanelasDeFundos, CampoDeixadoParaOCancelarSemCliqueAindaEConferido)
{
    CaixasNaTela caixas;
    TFrmCadFundoInv janela;
    ativa(janela);
    aperta(janela.BtnIncluir);
    janela.EdCNPJ->setFocus();
    QTest::keyClicks(janela.EdCNPJ, QStringLiteral("11222333000100"));
    // Press and release are sent to the native window, so Qt decides which widget gets them, as
    // with a real mouse. Sent to the button itself, they would not show a release that happens
    // elsewhere.
    QWindow* tela = janela.windowHandle();
    // Mouse positions are relative to the window, so the centre of a widget is mapped from its own
    // coordinates.
    auto centro = [&](QWidget* w) { return w->mapTo(&janela, w->rect().center()); };
    QTest::mousePress(tela, Qt::LeftButton, {}, centro(janela.BtnCancel));
    QTest::mouseRelease(tela, Qt::LeftButton, {}, centro(janela.EdNome));
    EXPECT_TRUE(janela.BtnCancel->isEnabled()) << "no click, no cancel";
    // The check is pending at this point: the press took the focus from the CNPJ, but whether it
    // becomes a cancel is known only on release.
    EXPECT_TRUE(caixas.textos().empty());
    // This click moves the focus on and also confirms. The invalid CNPJ must give one message, not
    // one for the field and another for Confirmar.
    caixas.clica(janela.BtnOk);
    EXPECT_EQ(caixas.textos(), std::vector<std::string>{"CNPJ Inválido!!!"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return foco() == janela.EdCNPJ; }));
    EXPECT_TRUE(janela.BtnOk->isEnabled()) << "still editing";
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST"), "0");
}

// Every other check on leaving a field of the fund windows lets Cancelar through the same way: no
// message, no lookup, the edit abandoned.
TEST_F(JanelasDeFundos, CancelarPassaPorCadaConferenciaNaSaida)
{
    fundo(1, "FUNDO COM RISCO", 305);
    fundo(2, "FUNDO SEM O NOVO ENQUADRAMENTO", 150, "22.333.444/0001-55");
    struct Caso {
        const char* caso;
        // Opens its window in edit mode with the wrong text typed into the field and clicks Cancelar;
        // true when the edit was abandoned.
        std::function<bool(CaixasNaTela&)> cancela;
    };
    // Builds a case for the registry: the given function types the wrong value after BtnIncluir,
    // and the result is a callable that opens its own window. digita is copied into it, because
    // the case runs after this call has returned.
    auto cadastro = [this](auto digita) {
        return [this, digita](CaixasNaTela& caixas) {
            TFrmCadFundoInv janela;
            ativa(janela);
            aperta(janela.BtnIncluir);
            digita(janela);
            caixas.clica(janela.BtnCancel);
            // BtnCancel is enabled while editing, so a disabled one means that the edit was left.
            return !janela.BtnCancel->isEnabled();
        };
    };
    // The same for the movement window. campo picks the line edit under test from the window,
    // which does not exist yet when the case is built.
    auto movimento = [this](const QString& fundo, auto campo, const QString& valor) {
        return [this, fundo, campo, valor](CaixasNaTela& caixas) {
            TFrmRIRPP janela;
            ativa(janela);
            aperta(janela.BtnIncluir);
            QLineEdit* edit = campo(janela);
            // A field other than the fund's needs a valid fund first. Running the exit handler
            // loads it: with fund 1, of framing 305, the value at risk is enabled and can be
            // typed.
            if (edit != janela.EdCodFI) {
                janela.EdCodFI->setText(fundo);
                janela.EdCodFIExit();
            }
            // The focus goes in first, so that the click on Cancelar really leaves this field with
            // the wrong text in it.
            edit->setFocus();
            edit->setText(valor);
            caixas.clica(janela.BtnCancel);
            return !janela.BtnCancel->isEnabled();
        };
    };
    auto digitaEm = [](QLineEdit* edit, const QString& valor) {
        edit->setFocus();
        edit->setText(valor);
    };
    const std::vector<Caso> casos{
        {"the custodian's CNPJ", cadastro([&](TFrmCadFundoInv& j) {
             j.PageControl1->setCurrentIndex(0);
             digitaEm(j.partes[0].documento, QStringLiteral("11.222.333/0001-00"));
         })},
        {"the manager's CPF", cadastro([&](TFrmCadFundoInv& j) {
             j.PageControl1->setCurrentIndex(4);
             // Switches the document kind before typing, so the number is checked as a CPF; its
             // final digits 00 make it invalid.
             j.partes[4].tipoDocumento->setCurrentIndex(1);
             digitaEm(j.partes[4].documento, QStringLiteral("111.444.777-00"));
         })},
        {"the fund's entity", cadastro([&](TFrmCadFundoInv& j) { digitaEm(j.EdEntidade, QStringLiteral("77")); })},
        {"the movement's fund", movimento(
                                    QString(), [](TFrmRIRPP& j) { return j.EdCodFI; }, QStringLiteral("2"))},
        {"the movement's value at risk",
         movimento(
             QStringLiteral("1"), [](TFrmRIRPP& j) { return j.EdVlrRisco->lineEdit(); }, QStringLiteral("100,01"))},
        {"the fund lookup's entity", [&](CaixasNaTela& caixas) {
             // The lookup has no edit mode to leave; for it, cancelling means that the window
             // closed with Rejected.
             TFrmLocFundoInvest pesquisa;
             ativa(pesquisa);
             digitaEm(pesquisa.EdEntidade, QStringLiteral("77"));
             caixas.clica(pesquisa.BtnCancel);
             return !pesquisa.isVisible() && pesquisa.result() == QDialog::Rejected;
         }}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CaixasNaTela caixas;
        // Dismisses an entity lookup if one opens, so a failing case does not hang on a modal
        // window. The count is checked below and must be zero.
        caixas.desisteDasPesquisas<TFrmPesquisaEmpresa>();
        EXPECT_TRUE(c.cancela(caixas)) << "the edit is abandoned";
        EXPECT_TRUE(caixas.textos().empty());
        EXPECT_EQ(caixas.pesquisas(), 0) << "no entity lookup";
    }
    // Still the two seeded funds, and no movement: none of the cases saved anything.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST"), "2");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVESTMOV"), "0");
}

TEST_F(JanelasDeFundos, MovimentoDeFundoSemRiscoZeraEDesabilitaOVaR)
{
    // The framing makes the difference: fund 1, with 301, takes no value at risk, and fund 2, with
    // 305, does.
    fundo(1, "FUNDO TESOURO", 301);
    fundo(2, "FUNDO RENDA FIXA", 305, "22.333.444/0001-55");
    TFrmRIRPP janela;
    ativa(janela);
    // Asks whether the panel would be shown with its window, so its own hidden flag is what
    // counts.
    EXPECT_TRUE(janela.pnlBtnImprimir->isVisibleTo(&janela));
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(foco(), janela.EdCodFI);
    QTest::keyClicks(janela.EdCodFI, QStringLiteral("1"));
    // Return leaves the field, which loads the fund, shows its code (1 + 500 = 501) and name, and
    // sets the risk fields.
    QTest::keyClick(janela.EdCodFI, Qt::Key_Return);
    EXPECT_EQ(janela.lbFundo->text(), QStringLiteral("Cód.Audesp :501-FUNDO TESOURO"));
    EXPECT_FALSE(janela.EdVlrRisco->isEnabled());
    EXPECT_FALSE(janela.EdVolatilidade->isEnabled());
    EXPECT_EQ(janela.EdVlrRisco->text(), QStringLiteral("0,00"));
    // Changing to a fund that carries risk must enable the field that the previous fund disabled.
    janela.EdCodFI->setText(QStringLiteral("2"));
    janela.EdCodFIExit();
    EXPECT_TRUE(janela.EdVlrRisco->isEnabled());

    // The smallest step in cents above the upper limit of 100,00.
    janela.EdVlrRisco->setText(QStringLiteral("100,01"));
    janela.EdVlrRiscoExit();
    EXPECT_EQ(dialogos->textos().back(), "O valor a ser informado deve ser de 0.00 à 100.00!!!");
    janela.EdVlrRisco->setText(QStringLiteral("1,5"));
    janela.EdSaldo->setText(QStringLiteral("1.234,56"));
    janela.EdNumeroAPR->setText(QStringLiteral("APR 3"));
    janela.EdQtdCotistas->setText(QStringLiteral("10"));
    janela.EdPatrimonio->setText(QStringLiteral("900,00"));
    janela.EdMes->setCurrentIndex(janela.EdMes->findData(QStringLiteral("05")));
    // Empties the record of the range message above, so the list after Confirmar can be compared
    // exactly.
    dialogos->chamadas.clear();
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
    // The decimal comma is converted on saving: 1.234,56 becomes 1234.56, and 1,5 becomes 1.50.
    EXPECT_EQ(texto("SELECT CODFI || '|' || MES || '|' || SALDO || '|' || VALUEATRISK FROM TABFUNDOINVESTMOV"),
              "2|05|1234.56|1.50");
    EXPECT_EQ(janela.modulo().CdsLista.recordCount(), 1);
    EXPECT_EQ(janela.lbFundo->text(), QStringLiteral("Cód.Audesp :502-FUNDO RENDA FIXA"));
}

TEST_F(JanelasDeFundos, InserirSemFundoAbreOCadastro)
{
    TFrmRIRPP janela;
    int cadastros = 0;
    // Replaces the opening of the registry with a counter, so the click returns and the test can
    // tell that the registry was asked for once.
    janela.abreCadastro = [&] { ++cadastros; };
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(cadastros, 1);
    EXPECT_EQ(dialogos->textos(),
              std::vector<std::string>{"Efetue o Cadastro de pelo menos um Fundo de Investimento!!!"});
    EXPECT_FALSE(janela.BtnOk->isEnabled());
}

// Runs one search after another on the same window, clearing the previous field when it should no
// longer take part. Pesquisa() is called directly, and the count of CdsLista shows its effect.
TEST_F(JanelasDeFundos, PesquisaDeFundosFiltraPorParametros)
{
    fundo(1, "FUNDO TESOURO", 301);
    fundo(2, "FUNDO RENDA FIXA", 305, "22.333.444/0001-55");
    TFrmLocFundoInvest pesquisa;
    ativa(pesquisa);
    EXPECT_EQ(pesquisa.CdsLista.recordCount(), 2);
    pesquisa.EdNome->setText(QStringLiteral("renda"));
    pesquisa.Pesquisa();
    EXPECT_EQ(pesquisa.CdsLista.recordCount(), 0) << "the name is compared as typed";
    pesquisa.EdNome->setText(QStringLiteral("RENDA' OR 1=1 OR NOMEFUNDO = '"));
    pesquisa.Pesquisa();
    EXPECT_EQ(pesquisa.CdsLista.recordCount(), 0) << "a typed value is a parameter, never SQL";
    pesquisa.EdNome->clear();
    // What an input mask leaves in an empty CNPJ field: separators and blanks without a digit.
    pesquisa.EdCNPJ->setText(QStringLiteral(".   .   /    -"));
    pesquisa.Pesquisa();
    EXPECT_EQ(pesquisa.CdsLista.recordCount(), 2) << "the bare mask adds no condition";
    pesquisa.EdCNPJ->setText(QStringLiteral("22.333.444/0001-55"));
    pesquisa.Pesquisa();
    ASSERT_EQ(pesquisa.CdsLista.recordCount(), 1);
    EXPECT_EQ(pesquisa.CdsLista.field("CODFI").asInteger(), 2);
    pesquisa.EdCNPJ->clear();
    // The fixture stores its funds for entity 1, so a search for entity 2 must come back empty.
    pesquisa.EdEntidade->setText(QStringLiteral("2"));
    pesquisa.Pesquisa();
    EXPECT_EQ(pesquisa.CdsLista.recordCount(), 0);
    QTest::mouseClick(pesquisa.BtnOk, Qt::LeftButton);
    // A caller cannot take Accepted as proof that a fund was chosen.
    EXPECT_EQ(pesquisa.result(), QDialog::Accepted) << "Confirmar with an empty grid returns OK without a code";
}

TEST_F(JanelasDeFundos, PesquisaDeMovimentosPorMes)
{
    fundo(1, "FUNDO TESOURO", 301);
    banco().execute("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES) VALUES (1, 1, '02')");
    banco().execute("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES) VALUES (2, 1, '07')");
    TFrmLocFundoInvestMov pesquisa;
    ativa(pesquisa);
    EXPECT_EQ(pesquisa.EdMes->currentIndex(), 0);
    // Item 0 applies no month filter and the months follow it, so here the index equals the month
    // number: 7 is JULHO and 2 is stored as '02'.
    EXPECT_EQ(pesquisa.EdMes->itemText(7), QStringLiteral("JULHO"));
    pesquisa.CdsLista.first();
    EXPECT_EQ(pesquisa.CdsLista.field("MES").asText(), "07") << "newest month first";
    pesquisa.EdMes->setCurrentIndex(2);
    pesquisa.Pesquisa();
    ASSERT_EQ(pesquisa.CdsLista.recordCount(), 1);
    EXPECT_EQ(pesquisa.CdsLista.field("CODMOV").asInteger(), 1);
}

TEST_F(JanelasDeFundos, RelatorioDoMesMostraAPreviaEAvisaNoMesVazio)
{
    fundo(1, "FUNDO TESOURO", 301);
    banco().execute("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, SALDO) VALUES (1, 1, '02', 10)");
    TFrmImpRIRPP dialogo;
    ativa(dialogo);
    // This combo has no entry before the months, so its index is one less than the month: 5 is
    // JUNHO and 1 is FEVEREIRO, the month that has the movement.
    dialogo.CbMes->setCurrentIndex(5);
    QTest::mouseClick(dialogo.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Não existem movimentações no mês de JUNHO !"});
    dialogo.CbMes->setCurrentIndex(1);
    QString titulo;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Set before the click, which blocks while the preview is open. The title is copied first,
    // then reject() closes the preview and lets the click return. If no preview opens, titulo
    // stays empty and the check below fails.
    quandoAbrir.modal<QPrintPreviewDialog>([&](QPrintPreviewDialog& previa) {
        titulo = previa.windowTitle();
        previa.reject();
    });
    QTest::mouseClick(dialogo.BtnOk, Qt::LeftButton);
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Visualização - "))) << titulo.toStdString();
    EXPECT_EQ(dialogo.modulo().RELATORIO.elemento("lbMes").texto, "FEVEREIRO");
}

TEST_F(JanelasDeFundos, AjudaMostraAPaginaEFechaComEsc)
{
    const auto pagina = cidade.pasta() / "ajuda.html";
    {
        // The temporary stream closes at the end of the statement, so the page is completely
        // written when it is loaded.
        std::ofstream(pagina) << "<html><body><p>Ajuda do cadastro</p></body></html>";
    }
    TFrmAjudaPadrao ajuda;
    ajuda.carregaPagina(QString::fromStdString(pagina.string()));
    EXPECT_TRUE(ajuda.Crm->toPlainText().contains(QStringLiteral("Ajuda do cadastro")));
    ativa(ajuda);
    QTest::keyClick(&ajuda, Qt::Key_Escape);
    EXPECT_FALSE(ajuda.isVisible());
    EXPECT_EQ(ajuda.result(), QDialog::Rejected);
}

// A row the database refuses keeps the window editing; the user mends it and Confirmar saves all.
TEST_F(JanelasDeFundos, RecusaDaCorretoraFicaEmEdicaoEASegundaConfirmacaoGrava)
{
    // The exception and the trigger make the database itself refuse a broker with the name
    // RECUSADA. The window's own checks find nothing wrong, so the failure happens in the middle
    // of saving.
    banco().execute("CREATE EXCEPTION E_CORRETORA_TESTE 'Corretora recusada pelo banco'");
    banco().execute("CREATE TRIGGER T_CORRETORA_TESTE FOR TABFUNDOINVCORRET BEFORE INSERT AS BEGIN "
                    "IF (NEW.NOMECORRETORA = 'RECUSADA') THEN EXCEPTION E_CORRETORA_TESTE; END");
    TFrmCadFundoInv janela;
    ativa(janela);
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    preencheOsValores(janela);
    janela.EdCNPJ->setText(QStringLiteral("11.222.333/0001-81"));
    janela.EdNome->setText(QStringLiteral("FUNDO IMA-B"));
    janela.EdTipoEnvio->setCurrentIndex(0);
    // Page 1 holds the broker, stored in TABFUNDOINVCORRET, the table with the trigger. Its
    // document and term are valid, so the name is the single cause of the refusal.
    janela.partes[1].nome->setText(QStringLiteral("RECUSADA"));
    janela.partes[1].documento->setText(QStringLiteral("11.222.333/0001-81"));
    janela.partes[1].tempo->setText(QStringLiteral("12"));
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    ASSERT_FALSE(dialogos->textos().empty());
    // The database's text is searched for inside the message, which may have more around it.
    EXPECT_NE(dialogos->textos().front().find("Corretora recusada pelo banco"), std::string::npos);
    EXPECT_TRUE(janela.BtnOk->isEnabled()) << "still editing, nothing lost";
    EXPECT_EQ(janela.partes[1].nome->text(), QStringLiteral("RECUSADA"));

    janela.partes[1].nome->setText(QStringLiteral("CORRETORA ACEITA"));
    dialogos->chamadas.clear();
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
    EXPECT_EQ(texto("SELECT NOMECORRETORA FROM TABFUNDOINVCORRET"), "CORRETORA ACEITA");
    // One fund after two attempts: the refused one left no fund row behind that the second would
    // have doubled.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TABFUNDOINVEST"), "1");
}

TEST_F(JanelasDeFundos, ReenquadramentoPeloF2ERecusaForaDaFaixa)
{
    // A fund with the old framing, RENDAFIXA_ANT 4, and no new one, which is what this window
    // lists for conversion.
    banco().execute("INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, NOMEFUNDO, "
                    "RENDAFIXA_ANT) VALUES (1, 10, 1, 1, 7, 'FUNDO A REENQUADRAR', 4)");
    TFrmFundoInvestTipoNovo janela;
    // Takes the place of the code lookup that F2 opens and returns 112.
    janela.pesquisaCodigo = [] { return std::optional<int>(112); };
    ativa(janela);
    ASSERT_EQ(janela.DBGrid1->rowCount(), 1);
    EXPECT_TRUE(janela.DBGrid1->item(0, 2)->text().startsWith(QStringLiteral("Renda Fixa: Fundos de Investimento")));
    // Writing to the cell triggers its check at once. 126 is one past 125, the last code of the
    // lookup tested at the end.
    janela.DBGrid1->item(0, 3)->setText(QStringLiteral("126"));
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Enquadramento inválido para o Audesp!!!"});
    EXPECT_EQ(janela.DBGrid1->item(0, 3)->text(), QString()) << "the refused code is taken back";
    janela.DBGrid1->setFocus();
    QTest::keyClick(janela.DBGrid1, Qt::Key_F2);
    EXPECT_EQ(janela.DBGrid1->item(0, 3)->text(), QStringLiteral("112"));
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos().back(), "Alteração efetuada com sucesso!!!");
    EXPECT_EQ(texto("SELECT RENDAFIXA FROM TABFUNDOINVEST"), "112");
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelasDeFundos, MenuPrevidenciaAbreOsMovimentosDosFundos)
{
    Tfrmmensais mensal(*inicio.dm());
    mensal.show();
    auto* acao = mensal.findChild<QAction*>(QStringLiteral("FundodeInvestimento1"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), QStringLiteral("Fundo de Investimento"));
    QString aberta;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Registered before the trigger, which returns only after the modal window closes; the click
    // on BtnSair closes it. An empty aberta would mean that the window did not open.
    quandoAbrir.modal<TFrmRIRPP>([&](TFrmRIRPP& movimentos) {
        aberta = movimentos.lblTitulo->text();
        movimentos.BtnSair->click();
    });
    acao->trigger();
    EXPECT_EQ(aberta, QStringLiteral("   MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"));
}

TEST_F(JanelasDeFundos, PesquisaDeEnquadramentosDe2018)
{
    TFrmPesqTipoTodos pesquisa;
    // Says which window is asking and has to be set before the lookup is shown, as it decides
    // which framings are offered.
    pesquisa.FormVindo = QStringLiteral("FrmFundoInvestTipoNovo");
    pesquisa.DBMemo1->hide();
    ativa(pesquisa);
    EXPECT_EQ(pesquisa.windowTitle(), QStringLiteral("  Enquadramento de Fundos de Investimento"));
    ASSERT_EQ(pesquisa.CdsTipo.recordCount(), 25);
    // Row 24 is the last of the 25. Selecting it in the grid also has to move the dataset's
    // current record, since the caller reads Codigo from CdsTipo after the window closes.
    pesquisa.DBGrid1->selectRow(24);
    QTest::mouseClick(pesquisa.BtnOk, Qt::LeftButton);
    EXPECT_EQ(pesquisa.result(), QDialog::Accepted);
    EXPECT_EQ(pesquisa.CdsTipo.field("Codigo").asInteger(), 125);
}

}  // namespace
