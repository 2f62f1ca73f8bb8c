#pragma once

#include <string>
#include <vector>

#include "monthly/contacontabil/PacoteContasContabeis.h"
#include "trialbalance/EscopoBalancete.h"

namespace audesp {

class TdmMensais;

// The account filter of the final closing (month 14). An account whose four values are zero enters
// the trial-balance document only when it is listed in `CdsFiltro`:
//   - every account of levels N1 to N7 of the court's chart above an account that the current-account
//     tables of the exercise's month 14 hold for the package's entities (a table the database lacks
//     is skipped);
//   - every synthetic account of month 14 with four zero values under whose code (without its
//     trailing zeros) the diary holds an account with a balance other than zero (by AUDESP code in
//     the by-code mode, else in the synthetic row's UG).
// `CdsFiltro` is emptied first and holds each code once. Returns the condition on the trial-balance
// rows of alias "A", " AND (...)" with the codes as bound parameters. Throws db::DbError and what
// PacoteContasContabeis throws.
CondicaoSql FiltroContasEncerramento(TdmMensais& dm, const PacoteContasContabeis& pacote);

// The condition itself for a list of codes: a row with any of its four values other than zero, or
// one whose account is in the list.
CondicaoSql CondicaoDoFiltro(const std::vector<std::string>& codigos);

}  // namespace audesp
