// The program's file dialogs in Brazilian Portuguese whatever the workstation's environment: the
// loader window's dialog lists the files' dates and sizes in the program's locale (they showed
// "28 Dec" under an English environment) and its texts in Qt's translation. On the test screen a
// dialog shows each file's name, size and date whole (Qt opened it at 639x412, which cut them), and
// the schema dialog's "*.XSD" lists schemas whatever the case of their names.

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaDeEsperaQt.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "support/DialogosGravados.h"

namespace {

class DialogosDeArquivoTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};

    void SetUp() override
    {
        qobject_cast<AplicacaoAudesp*>(QCoreApplication::instance())->instalaTraducoes();  // as main() does
        ASSERT_NE(inicio.inicia(), nullptr);
    }
};

// What the dialog's list shows in column `coluna` of the file's row.
QString naLista(const QFileDialog& dialogo, const QString& arquivo, int coluna)
{
    const auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    if (!lista || !arquivos) return QStringLiteral("(not Qt's own dialog)");
    QModelIndex indice = arquivos->index(arquivo, coluna);
    if (const auto* filtro = qobject_cast<const QAbstractProxyModel*>(lista->model()))
        indice = filtro->mapFromSource(indice);
    return lista->model()->data(indice).toString();
}

// The index of the file in column `coluna` of the dialog's list, as the list shows it.
QModelIndex naListaDoDialogo(const QFileDialog& dialogo, const QString& arquivo, int coluna)
{
    const auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    if (!lista || !arquivos) return {};
    const QModelIndex indice = arquivos->index(arquivo, coluna);
    const auto* filtro = qobject_cast<const QAbstractProxyModel*>(lista->model());
    return filtro ? filtro->mapFromSource(indice) : indice;
}

// Whether the file's cell in column `coluna` shows whole: as wide as it asks, inside the list's view.
bool inteiraNaLista(const QFileDialog& dialogo, const QString& arquivo, int coluna)
{
    const auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QModelIndex indice = naListaDoDialogo(dialogo, arquivo, coluna);
    if (!lista || !indice.isValid() || lista->isRowHidden(indice.row(), indice.parent())) return false;
    const QRect celula = lista->visualRect(indice);
    return celula.width() >= lista->sizeHintForIndex(indice).width() && celula.left() >= 0 &&
           celula.right() < lista->viewport()->width();
}

// The names of the files the dialog's list shows.
std::set<std::string> listados(const QFileDialog& dialogo)
{
    std::set<std::string> nomes;
    const auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    for (int l = 0; lista && l < lista->model()->rowCount(lista->rootIndex()); ++l)
        nomes.insert(lista->model()->index(l, 0, lista->rootIndex()).data().toString().toStdString());
    return nomes;
}

// Turns the event loop until `condicao` holds (the folder is read apart), five seconds at most.
template <class Condicao>
bool aguarda(Condicao condicao)
{
    for (int volta = 0; volta < 500 && !condicao(); ++volta) QTest::qWait(10);
    return condicao();
}

TEST_F(DialogosDeArquivoTest, OArquivoDaCargaMostraDataETamanhoEmPortugues)
{
    const auto pasta = cidade.pasta() / "carga";
    std::filesystem::create_directories(pasta);
    const QString arquivo = QString::fromStdString((pasta / "mensal.xml").string());
    QFile escrito(arquivo);
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly));
    escrito.write(QByteArray(2048, 'x'));
    escrito.flush();  // before the date: the write would change it
    ASSERT_TRUE(escrito.setFileTime(QDateTime(QDate(2022, 12, 28), QTime(10, 30)), QFileDevice::FileModificationTime));
    escrito.close();

    TFrmCarregaXML janela(*inicio.dm());
    janela.show();
    janela.EdtLocal->setText(QString::fromStdString(pasta.string()));
    QString data, tamanho, tituloDaData;
    audesp::teste::QuandoAbrir quandoAbrir;
    quandoAbrir.modal<QFileDialog>([&](QFileDialog& dialogo) {
        data = naLista(dialogo, arquivo, 3);
        tamanho = naLista(dialogo, arquivo, 1);
        tituloDaData = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))
                           ->model()
                           ->headerData(3, Qt::Horizontal)
                           .toString();
        dialogo.reject();
    });
    EXPECT_TRUE(janela.escolheArquivoXml().isEmpty()) << "cancelled";
    EXPECT_EQ(data.toStdString(), "28/12/2022 10:30");
    EXPECT_EQ(tamanho.toStdString(), "2,00 KiB");
    EXPECT_FALSE(tituloDaData.isEmpty());
    EXPECT_NE(tituloDaData.toStdString(), "Date Modified");
}

// The demo's output folder holds names of 60 and more characters.
TEST_F(DialogosDeArquivoTest, ODialogoMostraNomeTamanhoEDataInteirosNaTela)
{
    const auto pasta = cidade.pasta() / "saida";
    std::filesystem::create_directories(pasta);
    const QString arquivo = QString::fromStdString(
        (pasta / "BALANCETE-ISOLADO_2022_01_Janeiro_Cadastros-Contabeis_A_COM_ERRO.XML").string());
    QFile escrito(arquivo);
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly));
    escrito.write(QByteArray(123456, 'x'));
    escrito.close();

    TFrmCarregaXML janela(*inicio.dm());
    janela.show();
    janela.EdtLocal->setText(QString::fromStdString(pasta.string()));
    bool listado = false;
    std::map<int, bool> inteiras;
    QRect lugar;
    audesp::teste::QuandoAbrir quandoAbrir;
    quandoAbrir.modal<QFileDialog>([&](QFileDialog& dialogo) {
        listado = aguarda([&] { return naListaDoDialogo(dialogo, arquivo, 0).isValid(); });
        aguarda([&] { return inteiraNaLista(dialogo, arquivo, 0) && inteiraNaLista(dialogo, arquivo, 3); });
        for (int coluna : {0, 1, 3}) inteiras[coluna] = inteiraNaLista(dialogo, arquivo, coluna);
        lugar = dialogo.frameGeometry();
        dialogo.reject();
    });
    janela.escolheArquivoXml();
    ASSERT_TRUE(listado);
    EXPECT_TRUE(inteiras[0]) << "the name is cut";
    EXPECT_TRUE(inteiras[1]) << "the size is cut";
    EXPECT_TRUE(inteiras[3]) << "the date is cut";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(lugar))
        << lugar.x() << "," << lugar.y() << " " << lugar.width() << "x" << lugar.height();
}

// The schemas the engine asks the user to find ("*.XSD") are often named in lower case, as the demo's.
TEST_F(DialogosDeArquivoTest, OFiltroDoEsquemaIgnoraMaiusculasEMinusculas)
{
    const auto pasta = cidade.pasta() / "xsd";
    std::filesystem::create_directories(pasta);
    for (const char* nome :
         {"AUDESP_CADASTROSCONTABEIS_2014_A_aux.xsd", "UContasContabeis.XSD", "Misto.Xsd", "documento.xml"})
        std::ofstream(pasta / nome) << "<x/>";
    std::set<std::string> nomes;
    audesp::teste::QuandoAbrir quandoAbrir;
    quandoAbrir.modal<QFileDialog>([&](QFileDialog& dialogo) {
        dialogo.setDirectory(QString::fromStdString(pasta.string()));
        aguarda([&] { return listados(dialogo).size() >= 3; });
        nomes = listados(dialogo);
        dialogo.reject();
    });
    TelaDeEsperaQt tela(nullptr);
    EXPECT_FALSE(tela.escolheArquivo("*.XSD")) << "cancelled";
    EXPECT_EQ(nomes,
              (std::set<std::string>{"AUDESP_CADASTROSCONTABEIS_2014_A_aux.xsd", "Misto.Xsd", "UContasContabeis.XSD"}));
}

// A file dialog opened past the program's own would list its files in the system's locale again.
TEST(DialogosDeArquivo, NenhumaJanelaAbreODialogoDoQtDiretamente)
{
    namespace fs = std::filesystem;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(AUDESP_SOURCE_DIR) / "desktop")) {
        if (e.path().extension() != ".cpp" || e.path().filename() == "DialogosDeArquivo.cpp") continue;
        std::ifstream fonte(e.path());
        const std::string texto((std::istreambuf_iterator<char>(fonte)), std::istreambuf_iterator<char>());
        EXPECT_EQ(texto.find("QFileDialog"), std::string::npos) << e.path().string();
    }
}

}  // namespace
