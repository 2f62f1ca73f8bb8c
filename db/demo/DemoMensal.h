#pragma once

#include "dbclient/Connection.h"

// The demo town's monthly bookkeeping: the court codes of its budget organs and executing units, a
// small court chart of accounts, resource links, the budget of two entities and the diary of January
// to April of the exercise (openings, routine entries with their detail codes and counterpart
// natures, the event-version log of each month), and the town hall's diary locked up to the end of
// March. Reference rows are added only when missing, so other demo builders may share them.
void PreencheMovimentoMensal(audesp::db::Connection& conexao, int exercicio);
