#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balancete/CalculoBalancete.h"
#include "balancete/EscopoBalancete.h"
#include "balancete/TDmFD.h"
#include "common/DataHora.h"
#include "db/Dataset.h"

namespace audesp {

class TDM;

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
    std::function<void(bool)> _BloquearFunc;
    AndamentoBalancete Andamento;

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

    TDM& dm_;
    std::unique_ptr<TDmFD> fd_;
    int CODAUDESP = 0;
};

} // namespace audesp
