#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "planning/TdmInicial.h"

namespace audesp {

class PonteTela;
struct PlanoDeAcoes;
struct AcoesLidas;

namespace planejamento {
class CodigosDoTribunal;
struct FichaOrcada;
struct ProgramaDaSuite;
struct ProgramaDoPlano;
}  // namespace planejamento

// The actions of the initial budget of one classification (entity, organ and unit court codes,
// function, subfunction, program, action) merged: the goal of the budget's year and the allocation.
struct DadosAcaoLOA {
    std::optional<int> ORGAO, UO, UE;
    std::string FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV;
    Decimal META1;
    Decimal VALOR1;
    std::string FUNCIONAL;
};

// A program of the budget of the exercise with its balance up to a date (continued or not).
struct ProgramaLOAAtual {
    std::string PROGRAMA, NOME, TIPO, CODLO;
    std::optional<int> UG, UO, UE;
    Decimal SALDO;
};

// An action of a program of the budget of the exercise with its balance up to a date.
struct AcaoLOAAtual {
    std::optional<int> UG, UO, UE;
    std::string FUNCAO, SUBFUNCAO, PROJATIV;
    Decimal SALDO;
};

// A law or decree of the period: "03" a law, "06" a decree.
struct LegislacaoLOA {
    std::string LEI;
    int ANOLEI = 0;
    std::string TIPO;
};

// The six amounts of annex 18: supplementary and special credits funded by cancellation of
// allocations, excess revenue and surplus.
struct ColunasAnexo18 {
    Decimal SUPLANULACAO, SUPLEXCESSO, SUPLSUPERAVIT, ESPANULACAO, ESPEXCESSO, ESPSUPERAVIT;
};

// One decree of annex 18 with its amounts.
struct DecretoAnexo18 {
    std::string TIPO = "06";
    std::string NUMERO;
    int ANONUMERO = 0;
    std::string FINALIDADE;
    ColunasAnexo18 valores;
};

// The goals of the plan's program of number PROGRAMA in force at DATA into dm.CdsMetasPPA (emptied
// first), in goal order: 'NV' goals and 'IN' goals whose law applies at DATA, without an exclusion
// whose law applies at DATA, each value plus its amendments whose law applies at DATA. CODPROG holds
// the program number (0 when it is not a number). The annual documents read it too. Every value is
// bound; a database error passes on as db::DbError.
void RETORNA_METASLOA(TdmInicial& dm, const std::string& PROGRAMA, const Date& DATA);
// The same goals of every program by program number (trailing blanks aside), in two queries for the
// whole plan, for a document that writes each program's goals in turn; METASLOA_DO_PROGRAMA puts a
// program's into dm.CdsMetasPPA as RETORNA_METASLOA would.
std::map<std::string, std::vector<MetaPPA>> METASLOA(TdmInicial& dm, const Date& DATA);
void METASLOA_DO_PROGRAMA(TdmInicial& dm, const std::map<std::string, std::vector<MetaPPA>>& metas,
                          const std::string& PROGRAMA);

// The index 0 to 3 of the plan year on which the LDO's exercise falls ("ANO1" to "ANO4" of
// CAMPO_LDO); throws std::runtime_error with a message for the user when it falls on none (no plan
// law, or an LDO year outside the plan).
int AnoDaLDO(TdmInicial& dm);

// The queries of the annual budget law documents over the planning data module's connection. Every
// value a query compares (program numbers, codes, dates) is a bound parameter, dates are DATE
// values and amounts exact decimals; each result is emptied first. A database error passes on as
// db::DbError. The budget's sheets and the plan's programs and actions are read once for the life of
// these queries (one document's run: nothing changes them under it) and grouped, joined and ordered
// here as the server would.
class ConsultasLOA {
public:
    // The goals follow the run's goal rule `planejamento` (ContextoPlanejamento::somaMeta).
    ConsultasLOA(TdmInicial& dm, const ContextoPlanejamento& planejamento) : dm_(dm), planejamento_(planejamento) {}

    // ---- initial budget ----
    // The programs of the initial budget (dm.CdsPrograma), continued first (program kind
    // descending), then by number: kind, name, objective, justification, the court codes of the
    // program's sheet of lowest number and the summed allocation. A program missing from the suite's
    // table is kept, with an empty kind, at the end. Sets Sumario's QTDPROGRAMAS and TOTALPROGRAMA.
    void RETORNA_PROGRAMALOAINICIAL();
    // The initial budget by classification (CdsDadosAcao), with the goal of the plan year `ano`
    // (0..3) taken at 1 January of the exercise by the run's goal rule; adds the allocations to
    // Sumario's TOTALACAO and sets QTDDADOSACAO.
    void RETORNA_DADOSACOESLOA(int ano);
    std::vector<DadosAcaoLOA> CdsDadosAcao;

    // The function code as the document writes it (unchanged). An empty code, a code that is not a
    // number, or a number other than 1 to 28 and 99, gives the current row the warning state and the
    // memo its line; the run goes on.
    static std::string VALIDA_FUNCAO(const std::string& MODULO, const std::string& FUNCAO, PonteTela& ponte);

    // METASLOA over the plan's programs read once.
    std::map<std::string, std::vector<MetaPPA>> METASLOA(const Date& DATA);
    // The kind of each program of the suite's table by number (blanks around it aside).
    std::map<std::string, std::string> TiposDosProgramas();

    // The programs of the initial budget that no program of the LDO carries, by number.
    std::vector<std::string> ProgramasForaDaLDO();
    // The memo lines of the initial budget's sheets whose classification no action of an LDO program
    // carries, by sheet.
    std::vector<std::string> FichasForaDaLDO();

    // ---- budget of the exercise up to a date ----
    // The laws and decrees up to `dtfim`: the laws the decrees rest on, the budget law (once), the
    // decrees; by year, then number.
    std::vector<LegislacaoLOA> DECLARACAO_NEGATIVA(const Date& dtfim);
    // Whether a decree was entered up to `dtfim`.
    bool HaDecreto(const Date& dtfim);
    // The number of programs of the budget sheets with an allocation or a change up to `dtfim`, and
    // the sheets' allocations plus the changes up to `dtfim`.
    int QuantidadeProgramas(const Date& dtfim);
    Decimal DespesaTotal(const Date& dtfim);
    // The continued ('P') or non-continued ('A') programs with their balance up to `dtfim`.
    std::vector<ProgramaLOAAtual> PROGRAMA_LDO(const std::string& tipo, const Date& dtfim);
    // The actions of program PROGRAMA with their balance up to `dtfim`.
    std::vector<AcaoLOAAtual> BUSCA_LOA(const std::string& PROGRAMA, const Date& dtfim);
    // The goal, in plan year `ano`, of the action of program PROGRAMA at `dtfim`, by the rule of
    // the run's goal rule: the sum over the plan's actions of the classification with their amendments, or
    // the goal of the first action with one (zero when none).
    // None when the goal is taken from one action and no action has one.
    std::optional<Decimal> MetaDaAcao(const std::string& PROGRAMA, const AcaoLOAAtual& acao, int ano,
                                      const Date& dtfim);
    // The forecast revenue: budget items plus their changes up to `dtfim`.
    Decimal RECEITA_PREVISTA(const Date& dtfim);
    // The budget changes by decree up to `dtfim` (annex 18), one per decree.
    std::vector<DecretoAnexo18> PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(const Date& dtfim);
    // The totals of annex 18 over every change up to `dtfim`.
    ColunasAnexo18 DEMONSTRATIVO_ALTORC(const Date& dtfim);
    // The percentage the budget law lets the executive supplement; none when not typed.
    std::optional<Decimal> PercentualAutorizado();

private:
    // The plan's actions and amendments at `data`, read once per date for the life of these
    // queries (one document's run: the plan does not change under it).
    const PlanoDeAcoes& PlanoEm(const Date& data);
    // The rows read once, each on first use.
    const planejamento::CodigosDoTribunal& tribunal();
    const std::vector<planejamento::FichaOrcada>& fichas();
    const std::vector<planejamento::ProgramaDoPlano>& programasDoPlano();
    const std::vector<planejamento::ProgramaDaSuite>& programasDaSuite();
    const AcoesLidas& acoesLidas();

    TdmInicial& dm_;
    ContextoPlanejamento planejamento_;
    std::shared_ptr<const PlanoDeAcoes> plano_;
    Date dataDoPlano_;
    std::shared_ptr<const planejamento::CodigosDoTribunal> tribunal_;
    std::shared_ptr<const std::vector<planejamento::FichaOrcada>> fichas_;
    std::shared_ptr<const std::vector<planejamento::ProgramaDoPlano>> programasDoPlano_;
    std::shared_ptr<const std::vector<planejamento::ProgramaDaSuite>> programasDaSuite_;
    std::shared_ptr<const AcoesLidas> acoesLidas_;
};

}  // namespace audesp
