/*
 * Fits the shared lookup dialog to resource links by naming its dataset, its grid and three titled
 * columns; rows and selection are left to the base class.
 */
#include "desktop/lookups/TFrmPesquisaVinculo.h"

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaVinculo, QStringLiteral("DBGrid1"),
                   {{QStringLiteral("VINGRUPO"), QStringLiteral("Grupo")},
                    {QStringLiteral("VINCODIGO"), QStringLiteral("Código")},
                    {QStringLiteral("VINCODIGONOME"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
}
