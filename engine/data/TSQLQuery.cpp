/*
 * Executes a query's text as a statement, checking connection before text so that each misuse
 * raises its own message.
 */
#include "data/TSQLQuery.h"

namespace audesp {

std::int64_t TSQLQuery::ExecSQL()
{
    close();
    if (connection() == nullptr)
        throw db::DbError(db::DbError::Category::Usage, name() + ": a consulta não tem conexão.");
    if (commandText().empty())
        throw db::DbError(db::DbError::Category::Usage, name() + ": a consulta não tem comando SQL.");
    return connection()->execute(commandText(), params());
}

}  // namespace audesp
