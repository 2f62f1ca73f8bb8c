#pragma once

#include <exception>
#include <string>

#include "db/DbError.h"

namespace audesp {

// The text of an error as a planning run shows it: the server's own text for a database error (the
// statement stays in the details), the message of any other.
inline std::string MensagemDoErro(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const db::DbError*>(&e)) return db->serverText();
    return e.what();
}

}  // namespace audesp
