#pragma once

#include <string>
#include <string_view>

#include "db/Connection.h"
#include "rules/ConjuntoDeColunas.h"

namespace audesp {

// The only road by which the chart-of-accounts rules reach a database: one query, its whole result.
// Values always travel as bound parameters.
class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // On the chart-of-accounts database (TCE_PCASP). Throws db::DbError.
    virtual db::QueryResult ExecutaSQLPCASP(std::string_view sql, const db::Params& params = {}) = 0;
    // On the main database of the exercise. Throws db::DbError.
    virtual db::QueryResult ExecutaSQL(std::string_view sql, const db::Params& params = {}) = 0;
};

// The per-state rules of the public-sector chart of accounts (PCASP) for one client state and
// exercise year, created once by the main data module (TDM::PCASP_OBJ). The operations declared here
// are the ones this module calls and the state fields the later rules read; the remaining operations
// of the suite's rules object (revenue and expense look-ups, masks, filters, current-account column
// sets) are not built yet and are not declared, so no caller can reach an empty answer by mistake.
class IPCASP {
public:
    virtual ~IPCASP() = default;
    // Whether the standard (SP) chart of accounts applies.
    virtual bool GetUtilizaPlanoPadrao() const = 0;
    // The state whose revenue tables, expense tables and chart of accounts apply.
    virtual std::string GetUFReceita() const = 0;
    virtual std::string GetUFDespesa() const = 0;
    virtual std::string GetUFPlano() const = 0;

    // Current-account column sets and balances-matrix pieces (rules/ColunasContaCorrente.h,
    // rules/CamposMSC.h): nothing, a list of column names or one SQL text.
    virtual ConjuntoDeColunas MontaCamposContaCorrente(unsigned tipo, std::string_view modo) const = 0;
    virtual ConjuntoDeColunas MontaCamposMSC(unsigned conjunto, std::string_view modo) const = 0;
    virtual ConjuntoDeColunas MontaCamposMSCFonro(unsigned conjunto, std::string_view modo) const = 0;
};

} // namespace audesp
