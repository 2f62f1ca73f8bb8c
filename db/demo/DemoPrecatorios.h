#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The demo town's court-ordered debts and concession contracts for the annual documents: two debts
// of the town hall (one food-related debt with movements of every kind, one without a type) and a
// debt of another origin; the concession and permission contracts of public services signed in the
// exercise, an older one amended and apostilled in it and one annulled in it. The parties are the
// suppliers the bids register.
void PreenchePrecatoriosEConcessoes(db::Connection& conexao, int exercicio);

}  // namespace audesp::demo
