/*
 * Sets up the shared lookup dialog for entities and wraps it in one modal call that gives back the
 * chosen code and name, or nothing when the dialog ends without OK.
 */
#include "desktop/lookups/TFrmPesquisaEmpresa.h"

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaEmpresa, QStringLiteral("DBGrid2"),
                   {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
                    {QStringLiteral("NOME"), QStringLiteral("Descrição")}},
                   parent)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    mostraSoColunasComTitulo();
}

std::optional<EscolhaEntidade::Entidade> TFrmPesquisaEmpresa::Escolhe(QWidget* pai, const std::string& sql)
{
    TFrmPesquisaEmpresa pesquisa(pai);
    pesquisa.cdsLocEmpresa().setCommandText(sql);
    if (pesquisa.exec() != QDialog::Accepted) return std::nullopt;
    // Both texts are read while the dialog still exists, since the dataset is reached through it.
    return EscolhaEntidade::Entidade{pesquisa.cdsLocEmpresa().field("EMPRESA").asText(),
                                     pesquisa.cdsLocEmpresa().field("NOME").asText()};
}
