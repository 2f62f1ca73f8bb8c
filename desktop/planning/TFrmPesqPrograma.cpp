#include "planning/TFrmPesqPrograma.h"

TFrmPesqPrograma::TFrmPesqPrograma(audesp::db::Connection& conexao, QWidget* parent)
    : TFrmPesquisaReenvio(conexao,
                          {audesp::CadastroReenvio::Programas, QStringLiteral("Programas"), QStringLiteral("Pesquisa de Programas"),
                           QStringLiteral("Programa"),
                           {{"PROGRAMA", QStringLiteral("PROGRAMA")}, {"NOME", QStringLiteral("NOME"), 428}},
                           true},
                          parent)
{
    setObjectName(QStringLiteral("TFrmPesqPrograma"));
}
