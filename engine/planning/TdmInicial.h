#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "data/TdmBase.h"
#include "dbclient/Connection.h"
#include "planning/PlanoLido.h"
#include "run/Gerador.h"

namespace audesp {

class PonteTela;

// The piece a planning query serves: the multi-year plan, the budget guidelines or the registry.
// PPA and LDO select the programs whose flag column of that name holds "S".
enum class PecaPlanejamento { PPA, LDO, CADASTRO };
// The mode of a planning query: I the initial plan, A updated up to a four-month period, R resend.
enum class ModoPlanejamento { I, A, R };

// One program of the plan (CdsPrograma). The court codes of its entity, organ and unit come from the
// program's action of lowest key that has such a row; none when the program has no action or the
// row has no code.
struct ProgramaPPA {
    int CODPROG = 0;
    std::string PROGRAMA;
    std::optional<int> UO, UE, UG;
    std::string NOMEPROGRAMA;
    std::string OBJETIVO;       // whole: each document cuts it itself
    std::string JUSTIFICATIVA;  // whole
    Decimal TOTALPROG;
    std::string TIPOPROGRAMA;  // mode A only
    std::string OPERACAO;      // mode A only: "A" continued, "I" included, or the resend kind
};

// One goal (indicator) of a program (CdsMetasPPA): the plan's values plus the amendments in force.
struct MetaPPA {
    int CODPROG = 0;
    std::string codmeta;
    std::optional<int> codtce;
    std::string INDICADOR;
    std::string UNIDADEMEDIDA;
    Decimal INDICER, INDICEF;
    std::array<Decimal, 4> ANO{};
};

// The actions of one key FUNCIONAL merged (CdsDadosAcao): entity, organ, unit, program and
// project/activity. ORGAO is the entity's court code (0 when it has none); UO and UE the organ's and
// the unit's (none when missing).
struct DadosAcaoPPA {
    int ORGAO = 0;
    std::optional<int> UO, UE;
    std::string PROGRAMA;
    std::string PROJATIV;
    std::array<Decimal, 4> META{};
    std::array<Decimal, 4> VALOR{};
    std::string FUNCIONAL;
    int CODACAO = 0;      // mode A only
    int CODACAOMETA = 0;  // the action whose goals were taken (0 when the goals are summed)
};

// One revenue category of the estimate (CdsReceita).
struct ReceitaPPA {
    std::string CODIGO;          // eight digits
    std::string RECEITADEDUCAO;  // "1" revenue, "2" deduction
    std::string TIPO;            // "DIRETA" or "INDIRETA"
    std::array<Decimal, 4> ANO{};
};

// The counters and totals the queries keep during a run (Sumario).
struct SumarioPPA {
    int QTDPROGRAMAS = 0;
    int QTDACAO = 0;
    int QTDDADOSACAO = 0;
    Decimal TOTALRECEITA, TOTALPROGRAMA, TOTALACAO;
};

// The first and last day of the four-month period that ends in month MES ("04", "08" or "12") of
// year ANO; for another month the first day is `inicio` and the last the month's last day. Throws
// ErroConversao when MES or ANO is not a number.
struct DatasQuadrimestre {
    std::optional<Date> DTINI;
    Date DTFIM;
};
DatasQuadrimestre DatasDoQuadrimestre(const std::string& MES, const std::string& ANO,
                                      std::optional<Date> inicio = std::nullopt);

// The planning data module: the results the planning queries fill (programs, goals, action data,
// revenue, the summary), the mapping of the LDO's year onto the plan's year columns, and the
// court-code lookups of the planning run; the goal rule is the run's (ContextoPlanejamento).
//
// Every query reads the main connection of TDM and writes nothing. Every value a query compares
// (keys, dates) is a bound parameter, dates are DATE values, amounts exact decimals. Each query
// empties its result first, so a call reflects the database at that moment. A database error
// passes on as db::DbError, the result then holding the rows added so far.
class TdmInicial : public TdmBase {
public:
    explicit TdmInicial(TDM& dm);

    std::vector<ProgramaPPA> CdsPrograma;
    std::vector<MetaPPA> CdsMetasPPA;
    std::vector<DadosAcaoPPA> CdsDadosAcao;
    std::vector<ReceitaPPA> CdsReceita;
    SumarioPPA Sumario;

    // The LDO's exercise on the plan's year columns: "CAMPO" the year column ("ANO1".."ANO4"; empty
    // when no plan year matches, "0000" without a plan law), "META" the goal column, "EXERC" the
    // exercise, "LEI" the LDO law's key; any other selector an empty text. The first law of a piece is
    // the one of lowest CODLEI.
    std::string CAMPO_LDO(const std::string& CAMPO);

    // The programs of the piece in the mode (CdsPrograma, Sumario's QTDPROGRAMAS and TOTALPROGRAMA).
    // MES and ANO give the period in mode A. Rows: modes I and R in the order of the program key, mode
    // A by program number (a program both of the first plan and included yields two rows).
    void RETORNA_PROGRAMA(PecaPlanejamento PPALDO, ModoPlanejamento TIPO, const std::string& MES = {},
                          const std::string& ANO = {});
    // The same on the plan's tables as `plano` holds them for one document, each read once for all the
    // document's queries.
    void RETORNA_PROGRAMA(PecaPlanejamento PPALDO, ModoPlanejamento TIPO, const std::string& MES,
                          const std::string& ANO, planejamento::PlanoLido& plano);
    // The goals of the program of key PROGRAMA (CdsMetasPPA). Mode I: the laws in force on 1 January
    // of the exercise; mode A with ATEMES: in force up to the period's last day (MES, ANO); mode A
    // without: up to the start date of law LEI.
    void RETORNA_META_PPA(PecaPlanejamento PPALDO, int PROGRAMA, std::optional<int> LEI, ModoPlanejamento TIPO,
                          const std::string& MES, const std::string& ANO, std::optional<Date> DTINI,
                          std::optional<Date> DTFIM, bool ATEMES);
    // The goals of every program as RETORNA_META_PPA gives one program's, by program key, in the same
    // order: the plan's goals in one query and their amendments in another, for a document that
    // writes the goals of each program in turn.
    std::map<int, std::vector<MetaPPA>> METAS_PPA(std::optional<int> LEI, ModoPlanejamento TIPO, const std::string& MES,
                                                  const std::string& ANO, std::optional<Date> DTINI,
                                                  std::optional<Date> DTFIM, bool ATEMES);
    // The same with the plan's programs as `plano` holds them.
    std::map<int, std::vector<MetaPPA>> METAS_PPA(std::optional<int> LEI, ModoPlanejamento TIPO, const std::string& MES,
                                                  const std::string& ANO, std::optional<Date> DTINI,
                                                  std::optional<Date> DTFIM, bool ATEMES,
                                                  planejamento::PlanoLido& plano);
    // The action data of the piece (CdsDadosAcao, Sumario's QTDDADOSACAO and TOTALACAO); mode A up to
    // the period's last day; the goals by the run's goal rule (ContextoPlanejamento::somaMeta).
    void RETORNA_DADOSACAO(const ContextoPlanejamento& planejamento, PecaPlanejamento PPALDO, ModoPlanejamento TIPO,
                           const std::string& MES = {}, const std::string& ANO = {});
    void RETORNA_DADOSACAO(const ContextoPlanejamento& planejamento, PecaPlanejamento PPALDO, ModoPlanejamento TIPO,
                           const std::string& MES, const std::string& ANO, planejamento::PlanoLido& plano);
    // The revenue estimate by category, deduction kind and administration (CdsReceita, ordered by
    // CODIGO, RECEITADEDUCAO, TIPO; Sumario's TOTALRECEITA without the deductions).
    void RETORNA_RECEITA();

    // The action code as the documents write it (unchanged).
    std::string VALIDA_ACAO(const std::string& MODULO, const std::string& ACAO) const;
    // Whether X is one of the court's application-code groups. Otherwise, and when X is not a number,
    // the current row of the run gets the state DADOSERRO and the memo the line
    // ONDE + " GRUPO DO CODIGO DE APLICAÇÃO = " + X. Throws nothing of its own.
    bool VERIFICA_CODIGO_APLICACAO(const std::string& X, const std::string& ONDE, PonteTela& ponte, int DADOSERRO);
    // The court code of entity E among the entities with activity; 0 with the memo line
    // MODULO + "-> ENTIDADE: " + E + " NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS" when it is not
    // there, or MODULO + " SEM ESPECIFICAÇÃO DA ENTIDADE CONTÁBIL" when there is no E.
    int RETORNA_ENTIDADE(std::optional<int> E, const std::string& MODULO, PonteTela& ponte);

    // 1 January of the exercise of the client record (CADCLI.MEXER).
    Date InicioDoExercicio();

private:
    struct LinhaAcao;
    using CondicaoDaAcao = std::function<bool(const planejamento::PlanoLido::Acao&)>;
    // The actions that meet `condicao`, of a program of the plan that the piece takes (whose
    // `colunaDaPeca`, PPA or LDO, is "S"; nullptr: every program), one line per action with its key
    // FUNCIONAL, in key order.
    std::vector<LinhaAcao> linhasDeAcoes(planejamento::PlanoLido& plano, const CondicaoDaAcao& condicao,
                                         const char* colunaDaPeca);
    // The amendments ('AL') in force on `data` of the actions not excluded then, of a program of the
    // plan, summed per action: one line per action, in key order.
    std::vector<LinhaAcao> alteracoesDasAcoes(planejamento::PlanoLido& plano, const Date& data);
    // The programs of a piece (PPA or LDO) in the mode, in the order of the queries they replace.
    std::vector<ProgramaPPA> programasDaPeca(PecaPlanejamento peca, ModoPlanejamento modo, const Date& data,
                                             planejamento::PlanoLido& plano);
    // The programs of the planning registry in the mode (INICIO, DATA: the period's days in mode A).
    std::vector<ProgramaPPA> programasDoCadastro(ModoPlanejamento modo, const Date& data,
                                                 const std::optional<Date>& inicio);
    // The plan's year column (ANO1..ANO4 as 0..3) of the LDO's exercise; throws std::runtime_error when
    // no plan year matches.
    std::size_t anoDaLdo();
    // The year columns a program's cost adds: the LDO's year in mode A, else all four.
    std::vector<std::size_t> anosDoCusto(PecaPlanejamento peca, ModoPlanejamento modo);
    // The cost of every program of the piece in the mode, by program key.
    std::map<int, Decimal> custosDosProgramas(PecaPlanejamento peca, ModoPlanejamento modo, const Date& data,
                                              planejamento::PlanoLido& plano);
    void marcaReenvios();
    // The date the goals' laws are in force on, by the mode (see RETORNA_META_PPA).
    db::Value dataDasMetas(std::optional<int> LEI, ModoPlanejamento TIPO, const std::string& MES,
                           const std::string& ANO, std::optional<Date> DTINI, std::optional<Date> DTFIM, bool ATEMES);
    // The goals in force on `data` of the program, or of every program, by program key; a goal of a
    // program that is not one of `programasDoPlano` (the keys of PPA_PROGRAMA) is left out.
    std::map<int, std::vector<MetaPPA>> metasEmVigor(std::optional<int> programa, const db::Value& data,
                                                     const std::unordered_set<std::int64_t>& programasDoPlano);
    std::unordered_set<std::int64_t> programasDoPlano();
};

}  // namespace audesp
