#pragma once

// What the benchmarks that need a database share: the source tree and a database made from one of
// its schema folders.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "dbclient/Connection.h"
#include "dbclient/ScriptsDaPasta.h"

namespace audesp::bench {

// The source tree: AUDESP_SOURCE_DIR, or the folder above this file.
inline std::filesystem::path PastaDoFonte()
{
    if (const char* fonte = std::getenv("AUDESP_SOURCE_DIR")) return fonte;
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// A benchmark's own folder under the temporary one, "audesp-bench-<nome>-<pid>", made empty on
// construction and removed with everything in it on destruction (declare it before the connections
// to its databases, so that they close first).
class PastaDoBench {
public:
    explicit PastaDoBench(const std::string& nome)
        : caminho_(std::filesystem::temp_directory_path() / ("audesp-bench-" + nome + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(caminho_);
        std::filesystem::create_directories(caminho_);
    }
    ~PastaDoBench()
    {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    PastaDoBench(const PastaDoBench&) = delete;
    PastaDoBench& operator=(const PastaDoBench&) = delete;

    operator const std::filesystem::path&() const { return caminho_; }
    std::filesystem::path operator/(const std::filesystem::path& nome) const { return caminho_ / nome; }

private:
    std::filesystem::path caminho_;
};

// The diary rows a month of a large town holds: about a million, or $AUDESP_BENCH_LINHAS (a quick run:
// 50000).
inline long long LinhasPorMes()
{
    const char* pedido = std::getenv("AUDESP_BENCH_LINHAS");
    return pedido != nullptr && std::atoll(pedido) > 0 ? std::atoll(pedido) : 1000000;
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
inline std::unique_ptr<db::Connection> CriaBanco(const std::filesystem::path& banco,
                                                 const std::filesystem::path& esquema)
{
    auto c = std::make_unique<db::Connection>(db::Connection::createDatabase(ParametrosDoBanco(banco)));
    db::ExecutaScriptsDaPasta(*c, PastaDoFonte() / esquema);
    return c;
}

// Runs, inside the server, `corpo` for I from `inicio` while I < `fim` in one EXECUTE BLOCK, with
// the extra local `declaracoes` and the statements `antes` run before the loop: the fast way to fill
// a large table. Throws db::DbError.
inline void RepeteNoServidor(db::Connection& c, long long inicio, long long fim, const std::string& declaracoes,
                             const std::string& antes, const std::string& corpo)
{
    c.executeScript("SET TERM ^ ;\nEXECUTE BLOCK AS\n  DECLARE I INTEGER = " + std::to_string(inicio) + ";\n" +
                    declaracoes + "BEGIN\n" + antes + "  WHILE (I < " + std::to_string(fim) + ") DO BEGIN\n" + corpo +
                    "    I = I + 1;\n  END\nEND^\nSET TERM ; ^\n");
}

}  // namespace audesp::bench
