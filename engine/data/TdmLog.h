#pragma once

#include <string_view>

#include "data/TAcao.h"
#include "db/Connection.h"

namespace audesp {

// The log module: its own connection to the current exercise database, so an audit entry is
// committed by itself, whatever transaction the run keeps open on the main connection.
class TdmLog {
public:
    // Attaches lazily with the parameters of the current exercise database (the password is kept in
    // memory only). Throws nothing.
    explicit TdmLog(db::ConnectionParams parametros);

    db::Connection& Conexao() { return conexao_; }

    // Writes one audit-log entry into table LOG_DB: the user, the text and the action kind. Throws
    // db::DbError when the entry cannot be written.
    void GravaLog(std::string_view usuario, std::string_view texto, TAcao acao);

private:
    db::Connection conexao_;
};

} // namespace audesp
