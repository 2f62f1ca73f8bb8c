#pragma once

#include <string>
#include <string_view>

#include "trialbalance/EscopoBalancete.h"

namespace audesp {

class TDM;

// The small diary routines beside the trial-balance module. The account code of the court's chart
// is completed by CompletaConta (common/Texto.h).

// The account mask of the court's chart, "!9.9.9.99.99.99;0;_".
std::string RetornaMascaraConta();
// Its code length (9).
int TamanhoMascaraConta();
// Its level count (6).
int NiveisMascaraConta();

// The court's annex title (tipo 0), the resolution that set it (tipo 1) or the annex of the
// detailed balance (tipo 2, from 2023) of the exercise year; years up to 2018 take the texts of
// 2018 and years from 2023 those of 2023. A kind without a text for the year gives `atual`, the
// caller's text, unchanged.
std::string TituloAnexoTC(int ano, int tipo, std::string atual = {});

// The court's detailing code of a resource link (vínculo) of group `Grupo` and code `Codigo`:
// - empty when either is empty after trimming, or when the client (CADCLI, opened when closed) is
//   not of the state SP or its exercise is before 2021;
// - without `Flag`: a `Codigo` of 4 characters or more is itself the code; a shorter one is looked
//   up through the procedure AUDESP_VINCULO_DETALHE with the group, the code and the database number
//   of the entity context (all bound parameters), empty when it has none;
// - with `Flag`: a `Codigo` of 3 characters or fewer is itself the code; group 260 with 7001 gives
//   701 and with 7002 gives 702; any other code loses its first character (at most 10 remain).
// Database errors (db::DbError) pass to the caller.
std::string RetornaDetalhaAudesp(TDM& dm, std::string_view Grupo, std::string_view Codigo, bool Flag);

// The query of the diary balances per account and current-account detail of the tag `tag` ("(14)",
// "(15)" or "(27)"): the detail columns of the tag, DEBIT, CREDI and SALDO (debits less credits, at
// two decimals), over the accounts whose chart description carries the tag and the rows of
// `condicaoExtra`, grouped by the detail columns. Empty for a client outside SP (`estado`) or an
// exercise up to 2009.
CondicaoSql SaldoContasCondia(std::string_view tag, const CondicaoSql& condicaoExtra, std::string_view estado, int ano);

}  // namespace audesp
