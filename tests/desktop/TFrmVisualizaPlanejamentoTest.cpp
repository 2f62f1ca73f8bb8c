/*
 * Writes planning XML through the generator window, opens it in the viewer window and checks the
 * viewer's grids, labels, messages and size. The fixture fills the database and the ini file
 * first, then starts the application and shows the generator, because both windows work from that
 * data. gera() drives the generator to leave a file in pastaXml(), and abre() loads a file into
 * one page of the viewer. Messages from the viewer land in the shared recorder dialogos, which a
 * test clears between steps so that each check sees its own step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "CidadeTeste.h"
#include "DemoLOA.h"
#include "DemoPlanejamento.h"
#include "EstruturaOrcamentaria.h"
#include "QuandoAbrir.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/planning/TFrmVisualizaPlanejamento.h"
#include "desktop/planning/Tfrminicial.h"
#include "support/DialogosGravados.h"

namespace {

// The planning window of the test town with the demo town's structure, plan and budget law of 2022
// writes the planning files; the viewer opens them.
class TFrmVisualizaPlanejamentoTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    std::unique_ptr<InicioAudesp> inicio;
    std::unique_ptr<Tfrminicial> janela;

    void SetUp() override
    {
        auto& c = cidade.banco.connection();
        c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(3, 'INSTITUTO DE PREVIDÊNCIA', 8, 6293, 'S')");
        // The structure goes in before the plan and the budget law. Both of those are for 2022,
        // the same year as the DIR2022 key and the file names the tests look for.
        audesp::demo::PreencheEstruturaOrcamentaria(c);
        audesp::demo::PreenchePlanejamento(c, 2022);
        audesp::demo::PreencheLOA(c, 2022);
        std::filesystem::create_directories(pastaXml());
        // The ini must be on disk before inicia() runs. DIR2022 is written with a closing slash,
        // and the last test expects the viewer to receive it in that form. SIAFI_CODIGO is 29
        // zeros followed by 6291, 33 characters in total.
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                                "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        inicio = std::make_unique<InicioAudesp>(cidade.linha());
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs. Its
        // reset() calls are harmless on the pointers that are still null.
        ASSERT_NE(inicio->inicia(), nullptr);
        janela = std::make_unique<Tfrminicial>(*inicio->dm());
        // The generator's messages are dropped here, so they cannot mix with the viewer's messages
        // that the tests read from dialogos.
        janela->tela().mostraMensagem = [](const std::string&, const std::string&, audesp::TipoDialogo) {};
        janela->show();
    }
    void TearDown() override
    {
        // The window goes first because it was built on the data module that inicio provides.
        janela.reset();
        inicio.reset();
    }
    std::filesystem::path pastaXml() const { return cidade.pasta() / "xml"; }

    // pacote is a row of COMBOTIPO (0 initial, 1 updated) and quadrimestre a row of RzMes counted
    // from 0; a negative value leaves the period untouched. So gera(1, 1, 3) writes the updated
    // LOA of 02QUAD. The package must be set before the item is checked, since changing the
    // package clears the check marks.
    void gera(int pacote, int quadrimestre, int item)
    {
        janela->COMBOTIPO->setCurrentIndex(pacote);
        if (quadrimestre >= 0) janela->RzMes->setCurrentIndex(quadrimestre);
        janela->item(item)->setCheckState(Qt::Checked);
        QTest::mouseClick(janela->btngerar, Qt::LeftButton);
    }
    // Puts a chooser that answers arquivo in place of the file dialog, so nothing blocks the test.
    // The click on localiza copies that path into the page's field, and the click on abrir loads
    // it.
    static void abre(TFrmVisualizaPlanejamento& v, TFrmVisualizaPlanejamento::Pagina& p,
                     const std::filesystem::path& arquivo)
    {
        v.escolheArquivo = [&] { return QString::fromStdString(arquivo.string()); };
        QTest::mouseClick(p.localiza, Qt::LeftButton);
        QTest::mouseClick(p.abrir, Qt::LeftButton);
    }
    // QTableWidget returns null for a cell without an item or outside the grid. The marker text
    // turns that into a readable mismatch instead of a null dereference.
    static QString celula(QTableWidget* g, int linha, int coluna)
    {
        return g->item(linha, coluna) ? g->item(linha, coluna)->text() : QStringLiteral("<vazio>");
    }
};

TEST_F(TFrmVisualizaPlanejamentoTest, MostraOsArquivosDaLoaEAsGradesSeguemOPrograma)
{
    // Item 3 is the LOA. The initial package needs no period, hence -1; the second call asks for
    // the updated package with period row 1, which gives the 02QUAD in its file name.
    gera(0, -1, 3);
    gera(1, 1, 3);
    const auto inicial = pastaXml() / "AUDESP_LOA_INICIAL_2022_A.XML";
    const auto atualizado = pastaXml() / "AUDESP_LOA_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(inicial));
    ASSERT_TRUE(std::filesystem::exists(atualizado));

    TFrmVisualizaPlanejamento v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Visualiza Arquivos Planejamento"));
    EXPECT_EQ(v.PageControl1->count(), 3);
    // Each page expects its own kind of file: page 0 the updated PPA, page 1 the initial LOA,
    // while page 2 shows updated files.
    auto& loa = v.paginas[1];
    abre(v, loa, inicial);
    EXPECT_TRUE(dialogos->textos().empty()) << ::testing::PrintToString(dialogos->textos());
    EXPECT_EQ(loa.arquivo->text().toStdString(), inicial.string());
    QTableWidget* programas = loa.continuados.programas;
    // Two programs are the least that lets the test move from one to another, so a smaller grid
    // stops it here.
    ASSERT_GE(programas->rowCount(), 2);
    EXPECT_EQ(programas->horizontalHeaderItem(0)->text(), QStringLiteral("Programa"));
    EXPECT_EQ(celula(programas, 0, 0), QStringLiteral("0001"));
    // The summary counts both groups, so it must equal the rows of the continued grid plus those
    // of the non-continued one.
    EXPECT_EQ(loa.rotulos.at("QuantidadeProgramas")->text(),
              QString::number(programas->rowCount() + loa.naoContinuados.programas->rowCount()));
    // No row has been selected yet, but the goals and actions of the first program are already
    // shown. They are kept before the move: 101 and 2001 belong to program 0001, and the second
    // program brings 102 and 2002.
    const QString metasDoPrimeiro = celula(loa.continuados.metas, 0, 0);
    const QString acaoDoPrimeiro = celula(loa.continuados.acoes, 0, 5);
    EXPECT_EQ(metasDoPrimeiro, QStringLiteral("101"));
    EXPECT_EQ(acaoDoPrimeiro, QStringLiteral("2001"));
    // Changing the current cell emits the same selection signals as a user's move, and these
    // refill the dependent grids.
    programas->setCurrentCell(1, 0);
    EXPECT_EQ(celula(loa.continuados.metas, 0, 0), QStringLiteral("102")) << "the goals follow the program";
    EXPECT_EQ(celula(loa.continuados.acoes, 0, 5), QStringLiteral("2002"));
    // The non-continued group has its own set of grids. Its single program fills them with no
    // selection made, and the amount 45000 appears with a dot for thousands and a comma for
    // decimals.
    ASSERT_EQ(loa.naoContinuados.programas->rowCount(), 1);
    EXPECT_EQ(celula(loa.naoContinuados.programas, 0, 0), QStringLiteral("0060"));
    EXPECT_EQ(celula(loa.naoContinuados.metas, 0, 0), QStringLiteral("160"));
    EXPECT_EQ(celula(loa.naoContinuados.acoes, 0, 7), QStringLiteral("45.000,00"));

    auto& atual = v.paginas[2];
    abre(v, atual, atualizado);
    // The law shown follows the current change: 06/101/2022 for the first row, 06/102/2022 once
    // row 1 is current. The total is for the whole file, and the layout test reads the same
    // 90.000,00 without moving the row.
    EXPECT_EQ(atual.alteracoes->rowCount(), 3);
    EXPECT_EQ(atual.legislacao->text(), QStringLiteral("06/101/2022"));
    atual.alteracoes->setCurrentCell(1, 0);
    EXPECT_EQ(atual.legislacao->text(), QStringLiteral("06/102/2022"));
    EXPECT_EQ(atual.rotulos.at("TotalEspecialExcesso")->text(), QStringLiteral("90.000,00"));

    // Reopening a page with another file replaces its content: the updated file on the updated page
    // again, then a file of no programs.
    std::ofstream(pastaXml() / "VAZIO.XML") << "<?xml version=\"1.0\"?><LOAAtualizada><Descritor/>"
                                               "<DeclaracaoNegativa>Nenhum dado a declarar</DeclaracaoNegativa>"
                                               "</LOAAtualizada>";
    // The temporary stream that wrote VAZIO.XML closed at the end of its statement, so the file is
    // complete when it is opened. The page has to drop from three changes to none.
    abre(v, atual, pastaXml() / "VAZIO.XML");
    EXPECT_EQ(atual.alteracoes->rowCount(), 0);
    EXPECT_EQ(atual.continuados.programas->rowCount(), 0);
    EXPECT_TRUE(v.isVisible());
}

TEST_F(TFrmVisualizaPlanejamentoTest, RecusaOutroTipoPedeOArquivoEMostraOErroDeLeitura)
{
    gera(0, -1, 1);
    const auto ppaInicial = pastaXml() / "AUDESP_PPA_INICIAL_2022_A.XML";
    ASSERT_TRUE(std::filesystem::exists(ppaInicial));
    TFrmVisualizaPlanejamento v;
    v.show();
    // With the path field still empty, the open button asks for a file instead of trying to load
    // one.
    QTest::mouseClick(v.paginas[0].abrir, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Informe o arquivo XML!!!"});

    dialogos->chamadas.clear();
    // The file is a PPA, but the initial one, and page 0 takes the updated one. The refusal leaves
    // the grids empty.
    abre(v, v.paginas[0], ppaInicial);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Arquivo informado não pertence ao PPA Atualizado!!!"});
    EXPECT_EQ(v.paginas[0].continuados.programas->rowCount(), 0);

    dialogos->chamadas.clear();
    abre(v, v.paginas[1], ppaInicial);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Arquivo informado não pertence a LOA Inicial!!!"});

    dialogos->chamadas.clear();
    abre(v, v.paginas[2], ppaInicial);
    EXPECT_TRUE(dialogos->textos().empty()) << "the updated page takes any planning file";

    std::ofstream(pastaXml() / "QUEBRADO.XML")
        << "<?xml version=\"1.0\"?>\n<LOAInicial>\n  <Descritor>\n</LOAInicial>\n";
    dialogos->chamadas.clear();
    abre(v, v.paginas[1], pastaXml() / "QUEBRADO.XML");
    ASSERT_EQ(dialogos->textos().size(), 1u);
    EXPECT_NE(dialogos->textos()[0].find("(linha 4, coluna"), std::string::npos) << dialogos->textos()[0];
    EXPECT_TRUE(v.isVisible());

    // An external entity is not read.
    std::ofstream(pastaXml() / "ENTIDADE.XML")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE LOAInicial [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>\n"
           "<LOAInicial><Descritor><gen:TipoDocumento xmlns:gen=\"g\">&x;</gen:TipoDocumento></Descritor></LOAInicial>";
    dialogos->chamadas.clear();
    abre(v, v.paginas[1], pastaXml() / "ENTIDADE.XML");
    // A root element named LOAInicial is not enough to be accepted. TipoDocumento holds nothing
    // but the entity reference, and the page answers as it does for a file of another kind.
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Arquivo informado não pertence a LOA Inicial!!!"});
}

// On the 1600x1200 screen, with an updated budget file typed in and opened, the viewer stays within
// the screen with "Fechar" on it (it grew to 1963 px once the file's summary was shown), its pages
// scroll inside, no column title is cut and every amount is in one Brazilian form.
TEST_F(TFrmVisualizaPlanejamentoTest, CabeNaTelaComALoaAtualizadaAbertaEMostraOsValoresNaFormaBrasileira)
{
    gera(1, 1, 3);
    const auto atualizado = pastaXml() / "AUDESP_LOA_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(atualizado));
    // The size limits below are meant for this screen, so the test stops at once on any other.
    ASSERT_EQ(janela->screen()->size(), QSize(1600, 1200));

    TFrmVisualizaPlanejamento v(janela.get());
    v.show();
    // The page is brought to the front first, so that its contents are laid out and visible when
    // the window is measured.
    v.PageControl1->setCurrentIndex(2);
    auto& atual = v.paginas[2];
    QTest::keyClicks(atual.arquivo, QString::fromStdString(atualizado.string()));
    QTest::mouseClick(atual.abrir, Qt::LeftButton);
    // Lets pending layout and resize events run; without this the sizes read below could be those
    // from before the file was loaded.
    QApplication::processEvents();
    EXPECT_TRUE(dialogos->textos().empty()) << ::testing::PrintToString(dialogos->textos());
    ASSERT_EQ(atual.alteracoes->rowCount(), 3);

    const QRect tela = janela->screen()->availableGeometry();
    EXPECT_LE(v.width(), tela.width());
    EXPECT_LE(v.height(), tela.height());
    // The size hint is checked as well as the current size, because a layout that demands more
    // than the screen could still push the window beyond it later.
    EXPECT_LE(v.minimumSizeHint().width(), tela.width());
    EXPECT_LE(v.minimumSizeHint().height(), tela.height());
    // The button's corner is translated into window coordinates, then its whole rectangle must lie
    // inside the window.
    EXPECT_TRUE(v.rect().contains(QRect(v.BtnFechar->mapTo(&v, QPoint(0, 0)), v.BtnFechar->size())));

    // The search is recursive, so it also reaches the grids of the pages where no file was opened.
    for (const QTableWidget* g : v.findChildren<QTableWidget*>()) {
        const QHeaderView* h = g->horizontalHeader();
        for (int c = 0; c < h->count(); ++c)
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << g->horizontalHeaderItem(c)->text().toStdString();
    }

    // One to three digits, then groups of a dot and three digits, then a comma and exactly two
    // decimals. "90.000,00" and "-1.234,50" match, while "90000,00" fails because a fourth digit
    // needs a dot before its group.
    const QRegularExpression brasileiro(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    for (const auto& [campo, rotulo] : atual.rotulos) {
        // This label is a count without decimals, so the amount pattern does not apply to it.
        if (campo == "QuantidadeProgramas") continue;
        EXPECT_TRUE(brasileiro.match(rotulo->text()).hasMatch()) << campo << ": " << rotulo->text().toStdString();
    }
    // Checks the given columns in each row. A cell without an item reads "<vazio>" and fails the
    // pattern, while a grid without rows is passed over.
    const auto colunas = [&](QTableWidget* g, std::vector<int> indices) {
        for (int l = 0; l < g->rowCount(); ++l) {
            for (int c : indices) {
                EXPECT_TRUE(brasileiro.match(celula(g, l, c)).hasMatch())
                    << g->horizontalHeaderItem(c)->text().toStdString() << ": " << celula(g, l, c).toStdString();
            }
        }
    };
    colunas(atual.alteracoes, {1, 2, 3, 4, 5, 6});
    colunas(atual.continuados.programas, {2});
    colunas(atual.continuados.acoes, {7});
    EXPECT_EQ(atual.rotulos.at("TotalEspecialExcesso")->text(), QStringLiteral("90.000,00"));
}

// "Visualizar Arquivos Planejamento" opens the viewer with its file dialog in the exercise's output folder.
TEST_F(TFrmVisualizaPlanejamentoTest, ODialogoDeArquivosComecaNaPastaDoExercicio)
{
    // If the viewer does not open, this text stays and the final comparison fails showing it.
    QString pasta = QStringLiteral("<não aberto>");
    audesp::teste::QuandoAbrir quandoAbrir;
    // The handler must be registered before the click, because a modal window holds the click
    // until it closes. It reads the folder while the viewer is open and then rejects it to let the
    // click return.
    quandoAbrir.modal<TFrmVisualizaPlanejamento>([&](TFrmVisualizaPlanejamento& v) {
        pasta = v.pastaDosArquivos;
        v.reject();
    });
    QTest::mouseClick(janela->RzBitBtn1, Qt::LeftButton);
    EXPECT_EQ(pasta.toStdString(), pastaXml().string() + "/");
}

}  // namespace
