#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/ConjuntoDeColunas.h"
#include "data/IListaDeOpcoes.h"
#include "dbclient/Connection.h"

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

// The accounts and account filters of an expense classification (the filters with the account
// column BALCO in place of their placeholder); all empty when the classification has no row.
class IPCASPDespesaResult {
public:
    const std::string& GetContaDebito() const { return FContaDebito; }
    const std::string& GetFiltroDebito() const { return FFiltroDebito; }
    const std::string& GetContaCredito() const { return FContaCredito; }
    const std::string& GetFiltroCredito() const { return FFiltroCredito; }
    void SetContaDebito(std::string v) { FContaDebito = std::move(v); }
    void SetContaCredito(std::string v) { FContaCredito = std::move(v); }
    void SetFiltroDebito(std::string v) { FFiltroDebito = std::move(v); }
    void SetFiltroCredito(std::string v) { FFiltroCredito = std::move(v); }

private:
    std::string FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};

// The same for a revenue code: the patrimonial variation (V) and accrual (C) accounts and filters.
class IPCASPReceitaResult {
public:
    const std::string& GetCONTA_BALCO_PATRIM_V() const { return FCONTA_BALCO_PATRIM_V; }
    const std::string& GetCONTA_BALCO_PATRIM_C() const { return FCONTA_BALCO_PATRIM_C; }
    const std::string& GetFILTRO_BALCO_PATRIM_V() const { return FFILTRO_BALCO_PATRIM_V; }
    const std::string& GetFILTRO_BALCO_PATRIM_C() const { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(std::string v) { FCONTA_BALCO_PATRIM_V = std::move(v); }
    void SetCONTA_BALCO_PATRIM_C(std::string v) { FCONTA_BALCO_PATRIM_C = std::move(v); }
    void SetFILTRO_BALCO_PATRIM_V(std::string v) { FFILTRO_BALCO_PATRIM_V = std::move(v); }
    void SetFILTRO_BALCO_PATRIM_C(std::string v) { FFILTRO_BALCO_PATRIM_C = std::move(v); }

private:
    std::string FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};

// The per-state rules of the public-sector chart of accounts (PCASP) for one client state and
// exercise year, created once by the main data module (TDM::PCASP_OBJ). Queries throw db::DbError;
// the lookups never report a missing code as an error.
class IPCASP {
public:
    virtual ~IPCASP() = default;

    // The client's state, the exercise (four-digit text) and, for MG, the SQL expression of the
    // funding-source code over CONDIA_TCE (empty for other states).
    virtual const std::string& Estado() const = 0;
    virtual const std::string& Exercicio() const = 0;
    virtual const std::string& FiltroFonte() const = 0;

    // The event version of the chart-of-accounts database (0 without a row), asked at every call.
    virtual int GetNroVersaoEvento() = 0;
    virtual bool VerificaVersaoEvento(int Versao) = 0;
    // Whether the PCASP is in force for the state and exercise (asked once per object).
    virtual bool GetUtilizaPcasp() = 0;
    // In force, and the client state is one of the extended chart.
    virtual bool GetUtilizaPcaspEstendido() = 0;
    // Whether the standard (SP) chart of accounts applies.
    virtual bool GetUtilizaPlanoPadrao() const = 0;
    // The state whose revenue tables, expense tables and chart of accounts apply.
    virtual std::string GetUFReceita() const = 0;
    virtual std::string GetUFDespesa() const = 0;
    virtual std::string GetUFPlano() const = 0;

    // The revenue-code structure of 2018 on applies; the number of levels of the revenue code (7 to
    // 11); its edit mask; the edit mask of the national funding-source code.
    virtual bool GetReceitaNova() const = 0;
    virtual int GetNiveisReceita() const = 0;
    virtual std::string GetMascaraReceita() const = 0;
    virtual std::string GetMascaraFonteSTN() const = 0;
    // From 2022, the chart state reports the national funding-source code.
    virtual bool GetUtilizaFonteSTN() const = 0;

    // Expense and revenue look-ups (see TPCASP).
    virtual IPCASPDespesaResult ConsultaDespesa(const std::string& Catec) = 0;
    virtual IPCASPReceitaResult ConsultaReceita(const std::string& Codre) = 0;
    virtual int GetTamanhoSubdesdobro(const std::string& UF) const = 0;
    virtual bool ExisteCatec(const std::string& Catec, bool SomenteAnalitica) = 0;
    virtual std::string MontaFiltroCatec(const std::string& Catec, const std::string& Desdobro) = 0;
    virtual db::QueryResult RetornaListaCatec() = 0;
    virtual bool VerificaCatecConsumo(const std::string& Catec) const = 0;

    // The counterpart account of event 8.13-22 and a stored auxiliary file (NULL without one).
    virtual std::string RetornaContrapartida(const std::string& Conta) = 0;
    virtual db::Value RetornaArqAux(const std::string& NomeArq) = 0;

    // Funding-source conditions over the caller's aliases (see FiltrosFonte.h).
    virtual std::string MontaFiltroRecursoNaoVinculado(const std::string& Alias) const = 0;
    virtual std::string MontaFiltroCovidEmenda(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const = 0;
    virtual std::string MontaFiltroAreaRecurso(const std::string& Alias, int Tipo, IListaDeOpcoes* Lista) const = 0;
    virtual std::string MontaFiltroTipoRecurso(const std::string& Alias, const std::string& AliasAnterior, int Tipo,
                                               IListaDeOpcoes* Lista) const = 0;

    // Whether an entity (empty: any) has movement in the month, or is open for the exercise (0).
    virtual bool VerificaMovimentoMes(int Mes, const std::string& Empresa) = 0;

    // The tracking codes allowed with a funding source (see ComplementoFonte.h).
    virtual bool CarregaComplementoFonteReceitaDespesa(IListaDeOpcoes* Controle, const std::string& Fonte,
                                                       const std::string& Tipo, const std::string& Funcao,
                                                       const std::string& Codigo, int TipoEntidade) const = 0;
    virtual bool CarregaComplementoFonte(IListaDeOpcoes* Controle, const std::string& Fonte,
                                         int TipoEntidade) const = 0;

    // Copies this object's state into `pObj` (a new object when it is empty).
    virtual void Assign(std::shared_ptr<IPCASP>& pObj) const = 0;
    // Current-account column sets and balances-matrix pieces (rules/ColunasContaCorrente.h,
    // rules/CamposMSC.h): nothing, a list of column names or one SQL text.
    virtual ConjuntoDeColunas MontaCamposContaCorrente(unsigned tipo, std::string_view modo) const = 0;
    virtual ConjuntoDeColunas MontaCamposMSC(unsigned conjunto, std::string_view modo) const = 0;
    virtual ConjuntoDeColunas MontaCamposMSCFonro(unsigned conjunto, std::string_view modo) const = 0;
};

}  // namespace audesp
