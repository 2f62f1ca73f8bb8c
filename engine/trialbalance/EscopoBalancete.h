#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "trialbalance/CalculoBalancete.h"

namespace audesp {

// A piece of an SQL condition and the values its named parameters take.
struct CondicaoSql {
    std::string texto;
    db::Params parametros;
};

// Which units a trial balance covers.
struct EscopoBalancete {
    enum class Tipo {
        Entidade,     // one unit (UG = entidade)
        MesmoCodigo,  // every entity of TABEMPRESA whose CODAUDESP is codigoAudesp
        Todas,        // every unit (UG other than 0 in CONPLA_TCE_MES)
        Consolidado,  // all units summed under UG 0
    };
    Tipo tipo = Tipo::Entidade;
    std::int64_t entidade = 0;
    std::int64_t codigoAudesp = 0;

    static EscopoBalancete DaEntidade(std::int64_t entidade) { return {Tipo::Entidade, entidade, 0}; }
    static EscopoBalancete DoCodigoAudesp(std::int64_t codigo) { return {Tipo::MesmoCodigo, 0, codigo}; }
    static EscopoBalancete DeTodas() { return {Tipo::Todas, 0, 0}; }
    static EscopoBalancete Consolidado() { return {Tipo::Consolidado, 0, 0}; }

    // The condition on the diary rows of `alias` (CONDIA_TCE): " AND ..." with bound parameters, or
    // empty when every unit counts.
    CondicaoSql noDiario(std::string_view alias) const;
    // The condition on the rows of `alias` (CONPLA_TCE_MES) that a calculation of this scope
    // replaces: " AND ..." with bound parameters.
    CondicaoSql noBalancete(std::string_view alias) const;
};

// Whether CONPLA_TCE_MES holds rows of the month for the scope (the rows a calculation of the scope
// replaces). Throws db::DbError.
bool ExisteBalancete(db::Connection& conexao, int mes, const EscopoBalancete& escopo);

// Those rows, as stored, ordered by account, unit and indicator. Throws db::DbError.
std::vector<LinhaBalancete> LeBalancete(db::Connection& conexao, int mes, const EscopoBalancete& escopo);

}  // namespace audesp
