#include "desktop/common/AbrePrograma.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace {

QWidget* janelaDaClasse(const QString& classe)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (classe == QLatin1String(w->metaObject()->className()) || classe == w->objectName()) return w;
    return nullptr;
}

void avisa(const std::string& texto)
{
    audesp::MostraMensagem(texto, audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
}

}  // namespace

bool AbrePrograma(const QString& executavel, const QString& classeJanela)
{
    if (QWidget* janela = classeJanela.isEmpty() ? nullptr : janelaDaClasse(classeJanela)) {
        if (janela->isHidden()) janela->showMaximized();
        janela->raise();
        janela->activateWindow();
        return true;
    }
    const QString pasta = QString::fromStdString(audesp::sessao().PastaPrograma.string());
    const QFileInfo arquivo(QDir(pasta).filePath(executavel));
    if (executavel.isEmpty() || !arquivo.isFile()) {
        avisa("O arquivo " + arquivo.filePath().toStdString() + " não foi encontrado!");
        return false;
    }
    if (!QProcess::startDetached(arquivo.absoluteFilePath(), {QStringLiteral("ok")}, arquivo.absolutePath())) {
        avisa("Não foi possível executar o programa " + arquivo.filePath().toStdString() + "!!!");
        return false;
    }
    return true;
}
