#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace audesp::teste {

// One folder as the build declares it: its tree ("engine" or "desktop"), its name and the folders of
// the same tree it uses (an engine folder: the engine libraries it links).
struct CamadaDeclarada {
    std::string arvore;
    std::string pasta;
    std::vector<std::string> usa;

    bool operator==(const CamadaDeclarada&) const = default;
};

// The folders the build declares, in their order, from the list CMake writes (one line per folder:
// tree, folder, the folders it uses). Throws std::runtime_error when the list cannot be read.
std::vector<CamadaDeclarada> camadasDeclaradas();
std::vector<CamadaDeclarada> camadasDeclaradas(const std::filesystem::path& lista);

// The include rules. For each engine folder, the engine folders its sources may include: those it
// uses and what they use (a folder always includes itself). For each desktop folder, likewise the
// desktop folders. A folder without a rule is itself a violation. No engine source includes Qt.
struct RegrasCamadas {
    std::map<std::string, std::set<std::string>> permitidas;
    std::map<std::string, std::set<std::string>> permitidasNoDesktop;
    // The only headers of engine/dbclient a desktop source may include: the dataset, its parts and its
    // observer. Windows call engine modules; they never run SQL themselves.
    std::set<std::string> bancoNoDesktop;
    // Headers no desktop source may include (also outside engine/dbclient: the SQL query and transactions
    // of the data modules).
    std::set<std::string> proibidosNoDesktop;
};

RegrasCamadas regrasDe(const std::vector<CamadaDeclarada>& camadas);
// The rules of the declared folders.
RegrasCamadas regrasDoProjeto();

// One include that breaks a rule: the source (relative to the root), its line and the include; a
// folder without a rule is named with line 0 and no include.
struct Violacao {
    std::string arquivo;
    int linha = 0;
    std::string include;
};

// Every include of engine/ and desktop/ under `raiz` that breaks `regras`.
std::vector<Violacao> violacoesDeCamada(const std::filesystem::path& raiz, const RegrasCamadas& regras);

// The engine folders that have a module of their own (on the main data module): they reach the
// program's session only through it.
std::set<std::string> pastasComModulo();
// The engine folders under `raiz` whose sources have a module: a class on TdmBase, or a call of a
// module's dialogs or session (`dialogos()`, `sessaoDoModulo()`).
std::set<std::string> pastasQueTemModulo(const std::filesystem::path& raiz);

// The free message functions of settings/Dialogos.h (under `raiz`), by name: the program session's
// dialogs for code without a module of its own.
std::set<std::string> funcoesDeDialogoLivres(const std::filesystem::path& raiz);

// Every call under `raiz`/engine that reaches the program's session past the module that owns one:
// `sessao()` outside the session's own unit (settings/Sessao), and, in the folders that have a
// module, the program session's dialogs (DialogosDaSessao() and the free message functions of the
// project's settings/Dialogos.h) and ConfiguracaoAudesp::DaSessao(). A module's own dialogs (`dialogos()`, a
// run's screen) and text after `//` do not count. Each is named with its source, line and the call
// (in `include`).
std::vector<Violacao> portasLateraisDaSessao(const std::filesystem::path& raiz);

}  // namespace audesp::teste
