/*
 * Fits the shared lookup dialog to accounts, with a code and a full-name column; everything else
 * comes from the base class.
 */
#include "desktop/lookups/TFrmpesqconta.h"

TFrmpesqconta::TFrmpesqconta(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaConta, QStringLiteral("DBGrid1"),
                   {{QStringLiteral("CONTA"), QStringLiteral("Conta")},
                    {QStringLiteral("NOME_COMPLETO"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de Contas"));
}
