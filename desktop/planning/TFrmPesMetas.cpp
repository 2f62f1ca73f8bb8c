/*
 * Supplies the indicator lookup's register, captions and columns to TFrmPesquisaReenvio, which
 * does the work.
 */
#include "desktop/planning/TFrmPesMetas.h"

// CODMETA must stay first, as the first column is the key handed back for marking; the META column
// shows CODAUDESP instead. The closing false keeps Enter in the search box from searching.
TFrmPesMetas::TFrmPesMetas(audesp::TdmInicial& dm, QWidget* parent)
    : TFrmPesquisaReenvio(dm,
                          {audesp::CadastroReenvio::Indicadores,
                           QStringLiteral("Indicadores"),
                           QStringLiteral("Pesquisa de Indicadores"),
                           QStringLiteral("Programa"),
                           {{"CODMETA", QString()},
                            {"PROGRAMA", QStringLiteral("PROGRAMA")},
                            {"CODAUDESP", QStringLiteral("META")},
                            {"DESCRICAO", QStringLiteral("DESCRICAO"), 360},
                            {"UNIDADE", QStringLiteral("UNIDADE")}},
                           false},
                          parent)
{
    setObjectName(QStringLiteral("TFrmPesMetas"));
}
