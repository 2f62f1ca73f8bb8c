#pragma once

#include <string>

#include "monthly/EtapasMensais.h"

namespace audesp {

// The bank-conciliation document (root "ConciliacoesBancarias") of the run's entity and month: for
// each bank account selected for the month in the conciliation account window (DESCON_CONCILIA SIT
// "S"), its bank and book balances and its pending items, as the suite's procedures CONCILIA and
// CONCILIA_AUDESP give them at the month's end.
//
// The month's staging rows of the accounts the procedures return (ADP_CONCILIA, ADP_CONCILIAMOV)
// are replaced and committed as a whole; the document is then written from the staging of the
// selected accounts, one "Conciliacao" per bank account as the court knows it (bank, agency, account
// and their check digits), and "DeclaracaoNegativa" only when there is none. Once an account of the
// month was sent, the document is the complement
// (AUDESP_CONCILIACAO_COMPLEMENTO_<year>_<MM>_ENT_<entity>.XML) of the accounts selected since.
//
// The file is written (even with memo lines of the step) and replaces the one of the same name only
// once it is whole. Then, when no memo line was written, the accounts of every group whose adjusted
// balances agree are marked sent (SIT "E") and their conciliation lock DESCON.TRAVA_CONCILIA moves
// to the month's end, in one transaction; otherwise nothing is marked. An account is never marked
// without its document on disk.
//
// A cancel before the file is written ends the step with nothing committed by it and no file. A
// staging the database refuses, or a failed commit of the marks, shows the plain message "Erro ao
// Gerar o XML!!!!" and puts it in the memo, so the run records no document (a refused staging
// writes no file). Inconsistencies of the data are memo lines. The document is built on the run's
// document frame (DocumentoExecucao): a file that cannot be written is reported through
// PonteTela::arquivoNaoGravado, any other failure after the start as "ERRO: " + its text (the step's
// transaction rolled back first); either ends the step with nothing marked. A failure of the first
// read (whether the document is the complement) passes on.
class ConciliacaoBancaria {
public:
    // At the last day of the run's month.
    void Conciliacao(TdmMensais& dm, const ContextoExecucao& contexto);
};

}  // namespace audesp
