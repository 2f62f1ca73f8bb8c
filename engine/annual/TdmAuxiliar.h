#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "annual/EntidadesDoPacote.h"
#include "common/Decimal.h"
#include "data/TdmBase.h"
#include "dbclient/Connection.h"
#include "xml/DocumentosTribunal.h"

namespace audesp {

// Which entities a total of the year covers: every entity, one entity (TABEMPRESA.EMPRESA), or every
// entity of one court code (TABEMPRESA.CODAUDESP; none matches a code that is not there).
struct FiltroAnual {
    enum class Modo { Todas, Entidade, Codigo };
    Modo modo = Modo::Todas;
    std::optional<int> valor;

    static FiltroAnual DaEntidade(int empresa) { return {Modo::Entidade, empresa}; }
    static FiltroAnual DoCodigo(std::optional<int> codigo) { return {Modo::Codigo, codigo}; }

    // The condition on TABEMPRESA appended to a WHERE clause (" AND ... "), empty for every entity.
    std::string condicao() const;
    // The same as a WHERE clause of its own.
    std::string clausula() const;
    // Binds the value the condition names.
    void vincula(db::Params& parametros) const;
};

// One line of the print log of the annual run: the entity group it belongs to and its text (empty
// for the line that opens the group).
struct LinhaImpressao {
    std::string Entidade;
    std::string Descr;
};

// The print log of an annual document (CdsImp): the step lines of its last run, grouped by the
// entity line before them and kept in the order of the groups' texts.
class LogImpressao {
public:
    // Empties the log (its document does at its start); the current group stays.
    void limpa() { linhas_.clear(); }
    // The step line `descricao` as the log takes it: none for "Descritor"; a line with "Entidade:"
    // opens a group (when its first 30 characters differ from the current group's) and has no text
    // of its own; any other line is a detail of the current group.
    void insere(const std::string& descricao);
    // The lines ordered by group, a group's lines in the order they came.
    const std::vector<LinhaImpressao>& linhas() const { return linhas_; }
    const std::string& grupoAtual() const { return ENTXML_; }

private:
    std::vector<LinhaImpressao> linhas_;
    std::string ENTXML_;  // never cleared: a later run's details join the last group
};

// The annual accounts' data module: the year's totals of the balance sheets, read from the diary of
// the year (CONDIA_TCE, with the chart CONPLA_TCE where a total says so, always with TABEMPRESA on
// the line's entity) and from the budget, the court-code lookup of an entity, two helpers, and the
// print logs of the annual documents.
//
// Each total leaves its rows in QrGeral (column SALDO; COD and SALDO_FINAL for the budget one),
// replacing the previous result. The year and the entities are bound parameters (the year as the
// dates 1 January and 31 December). A database error passes on.
class TdmAuxiliar : public TdmBase {
public:
    explicit TdmAuxiliar(TDM& dm);

    db::QueryResult QrGeral;
    // The print log of `documento`: each annual document keeps its own, so that "&Imprimir Balanços"
    // prints the balance sheets' lines whatever document the run built after them.
    LogImpressao& CdsImp(const DocumentoTribunal& documento) { return CdsImp_[&documento]; }

    // The four budget values, rows COD "1" (updated revenue forecast), "2" (revenue collected), "3"
    // (updated appropriation, no EXTRA condition) and "4" (committed expense).
    void receita_despesa(const FiltroAnual& FILTRO, int ANO);
    void SALDO_ANTERIOR_CONTAS(int ANO, const FiltroAnual& FILTRO);
    void RECEITA_ORCAMENTARIA(int ANO, const FiltroAnual& FILTRO);
    void RESTOS_PAGAR_RECEITA(int ANO, const FiltroAnual& FILTRO);
    void DESPESA_ORCAMENTARIA(int ANO, const FiltroAnual& FILTRO);
    void RESTOS_PAGAR_DESPESA(int ANO, const FiltroAnual& FILTRO);
    void SALDO_EXERCICIO_SEGUINTE(int ANO, const FiltroAnual& FILTRO);
    void ATIVO_FINANCEIRO(int ANO, const FiltroAnual& FILTRO);
    void ATIVO_PERMANENTE(int ANO, const FiltroAnual& FILTRO);
    void PASSIVO_FINANCEIRO(int ANO, const FiltroAnual& FILTRO);
    void PASSIVO_PERMANENTE(int ANO, const FiltroAnual& FILTRO);
    void VARIACOES_AUMENTATIVAS_ATIVAS(int ANO, const FiltroAnual& FILTRO);
    void VARIACOES_AUMENTATIVAS_PASSIVA(int ANO, const FiltroAnual& FILTRO);

    // What the caller reads of QrGeral: SALDO of the first row (0 for no row or NULL), the sum of
    // SALDO over every row, and SALDO_FINAL of the row of COD `cod` (nullopt when there is no such
    // row or its value is NULL).
    Decimal SaldoDaPrimeiraLinha() const;
    Decimal SomaDosSaldos() const;
    std::optional<Decimal> SaldoDoCodigo(const std::string& cod) const;

    // The court code of the entity number E among the entities with budget data (TDM::CdsEntidade):
    // 0 for an empty E, "0", a number not in the list or an entity without a code.
    int RETORNA_ENTIDADE(const std::string& E);
    // "JANEIRO" to "DEZEMBRO" (no accents) for 1 to 12, "ENCERRAMENTO" for 13, empty otherwise.
    static std::string RETORNA_NOME_MES(int MES);
    // The entities the annual window offers (generating AUDESP files, or the client's own), by number;
    // the text of their query for the entity lookup; the offered entity of number `numero` (none when
    // it is not offered or is no number); the client's own entity (none when CADCLI names none).
    static const char* const SqlEntidadesAudesp;
    std::vector<EntidadePacote> EntidadesAudesp();
    std::optional<EntidadePacote> EntidadeAudesp(const std::string& numero);
    std::optional<EntidadePacote> EntidadeDoCliente();

    // Whether E is a whole bank code of the court (ValidaBanco); an empty E is taken as "001".
    static bool VALIDA_BANCO(std::string& E);

private:
    void abre(const std::string& sql, int ano, const FiltroAnual& filtro);

    std::map<const DocumentoTribunal*, LogImpressao> CdsImp_;
};

}  // namespace audesp
