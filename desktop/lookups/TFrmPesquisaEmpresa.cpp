#include "lookups/TFrmPesquisaEmpresa.h"

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget* parent)
    : TFrmPesquisa(QStringLiteral("cdsLocEmpresa"), QStringLiteral("DBGrid2"),
                   {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")}, {QStringLiteral("NOME"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    setComandoPadrao("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
}
