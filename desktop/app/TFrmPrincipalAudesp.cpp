#include "app/TFrmPrincipalAudesp.h"

#include <QMdiArea>

TFrmPrincipalAudesp::TFrmPrincipalAudesp(QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FrmPrincipalAudesp"));
    setWindowTitle(QStringLiteral("Programa de geração dos arquivos XML para o tribunal e incorporação na prefeitura"));
    setCentralWidget(area_);
}
