#include "db/Index.h"

#include <algorithm>
#include <cmath>

#include "db/FieldConvert.h"

namespace audesp::db {

Index::Index(std::vector<int> campos, std::vector<bool> descendentes, const std::vector<DatasetRow>& linhas)
    : campos_(std::move(campos)), desc_(std::move(descendentes)), linhas_(linhas)
{
    desc_.resize(campos_.size(), false);
}

void Index::rebuild(const std::vector<RowId>& linhas)
{
    pendentes_.clear();
    ordenadas_ = linhas;
    std::sort(ordenadas_.begin(), ordenadas_.end(), [this](RowId a, RowId b) { return compareRows(a, b) < 0; });
}

void Index::add(RowId linha)
{
    pendentes_.push_back(linha);
    mergeIfLarge();
}

void Index::remove(RowId linha)
{
    if (auto it = std::find(pendentes_.begin(), pendentes_.end(), linha); it != pendentes_.end()) {
        pendentes_.erase(it);
        return;
    }
    auto it = std::lower_bound(ordenadas_.begin(), ordenadas_.end(), linha,
                               [this](RowId a, RowId b) { return compareRows(a, b) < 0; });
    if (it != ordenadas_.end() && *it == linha) ordenadas_.erase(it);
}

const std::vector<RowId>& Index::sorted() const
{
    settle();
    return ordenadas_;
}

int Index::compareRows(RowId a, RowId b) const
{
    if (a == b) return 0;
    const auto& va = linhas_[a].values;
    const auto& vb = linhas_[b].values;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        int c = FieldConvert::compare(va[campos_[i]], vb[campos_[i]]);
        if (c != 0) return desc_[i] ? -c : c;
    }
    const auto oa = linhas_[a].ordinal, ob = linhas_[b].ordinal;
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

int Index::compareKey(RowId linha, std::span<const Value> chave) const
{
    const auto& v = linhas_[linha].values;
    const std::size_t n = std::min(chave.size(), campos_.size());
    for (std::size_t i = 0; i < n; ++i) {
        int c = FieldConvert::compare(v[campos_[i]], chave[i]);
        if (c != 0) return desc_[i] ? -c : c;
    }
    return 0;
}

std::optional<RowId> Index::findFirst(std::span<const Value> chave, const std::function<bool(RowId)>& aceita) const
{
    std::optional<RowId> melhor;
    auto it = std::lower_bound(ordenadas_.begin(), ordenadas_.end(), chave,
                               [this](RowId r, std::span<const Value> k) { return compareKey(r, k) < 0; });
    for (; it != ordenadas_.end() && compareKey(*it, chave) == 0; ++it) {
        if (!aceita || aceita(*it)) {
            melhor = *it;
            break;
        }
    }
    for (RowId p : pendentes_) {
        if (compareKey(p, chave) != 0 || (aceita && !aceita(p))) continue;
        if (!melhor || compareRows(p, *melhor) < 0) melhor = p;
    }
    return melhor;
}

bool Index::usesField(int campo) const
{
    return std::find(campos_.begin(), campos_.end(), campo) != campos_.end();
}

void Index::settle() const
{
    if (pendentes_.empty()) return;
    auto menor = [this](RowId a, RowId b) { return compareRows(a, b) < 0; };
    std::sort(pendentes_.begin(), pendentes_.end(), menor);
    const std::size_t meio = ordenadas_.size();
    ordenadas_.insert(ordenadas_.end(), pendentes_.begin(), pendentes_.end());
    std::inplace_merge(ordenadas_.begin(), ordenadas_.begin() + static_cast<std::ptrdiff_t>(meio),
                       ordenadas_.end(), menor);
    pendentes_.clear();
}

void Index::mergeIfLarge() const
{
    const std::size_t limite = 64 + static_cast<std::size_t>(std::sqrt(static_cast<double>(ordenadas_.size())));
    if (pendentes_.size() > limite) settle();
}

} // namespace audesp::db
