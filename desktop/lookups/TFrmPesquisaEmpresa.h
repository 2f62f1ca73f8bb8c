#pragma once

#include <optional>
#include <string>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/lookups/TFrmPesquisa.h"

// The entity lookup ("Pesquisa de Entidades"): grid DBGrid2 with EMPRESA "Entidade" and NOME
// "Descrição" of its dataset cdsLocEmpresa. The caller may set the command text (a select that
// returns at least empresa and nome); on OK it reads EMPRESA and NOME of the current row.
class TFrmPesquisaEmpresa : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(QWidget* parent = nullptr);
    audesp::db::TClientDataSet& cdsLocEmpresa() { return conjunto(); }

    // The lookup over the entities of `sql`, modal over `pai`: the entity chosen with OK, none
    // when the user gave up.
    static std::optional<EscolhaEntidade::Entidade> Escolhe(QWidget* pai, const std::string& sql);
};
