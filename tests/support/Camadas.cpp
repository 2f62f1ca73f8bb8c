/*
 * Checks the source tree against its declared layers by reading the text of the sources, without
 * compiling them. The declared list becomes a set of rules, and violacoesDeCamada holds each
 * include of the engine and desktop trees against them. A second scan, portasLateraisDaSessao,
 * looks for engine code that reaches for the program's session directly. Both return what they
 * find as a list of places and leave the verdict to the caller.
 */
#include "support/Camadas.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace audesp::teste {

namespace fs = std::filesystem;

// Each line holds a tree, a folder and then the folders it uses, separated by spaces: "engine
// rules data settings" lets rules use data and settings. A line with fewer than two words is
// skipped. A tree other than "engine" or "desktop" is kept in the list, but regrasDe picks it up
// for neither rule set.
std::vector<CamadaDeclarada> camadasDeclaradas(const fs::path& lista)
{
    std::ifstream in(lista);
    if (!in) throw std::runtime_error("Lista de camadas não encontrada: " + lista.string());
    std::vector<CamadaDeclarada> camadas;
    std::string linha;
    while (std::getline(in, linha)) {
        std::istringstream campos(linha);
        CamadaDeclarada c;
        if (!(campos >> c.arvore >> c.pasta)) continue;
        for (std::string usada; campos >> usada;) c.usa.push_back(usada);
        camadas.push_back(std::move(c));
    }
    return camadas;
}

std::vector<CamadaDeclarada> camadasDeclaradas() { return camadasDeclaradas(AUDESP_CAMADAS); }

namespace {

// Each folder with the folders it uses, directly or through them; a folder uses only folders
// declared before it.
std::map<std::string, std::set<std::string>> fecho(const std::vector<CamadaDeclarada>& camadas,
                                                   const std::string& arvore)
{
    std::map<std::string, std::set<std::string>> permitidas;
    for (const auto& c : camadas) {
        if (c.arvore != arvore) continue;
        // Makes an entry even for a folder that uses nothing; violacoesDeCamada takes the presence
        // of the key as the sign that the folder is declared.
        auto& p = permitidas[c.pasta];
        for (const auto& usada : c.usa) {
            p.insert(usada);
            // The used folder's set is already complete if it was declared earlier, so one pass is
            // enough: with b using a, and then c using b, c gets both b and a. Were c listed
            // before b, it would get b alone.
            const auto abaixo = permitidas.find(usada);
            if (abaixo != permitidas.end()) p.insert(abaixo->second.begin(), abaixo->second.end());
        }
    }
    return permitidas;
}

}  // namespace

RegrasCamadas regrasDe(const std::vector<CamadaDeclarada>& camadas)
{
    RegrasCamadas r;
    r.permitidas = fecho(camadas, "engine");
    r.permitidasNoDesktop = fecho(camadas, "desktop");
    r.bancoNoDesktop = {"dbclient/Dataset.h",         "dbclient/DatasetAbort.h",   "dbclient/DatasetControlsGuard.h",
                        "dbclient/DatasetObserver.h", "dbclient/DatasetRecord.h",  "dbclient/DatasetRow.h",
                        "dbclient/DbError.h",         "dbclient/Field.h",          "dbclient/FieldConvert.h",
                        "dbclient/FieldDef.h",        "dbclient/TClientDataSet.h", "dbclient/Value.h"};
    // Refused before any folder rule is looked at. The data headers have to be named here because
    // a desktop source may otherwise include from any engine folder except dbclient, where
    // bancoNoDesktop decides.
    r.proibidosNoDesktop = {"dbclient/Connection.h",  "dbclient/FbApi.h",     "dbclient/FbSession.h",
                            "dbclient/FbStatement.h", "dbclient/ParamsSql.h", "dbclient/SqlScript.h",
                            "data/TSQLQuery.h",       "data/TTransacao.h",    "data/TdmBase.h"};
    return r;
}

RegrasCamadas regrasDoProjeto() { return regrasDe(camadasDeclaradas()); }

namespace {

// A tree that does not exist gives an empty set, so a root with just one of the two trees can be
// checked too.
std::set<std::string> pastasDe(const fs::path& base)
{
    std::set<std::string> pastas;
    if (fs::is_directory(base))
        for (const auto& e : fs::directory_iterator(base))
            if (e.is_directory()) pastas.insert(e.path().filename().string());
    return pastas;
}

bool ehFonte(const fs::path& p)
{
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".def";
}

// "rules/X.h" gives "rules"; a bare "X.h" gives an empty string, which destino treats as leading
// to neither tree.
std::string primeiraPasta(const std::string& include)
{
    const auto barra = include.find('/');
    return barra == std::string::npos ? std::string{} : include.substr(0, barra);
}

// Where a quoted include leads: the tree and its folder, or nothing for a header outside both trees.
// "desktop/…" names the desktop tree; otherwise a desktop source reads its own tree first, as the
// compiler does with the desktop folder first on its include path.
struct Destino {
    std::string arvore;
    std::string pasta;
};

struct Arvores {
    fs::path raiz;
    std::set<std::string> motor;
    std::set<std::string> desktop;

    Destino destino(const std::string& include, bool deDesktop) const
    {
        if (include.rfind("desktop/", 0) == 0) return {"desktop", primeiraPasta(include.substr(8))};
        const auto pasta = primeiraPasta(include);
        if (pasta.empty()) return {};
        // A folder name may exist in both trees, so the header itself must be found under desktop;
        // if it is not there, the include goes on to be tried as an engine one.
        if (deDesktop && desktop.count(pasta) && fs::exists(raiz / "desktop" / include)) return {"desktop", pasta};
        if (motor.count(pasta) || pasta == "dbclient") return {"engine", pasta};
        return {};
    }
};

// A folder may always use itself. One without an entry may use nothing else.
bool permitida(const std::map<std::string, std::set<std::string>>& regras, const std::string& de,
               const std::string& para)
{
    if (de == para) return true;
    const auto regra = regras.find(de);
    return regra != regras.end() && regra->second.count(para) > 0;
}

bool proibida(const Arvores& arvores, const RegrasCamadas& regras, const std::string& camada, bool noMotor, bool aspas,
              const std::string& include)
{
    if (noMotor) {
        // Keeps Qt out of the engine by the first letters of the header: <QString> and <qtimer.h>
        // are refused, while <queue> passes.
        if (!aspas) return include.rfind("Q", 0) == 0 || include.rfind("qt", 0) == 0;
        // Any desktop header is refused to the engine. Folder rules apply to folders found under
        // engine, so a dbclient that lives elsewhere is open to every engine folder.
        const auto d = arvores.destino(include, false);
        return d.arvore == "desktop" ||
               (d.arvore == "engine" && arvores.motor.count(d.pasta) && !permitida(regras.permitidas, camada, d.pasta));
    }
    if (!aspas) return false;
    if (regras.proibidosNoDesktop.count(include)) return true;
    const auto d = arvores.destino(include, true);
    // An empty camada is a source at the top of the desktop tree, which may use every desktop
    // folder.
    if (d.arvore == "desktop") return !camada.empty() && !permitida(regras.permitidasNoDesktop, camada, d.pasta);
    return d.pasta == "dbclient" && !regras.bancoNoDesktop.count(include);
}

void verificaArquivo(const Arvores& arvores, const fs::path& arquivo, const std::string& camada, bool noMotor,
                     const RegrasCamadas& regras, std::vector<Violacao>& violacoes)
{
    // The first group is the opening mark, which tells a quoted include from an angle one, and the
    // second is the path. The "#" must be the first thing on the line after any spaces, so an
    // include behind "//" does not count.
    static const std::regex linhaInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(arquivo);
    std::string linha;
    int numero = 0;
    const auto relativo = fs::relative(arquivo, arvores.raiz).generic_string();
    while (std::getline(in, linha)) {
        ++numero;
        std::smatch m;
        if (!std::regex_search(linha, m, linhaInclude)) continue;
        const std::string include = m[2];
        if (proibida(arvores, regras, camada, noMotor, m[1] == "\"", include))
            violacoes.push_back({relativo, numero, include});
    }
}

}  // namespace

std::vector<Violacao> violacoesDeCamada(const fs::path& raiz, const RegrasCamadas& regras)
{
    const Arvores arvores{raiz, pastasDe(raiz / "engine"), pastasDe(raiz / "desktop")};
    std::vector<Violacao> violacoes;
    for (const auto& pasta : arvores.motor)
        if (!regras.permitidas.count(pasta)) violacoes.push_back({"engine/" + pasta, 0, ""});
    for (const auto& pasta : arvores.desktop)
        if (!regras.permitidasNoDesktop.count(pasta)) violacoes.push_back({"desktop/" + pasta, 0, ""});
    for (const char* topo : {"engine", "desktop"}) {
        const auto base = raiz / topo;
        if (!fs::is_directory(base)) continue;
        const bool noMotor = std::string(topo) == "engine";
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            if (!e.is_regular_file() || !ehFonte(e.path())) continue;
            const auto rel = fs::relative(e.path(), base);
            // A source at the top of the tree (the program's main) belongs to no folder.
            const auto camada = std::distance(rel.begin(), rel.end()) > 1 ? rel.begin()->string() : std::string{};
            verificaArquivo(arvores, e.path(), camada, noMotor, regras, violacoes);
        }
    }
    return violacoes;
}

// Kept by hand, while pastasQueTemModulo works out such a set from the sources. A folder left out
// here is not checked by portasLateraisDaSessao for free dialog calls or
// ConfiguracaoAudesp::DaSessao.
std::set<std::string> pastasComModulo()
{
    return {"annual",   "data",        "loader", "monthly", "pension",
            "planning", "procurement", "rules",  "tools",   "trialbalance"};
}

std::set<std::string> pastasQueTemModulo(const fs::path& raiz)
{
    // Any one of three signs is enough: a class derived publicly from TdmBase, or a call of
    // dialogos() or sessaoDoModulo().
    static const std::regex modulo(R"(\bpublic\s+TdmBase\b|\bdialogos\(\)|\bsessaoDoModulo\(\))");
    std::set<std::string> pastas;
    const auto motor = raiz / "engine";
    for (const auto& e : fs::recursive_directory_iterator(motor)) {
        if (!e.is_regular_file() || !ehFonte(e.path())) continue;
        const auto rel = fs::relative(e.path(), motor);
        // A file directly under engine has a one-part path and belongs to no folder.
        if (std::distance(rel.begin(), rel.end()) < 2) continue;
        std::ifstream in(e.path());
        for (std::string linha; std::getline(in, linha);)
            if (std::regex_search(linha, modulo)) {
                pastas.insert(rel.begin()->string());
                break;
            }
    }
    return pastas;
}

// Takes the names from the header's text, so a newly declared function enters the check of
// portasLateraisDaSessao with no list to edit. A missing header throws, since an empty set would
// quietly weaken that check.
std::set<std::string> funcoesDeDialogoLivres(const fs::path& raiz)
{
    // A declaration at the namespace's level (not indented, as a class's members are) of a function that
    // shows a message or asks.
    static const std::regex livre(R"(^(?:void|ResultadoModal)\s+((?:Mostra|Pergunta)\w*)\s*\()");
    std::ifstream in(raiz / "engine/settings/Dialogos.h");
    if (!in) throw std::runtime_error("Diálogos do motor não encontrados em " + raiz.string());
    std::set<std::string> funcoes;
    for (std::string linha; std::getline(in, linha);) {
        std::smatch m;
        if (std::regex_search(linha, m, livre)) funcoes.insert(m[1]);
    }
    return funcoes;
}

namespace {

// The text of a line before its comment.
std::string semComentario(const std::string& linha)
{
    const auto barras = linha.find("//");
    return barras == std::string::npos ? linha : linha.substr(0, barras);
}

}  // namespace

std::vector<Violacao> portasLateraisDaSessao(const fs::path& raiz)
{
    // The parentheses must follow the word at once, so sessaoDoModulo() does not match.
    static const std::regex daSessao(R"(\bsessao\(\))");
    // A free call: not a member's (after ".", "->" or a class's "::"), with or without the namespace.
    static const std::regex doPrograma = [] {
        // Built once, from the project's own sources and not from `raiz`, so a small tree made for
        // a test needs no Dialogos.h. The names are joined with "|" into the second group; when
        // DaSessao is what matched, that group stays empty, and the report below uses this to
        // choose the text.
        std::string nomes = "DialogosDaSessao";
        for (const std::string& funcao : funcoesDeDialogoLivres(AUDESP_SOURCE_DIR)) nomes += "|" + funcao;
        return std::regex(R"((?:^|[^\w.>:])((?:audesp)?::)?()" + nomes +
                          R"()\s*\(|\bConfiguracaoAudesp::DaSessao\s*\()");
    }();
    const auto motor = raiz / "engine";
    const auto comModulo = pastasComModulo();
    std::vector<Violacao> violacoes;
    if (!fs::is_directory(motor)) return violacoes;
    for (const auto& e : fs::recursive_directory_iterator(motor)) {
        if (!e.is_regular_file() || !ehFonte(e.path()) || e.path().parent_path().filename() == "dados") continue;
        const auto rel = fs::relative(e.path(), motor);
        const auto relativo = rel.generic_string();
        // These two files are where the session itself lives, so naming it there is no way around
        // anything.
        if (relativo == "settings/Sessao.h" || relativo == "settings/Sessao.cpp") continue;
        // sessao() is looked for in every engine folder, the free calls only in folders that have
        // a module to go through.
        const bool temModulo = std::distance(rel.begin(), rel.end()) > 1 && comModulo.count(rel.begin()->string());
        std::ifstream in(e.path());
        int numero = 0;
        for (std::string linha; std::getline(in, linha);) {
            ++numero;
            const std::string codigo = semComentario(linha);
            std::smatch m;
            // Each line gives at most one violation: the first match counts, and sessao() goes
            // before a free call on the same line.
            if (std::regex_search(codigo, m, daSessao))
                violacoes.push_back({"engine/" + relativo, numero, m.str()});
            else if (temModulo && std::regex_search(codigo, m, doPrograma))
                violacoes.push_back(
                    {"engine/" + relativo, numero, m[2].matched ? m[2].str() : "ConfiguracaoAudesp::DaSessao"});
        }
    }
    return violacoes;
}

}  // namespace audesp::teste
