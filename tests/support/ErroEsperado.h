#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "dbclient/DbError.h"

namespace audesp::teste {

// The DbError that `f` throws; a test failure (and an empty error) when it throws none.
inline db::DbError erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum DbError";
    return db::DbError(db::DbError::Category::Usage, "");
}

}  // namespace audesp::teste
