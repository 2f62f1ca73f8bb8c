#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/TAcao.h"
#include "dbclient/Connection.h"
#include "dbclient/Dataset.h"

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

    // Writes the audit entry of one row applied by a dataset (call it from afterUpdateRecord, while
    // the dataset stands on the row): the login and its CPF (table SENHA), the table name in upper
    // case, the action "INCLUIU", "ALTEROU" or "EXCLUIU", the row's primary key ("CAMPO=valor",
    // joined by "; ") and its values: every non-NULL field of an insert or a delete, and
    // "CAMPO: antigo -> novo" for each changed field of a modification. Nothing when the database
    // writes the table's audit log itself (LogPorGatilhos), so no change is logged twice. Throws
    // db::DbError.
    void GravaLogDataSet(std::string_view login, std::string_view tabela, db::Dataset& delta, db::UpdateKind tipo);

    // Whether the audit log of the table (upper-case name) is written by its own database triggers:
    // it has an active, non-system trigger whose source calls ADDLOG or names LOG_DB. Read once per
    // table and module. Throws db::DbError.
    bool LogPorGatilhos(const std::string& tabela);

private:
    std::string cpfDoLogin(const std::string& login);
    const std::vector<std::string>& chaveDaTabela(const std::string& tabela);

    db::Connection conexao_;
    std::map<std::string, std::string> cpfs_;
    std::map<std::string, std::vector<std::string>> chaves_;
    std::map<std::string, bool> gatilhos_;
};

}  // namespace audesp
