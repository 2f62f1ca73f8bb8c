/*
 * Drives stored report layouts against a test database, from rows in RB_RELATORIOS up to the modal
 * layout manager. The fixture gives TdmRelatorios a function that wraps the test connection, so
 * the rows a test inserts are the ones CarregarLayoutPadrao looks through before it changes a
 * Definicao in place. AbrirGerenciadorLayout blocks while its window is open, so a test registers
 * what to do there through quandoGerenciadorAbrir first, and that action also closes the window.
 * The tests outside the fixture build their own objects, because they need a report module without
 * stored layouts, or the program-wide instance across start-up and shutdown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/DialogosQt.h"
#include "desktop/reports/EditorLayout.h"
#include "desktop/reports/TdmRelatorios.h"
#include "report/FormatoLayout.h"
#include "report/LayoutsArmazenados.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"
#include "support/PastaTemporaria.h"
#include "support/RelatorioTeste.h"
#include "support/SessaoPreservada.h"
#include "support/TestDatabase.h"

namespace {

using namespace audesp::relatorio;
using audesp::db::Bytes;
using audesp::db::Params;

// Runs `acao` on the layout manager once it is the modal window.
void quandoGerenciadorAbrir(audesp::teste::QuandoAbrir& quandoAbrir, std::function<void(QDialog&)> acao)
{
    // QDialog is the base of every Qt dialog, so the type alone would not tell the manager from
    // another window; the object name does.
    quandoAbrir.modal<QDialog>(std::move(acao), QStringLiteral("FrmGerenciadorLayout"));
}

// Goes through the button instead of calling accept(), so whatever the window connects to Ok runs
// too. The window needs a button box with a standard Ok button, as neither pointer is checked.
void confirma(QDialog& janela) { janela.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

// The row of a component in the manager's table.
int linhaDe(QTableWidget& tabela, const QString& componente)
{
    // Dereferences the item of the Componente column, so each row scanned must have one there.
    for (int i = 0; i < tabela.rowCount(); ++i)
        if (tabela.item(i, EditorLayout::Componente)->text() == componente) return i;
    // No row holds the component. QTableWidget::item gives null for row -1, so a caller must check
    // the result before using it as a row.
    return -1;
}

class LayoutsArmazenadosTest : public SessaoPreservada {
protected:
    // Keeps the messages shown during a test in chamadas, where the tests count them and search
    // their text.
    audesp::teste::InstalaDialogosGravados dialogos;
    audesp::teste::TestDatabase banco;
    // The lambda reads banco through this when a layout is needed, so banco has to be declared
    // before relatorios: members are destroyed in reverse order, and the connection then outlives
    // its user.
    TdmRelatorios relatorios{nullptr, [this] { return std::optional<LayoutsArmazenados>(banco.connection()); }};
    audesp::teste::BalanceteDeTeste balancete;
    // Declared last and so destroyed first, while the other members its actions may refer to still
    // exist.
    audesp::teste::QuandoAbrir quandoAbrir;

    // A stored layout of the sample trial balance with its title moved and its subtotal hidden.
    std::string layoutMovido(double x)
    {
        // Changes a copy, because balancete.relatorio is the untouched reference the tests compare
        // their results with.
        Definicao d = balancete.relatorio;
        d.elemento("ppTitulo").x = x;
        d.elemento("ppSubtotal").visivel = false;
        return GravaLayout(d);
    }

    // Inserts by plain SQL, without going through LayoutsArmazenados, so a test can store text
    // that is no valid layout. The key passed is -1 even when a test stores two rows, so it cannot
    // be used to tell them apart.
    void insere(const char* descricao, const char* padrao, const std::string& layout)
    {
        banco.connection().execute(
            "INSERT INTO RB_RELATORIOS (PK_RB_RELATORIOS, FORM, NOMELAYOUT, RELATORIO, DESCRICAO, PADRAO, LAYOUT) "
            "VALUES (-1, 'FRMBALANCETE', 'FrmBalancete', 'RELATORIO', :D, :P, :L)",
            Params{{"D", std::string(descricao)}, {"P", std::string(padrao)}, {"L", Bytes{layout}}});
    }
};

TEST_F(LayoutsArmazenadosTest, SemLayoutPadraoORelatorioFicaComOSeu)
{
    // The table must not be empty here: with a row of PADRAO N present, the false answer shows
    // that the flag is respected, not just that nothing was found.
    insere("Não padrão", "N", layoutMovido(70));
    Definicao r = balancete.relatorio;
    EXPECT_FALSE(relatorios.CarregarLayoutPadrao(QStringLiteral("FrmBalancete"), QStringLiteral("FrmBalancete"), r));
    // A false answer also promises that the definition passed in was left as it was.
    EXPECT_EQ(r, balancete.relatorio);
}

TEST_F(LayoutsArmazenadosTest, LayoutPadraoArmazenadoMudaODesenhoSemDiferencaDeMaiusculas)
{
    insere("Título à direita", "S", layoutMovido(70));
    Definicao r = balancete.relatorio;
    // The first argument matches nothing stored, so the row is found by the second one, whose
    // lower case differs from both FRMBALANCETE and FrmBalancete in the row.
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao(QStringLiteral("x"), QStringLiteral("frmbalancete"), r));
    EXPECT_EQ(r.elemento("ppTitulo").x, 70);
    EXPECT_FALSE(r.elemento("ppSubtotal").visivel);
    // The stored layout hides ppSubtotal alone; a neighbour that stays visible shows that the flag
    // is applied by component.
    EXPECT_TRUE(r.elemento("ppTotal").visivel);
}

TEST_F(LayoutsArmazenadosTest, VariosPadroesPedemEscolhaECancelarMantemOLayout)
{
    // The two positions identify the layout that was applied: 10 means the first row, 90 the
    // second.
    insere("Retrato", "S", layoutMovido(10));
    insere("Deslocado", "S", layoutMovido(90));
    QStringList oferecidos;
    // Receives the descriptions of the candidate layouts and answers with an index into that list.
    // Index 1 picks Deslocado, so ppTitulo must end at x = 90.
    relatorios.escolheLayout = [&](const QStringList& d) {
        oferecidos = d;
        return 1;
    };
    Definicao r = balancete.relatorio;
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), r));
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("Retrato"), QStringLiteral("Deslocado")}));
    EXPECT_EQ(r.elemento("ppTitulo").x, 90);

    Definicao outro = balancete.relatorio;
    // A choice of -1 stands for cancelling: the load then reports false and leaves the definition
    // alone, although two default layouts exist.
    relatorios.escolheLayout = [](const QStringList&) { return -1; };
    EXPECT_FALSE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), outro));
    EXPECT_EQ(outro, balancete.relatorio);
}

TEST_F(LayoutsArmazenadosTest, LayoutDanificadoEhIgnoradoComAviso)
{
    // The quote opened after nome= is not closed before the line ends, so the row is found as the
    // default but its text cannot be parsed.
    insere("Estragado", "S", "AUDESP-RELATORIO 1\nrelatorio nome=\"RELATORIO\n");
    Definicao r = balancete.relatorio;
    EXPECT_FALSE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), r));
    EXPECT_EQ(r, balancete.relatorio);
    // One message for one damaged row. ASSERT stops the test here, since the next check indexes
    // chamadas[0].
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("O layout \"Estragado\" do relatório RELATORIO não pôde ser lido."),
              std::string::npos)
        << dialogos->chamadas[0].texto;
}

TEST_F(LayoutsArmazenadosTest, ListaDoGridGuardaOLayoutArmazenadoQueEscondeUmaColuna)
{
    Relatorio lista;
    lista.nome = QStringLiteral("ppListaGrid");
    // The element names used below are built from these column titles: Interno gives
    // ppCampo_Interno for the value and ppTitulo_Interno for the heading. Both have to be hidden,
    // or the other one would still print.
    lista.colunas = {{QStringLiteral("Entidade")}, {QStringLiteral("Interno")}};
    lista.linhas = {{QStringLiteral("1"), QStringLiteral("SEGREDO")}};
    Definicao armazenado = lista.definicao();
    armazenado.elemento("ppCampo_Interno").visivel = false;
    armazenado.elemento("ppTitulo_Interno").visivel = false;
    // Uses Grava instead of the insere helper, whose SQL is fixed to the form and report of the
    // trial balance. The true marks the layout as a default, which is what lets
    // CarregarLayoutPadrao pick it up.
    LayoutsArmazenados(banco.connection())
        .Grava("FrmSelecaoLicit", "ppListaGrid", "Sem interno", true, GravaLayout(armazenado), "Maria");

    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmSelecaoLicit"), lista));
    // Looks at the composed pages, not at the visibility flags, because what matters is that the
    // hidden value does not reach the printed text. The heading and value of the visible column
    // come out joined as Entidade|1.
    const auto texto = audesp::teste::juntaTextos(
        MontaPaginas(lista.definicao(), lista.dados(), audesp::teste::MedidorFixo(), audesp::DateTime{}));
    EXPECT_NE(texto.find("Entidade|1"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("SEGREDO"), std::string::npos) << texto;
}

TEST_F(LayoutsArmazenadosTest, GerenciadorGravaOLayoutDesenhadoEOAplicaAoRelatorio)
{
    // The session is global state; this name has to come back in the USUARIO column of the saved
    // row.
    audesp::sessao().KOVA_Usuario = "Maria da Silva";
    // Runs while AbrirGerenciadorLayout below is still blocked in the modal window, so the edits
    // happen before that call returns.
    quandoGerenciadorAbrir(quandoAbrir, [](QDialog& janela) {
        janela.findChild<QLineEdit*>(QStringLiteral("edtDescricao"))->setText(QStringLiteral("Paisagem"));
        janela.findChild<QCheckBox*>(QStringLiteral("ckPadrao"))->setChecked(true);
        janela.findChild<QComboBox*>(QStringLiteral("cbOrientacao"))->setCurrentIndex(1);
        auto& tabela = *janela.findChild<QTableWidget*>(QStringLiteral("tblComponentes"));
        const int titulo = linhaDe(tabela, QStringLiteral("ppTitulo"));
        // Guards the item() calls that follow against the -1 of linhaDe.
        ASSERT_GE(titulo, 0);
        tabela.item(titulo, EditorLayout::Texto)->setText(QStringLiteral("BALANCETE DA CÂMARA"));
        // Stored as a number under EditRole, not as text, so the cell keeps a numeric value for
        // the font size.
        tabela.item(titulo, EditorLayout::Tamanho)->setData(Qt::EditRole, 14.0);
        tabela.item(linhaDe(tabela, QStringLiteral("ppSubtotal")), EditorLayout::Visivel)->setCheckState(Qt::Unchecked);
        // Saving and confirming are separate steps: the save puts the layout in the table and in
        // the list, and Ok hands it to the report.
        janela.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        EXPECT_EQ(janela.findChild<QListWidget*>(QStringLiteral("lstLayouts"))->count(), 1);
        confirma(janela);
    });
    Definicao r = balancete.relatorio;
    // The same r is passed twice, and it holds the edited layout after the call.
    ASSERT_TRUE(relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmBalancete"), {}, r, r, balancete.dados));
    EXPECT_TRUE(r.pagina.paisagem);
    EXPECT_EQ(r.elemento("ppTitulo").texto, "BALANCETE DA CÂMARA");
    EXPECT_EQ(r.elemento("ppTitulo").fonte.tamanho, 14);
    EXPECT_FALSE(r.elemento("ppSubtotal").visivel);
    EXPECT_TRUE(dialogos->chamadas.empty());

    const auto linha =
        banco.connection().query("SELECT FORM, NOMELAYOUT, RELATORIO, DESCRICAO, PADRAO, USUARIO FROM RB_RELATORIOS");
    ASSERT_EQ(linha.rows.size(), 1u);
    // The form was passed as FrmBalancete; the FORM column keeps it in upper case.
    EXPECT_EQ(std::get<std::string>(linha.rows[0][0]), "FRMBALANCETE");
    EXPECT_EQ(std::get<std::string>(linha.rows[0][2]), "RELATORIO");
    EXPECT_EQ(std::get<std::string>(linha.rows[0][3]), "Paisagem");
    EXPECT_EQ(std::get<std::string>(linha.rows[0][5]), "Maria da Silva");

    // Starts again from the untouched report, so equality with r can come only from the saved row.
    Definicao outro = balancete.relatorio;
    ASSERT_TRUE(relatorios.CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), outro));
    EXPECT_EQ(outro, r) << "the stored layout is what the manager applied";
}

TEST_F(LayoutsArmazenadosTest, GerenciadorCanceladoNaoMudaORelatorio)
{
    quandoGerenciadorAbrir(quandoAbrir, [](QDialog& janela) {
        // Makes a change before leaving, so that cancelling has something to discard.
        janela.findChild<QComboBox*>(QStringLiteral("cbOrientacao"))->setCurrentIndex(1);
        janela.reject();
    });
    Definicao r = balancete.relatorio;
    EXPECT_FALSE(relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmBalancete"), QStringLiteral("balancete.rtm"), r,
                                                   r, balancete.dados));
    EXPECT_EQ(r, balancete.relatorio);
}

// The manager of the fund-movement report opened narrower than its caption: "Gerenciador de Layou…ndo
// de Investimentos".
TEST_F(LayoutsArmazenadosTest, GerenciadorMostraOTituloInteiro)
{
    int largura = 0;
    QString titulo;
    quandoGerenciadorAbrir(quandoAbrir, [&](QDialog& janela) {
        // Width and caption are copied out here because they can be read only while the window is
        // open.
        largura = janela.width();
        titulo = janela.windowTitle();
        janela.reject();
    });
    Definicao r = balancete.relatorio;
    r.titulo = "Movimentações do Fundo de Investimentos";
    relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmCadFundoInv"), {}, r, r, balancete.dados);
    EXPECT_EQ(titulo.toStdString(), "Gerenciador de Layouts - Movimentações do Fundo de Investimentos");
    EXPECT_GE(largura, DialogosQt::LarguraDoTitulo(titulo));
}

// The exchange file of the layout editing used to be /tmp/RELTMP_<name>: anybody could put a link
// there and have the program overwrite the file it points to.
TEST_F(LayoutsArmazenadosTest, TrocaDoLayoutNaoEscreveNaPastaTemporariaComum)
{
    QTemporaryDir outra;
    const QString vitima = outra.filePath(QStringLiteral("KOVA.INI"));
    PastaTemporaria::grava(vitima.toStdString(), "[KOVA]\r\nANO=2022\r\n");
    // A random name keeps the link from colliding with a file that another run left in the shared
    // temporary folder.
    const QString nome = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".rtm");
    const QString armadilha = QDir(QDir::tempPath()).filePath(QStringLiteral("RELTMP_") + nome);
    // Without the link in place the test would pass without proving anything, hence ASSERT.
    ASSERT_TRUE(QFile::link(vitima, armadilha));
    quandoGerenciadorAbrir(quandoAbrir, [](QDialog& janela) {
        janela.findChild<QComboBox*>(QStringLiteral("cbOrientacao"))->setCurrentIndex(1);
        confirma(janela);
    });
    Definicao r = balancete.relatorio;
    const bool aplicado =
        relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmBalancete"), nome, r, r, balancete.dados);
    // Deletes the link, not the file it points to, and does so before the checks so that nothing
    // stays behind in the shared folder.
    QFile::remove(armadilha);
    EXPECT_TRUE(aplicado);
    EXPECT_TRUE(r.pagina.paisagem);
    EXPECT_EQ(PastaTemporaria::le(vitima.toStdString()), "[KOVA]\r\nANO=2022\r\n");
}

// The exchange file used to be written with its errors ignored: on a full disk the edited layout
// came back empty and the report lost its layout.
TEST(TrocaDeLayoutTest, DiscoCheioAvisaEMantemOLayoutDoRelatorio)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    // An empty optional means that there is no store of layouts, so this test needs no database.
    TdmRelatorios relatorios{nullptr, [] { return std::optional<LayoutsArmazenados>(); }};
    audesp::teste::BalanceteDeTeste balancete;
    // Sets values that a blank or default layout would not have, so a lost layout shows up in the
    // comparison below.
    balancete.relatorio.pagina.paisagem = true;
    balancete.relatorio.elemento("ppTitulo").x = 42;
    Definicao r = balancete.relatorio;
    bool abriu = false;
    audesp::teste::QuandoAbrir quandoAbrir;
    // The window is not expected to open. Should it do so, the action records it and rejects the
    // window, so the test fails instead of hanging.
    quandoGerenciadorAbrir(quandoAbrir, [&](QDialog& janela) {
        abriu = true;
        janela.reject();
    });
    {
        // The block limits the full disk to this one call; the checks after it run under normal
        // conditions.
        const audesp::teste::DiscoCheio disco(64);
        EXPECT_FALSE(relatorios.AbrirGerenciadorLayout(QStringLiteral("FrmBalancete"), QStringLiteral("balancete.rtm"),
                                                       r, r, balancete.dados));
    }
    EXPECT_EQ(r, balancete.relatorio);
    EXPECT_FALSE(abriu) << "nothing to edit when the layout cannot be handed over";
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("Não foi possível gravar o arquivo temporário do layout"),
              std::string::npos)
        << dialogos->chamadas[0].texto;
    EXPECT_NE(dialogos->chamadas[0].texto.find("/RELTMP_balancete.rtm"), std::string::npos);
}

// TdmRelatorios::instancia() used to keep the main connection it was given at start-up, and kept
// using it after the program's data module was gone.
TEST(InstanciaRelatoriosTest, DepoisDoEncerramentoNaoUsaAConexaoQueSeFoi)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    audesp::teste::BalanceteDeTeste balancete;
    const std::string layout = [&] {
        Definicao d = balancete.relatorio;
        d.elemento("ppTitulo").x = 70;
        return GravaLayout(d);
    }();
    {
        CidadeTeste cidade;
        // Held by pointer so that the program can be ended in the middle of the test while cidade,
        // and the layout stored in it, still exist.
        auto inicio = std::make_unique<InicioAudesp>(cidade.linha());
        ASSERT_NE(inicio->inicia(), nullptr);
        // DoPrograma is dereferenced unchecked, which relies on the successful inicia() above.
        LayoutsArmazenados::DoPrograma()->Grava("FrmBalancete", "RELATORIO", "Da cidade", true, layout, "Maria");
        Definicao r = balancete.relatorio;
        EXPECT_TRUE(TdmRelatorios::instancia()->CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), r));
        inicio.reset();

        Definicao depois = balancete.relatorio;
        // The same call answered true before reset(). With the program ended it must report no
        // layout and leave the definition alone.
        EXPECT_FALSE(TdmRelatorios::instancia()->CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), depois));
        EXPECT_EQ(depois, balancete.relatorio);
    }
    // A second start in the same process: instancia() has to follow the new town's connection. It
    // finds nothing at first, then finds the layout once one is saved there.
    CidadeTeste outraCidade;
    InicioAudesp outroInicio{outraCidade.linha()};
    ASSERT_NE(outroInicio.inicia(), nullptr);
    Definicao r = balancete.relatorio;
    EXPECT_FALSE(TdmRelatorios::instancia()->CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), r))
        << "the second town has layouts of its own";
    LayoutsArmazenados::DoPrograma()->Grava("FrmBalancete", "RELATORIO", "Da outra", true, layout, "Maria");
    EXPECT_TRUE(TdmRelatorios::instancia()->CarregarLayoutPadrao({}, QStringLiteral("FrmBalancete"), r));
}

}  // namespace
