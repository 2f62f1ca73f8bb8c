/*
 * Configures the shared lookup window for programs and adds no behaviour of its own.
 */
#include "desktop/planning/TFrmPesqPrograma.h"

// PROGRAMA comes first because its value is the key returned for marking. The closing true lets
// Enter search.
TFrmPesqPrograma::TFrmPesqPrograma(audesp::TdmInicial& dm, QWidget* parent)
    : TFrmPesquisaReenvio(dm,
                          {audesp::CadastroReenvio::Programas,
                           QStringLiteral("Programas"),
                           QStringLiteral("Pesquisa de Programas"),
                           QStringLiteral("Programa"),
                           {{"PROGRAMA", QStringLiteral("PROGRAMA")}, {"NOME", QStringLiteral("NOME"), 428}},
                           true},
                          parent)
{
    setObjectName(QStringLiteral("TFrmPesqPrograma"));
}
