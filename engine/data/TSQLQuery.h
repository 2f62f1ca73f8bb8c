#pragma once

#include <cstdint>
#include <string>

#include "dbclient/Dataset.h"

namespace audesp {

// An SQL query of a data module on its connection (`QrAtualiza`, `SQL`, `sqlAtualiza`...): callers set
// its text and parameters, then open it and read its rows like any dataset, or execute it.
class TSQLQuery : public db::Dataset {
public:
    explicit TSQLQuery(std::string nome = {}) : db::Dataset(std::move(nome)) {}

    // Runs the command text with the parameters on the connection, inside the transaction active
    // there or committed by itself; the count of rows changed. Closes the query first. Throws
    // db::DbError (Usage without a connection or text).
    std::int64_t ExecSQL();
};

}  // namespace audesp
