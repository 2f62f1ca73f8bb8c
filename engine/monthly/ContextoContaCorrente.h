#pragma once

#include <string>

#include "common/Decimal.h"
#include "xml/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/TXMLNode.h"

namespace audesp {

class TdmMensais;

// The state one current-account document shares with its builders: the current-account step
// (the EtapaContasCorrentes of the program) creates it empty, fills the period, its SQL fragments,
// the document's list node and the client's switches before the first builder, and hands it to
// every builder by reference; the builders keep their working values in it. Nothing resets it
// between builders.
struct ContextoContaCorrente {
    TdmMensais* Mensais = nullptr;
    // The movement period as date literals.
    std::string DataInicial;
    std::string DataFinal;
    // SQL fragments of the diary queries: IE and entity of the opening balance, dates and IE of the
    // movement. They are the program's own texts; values from outside go as bound parameters.
    std::string FiltroSaldoAnterior;
    std::string FiltroPeriodo;
    std::string FiltroMovimento;
    // The diary lock saved by DestravaDiario for the matching TravaDiario.
    std::string TravaDiarioSalva;
    // The code of the current row, handed to DEVOLVE_CODRE or DEVOLVE_CATEC.
    std::string CodigoVerificado;
    // The key columns of the current movement row joined into one text, and those of the row before.
    std::string ChaveAtual;
    std::string ChaveAnterior;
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
    // The running builder found an inconsistency (its file-list row ends in state 0).
    bool ErroTag = false;
};

} // namespace audesp
