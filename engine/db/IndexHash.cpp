#include "db/IndexHash.h"

#include <algorithm>

#include "db/FieldConvert.h"

namespace audesp::db {

namespace {

std::size_t mix(std::size_t h, std::size_t v)
{
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

} // namespace

IndexHash::IndexHash(std::vector<int> campos, const std::vector<DatasetRow>& linhas)
    : campos_(std::move(campos)), linhas_(linhas)
{
}

void IndexHash::rebuild(const std::vector<RowId>& linhas)
{
    baldes_.clear();
    baldes_.reserve(linhas.size());
    for (RowId r : linhas) baldes_[hashRow(r)].push_back(r);
    for (auto& [h, balde] : baldes_)
        if (balde.size() > 1)
            std::sort(balde.begin(), balde.end(),
                      [this](RowId a, RowId b) { return linhas_[a].ordinal < linhas_[b].ordinal; });
}

void IndexHash::add(RowId linha)
{
    auto& balde = baldes_[hashRow(linha)];
    const auto ord = linhas_[linha].ordinal;
    if (balde.empty() || linhas_[balde.back()].ordinal < ord) {
        balde.push_back(linha);
        return;
    }
    auto it = std::lower_bound(balde.begin(), balde.end(), ord,
                               [this](RowId r, std::int64_t o) { return linhas_[r].ordinal < o; });
    balde.insert(it, linha);
}

void IndexHash::remove(RowId linha)
{
    auto it = baldes_.find(hashRow(linha));
    if (it == baldes_.end()) return;
    auto& balde = it->second;
    balde.erase(std::remove(balde.begin(), balde.end(), linha), balde.end());
    if (balde.empty()) baldes_.erase(it);
}

bool IndexHash::usesField(int campo) const
{
    return std::find(campos_.begin(), campos_.end(), campo) != campos_.end();
}

std::size_t IndexHash::hashKey(std::span<const Value> chave) const
{
    std::size_t h = 0;
    for (const auto& v : chave) h = mix(h, FieldConvert::hash(v));
    return h;
}

std::size_t IndexHash::hashRow(RowId linha) const
{
    std::size_t h = 0;
    const auto& v = linhas_[linha].values;
    for (int c : campos_) h = mix(h, FieldConvert::hash(v[c]));
    return h;
}

bool IndexHash::matches(RowId linha, std::span<const Value> chave) const
{
    const auto& v = linhas_[linha].values;
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (FieldConvert::compare(v[campos_[i]], chave[i]) != 0) return false;
    return true;
}

} // namespace audesp::db
