#pragma once

#include "data/IPCASP.h"

namespace audesp {

// The data access of the chart rules over this program's connections. A connection not given is the
// main data module's (TDM::DM().Conexao, TDM::DM().ConexaoPCASP), looked up at every call; the
// connections are neither opened nor closed here (a closed one reopens at its statement).
class TPCASPDataKOVA : public IPCASPDataAccess {
public:
    TPCASPDataKOVA() = default;
    TPCASPDataKOVA(db::Connection* conexao, db::Connection* conexaoPcasp)
        : conexao_(conexao), conexaoPcasp_(conexaoPcasp)
    {
    }

    // Throw db::DbError, and std::logic_error when a connection is not given and there is no TDM.
    db::QueryResult ExecutaSQLPCASP(std::string_view sql, const db::Params& params = {}) override;
    db::QueryResult ExecutaSQL(std::string_view sql, const db::Params& params = {}) override;

private:
    db::Connection* conexao_ = nullptr;
    db::Connection* conexaoPcasp_ = nullptr;
};

}  // namespace audesp
