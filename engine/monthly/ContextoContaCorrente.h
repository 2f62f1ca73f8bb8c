#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "monthly/contascorrentes/BrancosAoFim.h"
#include "monthly/contascorrentes/ContasDoPlano.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "run/Gerador.h"
#include "xml/TXMLNode.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp {

class TdmMensais;

// The values of a row's key columns, in their order; a NULL column has no value. Two rows have the
// same key only when every column agrees, so keys of different columns never meet by accident.
using ChaveContaCorrente = std::vector<std::optional<std::string>>;

// The state one current-account document shares with its builders: the current-account step
// (ContasCorrentes) creates it empty, fills the period, its SQL fragments,
// the document's list node and the client's switches before the first builder, and hands it to
// every builder by reference; the builders keep their working values in it. Nothing resets it
// between builders.
struct ContextoContaCorrente {
    TdmMensais* Mensais = nullptr;
    // The run context of the document (PreparaPeriodo sets it): the builders read the run from it.
    ContextoExecucao Execucao;
    // The exercise year (CADCLI.MEXER).
    std::string Exercicio;
    // The movement period as date literals ("DD.MM.YYYY", "MM/DD/YYYY" in the closing months) and as
    // dates, which the queries take as the parameters :DATAINICIAL and :DATAFINAL.
    std::string DataInicial;
    std::string DataFinal;
    Date Inicio;
    Date Fim;
    // SQL fragments of the diary queries: IE and entity of the opening balance, dates and IE of the
    // movement. They are the program's own texts; the entity and the dates are the parameters of
    // `Parametros` (:ENTIDADE, :CODAUDESP, :DATAINICIAL, :DATAFINAL), which every query binds.
    std::string FiltroSaldoAnterior;
    std::string FiltroPeriodo;
    std::string FiltroMovimento;
    // The same filters in parts, for the builders' one pass that reads the opening balances and the
    // movement together: the entity's condition as it is appended (empty without an entity), the IE
    // test of each as a bare condition, and whether the movement begins on DATAINICIAL (in January
    // and the closing months it also covers the postings before it).
    std::string FiltroEntidade;
    std::string IeSaldoAnterior;
    std::string IeMovimento;
    bool MovimentoDesdeOInicio = false;
    db::Params Parametros;
    // The diary filters of the builders' checks: the IE and entity of the accounts checked, the
    // accounts the final closing details (month 14; empty otherwise) and the postings of the
    // closings' zero-balance check.
    std::string FiltroVerificacao;
    std::string FiltroConta;
    std::string FiltroDetalhamento;
    // Whether the stored balances are compared with the earlier months' (not in a January without
    // the previous exercise's files), and whether the diary's classification is converted
    // (CADCLI.CONVERSAO_DIARIO).
    bool VerificaSaldo = false;
    bool ConversaoDiario = false;
    // The diary lock saved by DestravaDiario for the matching TravaDiario.
    std::string TravaDiarioSalva;
    // The code of the current row, handed to DEVOLVE_CODRE or DEVOLVE_CATEC.
    std::string CodigoVerificado;
    // The key of the current movement row, and that of the row before (carried from one builder to
    // the next).
    ChaveContaCorrente ChaveAtual;
    ChaveContaCorrente ChaveAnterior;
    // The document's one ContasCorrentes element, under which every builder adds its items.
    AUDESP_CONTASCORRENTES_2021_A::IXMLCCListaContasCorrentes_t ListaContasCorrentes;
    IXMLNode ItemAtual;
    // The opening balance of the row being stored and its debit and credit movement of the period.
    Decimal SaldoAnterior;
    Decimal DebitoPeriodo;
    Decimal CreditoPeriodo;
    // The client's switches of details by resource-link code.
    bool VincAudesp = false;
    bool VincCrodesAudesp = false;
    bool VincPrevRecOrcAudesp = false;
    // Which accounts carry which current-account marker, read from the chart by the document's first
    // builder and kept for the others.
    std::optional<contascorrentes::ContasPorMarcador> ContasDosMarcadores;
    // The builders' passes over the period by their query and parameters: a builder whose pass is the
    // same as an earlier builder's (the same marker and details) takes its rows instead of reading
    // the diary again. Emptied whenever the run changes the diary (NaTravaDoDiario).
    std::map<std::string, contascorrentes::LeituraSequencial> LeiturasDoPeriodo;
    // The diary's columns none of whose values differ in their trailing blanks alone (asked once,
    // emptied with the readings).
    std::optional<contascorrentes::ColunasSemVariantes> DiarioSemVariantes;
    // The running builder found an inconsistency (its file-list row ends in state 0).
    bool ErroTag = false;
    // The memo already says that the resource-link codes go unchecked (no registration rules).
    bool RegrasAusentesAvisadas = false;
};

}  // namespace audesp
