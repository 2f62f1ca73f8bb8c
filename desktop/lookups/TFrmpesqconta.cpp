#include "lookups/TFrmpesqconta.h"

TFrmpesqconta::TFrmpesqconta(QWidget* parent)
    : TFrmPesquisa(QStringLiteral("cdsLocDescon"), QStringLiteral("DBGrid1"),
                   {{QStringLiteral("CONTA"), QStringLiteral("Conta")}, {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de Contas"));
    setComandoPadrao("SELECT CONTA, DESCRICAO FROM DESCON ORDER BY CONTA");
}
