#pragma once

#include "data/TSQLQuery.h"
#include "dbclient/Connection.h"

namespace audesp {

// The connection module of the trial balance: an attachment of its own to the current exercise
// database, so that replacing a month's balance never joins a transaction of the main connection.
//
// It is given the main connection's parameters (server, path, user, password, WIN1252); it reads
// no credential anywhere else and shows or logs none. The attachment opens at its first statement
// and stays open; each statement run outside an explicit transaction commits by itself (read
// committed).
class TDmFD {
public:
    explicit TDmFD(db::ConnectionParams parametrosDaConexaoPrincipal);
    TDmFD(const TDmFD&) = delete;
    TDmFD& operator=(const TDmFD&) = delete;

    db::Connection FDCnx;
    // The auxiliary query on FDCnx whose text its users set.
    TSQLQuery qryAux{"qryAux"};
};

}  // namespace audesp
