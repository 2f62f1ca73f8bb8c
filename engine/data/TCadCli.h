#pragma once

#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// The entity context: the client record (table CADCLI) as the data modules read it, the database
// number of the entity group and the suite parameters of table CONFIG_KOVA.
//
// The values are read when the context is created and again by `Carrega`; they do not follow later
// changes of the row by themselves. CADCLI holds one row per database number (DB); the context reads
// the row of the lowest CODIGO, the single row of a database without entity groups.
class TCadCli {
public:
    // Reads the client record on the connection. Throws db::DbError when it cannot be read and
    // std::runtime_error "O registro do cliente (CADCLI) não foi encontrado!" when the table is empty.
    explicit TCadCli(db::Connection& conexao);

    // Reads the client record again.
    void Carrega();

    // CADCLI.MEXER, the exercise year, as text.
    const std::string& Exercicio() const { return exercicio_; }
    // CADCLI.EST, the client's state code in upper case.
    const std::string& Estado() const { return estado_; }
    // CADCLI.EMPRESA, the client's own accounting entity as text; empty when none was defined.
    const std::string& Empresa() const { return empresa_; }
    // CADCLI.CGC, the client's CNPJ as stored.
    const std::string& CGC() const { return cgc_; }
    // The database number of the entity group (CADCLI.DB); -1 when the database has no such
    // structure (no column DB, or no number in it).
    int DB() const { return db_; }

    // The DB condition to append to an SQL text: empty when DB is below 0; otherwise a blank, the
    // trimmed connector between blanks when it is not blank, the trimmed alias and "." when the alias
    // is not blank, then "DB = " with the number and a trailing blank.
    // FiltraDB("D", "AND") with DB 3 gives "  AND D.DB = 3 ".
    std::string FiltraDB(std::string_view alias = {}, std::string_view conector = {}) const;

    // The trimmed VALOR of the suite parameter (CONFIG_KOVA) of that module and parameter, limited to
    // the database number; empty when there is none. Database errors pass to the caller.
    std::string Parametro(std::string_view modulo, std::string_view parametro) const;

private:
    db::Connection& conexao_;
    std::string exercicio_;
    std::string estado_;
    std::string empresa_;
    std::string cgc_;
    int db_ = -1;
};

}  // namespace audesp
