#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace audesp::teste {

// The include rules between the engine's folders: for each folder, the folders its sources may
// include (a folder always includes itself). A folder of engine/ that is not listed may include
// every engine folder. No engine source includes Qt.
struct RegrasCamadas {
    std::map<std::string, std::set<std::string>> permitidas;
    // Headers that no desktop source may include (the windows never run SQL themselves).
    std::set<std::string> proibidosNoDesktop;
};

RegrasCamadas regrasDoProjeto();

// One include that breaks a rule: the source (relative to the root), its line and the include.
struct Violacao {
    std::string arquivo;
    int linha = 0;
    std::string include;
};

// Every include of engine/ and desktop/ under `raiz` that breaks `regras`.
std::vector<Violacao> violacoesDeCamada(const std::filesystem::path& raiz, const RegrasCamadas& regras);

} // namespace audesp::teste
