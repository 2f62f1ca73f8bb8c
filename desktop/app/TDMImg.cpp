/*
 * Fills the shared icon list from the application's current style, so the QApplication must exist
 * first.
 */
#include "desktop/app/TDMImg.h"

#include <QApplication>
#include <QStyle>

TDMImg::TDMImg(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMImg"));
    QStyle* estilo = QApplication::style();
    // The order must match enum Imagem, whose values index this list: Pasta is 4 and gets
    // SP_DirIcon.
    imagens_ = {estilo->standardIcon(QStyle::SP_ArrowDown),
                estilo->standardIcon(QStyle::SP_DialogApplyButton),
                estilo->standardIcon(QStyle::SP_MessageBoxCritical),
                estilo->standardIcon(QStyle::SP_MessageBoxWarning),
                estilo->standardIcon(QStyle::SP_DirIcon),
                estilo->standardIcon(QStyle::SP_FileIcon),
                estilo->standardIcon(QStyle::SP_FileDialogDetailedView),
                estilo->standardIcon(QStyle::SP_DialogCloseButton)};
}
