#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataHora.h"
#include "dbclient/Dataset.h"
#include "trialbalance/CalculoBalancete.h"
#include "trialbalance/ContextoRegras.h"
#include "trialbalance/EscopoBalancete.h"
#include "trialbalance/ImpressaoBalancete.h"
#include "trialbalance/TDmFD.h"
#include "trialbalance/TelaInconsistencias.h"
#include "trialbalance/VisualizacaoBalancete.h"

namespace audesp {

class TDM;
class ExecucaoInconsistencias;

// What the calculation shows while it runs (the suite's wait window): its step label, its progress
// bar and a chance for the screen to repaint. Any member may be left empty.
struct AndamentoBalancete {
    std::function<void(const std::string& texto)> etapa;
    std::function<void(int posicao, int maximo)> progresso;
    std::function<void()> processaMensagens;
};

// The trial-balance module: the calculation of the month's balances into CONPLA_TCE_MES, the view
// query over them and the checks the calculation and the viewer call.
//
// The calculation works on the module's own connection module (`DmFD`), opened with the main
// connection's parameters; the settings table, the client record and the entity questions go
// through the main data module. Questions and messages go through the session's dialogs.
class TDmBalanceteAUDESP {
public:
    // The mark the monthly run gives the module before it calls the calculation: the calculation
    // then decides the same-code scope itself (VERIFICA_MESMO_CODIGO_AUDESP).
    static constexpr int TagDoMensal = 88;

    // Does nothing else: the connection module is made here but attaches at its first statement.
    explicit TDmBalanceteAUDESP(TDM& dm);
    ~TDmBalanceteAUDESP();
    TDmBalanceteAUDESP(const TDmBalanceteAUDESP&) = delete;
    TDmBalanceteAUDESP& operator=(const TDmBalanceteAUDESP&) = delete;

    // Recomputes the rows of CONPLA_TCE_MES of month MES (0 the opening day, 1 to 12, 13 and 14 the
    // closings, 15 the year accumulated) for the scope TIPO (0 the unit ENTIDADE, or every entity of
    // its AUDESP code when the same-code flag is set; 1 every unit; 2 every unit summed under UG 0).
    //
    // Every check and question comes first; only then are the scope's rows of the month deleted and
    // the new ones inserted, in one transaction. False, with the rows as they were, when the
    // calculation refused: a chart without levels, a consolidated scope the user declined, a closing
    // month without a closing entry whose year is not closed (each with its message). True when the
    // rows were replaced (also by none, for a period without entries).
    //
    // Throws std::invalid_argument for a month or scope outside those values or an ENTIDADE that is
    // not an entity number (TIPO 0 needs one), and db::DbError from the database; the previous rows
    // stay as they were in both cases. `_BloquearFunc`, when set, is called with false before the
    // work and with true when it ends, however it ends.
    bool CALCULA_BALANCETE(int MES, int TIPO, const std::string& ENTIDADE);

    // Stores one setting of the trial balance (one row per UG, MES and PARAMETRO) in
    // CONPLA_TCE_MES_CONFIG on the main connection, creating the table when the database lacks it
    // (a failure while creating it is left for the write to report). Throws db::DbError.
    void GravaParametroBalancete(int UG, int MES, const std::string& PARAMETRO, const std::string& VALOR);

    // Sets `CALCULA_MESMO_CODAUDESP`: true when the client is of SP and groups by AUDESP code
    // (ADP_TIPOBALANC "G"), the scope is 0, and another entity shares the AUDESP code of ENTIDADE
    // (for the client's own entity: any other entity; for another entity: the client's own one).
    // Outside those cases the flag is false and the remembered code is kept. Throws db::DbError and
    // std::invalid_argument for an ENTIDADE that is not an entity number.
    void VERIFICA_MESMO_CODIGO_AUDESP(const std::string& ENTIDADE, int COMBOTIPOITEMINDEX);

    // Before a consolidated calculation: lists the entities, not extinct before `fim`, that have no
    // row of the month, and asks whether to go on. True when there is none or the user answers Yes;
    // any failure is swallowed and answers true.
    bool entidades_balancete_sem_calcular(int mes, Date fim);

    // Fills `memo1` with one line per diary entry whose account the court's chart lacks, for the
    // scope (2 every entry; the same-code entities; the entity ENTIDADE; every entry when it is
    // empty). True when there is at least one. Throws db::DbError.
    bool CONTAS_INEXISTENTES_COM_LANCAMENTO(const std::string& ENTIDADE, std::vector<std::string>& memo1,
                                            int COMBOTIPOITEMINDEX);

    // The WHERE conditions of the viewer over CONPLA_TCE_MES and CONPLA_TCE: a blank and the
    // conditions joined by " AND ", or empty. Every typed value (the unit, the ";"-lists of account
    // prefixes and indicators) is a bound parameter of the result; the entities of a group are
    // integers read back from TABEMPREL. Throws std::invalid_argument for a unit or group code that
    // is not a number, and db::DbError.
    CondicaoSql retorna_filtro(int TIPO, bool MOSTRAENTIDADES, std::string_view GRUPOUG, std::string_view UG,
                               std::string_view conta, std::string_view natureza, std::string_view isf,
                               std::string_view SinteticaAnalitica);

    TDmFD& DmFD() { return *fd_; }
    // CONPLA_TCE_MES with the chart's columns, on DmFD; the viewer sets its conditions.
    db::Dataset qryBalancete{"qryBalancete"};

    bool CALCULA_MESMO_CODAUDESP = false;
    // The AUDESP code of the entity last examined by VERIFICA_MESMO_CODIGO_AUDESP.
    int CodigoAudesp() const { return CODAUDESP; }
    int Tag = 0;
    // Called with false when the calculation or the consistency rules start and with true when they
    // have ended; no window of this module sets it.
    std::function<void(bool)> _BloquearFunc;
    AndamentoBalancete Andamento;

    // --- the consistency rules of the month's balances ---

    // The states of LInconsistencias: checking, findings exist, no finding, and a run that ended
    // through an error (the rules were not all checked).
    static constexpr const char* EstadoVerificando = "C";
    static constexpr const char* EstadoEncontradas = "E";
    static constexpr const char* EstadoOK = "OK";
    static constexpr const char* EstadoErro = "ERRO";

    // Starts the court's consistency rules on the balances of month RzMesITEMINDEX for the kind
    // COMBOTIPOITEMINDEX (0 the entity ENTIDADE, 1 every entity, 2 consolidated) on a thread of its
    // own and returns at once; the totals are those VISUALIZAR left in cds_saldos. The findings go
    // to the attached window's memo, some also to CDSERROS, and the run ends by showing its final
    // state (AtualizaInconsistencias). Throws std::invalid_argument for a month or kind outside their
    // values or an ENTIDADE that is not a number, std::logic_error while a run is in progress, and
    // db::DbError when the client record cannot be read; no run starts then.
    void INCONSISTENCIAS(const std::string& ENTIDADE, bool panelEntidadeVisible, int RzMesITEMINDEX,
                         int COMBOTIPOITEMINDEX, bool AnaliseOrigemExtra);
    // From the start of a run until its final state is shown.
    bool InconsistenciasEmAndamento() const;
    // Waits for the thread of the last run. A window's thread must not wait while the window is
    // attached: the run's synchronized calls wait for that thread.
    void AguardaInconsistencias();

    // The run's channels to the window, each run on the window's thread (TelaInconsistencias::
    // Sincroniza) and waited for; without an attached control they do nothing.
    void WriteMemo(const std::string& pText);
    void ClearMemo();
    // Shows LInconsistencias on the label and the image when all three state controls are attached:
    // "C" checking (black, picture 0, the window blocked), "E" findings (red, picture 2, a message,
    // page 1, released), "OK" clean (green, picture 1, released), "ERRO" a failed run (red,
    // picture 2, page 1, released).
    void AtualizaInconsistencias();
    // Sets LInconsistencias and shows it, on the window's thread; `antes` runs there first.
    void MostraEstadoInconsistencias(const std::string& estado, const std::function<void()>& antes = {});
    // A message box of the run (button OK), on the window's thread.
    void MensagemDasInconsistencias(const std::string& texto, TipoDialogo tipo);
    // Appends a row to CDSERROS (created on first use); ORDEM is ORDEMERRO after its increment, so
    // the numbering goes on across the runs of the module.
    void INSERE_ERRO(const std::string& NERRO, const std::string& LERRO, const std::string& ERRO,
                     const std::string& TIPO);

    // The controls of the window that shows the trial balance; not owned, detached by the window
    // (after the run in progress ended) before its controls go.
    TelaInconsistencias* _InconsTela = nullptr;
    // The error list: ORDEM, NERRO "NUM ERRO", LERRO "NOME ERRO", ERRO "DESCRIÇÃO", TIPO "VALIDAÇÃO".
    // A run writes it from its own thread; read it after the final state.
    db::Dataset CDSERROS{"CDSERROS"};
    int ORDEMERRO = 0;
    std::string LInconsistencias;
    bool ERRO_SALDO_RESTOS = false;
    bool vInscricaoRestosMes12 = false;
    // The totals of the shown trial balance (one row: SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL).
    db::Dataset cds_saldos{"cds_saldos"};

    // --- viewing and printing ---

    // Shows the balances of the month: fills qryBalancete (scope 0: the entity ENTIDADE, or every
    // entity of its AUDESP code with the same-code flag; scopes 1 and 2: every unit and, before them,
    // the sum of each account under UG 0, narrowed to the group EDGRUPOTEXT when PAINELGRUPOVISIBLE),
    // cds_saldos and cdsLegenda, then starts the consistency rules. Without rows it shows "Clique em
    // recalcular! Pois nada foi encontrado para o mês escolhido!" and starts nothing. Month 0 shows
    // the closing loaded from a document (month -1) when only that one is stored. Throws
    // std::invalid_argument for a month or scope outside their values or an entity that is not a
    // number, and db::DbError.
    void VISUALIZAR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX, bool PAINELGRUPOVISIBLE,
                    const std::string& EDGRUPOTEXT, bool panelEntidadeVisible, bool AnaliseOrigemExtra);
    // Prints the monthly statement of what VISUALIZAR shows, with its signatures and, on request, the
    // current-account detail of the accounts listed in BALANCETE_DETALHA; refuses (with its message)
    // before VISUALIZAR and after the choice of another entity. Throws std::logic_error without
    // `Impressao`, db::DbError, and what the printing throws.
    void IMPRIMIR_BALANCETE(const ArgumentosImpressao& argumentos);
    // Prints the annex VII of what VISUALIZAR shows (the consolidated lines without a chosen entity).
    void IMPRIMIR_BALANCETE_PE_ANX7(const ArgumentosImpressao& argumentos);
    // Shows the consolidated year of `_Empresa`, stores its annex 35 and prints it.
    void ImpANX35();
    // Replaces the stored annex 35 lines of the entity (XMLFORFILES) by its accounts with a balance
    // or a movement in the shown trial balance; the lines of other entities stay.
    void MontaAnexo35(const std::string& entidade);
    // Whether the court's chart has an account whose ESPECIFIC names a current-account detail.
    bool ExisteContaCorrenteDetalhe();
    // Builds and opens the four current-account detail datasets for the printed period (empty
    // without FILTRAR_DETALHE); a closing month without its closing entry shows its message and
    // leaves them closed.
    void CARREGA_SQL_CREDOR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                            bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT,
                            const std::string& EDFILTRACONTATEXT);
    // The entity last shown by VISUALIZAR.
    const std::string& UltimaUGVisualizada() const;

    // The desktop side of the printing; not owned.
    ImpressaoBalancete* Impressao = nullptr;
    // The print details the current accounts (the view's scroll filters the detail to its row).
    bool FILTRAR_DETALHE = false;
    // The entity of the annex 35 print.
    std::string _Empresa;
    // The legend of the entities of the print, the current-account detail (the list and its three
    // lookup sources) and the annex 35 table.
    db::Dataset cdsLegenda{"cdsLegenda"};
    db::Dataset cdsCredorSaldoInicial{"cdsCredorSaldoInicial"};
    db::Dataset CDSCREDORMOV{"CDSCREDORMOV"};
    db::Dataset CdsCredorSaldo{"CdsCredorSaldo"};
    db::Dataset cdsCredor{"cdsCredor"};
    db::Dataset cdsBG{"cdsBG"};

private:
    EscopoBalancete escopoDoCalculo(int TIPO, const std::string& ENTIDADE) const;
    bool planoAtualizado();
    PlanoContas lePlano();
    std::optional<Date> dataDeEncerramento(int MES, int ano, const EscopoBalancete& escopo);
    bool consideraEncerramento(const std::string& ENTIDADE);
    std::vector<SaldoDiario> leSaldos(const EscopoBalancete& escopo, const PeriodoBalancete& periodo);
    std::vector<LinhaBalancete> somaNiveis(const std::vector<SaldoDiario>& saldos, bool consolidado);
    void substituiBalancete(int MES, const EscopoBalancete& escopo, const std::vector<LinhaBalancete>& linhas);
    void preparaQryBalancete();
    void etapa(const std::string& texto);
    void processaMensagens();

    void sincroniza(const std::function<void()>& chamada);
    void mostraEstadoNaTela();
    ClienteRegras clienteDasRegras();
    TotaisBalancete totaisVisualizados() const;

    TDM& dm_;
    std::unique_ptr<TDmFD> fd_;
    int CODAUDESP = 0;
    std::mutex errosMutex_;
    std::unique_ptr<VisualizacaoBalancete> visualizacao_;
    // Last: a run in progress ends before the fields it writes go.
    std::unique_ptr<ExecucaoInconsistencias> inconsistencias_;
};

}  // namespace audesp
