#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's multi-year plan 2022-2025 (exercise `ano` its first year): the plan's law 2.150
// and the LDO's, and the amending law 2.233 that applies from 1 June of the exercise (second
// four-month period): it includes program 0005 with its action and goal, excludes a goal of program
// 0003 and adds to an action of program 0003. Actions of the chamber, the town hall's units and the
// pension institute, two of one classification (program 0002, unit 02.02.01, project 2003); program
// 0004 has no goal, so the PPA files come with a memo line; the revenue estimate of direct and
// indirect administration with the FUNDEB deduction. Needs the budget structure
// (PreencheEstruturaOrcamentaria). Throws db::DbError.
void PreenchePlanejamento(db::Connection& conexao, int ano);

}  // namespace audesp::demo
