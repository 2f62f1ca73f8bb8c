#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "dbclient/RowStore.h"

namespace audesp::db {

// An ordered index over the rows of a dataset: the key fields (each ascending or descending), then
// the natural order, so equal keys keep their order of arrival (a stable sort) and every row has one
// place.
//
// Rows added after the last merge wait in a small sorted list (searched too) that is merged in when
// it grows past about 2 sqrt(n) or when the whole order is asked for, so alternating appends and key
// searches never re-sort everything. Removal uses the row's current values: remove a row before its key values change.
class Index {
public:
    Index(std::vector<int> campos, std::vector<bool> descendentes, const RowStore& linhas);

    // Sorts the given live rows anew.
    void rebuild(const std::vector<RowId>& linhas);
    void add(RowId linha);
    void remove(RowId linha);

    // All rows in index order.
    const std::vector<RowId>& sorted() const;

    // Compares two rows: keys, then natural order.
    int compareRows(RowId a, RowId b) const;
    // Compares the first key.size() key fields of a row with the key values.
    int compareKey(RowId linha, std::span<const Value> chave) const;

    // The first row in index order whose leading key fields equal `chave` and that `aceita` lets
    // through.
    std::optional<RowId> findFirst(std::span<const Value> chave, const std::function<bool(RowId)>& aceita) const;

    const std::vector<int>& fields() const { return campos_; }
    bool usesField(int campo) const;

private:
    void settle() const;
    void mergeIfLarge() const;

    std::vector<int> campos_;
    std::vector<bool> desc_;
    const RowStore& linhas_;
    mutable std::vector<RowId> ordenadas_;
    mutable std::vector<RowId> pendentes_;
};

}  // namespace audesp::db
