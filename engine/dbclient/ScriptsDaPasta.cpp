/*
 * Gathers the .sql files directly inside one folder, sorts them by name and runs them one after
 * another on the caller's connection; the first failure ends the run.
 */
#include "dbclient/ScriptsDaPasta.h"

#include <algorithm>
#include <vector>

#include "common/LeituraArquivo.h"
#include "dbclient/Connection.h"
#include "dbclient/DbError.h"

namespace audesp::db {

namespace fs = std::filesystem;

void ExecutaScriptsDaPasta(Connection& conexao, const fs::path& pasta)
{
    std::vector<fs::path> scripts;
    for (const auto& item : fs::directory_iterator(pasta))
        if (item.is_regular_file() && item.path().extension() == ".sql") scripts.push_back(item.path());
    // Directory iteration promises no order. Names compare as text, so 10_x.sql runs before
    // 9_x.sql.
    std::sort(scripts.begin(), scripts.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const fs::path& script : scripts) {
        try {
            conexao.executeScript(LeArquivo(script));
        } catch (DbError& e) {
            e.addContext("no arquivo " + script.string());
            throw;
        }
    }
}

}  // namespace audesp::db
