#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace audesp {

// The rows of `linhas` by their program number (their PROGRAMA), each program's rows in their order:
// a document that writes each program's actions under it looks them up once instead of scanning
// every action for every program. The pointers are into `linhas`, which must outlive the map.
template <class Linha>
std::unordered_map<std::string, std::vector<const Linha*>> LinhasPorPrograma(const std::vector<Linha>& linhas)
{
    std::unordered_map<std::string, std::vector<const Linha*>> porPrograma;
    for (const Linha& linha : linhas) porPrograma[linha.PROGRAMA].push_back(&linha);
    return porPrograma;
}

// The rows of `programa` in `porPrograma`, none when it has none.
template <class Linha>
const std::vector<const Linha*>& LinhasDoPrograma(
    const std::unordered_map<std::string, std::vector<const Linha*>>& porPrograma, const std::string& programa)
{
    static const std::vector<const Linha*> nenhuma;
    const auto achadas = porPrograma.find(programa);
    return achadas == porPrograma.end() ? nenhuma : achadas->second;
}

}  // namespace audesp
