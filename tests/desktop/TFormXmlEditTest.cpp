/*
 * Drives the XML viewer as a user would, with keys, clicks and tab changes, and checks its text
 * memo, status bar, element tree, validation and reports. The fixture prepares a town with schemas
 * and sample documents, starts the program, and replaces the viewer's file, folder and print hooks
 * with ones that record or answer by themselves. Messages go to a recorder, so a test queues its
 * answers before the action and reads the texts afterwards. A second fixture adds a document of
 * about 15 MB to check piecewise reading, memory, batches of the tree and cancelling. Further
 * tests start the program without the fixtures, on the demo town and in design mode.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CidadeTeste.h"
#include "ConstroiCidade.h"
#include "DemoCarregador.h"
#include "DemoVisualizador.h"
#include "QuandoAbrir.h"
#include "TextoPdf.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/TFrmPrincipalAudesp.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/tools/visualizador/ModeloArvoreXml.h"
#include "desktop/tools/visualizador/TFormXmlEdit.h"
#include "settings/ConfiguracaoAudesp.h"
#include "support/DialogosGravados.h"
#include "support/EntidadesAninhadas.h"
#include "support/OuvinteHttp.h"
#include "support/PastaTemporaria.h"

namespace {

namespace fs = std::filesystem;
using audesp::ResultadoModal;
using audesp::TipoDialogo;

// Documents compared elsewhere as expected results serve here as input; tests copy them before
// use, so the originals are not written to.
const fs::path Esperados = fs::path(AUDESP_SOURCE_DIR) / "tests/monthly/esperados";
constexpr const char* Cadastros = "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML";
constexpr const char* ContasCorrentes = "BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML";
constexpr const char* Conciliacao = "AUDESP_CONCILIACAO_2022_01_ENT_1.XML";
// Not copied by SetUp; the test of the account balances brings it in by itself.
constexpr const char* ContaContabil = "BALANCETE-ISOLADO_2022_04_Abril_CONTA-CONTABIL_A.XML";

QString q(const fs::path& caminho) { return QString::fromStdString(caminho.string()); }
std::string texto(const QModelIndex& item) { return item.data().toString().toStdString(); }

// The test town with the demo's XSD folder and output folder: three of the files the demo's monthly
// run writes (as reviewed) beside the broken copy the demo builder leaves there.
class TFormXmlEditTest : public testing::Test {
protected:
    // Members are destroyed in reverse order: the window goes first, then the program it refers
    // to, then the town's folder, and the dialog recorder last.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    // Empty until abre builds the window, so a test can prepare files or the recent list
    // beforehand.
    std::unique_ptr<TFormXmlEdit> janela;
    // One entry for each time the file dialog was asked for; its size tells whether an action
    // asked for a file or a schema.
    std::vector<std::pair<QString, QString>> dialogosDeArquivo;  // filter, folder
    // What the file dialog answers next. An empty string stands for a cancelled dialog. The value
    // stays until changed, so a test that needs a cancel after escolhe has to clear it.
    QString arquivoDoDialogo;
    // Names of the reports that reached the print hook, in order. It stays empty when a report was
    // refused or cancelled.
    std::vector<std::string> relatoriosImpressos;

    fs::path xsd() const { return cidade.pasta() / "xsd"; }
    fs::path xml() const { return cidade.pasta() / "xml" / "2022"; }
    fs::path arquivo(const char* nome) const { return xml() / nome; }

    void SetUp() override
    {
        // Folders, schemas, documents and the INI file must all be in place before inicia, which
        // starts the program on them.
        fs::create_directories(xml());
        fs::create_directories(cidade.pasta() / "dados");
        audesp::demo::CopiaEsquemasDoPrograma(fs::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", xsd(), 2022);
        audesp::demo::EscreveDocumentoComErro(xml());
        for (const char* nome : {Cadastros, ContasCorrentes, Conciliacao})
            fs::copy_file(Esperados / nome, xml() / nome);
        // The year's output folder is written under the town's CNPJ and ends in a slash, which is
        // why the folder offered by the file dialog is later compared with a slash added. The
        // schema folder goes under [PATH].
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + xml().string() +
                                "/\r\n[PATH]\r\nXSDOFICIAL=" + xsd().string() + "\r\n");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the data
        // module without checking it again.
        ASSERT_NE(inicio.inicia(), nullptr);
    }
    // Closes the window while the program it refers to is still running.
    void TearDown() override { janela.reset(); }
    TFormXmlEdit& abre()
    {
        janela = std::make_unique<TFormXmlEdit>(*inicio.dm());
        // The hooks are replaced before the window is shown, so no native dialog can come up and
        // block the test.
        janela->dialogoDeArquivo = [this](const QString& filtro, const QString& pastaInicial) {
            dialogosDeArquivo.emplace_back(filtro, pastaInicial);
            return arquivoDoDialogo;
        };
        // Answers as a cancelled folder dialog, so a schema that is not found has to be asked for
        // as a file.
        janela->dialogoDePasta = [](const QString&) { return QString(); };
        // Notes the name and prints nothing. Tests that need the output put their own function
        // here after abre.
        janela->imprime = [this](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados&) {
            relatoriosImpressos.push_back(relatorio.nome);
        };
        janela->show();
        return *janela;
    }
    // Opens a document the way the button does: the path is set first because the click asks for
    // it before returning.
    void escolhe(TFormXmlEdit& j, const fs::path& caminho)
    {
        arquivoDoDialogo = q(caminho);
        QTest::mouseClick(j.BitBtn1, Qt::LeftButton);
    }
    // Needs at least one recorded dialog, as back() on an empty container is undefined. Tests that
    // cannot be sure check the size first.
    const audesp::teste::DialogosGravados::Registro& ultimo() { return dialogos->chamadas.back(); }
    // The memo's selection: its line (0-based), its column (1-based) and its text.
    struct Selecao {
        int linha;
        int coluna;
        QString texto;
        friend bool operator==(const Selecao&, const Selecao&) = default;
    };
    static Selecao selecao(const TFormXmlEdit& j)
    {
        // The anchor lies after the caret when the text was selected backwards, so the smaller of
        // the two is the start. Columns count from 0 in the memo and from 1 here: a selection
        // starting at column 7 is reported as 8.
        const VisaoDoTexto::Posicao inicio = std::min(j.MemoXml->ancora(), j.MemoXml->cursor());
        return {inicio.linha, inicio.coluna + 1, j.MemoXml->textoSelecionado()};
    }
};

TEST_F(TFormXmlEditTest, AbrePeloDialogoNaPastaDoAnoEPelaListaDeRecentes)
{
    auto& dm = *inicio.dm();
    // The recent list has to be on disk before abre, since the window reads it while it opens.
    const fs::path lista = dm.Bancos().pastaDados / "ARQAUDESPRECENTE.XML";
    int minuto = 0;
    // The times are 10:00, 10:01 and 10:02 in the order of the list. The newest comes first, so
    // Cadastros (10:02) is item 0; the file of 10:01 does not exist and is left out, which makes
    // Conciliacao (10:00) item 1.
    for (const fs::path& recente : {arquivo(Conciliacao), xml() / "APAGADO.XML", arquivo(Cadastros)})
        audesp::RegistraRecente(dm.CdsRecente, lista, recente.string(),
                                audesp::DateTime{audesp::Date(2022, 5, 9), audesp::Time(10, minuto++, 0)});
    TFormXmlEdit& j = abre();
    ASSERT_EQ(j.EditXmlFile->count(), 2) << "the deleted file is skipped";
    EXPECT_EQ(j.EditXmlFile->itemText(0), q(arquivo(Cadastros)));
    EXPECT_EQ(j.EditXmlFile->itemText(1), q(arquivo(Conciliacao)));

    j.EditXmlFile->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, so after setCurrentIndex the signal
    // is sent by hand.
    emit j.EditXmlFile->activated(1);
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("<ConciliacoesBancarias")));
    EXPECT_EQ(j.painelEstado->text(), QStringLiteral("OK"));

    // The broken copy is still well-formed XML: it opens without a dialog, and its wrong entity
    // code 62X1 matters only to the validation.
    escolhe(j, arquivo(audesp::demo::DocumentoComErroDaCidade));
    ASSERT_EQ(dialogosDeArquivo.size(), 1u);
    EXPECT_EQ(dialogosDeArquivo[0].second, q(xml()) + '/') << "the output folder of the year";
    EXPECT_EQ(j.EditXmlFile->currentText(), q(arquivo(audesp::demo::DocumentoComErroDaCidade)));
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("<gen:Entidade>62X1</gen:Entidade>")));
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("Gestão Pública"))) << "read as ISO-8859-1";
    EXPECT_TRUE(dialogos->chamadas.empty());
}

// Regression: a path typed into the file's edit and Enter opened nothing.
TEST_F(TFormXmlEditTest, CaminhoDigitadoEEnterNaoAbriaOArquivo)
{
    TFormXmlEdit& j = abre();
    j.EditXmlFile->setFocus();
    // The keys go to the combo box's line edit, so Enter takes the same way as from a keyboard.
    QTest::keyClicks(j.EditXmlFile->lineEdit(), q(arquivo(Conciliacao)));
    QTest::keyClick(j.EditXmlFile->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("<ConciliacoesBancarias")));
    EXPECT_EQ(j.painelEstado->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialogos->chamadas.empty()) << testing::PrintToString(dialogos->textos());
    EXPECT_TRUE(j.isVisible()) << "Enter does not close the window";
}

TEST_F(TFormXmlEditTest, ArquivoQueFaltaEAvisado)
{
    TFormXmlEdit& j = abre();
    j.EditXmlFile->setEditText(QString());
    j.btnLoadClick();
    EXPECT_EQ(ultimo().texto, "Especifique o arquivo a ser aberto!");
    const fs::path sumiu = xml() / "NAO_EXISTE.XML";
    j.EditXmlFile->setEditText(q(sumiu));
    j.btnLoadClick();
    EXPECT_EQ(ultimo().texto,
              "O Arquivo \"" + sumiu.string() + "\" não existe ou não foi encontrado no caminho especificado!");
    EXPECT_TRUE(j.MemoXml->toPlainText().isEmpty());

    // With no document loaded, both buttons first offer the file dialog. The cleared path cancels
    // it, and only then comes each button's own message.
    arquivoDoDialogo.clear();
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ultimo().texto, "Informe qual xml você deseja validar!");
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ultimo().texto, "Informe qual xml você deseja visualizar!");
    EXPECT_EQ(dialogosDeArquivo.size(), 2u) << "each offers the file dialog";
    EXPECT_TRUE(relatoriosImpressos.empty());
}

// F3 goes from line to line by block and column; the line breaks of the file do not move the
// selection.
TEST_F(TFormXmlEditTest, F3DeLinhaEmLinhaEAvisoDoFim)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(audesp::demo::DocumentoComErroDaCidade));
    // Typed in lower case although the element is written with capitals: the search ignores case.
    j.Edit1->setText(QStringLiteral("codigoaplicacaofixo"));
    j.MemoXml->moveCursor({0, 0});
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(selecao(j), (Selecao{18, 8, QStringLiteral("C")}));
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(selecao(j), (Selecao{24, 8, QStringLiteral("C")}));
    EXPECT_TRUE(dialogos->chamadas.empty());
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(ultimo().texto, "Fim da busca!");
    EXPECT_EQ(j.MemoXml->cursor().linha, 1) << "the next search starts at the third line";
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(selecao(j).linha, 18);

    // Found only on the caret's own line: the end.
    j.Edit1->setText(QStringLiteral("62X1"));
    j.Find(12, 1);
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(ultimo().texto, "Fim da busca!");
    EXPECT_EQ(j.painelPosicao->text(), QStringLiteral("Pos: 2.1"));
}

// The text is selected with Shift and the keys or with the mouse, copied with Ctrl+C; the status bar
// follows the caret.
TEST_F(TFormXmlEditTest, TextoSelecionadoPeloTecladoEPeloMouseECopiado)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(Cadastros));
    VisaoDoTexto* texto = j.MemoXml;
    texto->setFocus();
    const int linha = 12;  // "    <gen:Entidade>6291</gen:Entidade>"
    texto->moveCursor({linha, 0});
    QTest::keyClick(texto, Qt::Key_End);
    EXPECT_EQ(texto->cursor(), (VisaoDoTexto::Posicao{linha, static_cast<int>(texto->linha(linha).size())}));
    QTest::keyClick(texto, Qt::Key_Home);
    // Home goes to column 0, so four steps pass the indentation and fourteen more, with Shift,
    // cover "<gen:Entidade>".
    for (int i = 0; i < 4; ++i) QTest::keyClick(texto, Qt::Key_Right);
    for (int i = 0; i < 14; ++i) QTest::keyClick(texto, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(texto->textoSelecionado(), QStringLiteral("<gen:Entidade>"));
    // Down keeps the column, 18, on the next line. There it falls after four blanks and the
    // fourteen characters of "<gen:Municipio", and the anchor stays where it was.
    QTest::keyClick(texto, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(texto->textoSelecionado(), QStringLiteral("<gen:Entidade>6291</gen:Entidade>\n    <gen:Municipio"));
    QTest::keyClick(texto, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), texto->textoSelecionado());
    EXPECT_EQ(j.painelPosicao->text(), QStringLiteral("Pos: %1.19").arg(linha + 2));

    // A click puts the caret under it, a Shift click selects up to it.
    texto->verticalScrollBar()->setValue(0);
    // With both scroll bars at 0, a line's number is also its row on the screen, which the points
    // below rely on.
    texto->horizontalScrollBar()->setValue(0);
    const QFontMetrics medida(texto->font());
    // Turns a line and a column into a pixel: a margin of 3 and the width of one character per
    // column, and a little below the top of the line. The width of one letter is enough only
    // because the memo's font has a fixed width.
    const auto ponto = [&](int l, int c) {
        return QPoint(3 + c * medida.horizontalAdvance(QLatin1Char('M')), l * medida.lineSpacing() + 2);
    };
    QTest::mouseClick(texto->viewport(), Qt::LeftButton, {}, ponto(linha, 4));
    EXPECT_EQ(texto->cursor(), (VisaoDoTexto::Posicao{linha, 4}));
    QTest::mouseClick(texto->viewport(), Qt::LeftButton, Qt::ShiftModifier, ponto(linha, 8));
    // From column 4 to column 8 are four characters; the caret at 8 shows as 9.
    EXPECT_EQ(texto->textoSelecionado(), QStringLiteral("<gen"));
    EXPECT_EQ(j.painelPosicao->text(), QStringLiteral("Pos: %1.9").arg(linha + 1));
}

// A file that is no well-formed document: the memo shows it, the status bar where it breaks, and
// validation reports that place.
TEST_F(TFormXmlEditTest, ArquivoMalFormadoMostraOErroNaBarraENaValidacao)
{
    const fs::path quebrado = xml() / "QUEBRADO.XML";
    // The closing tag on the third line does not match its opening one. The status bar and the
    // message count it as 3, the memo's selection as 2.
    std::ofstream(quebrado, std::ios::binary) << "<?xml version=\"1.0\"?>\n<Raiz>\n  <Item>1</Itm>\n</Raiz>\n";
    TFormXmlEdit& j = abre();
    escolhe(j, quebrado);
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("</Itm>")));
    EXPECT_TRUE(j.painelEstado->text().startsWith(QStringLiteral("Error in: 3.")))
        << j.painelEstado->text().toStdString();
    EXPECT_FALSE(j.painelErro->text().isEmpty());
    // Validating a broken document must lead to the same place the status bar already names, not
    // to a schema check.
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ultimo().texto.rfind("Arquivo inválido! \rLINHA:3\r", 0), 0u) << ultimo().texto;
    EXPECT_EQ(selecao(j).linha, 2);
}

TEST_F(TFormXmlEditTest, AbaDaArvoreRecusadaSemArquivo)
{
    TFormXmlEdit& j = abre();
    j.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(ultimo().texto, "Nenhum arquivo para exibir!");
    // The refused change must be undone as well, or the user would be left on an empty tree.
    EXPECT_EQ(j.PageControl1->currentIndex(), 0);

    escolhe(j, arquivo(Cadastros));
    j.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(j.PageControl1->currentIndex(), 1);
    EXPECT_EQ(j.lblArquivo->text(), q(arquivo(Cadastros)));
    const QAbstractItemModel* arvore = j.XmlBrowser->model();
    ASSERT_EQ(arvore->rowCount(), 1);
    const QModelIndex raiz = arvore->index(0, 0);
    EXPECT_TRUE(raiz.data().toString().startsWith(QStringLiteral("CadastrosContabeis"))) << texto(raiz);
    ASSERT_GE(arvore->rowCount(raiz), 2);
    // In the tree, column 0 holds the element's name and column 1 its text, as the year 2022 shows
    // below.
    const QModelIndex descritor = arvore->index(0, 0, raiz);
    EXPECT_EQ(descritor.data().toString(), QStringLiteral("Descritor"));
    EXPECT_EQ(arvore->index(0, 0, descritor).data().toString(), QStringLiteral("gen:AnoExercicio"));
    EXPECT_EQ(arvore->index(0, 1, descritor).data().toString(), QStringLiteral("2022"));
}

// A branch followed by another reads its next batch when its end comes into view, and nothing of the
// other one; the element column widens to the longer name the batch brings.
TEST_F(TFormXmlEditTest, RamoSeguidoDeOutroLeOLoteSeguinteQuandoSeuFimAparece)
{
    // Each branch has 500 items more than one batch, so two reads are needed to complete it and
    // the second one is not full.
    const int lote = static_cast<int>(ModeloArvoreXml::Lote), itens = lote + 500;
    const QString nomeLongo = QStringLiteral("ItemDoSegundoLoteComUmNomeMuitoMaisLongoQueOsOutros");
    std::string documento = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Listas>\n";
    for (const std::string lista : {"Primeira", "Segunda"}) {
        documento += "  <" + lista + ">\n";
        for (int i = 0; i < itens; ++i) {
            // Only the last item bears the long name. It comes with the second batch, so the
            // column can have widened only after that batch was read.
            const std::string item = i == itens - 1 ? nomeLongo.toStdString() : "Item";
            documento += "    <" + item + ">" + std::to_string(i) + "</" + item + ">\n";
        }
        documento += "  </" + lista + ">\n";
    }
    documento += "</Listas>\n";
    const fs::path listas = xml() / "LISTAS.XML";
    PastaTemporaria::grava(listas, documento);
    TFormXmlEdit& j = abre();
    escolhe(j, listas);
    j.PageControl1->setCurrentIndex(1);
    QTreeView* arvore = j.XmlBrowser;
    const QAbstractItemModel* modelo = arvore->model();
    // The document's root is row 0 of the model; the two lists are its rows 0 and 1.
    const QModelIndex primeira = modelo->index(0, 0, modelo->index(0, 0)),
                      segunda = modelo->index(1, 0, modelo->index(0, 0));
    ASSERT_EQ(modelo->rowCount(primeira), lote);
    ASSERT_EQ(modelo->rowCount(segunda), lote);
    // Half of a batch down, the last row read is still far below the screen, so nothing more may
    // be read.
    arvore->scrollTo(modelo->index(lote / 2, 0, primeira));
    EXPECT_EQ(modelo->rowCount(primeira), lote) << "its end is not on the screen yet";
    // Centring the last row read puts the end of the branch well inside the view; row itens - 1
    // exists only once the rest was read.
    arvore->scrollTo(modelo->index(lote - 1, 0, primeira), QAbstractItemView::PositionAtCenter);
    EXPECT_EQ(modelo->rowCount(primeira), itens);
    EXPECT_EQ(modelo->index(itens - 1, 1, primeira).data().toString(), QString::number(itens - 1));
    // The second list lies right after the first, and its count must not have changed.
    EXPECT_EQ(modelo->rowCount(segunda), lote);
    // An item is on the third level, below the root and its list, so three indentations come
    // before its name.
    EXPECT_GE(arvore->columnWidth(0),
              3 * arvore->indentation() + QFontMetrics(arvore->font()).horizontalAdvance(nomeLongo));
}

// Regression: the element column was about 75 px wide and cut the names.
TEST_F(TFormXmlEditTest, ColunaDosElementosCortavaOsNomes)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(Cadastros));
    j.PageControl1->setCurrentIndex(1);
    QTreeView* arvore = j.XmlBrowser;
    const QAbstractItemModel* modelo = arvore->model();
    // The widest name shown, with the indentation of its depth: what the column must hold.
    const auto largura = [&] {
        int maior = 0;
        const QFontMetrics medida(arvore->font());
        // Goes down only into expanded items, since a name that is not shown needs no room. An
        // item at level 0 has one indentation before it, one at level 2 has three.
        const std::function<void(const QModelIndex&, int)> mede = [&](const QModelIndex& item, int nivel) {
            maior =
                std::max(maior, arvore->indentation() * (nivel + 1) + medida.horizontalAdvance(item.data().toString()));
            if (arvore->isExpanded(item))
                for (int i = 0; i < modelo->rowCount(item); ++i) mede(modelo->index(i, 0, item), nivel + 1);
        };
        mede(modelo->index(0, 0), 0);
        return maior;
    };
    EXPECT_GE(arvore->columnWidth(0), largura());
    // A deeper branch opened: the column follows its names.
    const QModelIndex raiz = modelo->index(0, 0);
    // Opens every grandchild of the root, one level deeper than what the tree shows at first, and
    // then measures again with the new names.
    for (int i = 0; i < modelo->rowCount(raiz); ++i)
        for (int k = 0; k < modelo->rowCount(modelo->index(i, 0, raiz)); ++k)
            arvore->expand(modelo->index(k, 0, modelo->index(i, 0, raiz)));
    EXPECT_GE(arvore->columnWidth(0), largura());
}

TEST_F(TFormXmlEditTest, ValidaOArquivoDaCidadeEApontaOErroDaCopiaQuebrada)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(Cadastros));
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    ASSERT_FALSE(dialogos->chamadas.empty());
    EXPECT_EQ(ultimo().texto, "Arquivo validado!");
    // A valid document is reported as information, not as a warning.
    EXPECT_EQ(ultimo().tipo, TipoDialogo::mtInformation);

    escolhe(j, arquivo(audesp::demo::DocumentoComErroDaCidade));
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    // A reference into the recorded dialogs: nothing below may open another one while it is in
    // use.
    const std::string& aviso = ultimo().texto;
    EXPECT_EQ(aviso.rfind("Arquivo inválido! \rLINHA:13\rCARACTER NA POSIÇÃO:", 0), 0u) << aviso;
    EXPECT_NE(aviso.find("Entidade"), std::string::npos) << aviso;
    // The selection sits on the character the message names: line 13, one column before its position.
    const auto depois = aviso.find("POSIÇÃO:") + std::string("POSIÇÃO:").size();
    // stoi reads the digits and stops at the first character after them, so the rest of the
    // message does no harm.
    const int posicao = std::stoi(aviso.substr(depois));
    const Selecao s = selecao(j);
    EXPECT_EQ(s.linha, 12);
    // A position of 20 expects column 19, and a position of 1 stays at column 1, the first there
    // is.
    EXPECT_EQ(s.coluna, std::max(1, posicao - 1));
    EXPECT_EQ(s.texto.size(), 1);
    // Two entries are the two documents chosen; a third would be the request for a schema.
    EXPECT_TRUE(dialogosDeArquivo.size() == 2u) << "no XSD asked for: the demo's XSD folder has it";
}

TEST_F(TFormXmlEditTest, XsdQueFaltaPedidoEDepoisODialogoMostraTodosOsArquivos)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(Conciliacao));
    EXPECT_EQ(j.filtroDoDialogo(), QStringLiteral("Arquivos XML (*.xml *.XML)"));
    arquivoDoDialogo.clear();  // the XSD dialog is cancelled
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    ASSERT_GE(dialogos->chamadas.size(), 2u);
    // The first message names the exact file looked for, with the document's kind as a subfolder
    // and its year in the name.
    EXPECT_EQ(dialogos->chamadas[0].texto,
              "Localize o arquivo " + xsd().string() + "/conciliacoes/AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A.XSD");
    EXPECT_EQ(dialogosDeArquivo.back().first, QStringLiteral("*.XSD"));
    // Without the schema the document is still checked for its form, and the message has to say
    // that the schema was not part of it.
    EXPECT_EQ(ultimo().texto, "Arquivo bem formado! O esquema (XSD) não foi verificado.") << "its form only";
    // Once a schema was asked for, the filter of the dialog stays empty for the documents chosen
    // afterwards too.
    EXPECT_TRUE(j.filtroDoDialogo().isEmpty());
    escolhe(j, arquivo(Cadastros));
    EXPECT_TRUE(dialogosDeArquivo.back().first.isEmpty());
}

TEST_F(TFormXmlEditTest, RelatorioDasContasCorrentesPelaPerguntaDeAgrupamento)
{
    TFormXmlEdit& j = abre();
    escolhe(j, arquivo(ContasCorrentes));
    // One answer to the grouping question, with the reports it should print and the index the
    // records should be sorted by. The index is null where nothing is printed.
    struct Caso {
        ResultadoModal resposta;
        std::vector<std::string> impressos;
        const char* indice;
    };
    for (const Caso& c :
         {Caso{ResultadoModal::mrCancel, {}, nullptr}, Caso{ResultadoModal::mrYes, {"RELATORIO_CONTA"}, "CONTA"},
          Caso{ResultadoModal::mrNo, {"RELATORIO_TAG"}, "TAG;CAMPOS;CORRENTE"}}) {
        // Both records are emptied on each round, so the counts below belong to this answer alone.
        relatoriosImpressos.clear();
        dialogos->chamadas.clear();
        // Queued before the click, because the question is asked and answered inside it. Yes
        // stands for the first label, &CONTA, and No for the second, &TAG.
        dialogos->responde(c.resposta);
        QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogos->chamadas.size(), 1u);
        const auto& pergunta = dialogos->chamadas[0];
        EXPECT_EQ(pergunta.titulo, "AUDESP");
        EXPECT_EQ(pergunta.rotulos, (std::vector<std::string>{"&CONTA", "&TAG", "&Cancelar"}));
        EXPECT_EQ(pergunta.tipo, TipoDialogo::mtInformation);
        EXPECT_EQ(pergunta.texto.rfind("Agrupar relatório por...\rCONTA - ", 0), 0u);
        EXPECT_EQ(relatoriosImpressos, c.impressos);
        // A cancelled question loads no records to look at, and a string cannot be compared with a
        // null pointer.
        if (c.indice) {
            EXPECT_EQ(j.relatorios().Qrb.indexFieldNames(), c.indice);
        }
    }
}

TEST_F(TFormXmlEditTest, TipoInesperadoEAvisado)
{
    TFormXmlEdit& j = abre();
    // This document opens like the others; it is the report button that does not know its kind,
    // and it must say so without printing.
    escolhe(j, arquivo(Conciliacao));
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ultimo().texto, "O arquivo " + arquivo(Conciliacao).string() + " não é do tipo esperado!");
    EXPECT_TRUE(relatoriosImpressos.empty());
}

TEST_F(TFormXmlEditTest, RelatorioDosCadastrosEmPdf)
{
    TFormXmlEdit& j = abre();
    QTemporaryDir saida;
    const QString pdf = saida.filePath(QStringLiteral("cadastros.pdf"));
    // Replaces the hook set by abre. It still notes the name, and prints to a file so that the
    // text can be read back.
    j.imprime = [&](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados) {
        relatoriosImpressos.push_back(relatorio.nome);
        ImprimeParaArquivo(relatorio, dados, QStringLiteral("PDF"), pdf);
    };
    escolhe(j, arquivo(Cadastros));
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(relatoriosImpressos, std::vector<std::string>{"CADASTROS"});
    const QString texto = textoDoPdf(pdf);
    // The title comes from the kind of the document, the town from the client record, and the
    // other texts from the document itself.
    esperaContem(texto, {QStringLiteral("RELATÓRIO DO ARQUIVO XML - CADASTROS CONTÁBEIS"),
                         QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("CodigoAplicacao"),
                         QStringLiteral("SUS"), QStringLiteral("AGENCIA CENTRO")});
}

// The balances print without the accounts whose final balance is zero or missing; the filter goes
// once the report is printed.
TEST_F(TFormXmlEditTest, SaldosDasContasContabeisSemOsZeradosSoDuranteAImpressao)
{
    // Copied before the window opens, as SetUp does not bring this document.
    fs::copy_file(Esperados / ContaContabil, xml() / ContaContabil);
    TFormXmlEdit& j = abre();
    int impressas = 0;
    bool algumZerado = false;
    j.imprime = [&](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados&) {
        relatoriosImpressos.push_back(relatorio.nome);
        // The records are walked through inside the hook because the filter is in force only while
        // the report prints.
        auto& qrb = j.relatorios().Qrb;
        for (qrb.first(); !qrb.eof(); qrb.next()) {
            ++impressas;
            const auto& saldo = qrb.field("SALDOATUAL");
            // Once true it stays true, so a single balance that is zero or null anywhere in the
            // records is enough to fail.
            algumZerado = algumZerado || saldo.isNull() || saldo.asDecimal() == audesp::Decimal();
        }
    };
    escolhe(j, arquivo(ContaContabil));
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(relatoriosImpressos, std::vector<std::string>{"CONTA_CONTABIL"});
    // Without this, a filter that removed every account would pass the next check.
    EXPECT_GT(impressas, 0);
    EXPECT_FALSE(algumZerado);
    // The filter must be off again, or whatever reads these records next would miss the accounts
    // with no balance.
    EXPECT_FALSE(j.relatorios().Qrb.filtered());
    EXPECT_EQ(j.relatorios().Qrb.indexFieldNames(), "CONTA");
}

TEST_F(TFormXmlEditTest, PecaInicialDoPlanejamentoComOTituloDoCaminho)
{
    const fs::path ppa = xml() / "AUDESP_PPA_INICIAL_2022_A.XML";
    // The expected document keeps its own name in the output folder, since the title checked
    // below, PPA INICIAL, is drawn from the path.
    fs::copy_file(fs::path(AUDESP_SOURCE_DIR) / "tests/planning/esperados" / ppa.filename(), ppa);
    TFormXmlEdit& j = abre();
    QTemporaryDir saida;
    const QString pdf = saida.filePath(QStringLiteral("ppa.pdf"));
    j.imprime = [&](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados) {
        relatoriosImpressos.push_back(relatorio.nome);
        ImprimeParaArquivo(relatorio, dados, QStringLiteral("PDF"), pdf);
    };
    escolhe(j, ppa);
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(relatoriosImpressos, std::vector<std::string>{"PLANEJAMENTO"});
    // The planning records are sorted by tag and then by CORRENTE, not by account as the balances
    // are.
    EXPECT_EQ(j.relatorios().Qrb.indexFieldNames(), "TAG;CORRENTE");
    esperaContem(textoDoPdf(pdf), {QStringLiteral("PPA INICIAL")});
}

// The demo town as the README's first command builds it: its AUDESP.INI names its XSD folder (a
// second [PATH] section used to hide it), so the viewer validates the registrations the monthly run
// writes and names line 13 of the broken copy, without asking for a folder or a schema.
TEST(TFormXmlEditNaDemonstracao, ValidaUmArquivoEApontaOErroDoOutro)
{
    // Built without the fixture: the fixture writes an INI file of its own, and here the one made
    // by the demo builder is what has to work.
    audesp::teste::InstalaDialogosGravados dialogos;
    PastaTemporaria pasta;
    const fs::path demo = pasta / "demo";
    audesp::demo::ConstroiCidadeDeDemonstracao(
        demo, {AUDESP_SCHEMA_DIR, fs::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", fs::path()});
    // Checked on its own first, so a wrong folder shows up here and not as a failed validation
    // further down.
    EXPECT_EQ(audesp::ConfiguracaoAudesp(demo / "AUDESP.INI").PastaXsd(), (demo / "xsd").string());
    const fs::path xml = demo / "xml" / "2022";
    fs::copy_file(Esperados / Cadastros, xml / Cadastros);
    // The program must start on the demo's INI file, so the builder has to have finished before
    // inicio is used.
    audesp::LinhaComando linha;
    linha.arquivoIni = demo / "KOVA.INI";
    linha.parametros = {"ok"};
    InicioAudesp inicio(linha);
    ASSERT_NE(inicio.inicia(), nullptr);
    TFormXmlEdit j(*inicio.dm());
    // If the schema folder were not found, this cancelled answer would keep the test from stopping
    // at a dialog.
    j.dialogoDePasta = [](const QString&) { return QString(); };
    // The valid document goes first and the broken copy second; the two recorded messages are
    // checked in that order.
    for (const fs::path& arquivo : {xml / Cadastros, xml / audesp::demo::DocumentoComErroDaCidade}) {
        j.EditXmlFile->setEditText(q(arquivo));
        j.btnLoadClick();
        QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    }
    ASSERT_EQ(dialogos->chamadas.size(), 2u) << testing::PrintToString(dialogos->textos());
    EXPECT_EQ(dialogos->chamadas[0].texto, "Arquivo validado!");
    EXPECT_EQ(dialogos->chamadas[1].texto.rfind("Arquivo inválido! \rLINHA:13\r", 0), 0u);
}

// A registrations file whose DOCTYPE names a DTD of the network, a parameter entity of the network
// and external entities (a local file, an address of the network): opening it, its tree, its
// validation and its report ask nothing of the network and show nothing of the outside text.
TEST_F(TFormXmlEditTest, DoctypeDaRedeOuEntidadeExternaNaoBuscaNadaNemMostraOQueEstaFora)
{
    // Listens during the whole test. Its address is written into the document, so any attempt to
    // fetch one of the entities is recorded as a request.
    audesp::teste::OuvinteHttp ouvinte;
    const std::string segredo = "SEGREDO-DE-FORA";
    // A text that is in no other place, so finding it anywhere in the window means the file was
    // read.
    PastaTemporaria::grava(cidade.pasta() / "segredo.txt", segredo);
    std::string texto = PastaTemporaria::le(Esperados / Cadastros);
    // The declaration goes right before the root element, where XML expects it, and the rest of
    // the document stays as it was.
    texto.insert(texto.find("<CadastrosContabeis"),
                 "<!DOCTYPE CadastrosContabeis SYSTEM \"" + ouvinte.url("/audesp.dtd") + "\" [\n" +
                     "  <!ENTITY % remota SYSTEM \"" + ouvinte.url("/parametro.dtd") + "\">\n  %remota;\n" +
                     "  <!ENTITY segredo SYSTEM \"file://" + (cidade.pasta() / "segredo.txt").string() + "\">\n" +
                     "  <!ENTITY distante SYSTEM \"" + ouvinte.url("/entidade.xml") + "\">\n]>\n");
    // The 24 characters replaced are the opening tag (21) and "SUS" (3). The "<" that was searched
    // for as well stays, so the closing tag remains whole.
    texto.replace(texto.find("<NomeCodigoAplicacao>SUS<"), 24, "<NomeCodigoAplicacao>&segredo;&distante;");
    const fs::path hostil = xml() / "HOSTIL_Cadastros-Contabeis.XML";
    PastaTemporaria::grava(hostil, texto);

    TFormXmlEdit& j = abre();
    // Collects every text the window shows, from the memo to the dialogs, for a single search at
    // the end.
    std::vector<QString> vistos;
    escolhe(j, hostil);
    vistos.push_back(j.MemoXml->toPlainText());
    vistos.push_back(j.painelErro->text());
    j.PageControl1->setCurrentIndex(1);
    QAbstractItemModel* arvore = j.XmlBrowser->model();
    // Walks the whole tree, names and values. Children come in batches, so they are fetched until
    // none is left; otherwise a text in an unread batch would escape the search.
    const std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& item) {
        while (arvore->canFetchMore(item)) arvore->fetchMore(item);
        for (int i = 0; i < arvore->rowCount(item); ++i) {
            vistos.push_back(arvore->index(i, 0, item).data().toString());
            vistos.push_back(arvore->index(i, 1, item).data().toString());
            percorre(arvore->index(i, 0, item));
        }
    };
    percorre({});
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    // The report is not printed; the hook only collects the field texts of the records it would
    // print.
    j.imprime = [&](const audesp::relatorio::Definicao&, const audesp::relatorio::Dados&) {
        auto& qrb = j.relatorios().Qrb;
        for (qrb.first(); !qrb.eof(); qrb.next()) vistos.push_back(q(qrb.field("CAMPOS").asText()));
    };
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    // Taken last, so the messages of the validation and of the report are both included.
    for (const std::string& t : dialogos->textos()) vistos.push_back(q(t));

    EXPECT_TRUE(ouvinte.pedidos().empty()) << testing::PrintToString(ouvinte.pedidos());
    for (const QString& visto : vistos) EXPECT_FALSE(visto.contains(q(segredo))) << visto.toStdString();
    EXPECT_TRUE(j.MemoXml->toPlainText().contains(QStringLiteral("<NomeCodigoAplicacao>&segredo;&distante;<")));
    // Finding the references in the tree also proves that the walk reached the changed element;
    // without it, the search for the secret could pass on an empty tree.
    EXPECT_NE(std::find(vistos.begin(), vistos.end(), QStringLiteral("&segredo;&distante;")), vistos.end())
        << "the tree shows the references as written";
    // The first message recorded comes from the validation, as opening the document and its tree
    // must not have raised any.
    EXPECT_EQ(dialogos->chamadas.front().texto.rfind("Arquivo inválido! \rLINHA:9\r", 0), 0u)
        << "the validation refuses the DOCTYPE at its line";
}

// Regression: a document of ten levels of nested entities kept the window at "Carregando Arquivo..."
// for hours, its "Cancelar" never seen. Opening it, validating it, its tree and its report each
// answer within a second, at the reference to the entity that nests the others.
TEST_F(TFormXmlEditTest, EntidadesAninhadasPrendiamAJanela)
{
    const fs::path aninhadas = xml() / "ANINHADAS.XML";
    PastaTemporaria::grava(aninhadas, audesp::teste::DocumentoDeEntidadesAninhadas());
    const int linha = audesp::teste::LinhaDaReferenciaAninhada;
    // All four ways into the document have to give this same cause, naming the entity e9.
    const std::string causa = "entidade que se refere a outra entidade não é aceita: e9";
    TFormXmlEdit& j = abre();
    QElapsedTimer relogio;
    relogio.start();
    escolhe(j, aninhadas);
    // restart returns the milliseconds since the last start and begins again from zero, so each
    // step is measured apart from the others.
    EXPECT_LT(relogio.restart(), 1000) << "opening";
    EXPECT_TRUE(j.painelEstado->text().startsWith(QStringLiteral("Error in: %1.").arg(linha)))
        << j.painelEstado->text().toStdString();
    EXPECT_EQ(j.painelErro->text().toStdString(), causa);

    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    EXPECT_LT(relogio.restart(), 1000) << "Validar";
    EXPECT_EQ(ultimo().texto.rfind("Arquivo inválido! \rLINHA:" + std::to_string(linha) + "\r", 0), 0u)
        << ultimo().texto;
    EXPECT_NE(ultimo().texto.find("CAUSA DO ERRO:" + causa), std::string::npos) << ultimo().texto;
    // The message counts lines from 1 and the memo from 0.
    EXPECT_EQ(selecao(j).linha, linha - 1);

    j.PageControl1->setCurrentIndex(1);
    EXPECT_LT(relogio.restart(), 1000) << "the tree";
    EXPECT_NE(ultimo().texto.find("não é um documento XML válido: " + causa), std::string::npos) << ultimo().texto;
    // A document that was refused leaves the tree empty rather than half filled.
    EXPECT_EQ(j.XmlBrowser->model()->rowCount(), 0);

    j.PageControl1->setCurrentIndex(0);
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_LT(relogio.restart(), 1000) << "the report";
    EXPECT_NE(ultimo().texto.find("não é um documento XML válido: " + causa), std::string::npos) << ultimo().texto;
    // The report button gives the cause and must stop there, before the print hook.
    EXPECT_TRUE(relatoriosImpressos.empty());
}

// Regression: a click on the tree's tab without a file gave its warning twice (the click and the
// tab's change each asked).
TEST_F(TFormXmlEditTest, AbaDaArvoreSemArquivoAvisavaDuasVezes)
{
    TFormXmlEdit& j = abre();
    QTabBar* abas = j.PageControl1->tabBar();
    // A real click on the tab, as setCurrentIndex would bring only the tab's change and not the
    // click that used to warn as well.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    // Comparing the whole list, and not just the last message, is what shows that the warning came
    // once.
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Nenhum arquivo para exibir!"});
    EXPECT_EQ(j.PageControl1->currentIndex(), 0);
}

// A current-account document of about 15 MB (three pieces of the reading and more): the demo's first
// item repeated before the demo's items, the entity of the last copy not a number.
class TFormXmlEditArquivoGrandeTest : public TFormXmlEditTest {
protected:
    // Copies of the first item put before the document's own items, the faulty one included.
    static constexpr int Copias = 30000;
    fs::path grande() const { return xml() / "CONTAS-CORRENTES-GRANDE.XML"; }
    std::uintmax_t tamanho = 0;
    // Lines as the memo counts them: one more than the line breaks, so a break at the very end
    // leaves an empty last line.
    int linhas = 0;
    int linhaDoErro = 0;  // 1-based
    // Counted in SetUp from the lines that begin with exactly four blanks and "<". The searched
    // text, line break included, has six characters, so the one at p + 6 follows the "<"; when it
    // is "/", the line closes a tag and is not counted.
    int registros = 0;

    void SetUp() override
    {
        TFormXmlEditTest::SetUp();
        const std::string modelo = PastaTemporaria::le(Esperados / ContasCorrentes);
        // The first character of the line after the list's opening tag, where the copies are put
        // in.
        const std::size_t inicio = modelo.find('\n', modelo.find("<ContasCorrentes>")) + 1;
        const std::string fimDoItem = "</DisponibilidadeFinanceira>\r\n";
        // One whole item with its closing line break. With inicio at 100 and the closing tag at
        // 400, its 30 characters end at 430, so 330 are taken.
        const std::string item = modelo.substr(inicio, modelo.find(fimDoItem, inicio) + fimDoItem.size() - inicio);
        std::string texto = modelo.substr(0, inicio);
        // Starts at 1 because the last of the copies, the one with the wrong entity, is added
        // further down: 29,999 good ones and then that one.
        for (int i = 1; i < Copias; ++i) texto += item;
        linhaDoErro = 1 + static_cast<int>(std::count(texto.begin(), texto.end(), '\n')) +
                      static_cast<int>(std::count(
                          item.begin(), item.begin() + static_cast<std::ptrdiff_t>(item.find("<Entidade>")), '\n'));
        std::string comErro = item;
        // The 14 characters replaced are the tag (10) and the number (4); the "<" of the closing
        // tag stays in place.
        comErro.replace(comErro.find("<Entidade>6291<"), 14, "<Entidade>ENTIDADEERRADA");
        // The rest of the document follows the copies: its own items, the first one among them
        // again, and the closing tags.
        texto += comErro + modelo.substr(inicio);
        PastaTemporaria::grava(grande(), texto);
        tamanho = texto.size();
        linhas = 1 + static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
        // The records: the items right under ContasCorrentes, four blanks in.
        for (std::size_t p = inicio - 1; (p = texto.find("\n    <", p)) != std::string::npos; ++p)
            if (texto[p + 6] != '/') ++registros;
    }
    // The peak resident memory of the process since the last zeraPico, in bytes.
    static double picoDeMemoria()
    {
        // Linux gives the peak as the VmHWM line, in kB, hence the factor 1024. Without that file
        // or line the result is 0.
        std::ifstream status("/proc/self/status");
        for (std::string linha; std::getline(status, linha);)
            if (linha.rfind("VmHWM:", 0) == 0) return std::atof(linha.c_str() + 6) * 1024;
        return 0;
    }
    // Writing 5 to this file makes Linux start the peak again from the memory in use now. The
    // stream is a temporary, so it is closed, and the value written, by the end of the statement.
    static void zeraPico() { std::ofstream("/proc/self/clear_refs") << "5"; }
    // The wait window's "Cancelar", while one is up.
    static QPushButton* cancelar()
    {
        // Null when no modal window is open, and also when the open one has no such button, so
        // callers can ask at any moment.
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal->findChild<QPushButton*>(QStringLiteral("btnCancelarEspera")) : nullptr;
    }
};

// The old road loaded the whole text into a text box (200 MB took two minutes and 2.7 GB): the text
// is read a piece at a time, its first screen shown while the rest is read, in memory of about its
// size.
TEST_F(TFormXmlEditArquivoGrandeTest, ArquivoGrandeMostraAPrimeiraTelaLogoEOcupaPoucoMais)
{
    TFormXmlEdit& j = abre();
    // With a file of fewer pieces, the reading could end before a pause came to look at it.
    ASSERT_GT(tamanho, 3 * audesp::TextoDoArquivo::PedacoDaLeitura);
    // At each pause of the open: the first screen while the file is still being read.
    bool primeiraTelaAntesDoFim = false, esperaComCancelar = false;
    // An interval of 0 fires each time events are handled. The click below returns only when the
    // file is open, so the timer is the way to look at the window in between.
    QTimer pausas;
    pausas.setInterval(0);
    QObject::connect(&pausas, &QTimer::timeout, [&] {
        const auto& texto = j.MemoXml->texto();
        // Each flag keeps its value once true, as a single pause with that state is enough. The
        // text can still be null at the first pauses, and more than 30 lines count as a first
        // screen.
        primeiraTelaAntesDoFim = primeiraTelaAntesDoFim || (texto && !texto->Completo() && j.MemoXml->linhas() > 30);
        esperaComCancelar = esperaComCancelar || cancelar() != nullptr;
    });
    pausas.start();
    // After the reset the peak equals the memory in use, so the difference taken after the open is
    // what the open itself needed at most.
    zeraPico();
    const double antes = picoDeMemoria();
    escolhe(j, grande());
    const double acrescimo = picoDeMemoria() - antes;
    pausas.stop();
    EXPECT_TRUE(primeiraTelaAntesDoFim);
    EXPECT_TRUE(esperaComCancelar);
    EXPECT_EQ(j.MemoXml->linhas(), linhas);
    EXPECT_EQ(j.painelEstado->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialogos->chamadas.empty()) << testing::PrintToString(dialogos->textos());
    // The margin is three times the file, far less than a text box with the whole text would take.
    EXPECT_LT(acrescimo, 3.0 * static_cast<double>(tamanho))
        << "the open took " << acrescimo / 1e6 << " MB for a file of " << tamanho / 1e6 << " MB";
}

// Search, the error's selection after a validation, the tree and the report keep working on it: the
// tree holds only the branches opened, a batch of children at a time.
TEST_F(TFormXmlEditArquivoGrandeTest, BuscaValidacaoArvoreERelatorioNoArquivoGrande)
{
    TFormXmlEdit& j = abre();
    escolhe(j, grande());
    j.Edit1->setText(QStringLiteral("entidadeerrada"));
    j.MemoXml->moveCursor({0, 0});
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    // Six blanks and the ten characters of "<Entidade>" come before the match, so it begins at
    // column 17 counted from 1. The caret stands after the selected character, which the status
    // bar shows as 18.
    EXPECT_EQ(selecao(j), (Selecao{linhaDoErro - 1, 17, QStringLiteral("E")}));
    EXPECT_EQ(j.painelPosicao->text(), QStringLiteral("Pos: %1.18").arg(linhaDoErro));
    QTest::keyClick(j.MemoXml, Qt::Key_F3);
    EXPECT_EQ(ultimo().texto, "Fim da busca!");

    dialogos->chamadas.clear();
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    ASSERT_EQ(dialogos->chamadas.size(), 1u) << testing::PrintToString(dialogos->textos());
    EXPECT_EQ(ultimo().texto.rfind("Arquivo inválido! \rLINHA:" + std::to_string(linhaDoErro) + "\r", 0), 0u)
        << ultimo().texto;
    EXPECT_EQ(selecao(j).linha, linhaDoErro - 1);

    j.PageControl1->setCurrentIndex(1);
    QAbstractItemModel* arvore = j.XmlBrowser->model();
    const QModelIndex raiz = arvore->index(0, 0);
    // The root holds two children, and the list of items is the second.
    ASSERT_EQ(arvore->rowCount(raiz), 2);
    const QModelIndex lista = arvore->index(1, 0, raiz);
    EXPECT_EQ(lista.data().toString(), QStringLiteral("ContasCorrentes"));
    EXPECT_EQ(arvore->rowCount(lista), static_cast<int>(ModeloArvoreXml::Lote)) << "one batch of its items";
    // Each time the end of the list comes into view, its next batch is read.
    j.XmlBrowser->setCurrentIndex(raiz);
    QTest::keyClick(j.XmlBrowser, Qt::Key_End);
    EXPECT_EQ(arvore->rowCount(lista), 2 * static_cast<int>(ModeloArvoreXml::Lote));
    // Presses End until a press adds nothing more. lidos begins at 0, so the loop runs at least
    // once, and keeps the count from before each press to compare with the one after it.
    for (int lidos = 0; lidos != arvore->rowCount(lista);) {
        lidos = arvore->rowCount(lista);
        QTest::keyClick(j.XmlBrowser, Qt::Key_End);
    }
    EXPECT_EQ(arvore->rowCount(lista), registros);
    // The items were read as rows only; their own children wait until someone opens them.
    EXPECT_EQ(arvore->rowCount(arvore->index(0, 0, lista)), 0) << "an item not opened holds nothing yet";

    int impressos = 0;
    j.imprime = [&](const audesp::relatorio::Definicao&, const audesp::relatorio::Dados&) {
        // Counts the records handed to the report, which must match the items counted in the text.
        impressos = j.relatorios().Qrb.recordCount();
    };
    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(impressos, registros);
}

// Regression: sizing the element column after every unfold and every batch laid the tree out again,
// which read the next batch of each open branch, batch after batch, until the whole document was in
// the tree (10 s and 5 GB for the first unfold of a 200 MB file). Unfolding a record reads that
// record's children and nothing else, however long the window then runs.
TEST_F(TFormXmlEditArquivoGrandeTest, DesdobrarUmRegistroLiaODocumentoInteiro)
{
    TFormXmlEdit& j = abre();
    escolhe(j, grande());
    j.PageControl1->setCurrentIndex(1);
    // Row positions and paints mean something only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QTreeView* arvore = j.XmlBrowser;
    // faltamFilhos belongs to this model and not to the general Qt interface, hence the cast.
    const auto* modelo = qobject_cast<const ModeloArvoreXml*>(arvore->model());
    ASSERT_NE(modelo, nullptr);
    // Every element the tree holds: what was read of the document.
    const std::function<int(const QModelIndex&)> lidos = [&](const QModelIndex& item) {
        int total = modelo->rowCount(item);
        for (int i = 0; i < modelo->rowCount(item); ++i) total += lidos(modelo->index(i, 0, item));
        return total;
    };
    // What the window does by itself meanwhile: its pending layouts and paints.
    const auto deixaAJanelaTrabalhar = [&] {
        // Many rounds, because one layout can lead to a read and that read to another layout; a
        // single round could stop before such a chain shows.
        for (int vez = 0; vez < 20; ++vez) {
            QApplication::processEvents();
            arvore->viewport()->repaint();
        }
    };
    deixaAJanelaTrabalhar();
    const QModelIndex lista = modelo->index(1, 0, modelo->index(0, 0));
    ASSERT_EQ(lista.data().toString(), QStringLiteral("ContasCorrentes"));
    ASSERT_EQ(modelo->rowCount(lista), static_cast<int>(ModeloArvoreXml::Lote)) << "one batch of its items";
    // Taken after the window has settled, so what its first layout read is not blamed on the
    // unfolding.
    const int antes = lidos({});

    for (const int registro : {0, 1}) {
        const QModelIndex item = modelo->index(registro, 0, lista);
        // Asked for again on each round: unfolding record 0 pushes record 1 further down.
        const QRect linha = arvore->visualRect(item);
        ASSERT_TRUE(arvore->viewport()->rect().contains(linha.center())) << "record " << registro << " on the screen";
        // The unfold mark sits in the indentation to the left of the item, so the click goes half
        // an indentation before its edge.
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                          QPoint(linha.left() - arvore->indentation() / 2, linha.center().y()));
        ASSERT_TRUE(arvore->isExpanded(item)) << "record " << registro;
        deixaAJanelaTrabalhar();
        EXPECT_GT(modelo->rowCount(item), 0) << "record " << registro;
        EXPECT_FALSE(modelo->faltamFilhos(item)) << "the record's children are all read";
    }
    const QModelIndex primeiro = modelo->index(0, 0, lista), segundo = modelo->index(1, 0, lista);
    EXPECT_EQ(modelo->rowCount(lista), static_cast<int>(ModeloArvoreXml::Lote)) << "no second batch of the records";
    // The tree may have grown only by what hangs under the two records; a batch read anywhere else
    // would break the sum.
    EXPECT_EQ(lidos({}), antes + lidos(primeiro) + lidos(segundo)) << "nothing read but the two records' children";
}

// "Cancelar" in the wait window stops the open (nothing shown), the validation (no verdict) and the
// report (nothing printed), each with "Operação Cancelada!!!".
TEST_F(TFormXmlEditArquivoGrandeTest, CancelarInterrompeAAberturaAValidacaoEORelatorio)
{
    TFormXmlEdit& j = abre();
    QTimer clique;
    clique.setInterval(0);
    // Stops itself before clicking, as the click handles events and could otherwise fire the timer
    // again. Each cancel therefore needs a new start.
    QObject::connect(&clique, &QTimer::timeout, [&] {
        if (QPushButton* botao = cancelar()) {
            clique.stop();
            QTest::mouseClick(botao, Qt::LeftButton);
        }
    });
    // Started before the open, which does not return until it is done or cancelled.
    clique.start();
    escolhe(j, grande());
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Operação Cancelada!!!"});
    EXPECT_EQ(j.MemoXml->linhas(), 0);
    // No OK and no error: a document that was not read to its end gets no state.
    EXPECT_TRUE(j.painelEstado->text().isEmpty());

    clique.start();
    dialogos->chamadas.clear();
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{"Operação Cancelada!!!"});

    // Nothing is left asking to cancel: the next open goes to its end.
    dialogos->chamadas.clear();
    // The timer is stopped here, so this open runs uncancelled and also gives the report below a
    // loaded document.
    escolhe(j, grande());
    EXPECT_EQ(j.painelEstado->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialogos->chamadas.empty());

    // The report: nothing printed.
    dialogos->responde(ResultadoModal::mrYes);
    // The grouping question is answered by the queued Yes, and the timer then cancels the wait
    // that follows.
    clique.start();
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ultimo().texto, "Operação Cancelada!!!");
    EXPECT_TRUE(relatoriosImpressos.empty());
    // The records loaded before the cancel must not stay open for a later report.
    EXPECT_FALSE(j.relatorios().Qrb.active());
}

// "XSD" appears only when the program runs in design mode.
TEST(TFormXmlEditModoDesign, BotaoXsdSoNoModoDesign)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio(cidade.linha({"ok", "design"}));
    ASSERT_NE(inicio.inicia(), nullptr);
    QPushButton* xsd = inicio.janela()->botao(QStringLiteral("BTNXSD"));
    ASSERT_NE(xsd, nullptr);
    // isHidden tells the button's own state, while isVisible would also depend on the main window
    // being on the screen.
    EXPECT_FALSE(xsd->isHidden());
    EXPECT_TRUE(xsd->isEnabled());
    EXPECT_EQ(xsd->toolTip(), QStringLiteral("Opção para modo Debug"));
}

TEST_F(TFormXmlEditTest, BotaoDaJanelaPrincipalAbreOVisualizador)
{
    TFrmPrincipalAudesp* principal = inicio.janela();
    QPushButton* botao = principal->botao(QStringLiteral("BTNABRIRXML"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(principal->botao(QStringLiteral("BTNXSD"))->isHidden()) << "only in design mode";
    audesp::teste::QuandoAbrir quandoAbrir;
    // Set before the click, which does not return while the viewer is open as a modal window.
    quandoAbrir.modal<TFormXmlEdit>([](TFormXmlEdit& visualizador) { visualizador.close(); });
    QTest::mouseClick(botao, Qt::LeftButton);
    // After the viewer closes, the main window must not be left with a current task.
    EXPECT_EQ(principal->tarefaAtual(), nullptr);
}

}  // namespace
