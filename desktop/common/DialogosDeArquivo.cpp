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
        if (indice.column() == ColunaData) return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
        if (indice.column() == ColunaTamanho && !arquivos->isDir(origem))
            return QLocale().formattedDataSize(arquivos->size(origem));
        return QIdentityProxyModel::data(indice, papel);
    }
};

QString escolhido(QFileDialog& dialogo)
{
    if (dialogo.exec() != QDialog::Accepted) return {};
    return dialogo.selectedFiles().value(0);
}

// Qt's own dialog over the list in the program's locale, at `caminho` (a folder or a file).
void prepara(QFileDialog& dialogo, const QString& caminho, const QString& filtro)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ListaNoLocale(&dialogo));
    if (!filtro.isEmpty()) dialogo.setNameFilter(filtro);
    const QFileInfo onde(caminho);
    if (caminho.isEmpty()) return;
    if (onde.isDir()) {
        dialogo.setDirectory(caminho);
        return;
    }
    if (!onde.path().isEmpty()) dialogo.setDirectory(onde.path());
    dialogo.selectFile(onde.fileName());
}

}  // namespace

QString EscolheArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro)
{
    QFileDialog dialogo(pai, titulo);
    prepara(dialogo, pasta, filtro);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    return escolhido(dialogo);
}

QString EscolheArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& arquivo, const QString& filtro)
{
    QFileDialog dialogo(pai, titulo);
    prepara(dialogo, arquivo, filtro);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    return escolhido(dialogo);
}

QString EscolhePasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    QFileDialog dialogo(pai, titulo);
    prepara(dialogo, pasta, {});
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return escolhido(dialogo);
}
