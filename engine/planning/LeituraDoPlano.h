#pragma once

#include "dbclient/Connection.h"

namespace audesp {

// A planning document's reading in one transaction of the connection (joined when one is active),
// committed when the document ends, however it ends: its hundreds of queries commit once instead of
// once each, and what a statement of it wrote stays written as it did when each committed by itself.
class LeituraDoPlano {
public:
    explicit LeituraDoPlano(db::Connection& conexao) : escopo_(conexao) {}
    ~LeituraDoPlano()
    {
        try {
            escopo_.commit();
        } catch (...) {
            // The reading is over; the scope's end rolls back what could not be committed.
        }
    }
    LeituraDoPlano(const LeituraDoPlano&) = delete;
    LeituraDoPlano& operator=(const LeituraDoPlano&) = delete;

private:
    db::TransactionScope escopo_;
};

}  // namespace audesp
