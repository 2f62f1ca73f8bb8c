#pragma once

// The documents a run wrote, compared byte for byte with reviewed copies kept in the source tree.

#include <filesystem>
#include <map>
#include <string>

namespace audesp::teste {

// The files under `pasta` by their path relative to it, with their bytes.
std::map<std::string, std::string> ArquivosDaPasta(const std::filesystem::path& pasta);

// Fails (non-fatally) naming each written file that differs from its reviewed copy in `revisados`
// or has none there, and each reviewed copy that was not written. A file that differs or has no
// copy is left under `obtidos` for review; the test never writes its own reference.
void ComparaComOsRevisados(const std::map<std::string, std::string>& gerados, const std::filesystem::path& revisados,
                           const std::filesystem::path& obtidos);

// The folder of the build beside the test program where differing files are left ("obtidos/<grupo>").
std::filesystem::path PastaDosObtidos(const std::string& grupo = {});

}  // namespace audesp::teste
