#include "desktop/common/DialogosDeArquivo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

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
    if (!filtro.isEmpty()) dialogo.setNameFilter(filtro);
    const QFileInfo onde(caminho);
    if (onde.isDir()) {
        dialogo.setDirectory(caminho);
    } else if (!caminho.isEmpty()) {
        dialogo.setDirectory(onde.path());
        dialogo.selectFile(onde.fileName());
    }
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
