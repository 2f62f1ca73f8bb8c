/*
 * Loads the recent-files list into the caller's dataset, puts it under its date index and walks it
 * from the first row, keeping the paths that still name a regular file.
 */
#include "tools/visualizador/ArquivosRecentes.h"

#include <algorithm>

namespace audesp {

namespace {

constexpr const char* IndicePorData = "DATAHORA_DESC";

void ordenaDoMaisNovo(db::Dataset& conjunto)
{
    const auto& indices = conjunto.indexDefs();
    if (std::none_of(indices.begin(), indices.end(), [](const db::IndexDef& i) { return i.name == IndicePorData; }))
        conjunto.addIndex(IndicePorData, "DATAHORA", "DATAHORA");
    conjunto.setIndexName(IndicePorData);
}

}  // namespace

std::vector<std::string> ArquivosRecentes(db::Dataset& conjunto, const std::filesystem::path& lista, std::size_t maximo)
{
    std::vector<std::string> recentes;
    std::error_code erro;
    if (!std::filesystem::exists(lista, erro)) return recentes;
    conjunto.close();
    conjunto.loadFromFile(lista);
    ordenaDoMaisNovo(conjunto);
    // The bound counts kept paths, not rows read: with a maximum of 6 and two deleted files among
    // the newest, the walk goes on to the eighth row.
    for (conjunto.first(); !conjunto.eof() && recentes.size() < maximo; conjunto.next()) {
        const std::string arquivo = conjunto.field("ARQUIVO").asText();
        if (std::filesystem::is_regular_file(arquivo, erro)) recentes.push_back(arquivo);
    }
    return recentes;
}

}  // namespace audesp
