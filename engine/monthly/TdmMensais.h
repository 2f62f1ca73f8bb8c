#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "common/Formatacao.h"
#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "monthly/ContextoMensal.h"
#include "monthly/EtapasMensais.h"
#include "monthly/VerificacoesCadastro.h"
#include "run/PonteTela.h"
#include "services/TTela.h"

namespace audesp {

class DialogoArmazenado;

// The client datasets of the main data module lent to a run.
struct TCds {
    db::TClientDataSet& QRGERAL;  // the step query of `sql`
    db::TClientDataSet& cdsAux;
    db::TClientDataSet& cdsAux2;
    db::TClientDataSet& cdsAux3;
    db::TClientDataSet& qrAux;
    db::TClientDataSet& qrAux2;
    db::TClientDataSet& qrAux3;
};

// The two update queries of a run, on the main connection.
struct TQuery {
    TSQLQuery qrAtualiza{"qrAtualiza"};
    TSQLQuery qrAtualiza2{"qrAtualiza2"};
};

// An entity as the monthly window shows it.
struct EntidadeMensal {
    std::string codigo;  // TABEMPRESA.EMPRESA as text
    std::string nome;
    std::string texto() const { return codigo + " " + nome; }
};

// The client record as the printed error log heads it.
struct ClienteMensal {
    std::string nome;       // CLNT1
    std::string cgc;        // CGC
    std::string endereco;   // ENDERE
    std::string exercicio;  // MEXER
};

// The entity's row refused the move of its diary lock (another user holds or changed it).
class ErroTravaDiario : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The monthly engine: the run's datasets, the bridge through which every document generator reports
// (file list, progress, error memo, questions, cancel, files written), the code lookups and checks of
// the generators, the diary-lock moves and the run itself (GerarXML) on the run frame. The run's
// state is its request and its context (ExecucaoMensal), never fields of the module.
//
// One run at a time, on the caller's thread; the screen (`tela`) must be set before a run. Amounts
// are formatted with the run's own separators (point for decimals, comma for thousands: Formato),
// never with a process-wide locale, so nothing outside the engine changes during a run.
class TdmMensais : public TdmBase {
public:
    // Prepares the datasets on the main data module's connections. Throws nothing.
    explicit TdmMensais(TDM& dm, EtapasMensais etapas = {});
    ~TdmMensais() override;

    TTelaMensal* tela = nullptr;
    // The bridge over `tela` (std::logic_error when no screen is set).
    PonteTela& ponte() const;

    // --- working fields of the steps ---
    std::string BANCO, UF;
    int ERROR = 0;  // refused rows of the last apply
    TCds cds;
    TQuery query;

    // --- the run's datasets ---
    db::TClientDataSet CdsConcilia, CdsConciliaMov, CdsDescon, CdsLocaliza, CdsBalco, CdsFiltro, CdsDescritor,
        CdsTabela, CdsTabAnt, CdsLocReceita, CdsLocDespesa, CdsConjunto;
    // The entity row of the lock move (parameter COD); applied to TABEMPRESA by EMPRESA.
    db::TClientDataSet CdsEnt;
    // Entities, budget units and executing units with activity; they take no new rows, and a posted
    // change is applied at once (tag 0). A unit's AUDESP code also sets the code of its unit "00".
    db::TClientDataSet CdsEntidade, CDS_UO, CDS_UE;
    // Trial-balance rows (CONPLA_TCE_MES with the account's chart columns); CC is "(" + the digits of
    // ESPECIFIC + ")".
    db::TClientDataSet cdsbalancete;

    // --- the generators and the services a run calls ---
    EtapasMensais Etapas;
    std::shared_ptr<VerificacoesCadastro> Verificacoes;
    std::shared_ptr<DialogoArmazenado> Armazenado;

    // --- the run ---
    // One monthly run for the request on the run frame (ExecucaoMensal): the month held for the run,
    // the pre-run checks (each stops with its message before anything is built, a refused setting
    // too), which work out the rest of the run's context, the ticked documents in their order, and,
    // when nothing was cancelled, the memo stayed empty and every document that ran reported its
    // file written, the DESCRITOR rows of the written kinds in one transaction and the diary lock
    // moved to the month's end after the trial balance or the current accounts. A kind's earlier
    // DESCRITOR rows go only once its new file is written.
    // Throws std::logic_error when no screen is set. A database lost once the documents began (a
    // dropped connection) ends the run as a failed one: the Portuguese text of its error in the memo
    // and a box, the final message of what was done, nothing booked. Any other exception of a
    // generator passes on after the controls were restored (timer stopped, generate button shown)
    // and nothing was booked.
    void GerarXML(const PedidoMensal& pedido);

    // What a generator reports once its file is on disk: only reported files book their kind.
    void ArquivoGravado(const std::string& caminho);

    // --- the bridge of the document steps (texts and order of effects are fixed) ---
    void alteraLabel(const std::string& Texto);
    // The state image of the current row (`i`): 0 error, 1 done, 2 in progress.
    void alteraStatusXML(int Status);
    // Incrementa: one more part complete; else Completa: parts complete := total; else the total
    // becomes Total unless -1, then the parts complete become Posicao unless -1.
    void atualizaProgressBar(BarraProgresso Bar, int Posicao, int Total, bool Incrementa, bool Completa);
    void incrementaProgressBar(BarraProgresso Bar, int Qtd);
    void decrementaProgressBar(BarraProgresso Bar, int Qtd);
    void adicionaLinhaMemo(const std::string& Texto);
    // The writer's notes of a file just written (the control characters it removed), one memo line each.
    void adicionaLinhasMemo(const std::vector<std::string>& Textos);
    // A message box with its caption; an empty caption shows a plain dialog with OK.
    void MsgDialog(const std::string& Msg, const std::string& Titulo, TipoDialogo Tipo);
    // A Yes/No question, No the default button.
    ResultadoModal PerguntaDialog(const std::string& Msg, const std::string& Titulo);
    void ControlaAba(int TabIndex);
    bool MemoVazio() const;
    void TimerAtivo(bool Ativa);
    void mostraBotaoGerar(bool Mostrar);
    void limpaTela();
    // Adds a file-list row: the label's text, the step bar's total parts as "Regs.", Descricao,
    // state 2; resets the step bar, makes the row current, processes events, advances the overall bar.
    void Insere(const std::string& Descricao);
    // Opens the step query S on QRGERAL (its parameters bound), sets the step bar's total to its
    // record count and adds the row NODE. A failure never passes on: the current row gets state 0,
    // the memo "ERRO: " + the message and a warning box shows it; QRGERAL stays as the error left it.
    void sql(const std::string& NODE, const std::string& S, const db::Params& parametros = {});
    // The value of a key of AUDESP.INI; empty when the file or the key is missing.
    std::string CAMINHO(std::string_view A, std::string_view B) const;
    // A cancel point with the question "Cancelar?": false when the user confirms.
    bool CONTINUA();
    // True when the user asked to cancel; asks nothing.
    bool CANCELA();
    void ProcessaMensagens();

    // The run's number formatting: point for decimals, comma for thousands.
    static FormatSettings Formato() { return FormatSettings{}; }
    static std::string FormataValor(std::string_view formato, const Decimal& valor);

    // --- code lookups and checks (a failing check sets the current row to state 0; the resource-link
    // checks throw std::logic_error when no Verificacoes are installed) ---
    int RETORNA_ENTIDADE(const std::string& E);
    int RETORNA_ENTIDADE_KOVA(const std::string& E);
    // An empty code becomes "001"; true when it is one of the court's bank codes (whole codes only).
    bool VALIDA_BANCO(std::string& E);
    bool VERIFICA_CODIGO_APLICACAO(std::string X, const std::string& ONDE);
    // Throws ErroConversao when the group is not a number.
    bool VERIFICA_DESDOBRO_CODIGO_APLICACAO(const std::string& X, std::string Y, const std::string& ONDE);
    // The revenue and economic-category caches of the chart-of-accounts database are loaded on
    // first use; db::DbError passes on when that database cannot be read.
    bool DEVOLVE_CODRE(std::string& X);
    bool DEVOLVE_CATEC(std::string& X, bool APENAS_ANALITICO, const std::string& BALCO);
    void VER_ERRO(const std::string& E);
    // A number with its year ("5/98") with the year in four digits, the century of the exercise `Ano`.
    static std::string FORMATA(const std::string& E, const std::string& Ano);

    // --- diary locks ---
    // Moves the lock date of the run's entity (all AUDESP entities for the consolidated package) to
    // the end of the run's month, forward only, with the "SEGURANÇA AUDESP" message when the entity's
    // lock moved from an earlier date (none for a first lock, nor for one already at the month's end);
    // then clears the client-level locks.
    void TRAVA_DIARIO_ENTIDADE(const ContextoExecucao& contexto);
    // The writes of TRAVA_DIARIO_ENTIDADE without its message, inside the caller's transaction when
    // there is one: the date the message names when the lock moved from an earlier date. Throws
    // ErroTravaDiario when the entity's row refused the new lock (nothing is written then by a
    // caller that rolls back), and db::DbError.
    std::optional<Date> MoveTravaDiario(const ContextoExecucao& contexto);
    // The "SEGURANÇA AUDESP" message of a lock moved to `fim`.
    void AvisaTravaAlterada(const Date& fim);
    void TIRA_TRAVA(std::string& X);
    void POE_TRAVA(std::string& X);
    void TIRA_TRAVADIARIO(std::string& X);
    void POE_TRAVADIARIO(std::string& X);
    void LIBERA_TRAVA();
    // Moves the client-level diary lock to the end of the run's month, forward only (a lock already
    // there stays, without the message).
    void TRAVA_DIARIO(const ContextoExecucao& contexto);

    // --- what the window reads ---
    // The entities that generate AUDESP files plus the client's own entity.
    int QuantidadeEntidadesAudesp();
    // The client's own entity (CADCLI.EMPRESA).
    std::optional<EntidadeMensal> EntidadeDoCliente();
    // The entity of the typed code when it generates AUDESP files or is the client's own.
    std::optional<EntidadeMensal> EntidadeAudesp(std::string_view codigo);
    // The command text of the entity lookup.
    static const std::string& SqlPesquisaEntidades();
    // Reopens the client record and returns its exercise year.
    std::string AtivaExercicio();
    ClienteMensal Cliente();
    // The output folder of the exercise for the session's client.
    std::string PastaSaida(const std::string& exercicio) const;

    void reabreCliente();

private:
    void preparaDatasets();
    void exigeTela() const;
    void carregaCache(db::TClientDataSet& cache, const std::string& sql, const std::string& indice);
    void mostraErroDeReconciliacao(const db::DbError& erro);
    // A stored row that the database refused (a step's rows, the entity's lock): during a run a line
    // of the run (PonteTela::registroRecusado), as every refused row of a run; else a box of the
    // module's dialogs (TrataErro).
    void trataRegistroRecusado(const db::DbError& erro);
    std::optional<Date> moveTravaDaEntidade(const Date& fim, bool semTravaGrava, bool conjunto);
    void tiraTravaCliente(const char* campo, std::string& X);
    void poeTravaCliente(const char* campo, std::string& X);

    mutable std::optional<PonteTela> ponte_;
    bool emExecucao_ = false;  // GerarXML is running
};

}  // namespace audesp
