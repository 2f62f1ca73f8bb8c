#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "db/DatasetRow.h"

namespace audesp::db {

// A hashed lookup index over some fields of a dataset's rows, for exact-match searches (Locate,
// lookup fields). Each bucket keeps its rows in natural order, so the first match in natural order is
// the first candidate. Kept current row by row: remove a row before its key values change.
class IndexHash {
public:
    IndexHash(std::vector<int> campos, const std::vector<DatasetRow>& linhas);

    void rebuild(const std::vector<RowId>& linhas);
    void add(RowId linha);
    void remove(RowId linha);

    // Calls `visita` with each row whose key values equal `chave` (NULL equals NULL), in natural
    // order, until it returns false.
    template <class F>
    void forEachMatch(std::span<const Value> chave, F&& visita) const
    {
        auto it = baldes_.find(hashKey(chave));
        if (it == baldes_.end()) return;
        for (RowId r : it->second)
            if (matches(r, chave) && !visita(r)) return;
    }

    const std::vector<int>& fields() const { return campos_; }
    bool usesField(int campo) const;

private:
    std::size_t hashKey(std::span<const Value> chave) const;
    std::size_t hashRow(RowId linha) const;
    bool matches(RowId linha, std::span<const Value> chave) const;

    std::vector<int> campos_;
    const std::vector<DatasetRow>& linhas_;
    std::unordered_map<std::size_t, std::vector<RowId>> baldes_;
};

} // namespace audesp::db
