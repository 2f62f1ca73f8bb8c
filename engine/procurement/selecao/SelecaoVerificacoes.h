#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dbclient/Connection.h"
#include "procurement/selecao/TdmSelecaoLicit.h"

namespace audesp {

// What the clerk's click on the state cell of an execution or a fiscal document did, after the
// data module's limit test and the checks of the workspace.
enum class ResultadoAlternancia {
    Alterado,    // the row changed state, was written back and the counter followed
    Inalterado,  // nothing to do (another column, a sent row, an execution refused or the answer No)
    Negado,      // a fiscal document that failed a check (its message was shown): nothing changed
    Limite,      // the kind already has 50 selected: nothing changed
    Recusado,    // the database refused the write-back (the list showed why): the counter stays
};

inline constexpr const char* MensagemLimiteSelecao = "Número de registros selecionados não pode passar de: 50.";
inline constexpr const char* PerguntaExecucaoSemLiquidacao =
    "Não há liquidações informadas para esta execução de Ajuste!!!\nDeseja realmente selecionar para envio ao TCE?";
inline constexpr const char* MensagemExecucaoSemMedicao = "Execução do Ajuste não possui medição!!!";
// The caption of the question and of the refusal of an execution.
inline constexpr const char* TituloVerificacaoExecucao = "Atenção";

// How an execution not yet selected may be selected: at once, after the question
// PerguntaExecucaoSemLiquidacao (situation "01" or "03" with nothing liquidated), or not at all
// (MensagemExecucaoSemMedicao: "01" or "03" liquidated without a measurement). Reads SITUACAO,
// TOTLIQ and HOUVEMEDICAO of the current row. Throws db::DbError for a missing column.
enum class SelecaoExecucao { Seleciona, Pergunta, Recusa };
SelecaoExecucao VerificaExecucao(const db::Dataset& exec);

// How many fiscal documents the liquidation has: its rows of NOTA and of VIEWLIQ_DOCFISCAL (both
// keyed by PKEMP and NUMSUB). Throws db::DbError.
std::int64_t DocumentosDaLiquidacao(db::Connection& conexao, const db::Value& pkemp, const db::Value& numsub);

// The refusal of the first check a fiscal document (current row of the list) fails before it is
// selected: no number, no value, no measurement, no state of origin, more than one document in its
// liquidation, a value other than the liquidated one (both to the cent). Empty when it may be
// selected. Throws db::DbError.
std::string VerificaDocumentoFiscal(const db::Dataset& doc, db::Connection& conexao);

// The state-cell click of the executions list: the limit test of the data module, the checks and
// the question (session dialogs), then the new state written back at once; the counter moves only
// when the write-back succeeded. Throws db::DbError.
ResultadoAlternancia AlternaExecucao(TdmSelecaoLicit& selecao, const std::string& coluna);
// The same for the fiscal documents list; a refused check is shown in a message.
ResultadoAlternancia AlternaDocumentoFiscal(TdmSelecaoLicit& selecao, const std::string& coluna);

// Writes the state into the current row of the list and the list back to the database, moving the
// kind's counter with it (one more into "X", one less out of "X") only when the write succeeded.
// False when the database refused the row (the row then holds what the database holds).
bool GravaEstadoSelecao(TdmSelecaoLicit& selecao, TipoSelecao tipo, const std::string& estado);

// The bid number as typed in the search field "999999/99" made whole: the number part with six
// digits, the year with two, or the exercise's year ("2024" gives "24") when none was typed. A
// field with nothing typed ("/" once trimmed) and a number part without digits stay as typed.
std::string NormalizaNumeroLicitacao(std::string_view texto, std::string_view exercicio);

}  // namespace audesp
