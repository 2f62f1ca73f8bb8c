/*
 * Builds a modeless window of four centred labels over a progress bar, for a caller that keeps the
 * event loop from running while it works. For that reason mostra and atualiza paint the window
 * themselves, and a changed label is sure to appear only after atualiza.
 */
#include "desktop/common/TFrmAguarde.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
QLabel* criaRotulo(const char* nome, QWidget* pai)
{
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    return rotulo;
}
}  // namespace

TFrmAguarde::TFrmAguarde(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Label1(criaRotulo("Label1", this)),
      Label2(criaRotulo("Label2", this)), LARQ(criaRotulo("LARQ", this)),
      label_detalhe(criaRotulo("label_detalhe", this)), progresso(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FrmAguarde"));
    setWindowTitle(QStringLiteral("Aguarde..."));
    setModal(false);
    Label1->setText(QStringLiteral("Aguarde..."));
    QFont fonte = Label1->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    Label1->setFont(fonte);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(LARQ);
    layout->addWidget(label_detalhe);
    layout->addWidget(progresso);
    setMinimumWidth(380);
}

void TFrmAguarde::mostra()
{
    show();
    raise();
    atualiza();
}

void TFrmAguarde::atualiza()
{
    repaint();
    // User input stays in the queue, so a click cannot start something else in the middle of the
    // caller's step; painting and window system events still get through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
