#pragma once

// What the benchmarks that need a database share: the source tree and a database made from one of
// its schema folders.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "db/Connection.h"
#include "db/ScriptsDaPasta.h"

namespace audesp::bench {

// The source tree: AUDESP_SOURCE_DIR, or the folder above this file.
inline std::filesystem::path PastaDoFonte()
{
    if (const char* fonte = std::getenv("AUDESP_SOURCE_DIR")) return fonte;
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

inline db::ConnectionParams ParametrosDoBanco(const std::filesystem::path& banco)
{
    db::ConnectionParams p;
    p.database = banco.string();
    if (const char* senha = std::getenv("ISC_PASSWORD")) p.password = senha;
    return p;
}

// A new database at `banco` with the tables of the schema folder `esquema` (relative to the source
// tree: "db/schema", "db/schema/pcasp"...).
inline std::unique_ptr<db::Connection> CriaBanco(const std::filesystem::path& banco, const std::filesystem::path& esquema)
{
    auto c = std::make_unique<db::Connection>(db::Connection::createDatabase(ParametrosDoBanco(banco)));
    db::ExecutaScriptsDaPasta(*c, PastaDoFonte() / esquema);
    return c;
}

} // namespace audesp::bench
