#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// The database side of the audit log on one connection: the session context that the log triggers
// read (procedure SET_CONTEXTO) and the entries written by procedure ADDLOG.
class ILogDB {
public:
    virtual ~ILogDB() = default;
    // Appends the trimmed table name to the exclusion list (";"-separated) of the object and hands
    // the whole list to the session as SESSION_EXCEPT_TABLES; an empty name appends nothing (so on a
    // new object it empties the session list). Returns the same object. Throws db::DbError.
    virtual ILogDB& addTabelaIgnoraLog(std::string_view tabela) = 0;
    // The exclusion list as handed to the session.
    virtual const std::string& TabelasIgnoradas() const = 0;
    // Writes one entry through ADDLOG (nothing for a table of the exclusion list). Throws db::DbError.
    virtual void addLog(std::string_view usuario, std::string_view tabela, std::string_view acao,
                        std::string_view chave, std::string_view texto) = 0;
};

// A new audit-log object on the connection. Throws std::invalid_argument
// "Obrigado informar a conexão!!!" when no connection is given. The connection must outlive the
// object.
std::shared_ptr<ILogDB> CriaLogDB(db::Connection* conexao);

}  // namespace audesp
