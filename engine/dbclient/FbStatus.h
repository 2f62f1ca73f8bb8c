#pragma once

#include <firebird/Interface.h>

#include "dbclient/DbError.h"

namespace audesp::db {

// A Firebird status vector with the checking wrapper the client calls take; disposed on destruction.
//
// Calls never throw through the client library: each call fills this status and the caller asks
// `check`, which throws DbError with the server's text, the GDS code and the SQLCODE.
class FbStatus {
public:
    FbStatus();
    ~FbStatus();
    FbStatus(const FbStatus&) = delete;
    FbStatus& operator=(const FbStatus&) = delete;

    Firebird::CheckStatusWrapper* get() { return &wrapper_; }
    bool failed() const;
    void clear() { wrapper_.init(); }
    // Throws DbError of the category when the last call failed; clears the status otherwise.
    void check(DbError::Category categoria);
    DbError error(DbError::Category categoria) const;

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

}  // namespace audesp::db
