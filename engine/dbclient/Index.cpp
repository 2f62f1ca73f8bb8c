/*
 * Keeps row ids in key order in two sorted lists, a main one and a small one of rows added lately.
 * Additions go to the small list, searches and removals look in both, and settle merges them when
 * the small one grows too long or the full order is asked for. All lists use compareRows, so they
 * can be merged without a new sort. Merging happens behind const methods too, so even a call to
 * sorted may move rows.
 */
#include "dbclient/Index.h"

#include <algorithm>
#include <cmath>

namespace audesp::db {

Index::Index(std::vector<int> campos, std::vector<bool> descendentes, const RowStore& linhas)
    : campos_(std::move(campos)), desc_(std::move(descendentes)), linhas_(linhas)
{
    // Missing directions mean ascending; compareRows and compareKey rely on one entry per field.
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
    auto it = std::lower_bound(pendentes_.begin(), pendentes_.end(), linha,
                               [this](RowId a, RowId b) { return compareRows(a, b) < 0; });
    pendentes_.insert(it, linha);
    mergeIfLarge();
}

// Finds the row by comparing its current cells, in the waiting list first. If the key had already
// changed, the search could end elsewhere and leave the row in place.
void Index::remove(RowId linha)
{
    auto menor = [this](RowId a, RowId b) { return compareRows(a, b) < 0; };
    auto p = std::lower_bound(pendentes_.begin(), pendentes_.end(), linha, menor);
    if (p != pendentes_.end() && *p == linha) {
        pendentes_.erase(p);
        return;
    }
    auto it = std::lower_bound(ordenadas_.begin(), ordenadas_.end(), linha, menor);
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
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        int c = compareCells(linhas_.cell(a, campos_[i]), linhas_.cell(b, campos_[i]));
        if (c != 0) return desc_[i] ? -c : c;
    }
    // The ordinal decides between equal keys and is not reversed for descending fields.
    const auto oa = linhas_.meta(a).ordinal, ob = linhas_.meta(b).ordinal;
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

int Index::compareKey(RowId linha, std::span<const Value> chave) const
{
    // A shorter key compares a prefix of the index fields, and an empty one equals every row.
    const std::size_t n = std::min(chave.size(), campos_.size());
    for (std::size_t i = 0; i < n; ++i) {
        int c = compareCellValue(linhas_.cell(linha, campos_[i]), chave[i]);
        if (c != 0) return desc_[i] ? -c : c;
    }
    return 0;
}

// Takes the first accepted row of each list and returns the earlier of the two. An empty `aceita`
// accepts every row.
std::optional<RowId> Index::findFirst(std::span<const Value> chave, const std::function<bool(RowId)>& aceita) const
{
    auto primeiro = [&](const std::vector<RowId>& v) -> std::optional<RowId> {
        auto it = std::lower_bound(v.begin(), v.end(), chave,
                                   [this](RowId r, std::span<const Value> k) { return compareKey(r, k) < 0; });
        for (; it != v.end() && compareKey(*it, chave) == 0; ++it)
            if (!aceita || aceita(*it)) return *it;
        return std::nullopt;
    };
    const auto a = primeiro(ordenadas_);
    const auto b = primeiro(pendentes_);
    if (a && b) return compareRows(*a, *b) < 0 ? a : b;
    return a ? a : b;
}

bool Index::usesField(int campo) const { return std::find(campos_.begin(), campos_.end(), campo) != campos_.end(); }

void Index::settle() const
{
    if (pendentes_.empty()) return;
    // The waiting rows are sorted: find each one's place by binary search, then move the blocks once,
    // so a merge costs k log n comparisons and one pass of copies.
    auto menor = [this](RowId a, RowId b) { return compareRows(a, b) < 0; };
    // A few rows are inserted in place, without allocating a second list.
    if (pendentes_.size() <= 8) {
        for (RowId p : pendentes_)
            ordenadas_.insert(std::lower_bound(ordenadas_.begin(), ordenadas_.end(), p, menor), p);
        pendentes_.clear();
        return;
    }
    std::vector<RowId> junto;
    junto.reserve(ordenadas_.size() + pendentes_.size());
    auto de = ordenadas_.begin();
    for (RowId p : pendentes_) {
        // The waiting rows are in order too, so each search can start where the last one ended,
        // and no row is copied twice.
        auto ate = std::lower_bound(de, ordenadas_.end(), p, menor);
        junto.insert(junto.end(), de, ate);
        junto.push_back(p);
        de = ate;
    }
    junto.insert(junto.end(), de, ordenadas_.end());
    ordenadas_ = std::move(junto);
    pendentes_.clear();
}

void Index::mergeIfLarge() const
{
    // With 10000 merged rows the limit is 64 + 2 * 100 = 264, so the 265th waiting row starts a
    // merge.
    const std::size_t limite = 64 + 2 * static_cast<std::size_t>(std::sqrt(static_cast<double>(ordenadas_.size())));
    if (pendentes_.size() > limite) settle();
}

}  // namespace audesp::db
