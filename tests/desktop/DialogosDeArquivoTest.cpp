// The program's file dialogs in Brazilian Portuguese whatever the workstation's environment: the
// loader window's dialog lists the files' dates and sizes in the program's locale (they showed
// "28 Dec" under an English environment) and its texts in Qt's translation.

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/InicioAudesp.h"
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
