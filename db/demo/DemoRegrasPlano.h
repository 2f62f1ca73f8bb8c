#pragma once

#include "dbclient/Connection.h"

namespace audesp::demo {

// The rows the chart-of-accounts rules read in the demo town: in the chart-of-accounts database the
// national expense classification of the exercise (UF ZZ, synthetic and analytic rows), the accounts
// and the filter templates (with the placeholder of the account column) of the material of
// consumption (3.3.90.30) and of the property tax (1.1.1.2.50.0.1), the posting pair of the event
// 8.13-22 of the previous exercise and one stored auxiliary file (ModeloMSC.csv); in the main
// database a change of the property-tax forecast in May (with the commitments of March and April of
// the other builders, the months after May have no movement).
// Throws db::DbError.
void PreencheRegrasPlano(db::Connection& principal, db::Connection& plano, int exercicio);

}  // namespace audesp::demo
