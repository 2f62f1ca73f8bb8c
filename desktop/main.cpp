#include <QTimer>

#include "app/AplicacaoAudesp.h"
#include "app/InicioAudesp.h"
#include "app/SinaisDeEncerramento.h"
#include "app/TFrmPrincipalAudesp.h"
#include "common/DialogosQt.h"
#include "settings/Sessao.h"

int main(int argc, char* argv[])
{
    AplicacaoAudesp app(argc, argv);
    app.instalaTraducoes();
    audesp::sessao().dialogos = std::make_shared<DialogosQt>();

    InicioAudesp inicio(audesp::LeLinhaComando(argc, argv));
    TFrmPrincipalAudesp* janela = inicio.inicia();
    if (!janela)
        return 1;
    const SinaisDeEncerramento sinais([janela] { janela->encerraPorSinal(); });
    janela->showMaximized();
    return app.exec();
}
