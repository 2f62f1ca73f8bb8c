/*
 * Starts the desktop program: application and translations first, then the session's dialogs, then
 * the start-up built from the command line, whose result becomes the exit code.
 */
#include "desktop/app/AplicacaoAudesp.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/app/SinaisDeEncerramento.h"
#include "desktop/common/DialogosQt.h"
#include "settings/Sessao.h"

int main(int argc, char* argv[])
{
    SinaisDeEncerramento::reservaAoThreadDaInterface();
    AplicacaoAudesp app(argc, argv);
    app.instalaTraducoes();
    audesp::sessao().dialogos = std::make_shared<DialogosQt>();

    InicioAudesp inicio(audesp::LeLinhaComando(argc, argv));
    return ExecutaPrograma(inicio);
}
