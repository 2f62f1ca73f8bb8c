#include "desktop/lookups/TFrmPesquisaEmpresa.h"

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaEmpresa, QStringLiteral("DBGrid2"),
                   {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")}, {QStringLiteral("NOME"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    mostraSoColunasComTitulo();
}
