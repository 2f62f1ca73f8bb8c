#pragma once

#include "dbclient/Connection.h"

// The demo town's current accounts, over its monthly bookkeeping (PreencheMovimentoMensal, which
// runs first): the funding sources of the diary, the account of the transfers received between the
// town hall and the chamber with their granting bodies (the chamber's monthly allotment from the town
// hall, the chamber's monthly return of what it did not spend), a cash fund of the town hall, the
// routine entries launched up to the end of April (TRAVA) and the previous exercise's final closing
// recorded as loaded, so that the current-account document of January to April comes out of the
// demo database with items of types 1 and 32.
void PreencheContasCorrentes(audesp::db::Connection& conexao, int exercicio);
