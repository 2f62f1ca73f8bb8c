#include "support/Camadas.h"

#include <fstream>
#include <regex>

namespace audesp::teste {

namespace fs = std::filesystem;

RegrasCamadas regrasDoProjeto()
{
    RegrasCamadas r;
    r.permitidas["common"] = {};
    r.permitidas["settings"] = {"common"};
    r.permitidas["services"] = {"common", "settings"};
    r.permitidas["db"] = {"common"};
    r.permitidas["xml"] = {"common", "settings", "services"};
    r.permitidas["data"] = {"common", "settings", "services", "db", "xml"};
    // The run frame sits above the data modules and below every family of documents.
    r.permitidas["execucao"] = {"common", "settings", "services", "db", "xml", "data"};
    // The headers through which a window could run SQL: the connection, its statements and
    // scripts, the SQL query and the transactions of the data modules. Windows call engine modules.
    r.proibidosNoDesktop = {"db/Connection.h", "db/FbApi.h",        "db/FbSession.h",    "db/FbStatement.h",
                            "db/ParamsSql.h",  "db/SqlScript.h",    "data/TSQLQuery.h",  "data/TTransacao.h",
                            "data/TdmBase.h"};
    return r;
}

namespace {

const std::set<std::string>& pastasDoMotor(const fs::path& raiz)
{
    static std::map<fs::path, std::set<std::string>> cache;
    auto& pastas = cache[raiz];
    if (pastas.empty() && fs::is_directory(raiz / "engine"))
        for (const auto& e : fs::directory_iterator(raiz / "engine"))
            if (e.is_directory()) pastas.insert(e.path().filename().string());
    return pastas;
}

bool ehFonte(const fs::path& p)
{
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".def";
}

// The first folder of an include path ("db" of "db/Connection.h"), or empty.
std::string pastaDoInclude(const std::string& include)
{
    const auto barra = include.find('/');
    return barra == std::string::npos ? std::string{} : include.substr(0, barra);
}

void verificaArquivo(const fs::path& raiz, const fs::path& arquivo, const std::string& camada, bool noMotor,
                     const RegrasCamadas& regras, std::vector<Violacao>& violacoes)
{
    static const std::regex linhaInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(arquivo);
    std::string linha;
    int numero = 0;
    const auto relativo = fs::relative(arquivo, raiz).generic_string();
    const auto& motor = pastasDoMotor(raiz);
    while (std::getline(in, linha)) {
        ++numero;
        std::smatch m;
        if (!std::regex_search(linha, m, linhaInclude)) continue;
        const std::string include = m[2];
        bool proibido = false;
        if (noMotor) {
            const bool qt = m[1] == "<" && (include.rfind("Q", 0) == 0 || include.rfind("qt", 0) == 0);
            const auto pasta = pastaDoInclude(include);
            proibido = qt;
            if (!proibido && m[1] == "\"" && motor.count(pasta) && pasta != camada) {
                const auto regra = regras.permitidas.find(camada);
                proibido = regra != regras.permitidas.end() && !regra->second.count(pasta);
            }
        } else {
            proibido = regras.proibidosNoDesktop.count(include) > 0;
        }
        if (proibido) violacoes.push_back({relativo, numero, include});
    }
}

} // namespace

std::vector<Violacao> violacoesDeCamada(const fs::path& raiz, const RegrasCamadas& regras)
{
    std::vector<Violacao> violacoes;
    for (const char* topo : {"engine", "desktop"}) {
        const auto base = raiz / topo;
        if (!fs::is_directory(base)) continue;
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            if (!e.is_regular_file() || !ehFonte(e.path())) continue;
            const auto rel = fs::relative(e.path(), base);
            const auto camada = rel.begin()->string();
            verificaArquivo(raiz, e.path(), camada, std::string(topo) == "engine", regras, violacoes);
        }
    }
    return violacoes;
}

} // namespace audesp::teste
