/*
 * Runs each statement on the connection given at construction or, without one, on the matching
 * connection of the main data module.
 */
#include "rules/TPCASPDataKOVA.h"

#include "data/TDM.h"

namespace audesp {

db::QueryResult TPCASPDataKOVA::ExecutaSQLPCASP(std::string_view sql, const db::Params& params)
{
    return (conexaoPcasp_ ? *conexaoPcasp_ : TDM::DM().ConexaoPCASP).query(sql, params);
}

db::QueryResult TPCASPDataKOVA::ExecutaSQL(std::string_view sql, const db::Params& params)
{
    return (conexao_ ? *conexao_ : TDM::DM().Conexao).query(sql, params);
}

}  // namespace audesp
