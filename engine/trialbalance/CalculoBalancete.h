#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp {

// The pure part of the trial-balance calculation: the periods of the months and the sums of the
// diary balances up the levels of the court's chart. No database access here; nothing throws
// unless said.

// The diary entry kinds (CONDIA_TCE.IE) an amount is taken from, both ends included.
struct FaixaLancamentos {
    int de = 0;
    int ate = 0;
};

// Where the amounts of a month come from: the opening balance sums the entries dated before
// `limiteAbertura` of the kinds `abertura`; the movement sums those dated from `inicio` to `fim`
// (inclusive) of the kinds `movimento`.
struct PeriodoBalancete {
    Date limiteAbertura;
    FaixaLancamentos abertura;
    Date inicio;
    Date fim;
    FaixaLancamentos movimento;
};

// The lowest kind a diary row can carry (the column is a SMALLINT).
inline constexpr int LancamentoMinimo = -32768;

// Months 0 (1 January) to 12 of the exercise: routine entries (kinds below 32) only; January starts
// on 2 January, the entries of 1 January being part of its opening balance. Throws
// std::invalid_argument for another month.
PeriodoBalancete PeriodoDoMes(int mes, int ano);

// Months 13 (the closing entries 32 and 33 over the year's routine ones), 14 (the finalisation 34
// over everything up to 33) and 15 (the year from 2 January up to the closing date, with the
// finalisation when `comEncerramento`, else up to kind 32). `dataEncerramento` is the date of the
// finalisation entry, or 31 December when there is none. Throws std::invalid_argument for another
// month.
PeriodoBalancete PeriodoDeEncerramento(int mes, int ano, Date dataEncerramento, bool comEncerramento);

// One account of the court's chart (CONPLA_TCE) as the calculation reads it.
struct ContaPlano {
    std::string balco;
    std::optional<std::int64_t> db;
    std::array<std::string, 7> niveis;  // N1 to N7 (empty for NULL)
    std::string tipo;                   // "S" synthetic, "A" analytic
    std::string isf;                    // IDENTIFICADOR_SUP_FINAN, the account's default indicator
};

// The chart, indexed by database number and account code, with each account's chain of levels
// worked out once.
class PlanoContas {
public:
    // One level of an account's chain: the code of its account at that level (empty when the level
    // repeats the one above it or is missing), whether that account is synthetic, and the default
    // indicator that applies there.
    struct Nivel {
        std::string codigo;
        bool sintetico = false;
        std::string isfPadrao;
    };
    using Cadeia = std::vector<Nivel>;

    // `niveis`: how many levels the chart's account mask has (1 to 7).
    explicit PlanoContas(int niveis);
    void adiciona(ContaPlano conta);
    // Works out the chains; call after the last `adiciona`.
    void fecha();
    // The chain of the account, or nullptr when the chart lacks it or it has no first level.
    const Cadeia* cadeia(std::optional<std::int64_t> db, std::string_view balco) const;
    int niveis() const { return niveis_; }

private:
    static std::string chave(std::optional<std::int64_t> db, std::string_view balco);
    int niveis_;
    std::unordered_map<std::string, ContaPlano> contas_;
    std::unordered_map<std::string, Cadeia> cadeias_;
};

// The diary amounts of one account, unit and indicator over a period (before the level sums).
struct SaldoDiario {
    std::int64_t ug = 0;
    std::optional<std::int64_t> db;
    std::string balco;
    std::string isf;
    Decimal saldoInicial;  // debits minus credits before the period
    Decimal credito;
    Decimal debito;
};

// One row of the month's trial balance (CONPLA_TCE_MES).
struct LinhaBalancete {
    std::int64_t ug = 0;
    std::string balco;
    std::string isf;
    Decimal saldoInicial;
    Decimal credito;
    Decimal debito;
    Decimal saldoFinal;
    friend bool operator==(const LinhaBalancete&, const LinhaBalancete&) = default;
};

// The level sums: every diary balance is added to the row of each account of its chain (levels 1 to
// the chart's level count), one row per unit (0 for all of them together when `consolidado`),
// account and indicator. A synthetic account's indicator is "-"; an analytic account takes the
// diary row's indicator, else its level's default, else "-". Indicators compare without hyphens
// and blanks. Each running sum is brought back to 2 decimals (half away from zero) after every
// addition. Balances of accounts the chart lacks go nowhere. The rows come by level, then unit,
// account and indicator. `progresso` (optional) is told the count of balances added so far and
// their total.
std::vector<LinhaBalancete> SomaNiveis(const PlanoContas& plano, const std::vector<SaldoDiario>& saldos,
                                       bool consolidado,
                                       const std::function<void(std::size_t, std::size_t)>& progresso = {});

}  // namespace audesp
