#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "settings/Dialogos.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

// Where a consistency-rule run writes: the memo of the findings, the error rows and its messages.
// The run's owner decides how each reaches the window.
class SaidaRegras {
public:
    virtual ~SaidaRegras() = default;
    virtual void WriteMemo(const std::string& linha) = 0;
    virtual void INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                             const std::string& TIPO) = 0;
    // A message box with the button OK.
    virtual void Mensagem(const std::string& texto, TipoDialogo tipo) = 0;
};

// The choices of the window a run checks.
struct ParametrosRegras {
    std::string ENTIDADE;  // the entity number as text; empty when none was chosen
    bool panelEntidadeVisible = false;
    int RzMesITEMINDEX = 0;      // 0 opening, 1 to 12, 13 and 14 the closings, 15 the year
    int COMBOTIPOITEMINDEX = 0;  // 0 one entity, 1 every entity, 2 consolidated (UG 0)
    bool AnaliseOrigemExtra = false;
};

// What the rules read of the client: the exercise year, the state, whether it uses the national
// standard chart (Verifica_MCASP) and whether it keeps its balances by AUDESP code
// (ADP_TIPOBALANC "G").
struct ClienteRegras {
    int exercicio = 0;
    std::string estado;
    bool mcasp = false;
    bool porCodigoAudesp = false;
};

// The totals of the shown trial balance (cds_saldos): the sums over its analytic accounts.
struct TotaisBalancete {
    Decimal SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL;
};

// Which units a condition of the rules lets through, applied to any column: every unit, those other
// than the consolidated UG 0, only UG 0, one entity, or the entities of one AUDESP code. Values are
// bound parameters of the condition.
class FiltroUnidade {
public:
    // Every unit.
    FiltroUnidade() = default;
    static FiltroUnidade Todas() { return {}; }
    static FiltroUnidade SemConsolidado() { return FiltroUnidade(Tipo::SemConsolidado, 0); }
    static FiltroUnidade SoConsolidado() { return FiltroUnidade(Tipo::SoConsolidado, 0); }
    static FiltroUnidade Entidade(std::int64_t entidade) { return FiltroUnidade(Tipo::Entidade, entidade); }
    static FiltroUnidade MesmoCodigo(std::int64_t codigoAudesp)
    {
        return FiltroUnidade(Tipo::MesmoCodigo, codigoAudesp);
    }

    // " AND <coluna> ..." with its parameters (named after the column), or empty for every unit.
    CondicaoSql em(std::string_view coluna) const;
    bool todas() const { return tipo_ == Tipo::Todas; }

private:
    enum class Tipo { Todas, SemConsolidado, SoConsolidado, Entidade, MesmoCodigo };
    FiltroUnidade(Tipo tipo, std::int64_t valor) : tipo_(tipo), valor_(valor) {}
    Tipo tipo_ = Tipo::Todas;
    std::int64_t valor_ = 0;
};

// A piece of SQL text with its bound values, joined piece by piece.
CondicaoSql Sql(std::string texto, db::Params parametros = {});
CondicaoSql operator+(CondicaoSql a, std::string_view texto);
CondicaoSql operator+(CondicaoSql a, const CondicaoSql& b);

// The run-wide values of one consistency-rule run and what the rules share to read the database
// and write their findings. Lives from the run's start to its end, on the run's thread.
class ContextoRegras {
public:
    ContextoRegras(db::Connection& conexao, ParametrosRegras parametros, ClienteRegras cliente, TotaisBalancete totais,
                   SaidaRegras& saida);

    db::Connection& conexao;
    const ParametrosRegras parametros;
    const ClienteRegras cliente;
    const TotaisBalancete totais;

    int mes() const { return parametros.RzMesITEMINDEX; }
    int tipo() const { return parametros.COMBOTIPOITEMINDEX; }
    int exercicio() const { return cliente.exercicio; }
    // " <coluna> BETWEEN ... " over the dates of month `mes` (1 to 12) of the exercise, or of January
    // to `mes` (a month past December is the whole year). One exercise per database, so the range
    // holds the rows of that month's number and the date indexes serve it. A month without days
    // (the opening's 0, or 13 for the month alone) holds no row.
    CondicaoSql DatasDoMes(std::string_view coluna, int mes) const;
    CondicaoSql DatasAteOMes(std::string_view coluna, int mes) const;
    bool mcasp() const { return cliente.mcasp; }
    // The state tests of the suite for the client.
    bool SP() const;
    bool MT() const;
    bool TO() const;
    bool PA() const;
    bool PI() const;
    bool RR() const;
    bool MS() const;
    bool MG() const;
    bool GO() const;
    bool RJ() const;
    bool RS() const;
    bool RO() const;

    // --- the run-wide values of the rules ---
    bool InconsistenciaEncontrada = false;
    bool ERRO_SALDO_RESTOS = false;
    bool vInscricaoRestosMes12 = false;
    FiltroUnidade FiltroUG;        // the units of the trial-balance rows
    FiltroUnidade FiltroEmpresa;   // the entities of the budget-execution tables
    FiltroUnidade FiltroUGDiario;  // the units of the diary rows
    std::string ExpressaoNDOC = " A.NDOC ";

    // The filter of the entity ENTIDADE (EMPRESA_MESMO_COD_AUDESP): every entity of its AUDESP code
    // when the client is of SP and keeps its balances by code, else the entity alone. Throws
    // db::DbError.
    FiltroUnidade FiltroDaEntidade(std::int64_t entidade);
    // ENTIDADE as a number (none when empty). Throws std::invalid_argument for a text that is not one.
    std::optional<std::int64_t> Entidade() const;

    // --- output ---
    void WriteMemo(const std::string& linha) { saida.WriteMemo(linha); }
    void escreve(std::initializer_list<std::string> linhas);
    // Records that a rule found an inconsistency.
    void achou() { InconsistenciaEncontrada = true; }
    void INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                     const std::string& TIPO)
    {
        saida.INSERE_ERRO(NERRO, LERRO, ERRO, TIPO);
    }
    void Mensagem(const std::string& texto, TipoDialogo tipo) { saida.Mensagem(texto, tipo); }

    // --- queries ---
    db::QueryResult consulta(const CondicaoSql& sql);
    // " AND A.MES=:MES" with the filter of the trial-balance rows on A.UG.
    CondicaoSql noMes() const;
    // The month as two digits ("01").
    std::string MM() const;

private:
    SaidaRegras& saida;
};

// --- values and texts the rules share ---

// A database value as an amount (0 for NULL).
Decimal Valor(const db::Value& valor);
// The amount brought to two decimals, half away from zero (Arredonda).
Decimal Arredondado(const Decimal& valor);
// The amount in the run's display form: the pattern (default "#,##0.00") with the Brazilian
// separators.
std::string Formata(const Decimal& valor, std::string_view mascara = "#,##0.00");
// The codes completed to the chart's length and quoted as an SQL list: 'a','b'.
std::string ListaContas(std::initializer_list<std::string_view> contas);
std::string ListaContas(const std::vector<std::string>& contas);
// The same of codes joined by commas ("a,b").
std::string ListaDeCodigos(std::string_view codigos);
// "<coluna> LIKE 'p%' OR ..." of the prefixes.
std::string CondicaoPrefixos(std::initializer_list<std::string_view> prefixos, std::string_view coluna = "A.BALCO");
// A line of n copies of a character.
std::string Linha(int n, char c);
// The first value of a column of the first row; NULL when there is none.
const db::Value& PrimeiroValor(const db::QueryResult& r, std::string_view coluna);
// The value of a named column of a row.
const db::Value& Coluna(const db::QueryResult& r, const std::vector<db::Value>& linha, std::string_view coluna);

}  // namespace audesp
