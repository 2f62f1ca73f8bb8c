#include "desktop/common/CaptionForm.h"

#include <QWidget>

#include "common/Texto.h"

void CaptionForm(QWidget* janela)
{
    if (janela)
        janela->setWindowTitle(QStringLiteral("Audesp (%1)").arg(QString::fromStdString(audesp::RetornaVersao())));
}
