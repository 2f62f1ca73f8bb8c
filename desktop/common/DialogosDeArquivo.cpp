#include "desktop/common/DialogosDeArquivo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include "desktop/common/TitulosDasGrades.h"

namespace {

// The columns of Qt's file list.
constexpr int ColunaTamanho = 1;
constexpr int ColunaData = 3;

// Qt's file list with the sizes and dates of the files written in the program's locale.
class ListaNoLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel != Qt::DisplayRole || !arquivos) return QIdentityProxyModel::data(indice, papel);
        const QModelIndex origem = mapToSource(indice);
        if (indice.column() == ColunaData)
            return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
        if (indice.column() == ColunaTamanho && !arquivos->isDir(origem))
            return QLocale().formattedDataSize(arquivos->size(origem));
        return QIdentityProxyModel::data(indice, papel);
    }
};

// The dialog widened, within its screen and about its centre, to what its list of files needs to
// show each column (name, size, kind, date) whole: Qt opens it at about 640 pixels, which cut them.
void alargaParaALista(QFileDialog& dialogo)
{
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!dialogo.isVisible() || !lista || !lista->isVisible()) return;
    const int falta = TitulosDasGrades::LarguraParaAsColunas(lista->header()) - lista->viewport()->width();
    if (falta <= 0) return;
    const QRect tela = dialogo.screen()->availableGeometry();
    const int moldura = dialogo.frameGeometry().width() - dialogo.width();
    const int largura = std::min(dialogo.width() + falta, tela.width() - moldura);
    if (largura <= dialogo.width()) return;
    QRect lugar = dialogo.geometry();
    lugar.setLeft(lugar.left() - (largura - lugar.width()) / 2);
    lugar.setWidth(largura);
    lugar.moveLeft(std::clamp(lugar.left(), tela.left() + moldura / 2, tela.right() - moldura / 2 - largura + 1));
    dialogo.setGeometry(lugar);
}

// Widens the dialog each time its list has its files (the folder is read apart, after the dialog
// shows).
void alargaQuandoListar(QFileDialog& dialogo)
{
    auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    if (!arquivos) return;
    const auto alarga = [&dialogo] { QTimer::singleShot(0, &dialogo, [&dialogo] { alargaParaALista(dialogo); }); };
    QObject::connect(arquivos, &QFileSystemModel::directoryLoaded, &dialogo, alarga);
    QObject::connect(arquivos, &QAbstractItemModel::layoutChanged, &dialogo, alarga);
}

// Qt's own dialog over the list in the program's locale, at `caminho` (a folder or a file): the path
// chosen, or nothing.
QString escolhe(QWidget* pai, const QString& titulo, const QString& caminho, const QString& filtro,
                QFileDialog::FileMode modo, QFileDialog::AcceptMode aceite)
{
    QFileDialog dialogo(pai, titulo);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ListaNoLocale(&dialogo));
    dialogo.setFileMode(modo);
    dialogo.setAcceptMode(aceite);
    if (modo == QFileDialog::Directory) dialogo.setOption(QFileDialog::ShowDirsOnly);
    // The kinds of a filter match the names whatever their case: the engine asks for "*.XSD", and
    // schemas are often named ".xsd".
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
    if (!filtro.isEmpty()) dialogo.setNameFilter(filtro);
    const QFileInfo onde(caminho);
    if (onde.isDir()) {
        dialogo.setDirectory(caminho);
    } else if (!caminho.isEmpty()) {
        dialogo.setDirectory(onde.path());
        dialogo.selectFile(onde.fileName());
    }
    alargaQuandoListar(dialogo);
    if (dialogo.exec() != QDialog::Accepted) return {};
    return dialogo.selectedFiles().value(0);
}

}  // namespace

QString EscolheArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro)
{
    return escolhe(pai, titulo, pasta, filtro, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

QString EscolheArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& arquivo, const QString& filtro)
{
    return escolhe(pai, titulo, arquivo, filtro, QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

QString EscolhePasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    return escolhe(pai, titulo, pasta, {}, QFileDialog::Directory, QFileDialog::AcceptOpen);
}
