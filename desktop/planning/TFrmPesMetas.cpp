#include "planning/TFrmPesMetas.h"

TFrmPesMetas::TFrmPesMetas(audesp::db::Connection& conexao, QWidget* parent)
    : TFrmPesquisaReenvio(conexao,
                          {audesp::CadastroReenvio::Indicadores, QStringLiteral("Indicadores"), QStringLiteral("Pesquisa de Indicadores"),
                           QStringLiteral("Programa"),
                           {{"CODMETA", QString()}, {"PROGRAMA", QStringLiteral("PROGRAMA")}, {"CODAUDESP", QStringLiteral("META")}, {"DESCRICAO", QStringLiteral("DESCRICAO"), 360}, {"UNIDADE", QStringLiteral("UNIDADE")}},
                           false},
                          parent)
{
    setObjectName(QStringLiteral("TFrmPesMetas"));
}
