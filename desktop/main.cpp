#include <QApplication>

#include "app/TFrmPrincipalAudesp.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Audesp (Layout 2022)"));
    TFrmPrincipalAudesp janela;
    janela.show();
    return app.exec();
}
