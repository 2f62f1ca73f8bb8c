#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "monthly/ContextoContaCorrente.h"

namespace audesp::contascorrentes {

// The routines the current-account driver shares with its builders. Those that take the context
// work on its TdmMensais (ctx.Mensais must be set) and report through its bridge; database failures
// pass on as db::DbError.

// The nature letter of a balance: "C" for a negative amount, "D" for a positive one; for zero the
// account's first digit decides (1, 3, 5, 7 "D"; 2, 4, 6, 8 "C") and any other account keeps the
// letter it came with.
void NaturezaSaldo(std::string_view conta, std::string& natureza, const Decimal& valor);
std::string NaturezaSaldo(std::string_view conta, const Decimal& valor);

Decimal ValorAbsoluto(const Decimal& valor);

// In months 2 to 13 the period query covers the period alone: the debit and credit found before it
// are cleared. In January and month 14 they stay, to be taken off the cumulative period sums.
void ZeraSaldoAnterior(ContextoContaCorrente& ctx);

// True when the account may not carry a balance of that nature: from exercise 2014, for an amount
// not zero at two decimals, on an account of the chart with INVERTE_SALDO 'N' whose D_C differs.
bool VerificaNaturezaInvertida(ContextoContaCorrente& ctx, std::string_view conta, std::string_view natureza,
                               const Decimal& valor);

// The period ends on the last day of the exercise: a reading up to its end takes every posting of
// an exercise database, which the date index cannot narrow (the database would walk the whole index
// and intersect it with the account index for nothing).
bool AteOFimDoExercicio(const ContextoContaCorrente& ctx);

// The budget revenue collected up to DataFinal against the diary's revenue accounts; the memo
// block of the difference and false when they differ. True at once without an entity.
bool ConfereReceitaOrcamentaria(ContextoContaCorrente& ctx);
// The expenses committed in the period (OR, GL, ES, AD) against the diary; likewise.
bool ConfereDespesaEmpenhada(ContextoContaCorrente& ctx);

// The diary's routine entries must reach the month's last day (TABEMPRESA.TRAVA); the memo block
// and the message "XML não pode ser Gerado!..." and false when they do not. True in months 13 and 14.
bool VerificaTravaDiario(ContextoContaCorrente& ctx);

// Runs `alteracao` between DestravaDiario and TravaDiario ("TDO") of `empresa` (every entity that
// generates AUDESP files in the consolidated package), all in one transaction: a failure rolls the
// change back and leaves the lock dates as they were. An empty `empresa` has no lock to lift.
void NaTravaDoDiario(ContextoContaCorrente& ctx, const std::string& empresa, const std::function<void()>& alteracao);
// The run's entity as the lock bracket takes it: empty when the run names none.
std::string EntidadeDaExecucao(const ContextoContaCorrente& ctx);

// The revenue codes of the diary written with dots lose their dots (every entity's rows that carry
// the code, inside the diary's lock bracket); an account with an empty revenue code gets a message.
void VerificaCodigoReceitaAbertura(ContextoContaCorrente& ctx);

// The test of the diary's index of irregular revenue codes (db/schema/119_indices_pacote_2.sql): 1 for
// a code with a point or blank at its start, NULL otherwise. A query that adds "AND <test> = 1" to its
// own conditions on these codes reads them through the index.
inline constexpr std::string_view ReceitaIrregular =
    "IIF(POSITION('.' IN CODRE) > 0 OR SUBSTRING(CODRE FROM 1 FOR 1) <= ' ', 1, NULL)";

// The court's application code of a resource link: "1100000" for the group "001", else the group
// followed by the trimmed unfolding.
std::string CodigoAplicacao(std::string_view vingrupo, std::string_view vincodigo);

// The text of a failure as the memo and the warning show it: the database's own text of a
// database error, or the exception's; through the error translator, so that a known error reads in
// Portuguese. Never throws.
std::string TextoDaFalha(const std::exception& e);

}  // namespace audesp::contascorrentes
