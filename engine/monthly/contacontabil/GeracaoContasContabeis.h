#pragma once

#include "monthly/EtapasMensais.h"

namespace audesp {

// The trial-balance document of the monthly run (CONTA-CONTABIL, root "BalanceteContabilGeral"):
// one item per account of the court's chart with movement or balance in the month, built from the
// month's rows of CONPLA_TCE_MES, which it has recalculated first when the month has none yet, or
// when the user asks for it (abreFormBalancete).
//
// In its order: the closing-entry checks of months 13 and 14 (each ends the step with its message
// before any file is touched), the older file names deleted, the header, the recalculation and, in
// the consolidated package, the entities without rows of the month, the totals check ("BALANCETE COM
// ERROS!!!"), the account filter of month 14, the items, the file
// `<package>_<layout>_<MM>_<month>_CONTA-CONTABIL_A.XML` in the run's folder (the root renamed with
// "_13" or "_14" in the closing months) and its PCASP_LOG row XML_CONTABIL.
//
// The checks never stop the document by themselves: they leave memo lines or messages and end its
// row "ContaContabil" in state 0. A No to a "Deseja continuar mesmo assim?", a cancel or a failure
// ends the step without a file and without a log row; a failure after the header is a memo line
// "ERRO: ..." and a message, and does not pass on. A failure of the closing-entry queries passes on
// (the one that counts the entries to redo after its own message).
class GeracaoContasContabeis {
public:
    void ContasContabeis(TdmMensais& dm, const ContextoExecucao& contexto);
};

}  // namespace audesp
