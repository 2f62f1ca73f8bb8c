/*
 * Configures the shared lookup window for actions and adds no behaviour of its own.
 */
#include "desktop/planning/TFrmPesqProjativ.h"

// PROJATIV has to stay first, since chave hands that column back. The closing true lets Enter
// search.
TFrmPesqProjativ::TFrmPesqProjativ(audesp::TdmInicial& dm, QWidget* parent)
    : TFrmPesquisaReenvio(dm,
                          {audesp::CadastroReenvio::Acoes,
                           QStringLiteral("Ações"),
                           QStringLiteral("Pesquisa de Ações"),
                           QStringLiteral("Projativ"),
                           {{"PROJATIV", QStringLiteral("PROJATIV")}, {"NOME", QStringLiteral("NOME"), 437}},
                           true},
                          parent)
{
    setObjectName(QStringLiteral("TFrmPesqProjativ"));
}
