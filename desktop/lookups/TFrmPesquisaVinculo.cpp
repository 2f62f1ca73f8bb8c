#include "lookups/TFrmPesquisaVinculo.h"

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget* parent)
    : TFrmPesquisa(QStringLiteral("cdsLocVinculo"), QStringLiteral("DBGrid1"),
                   {{QStringLiteral("VINGRUPO"), QStringLiteral("Grupo")}, {QStringLiteral("VINCODIGO"), QStringLiteral("Código")},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    setComandoPadrao("SELECT VINGRUPO, VINCODIGO, DESCRICAO FROM VINCODIGO ORDER BY VINGRUPO, VINCODIGO");
}
