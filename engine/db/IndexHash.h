#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "db/RowStore.h"

namespace audesp::db {

// A hashed lookup index over some fields of a dataset's rows, for exact-match searches (Locate,
// lookup fields). An open-addressed table holds one 8-byte slot per distinct key: the key's hash and
// the key's first row; the rows of one key are chained in natural order (the first row's previous
// link is the last row, so a row arriving last is chained at once). Keys are compared in place, in
// the rows' cells, so a search builds nothing. Kept current row by row: remove a row before its key
// values change.
class IndexHash {
public:
    IndexHash(std::vector<int> campos, const RowStore& linhas);

    // Indexes the given live rows, in natural order, anew.
    void rebuild(const std::vector<RowId>& linhas);
    void add(RowId linha);
    void remove(RowId linha);

    // Calls `visita` with each row whose key values equal `chave` (NULL equals NULL; the values in
    // the stored form of the fields' types), in natural order, until it returns false.
    template <class F>
    void forEachMatch(std::span<const Value> chave, F&& visita) const
    {
        if (slots_.empty()) return;
        const std::uint32_t h = fold(hashKey(chave));
        for (std::size_t i = home(h);; i = (i + 1) & mascara_) {
            const Slot& s = slots_[i];
            if (s.primeira == Nenhuma) return;
            if (s.hash == h && keyEquals(s.primeira, chave)) {
                for (RowId r = s.primeira; r != Nenhuma; r = proxima_[r])
                    if (!visita(r)) return;
                return;
            }
        }
    }

    const std::vector<int>& fields() const { return campos_; }
    bool usesField(int campo) const;

private:
    static constexpr RowId Nenhuma = static_cast<RowId>(-1);
    struct Slot {
        std::uint32_t hash = 0;
        RowId primeira = Nenhuma;  // Nenhuma: an empty slot
    };

    static std::uint32_t fold(std::size_t h) { return static_cast<std::uint32_t>(h ^ (h >> 32)); }
    std::size_t home(std::uint32_t h) const { return (h * 2654435769u) >> deslocamento_; }
    std::size_t hashKey(std::span<const Value> chave) const;
    std::size_t hashRow(RowId linha) const;
    bool keyEquals(RowId linha, std::span<const Value> chave) const;
    bool rowsEqual(RowId a, RowId b) const;
    // The slot of the row's key, or the empty slot where its search ended.
    std::size_t slotOf(RowId linha, std::uint32_t h) const;
    void resize(std::size_t capacidade);
    void link(Slot& s, RowId linha);
    void eraseSlot(std::size_t i);

    std::vector<int> campos_;
    const RowStore& linhas_;
    std::vector<Slot> slots_;
    std::size_t mascara_ = 0;
    unsigned deslocamento_ = 32;
    std::size_t ocupados_ = 0;
    std::vector<RowId> proxima_;   // by row: the next row of the same key, in natural order (Nenhuma: last)
    std::vector<RowId> anterior_;  // by row: the previous one (the first row's: the last row)
};

} // namespace audesp::db
