#pragma once

#include <optional>
#include <string>

#include "common/DataHora.h"
#include "monthly/ContextoContaCorrente.h"
#include "monthly/EtapasMensais.h"

namespace audesp::contascorrentes {

// The current-account document of a monthly run (TdmMensais.contasCorrentes): the file
// <package>_<layout>_<MM>_<month>_CONTAS-CORRENTES_A.XML ("_ParteN" after ".XML" when only part N
// is ticked) with its Descritor and the items of the builders of the chosen parts, in the order of
// TiposContaCorrente (types without a builder are left out).
//
// Before the document: the period and the diary filters; the diary's repairs inside its lock bracket
// (one transaction: a failure leaves the diary and its lock as they were); the diary must reach the
// month's end; one part or all seven must be ticked ("Marcar apenas 1 parte por vez!"). After it:
// the file through SalvaXmlAudesp (tag "_13"/"_14" in the closing months) and the PCASP_LOG row
// XML_CORRENTE. A cancel between builders ends the document silently. The document is built on the
// run's document frame (DocumentoExecucao): a failure from the closing date on is reported once (a
// file the writer could not write through PonteTela::arquivoNaoGravado, a missing field through
// VER_ERRO, anything else as "ERRO: " + its text in the memo and a message box) and ends the
// document without a file; it never passes on.
class ContasCorrentes {
public:
    void contasCorrentes(TdmMensais& dm, const ContextoExecucao& contexto);
};

// The run context of the document and, from it, the period of the month and the diary filters: the
// period texts, dates, filters and parameters. `encerramento` is the closing date of months 13 and
// 14. ctx.Exercicio must be set.
void PreparaPeriodo(ContextoContaCorrente& ctx, const ContextoExecucao& execucao,
                    const std::optional<Date>& encerramento);

// The name of the document's file (without the part suffix).
std::string NomeArquivoContasCorrentes(const ContextoExecucao& contexto);
// The ticked part of the run: 0 for all seven, 1 to 7 for one alone; none for any other choice.
std::optional<int> ParteEscolhida(const ContextoExecucao& contexto);

}  // namespace audesp::contascorrentes
