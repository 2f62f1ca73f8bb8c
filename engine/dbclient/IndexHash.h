#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dbclient/RowStore.h"

namespace audesp::db {

// A hashed lookup index over some fields of a dataset's rows, for exact-match searches (Locate,
// lookup fields). An open-addressed table holds one slot per distinct key: the key's hash and the
// key's first row; the rows of one key are chained in natural order (the first row's previous link
// is the last row, so a row arriving last is chained at once). Keys are compared in place, in the
// rows' cells, so a search builds nothing; a key of one integer, date, time or boolean field is
// compared in its slot, which holds it whole, so such a search reads the slot alone (NULL keys of
// such a field are chained apart). Kept current row by row: remove a row before its key values
// change.
class IndexHash {
public:
    // `tipo`: the type of the one field, or of the first of several.
    IndexHash(std::vector<int> campos, FieldType tipo, const RowStore& linhas);

    // Indexes the given live rows, in natural order, anew.
    void rebuild(const std::vector<RowId>& linhas);
    void add(RowId linha);
    void remove(RowId linha);

    // The first row, in natural order, whose key values equal `chave` (NULL equals NULL; the values
    // in the stored form of the fields' types); Nenhuma when none.
    RowId first(std::span<const Value> chave) const
    {
        if (slots_.empty()) return Nenhuma;
        if (exata_) {
            std::uint64_t bits = 0;
            if (!exactBits(chave[0], bits)) return isNull(chave[0]) ? nulos_.primeira : Nenhuma;
            const std::uint32_t h = fold(hashBits(bits));
            for (std::size_t i = home(h);; i = (i + 1) & mascara_) {
                const Slot& s = slots_[i];
                if (s.primeira == Nenhuma || s.chave == bits) return s.primeira;
            }
        }
        const std::uint32_t h = fold(hashKey(chave));
        for (std::size_t i = home(h);; i = (i + 1) & mascara_) {
            const Slot& s = slots_[i];
            if (s.primeira == Nenhuma || (s.hash == h && keyEquals(s.primeira, chave))) return s.primeira;
        }
    }
    // The row after `linha` among the rows of its key, in natural order; Nenhuma after the last.
    RowId nextOfKey(RowId linha) const { return proxima_[linha]; }

    static constexpr RowId Nenhuma = static_cast<RowId>(-1);

    const std::vector<int>& fields() const { return campos_; }
    bool usesField(int campo) const;

private:
    struct Slot {
        std::uint64_t chave = 0;  // the whole key, for a one-field integer-like key
        std::uint32_t hash = 0;
        RowId primeira = Nenhuma;  // Nenhuma: an empty slot
    };

    static std::uint32_t fold(std::size_t h) { return static_cast<std::uint32_t>(h ^ (h >> 32)); }
    static std::size_t hashBits(std::uint64_t b) { return mixHash(0, b * 0x9E3779B97F4A7C15ull); }
    // The bits of an integer-like key; false for NULL (and for a value of another type).
    static bool exactBits(const Value& v, std::uint64_t& bits)
    {
        if (const auto* n = std::get_if<std::int64_t>(&v))
            bits = static_cast<std::uint64_t>(*n);
        else if (const auto* d = std::get_if<Date>(&v))
            bits = static_cast<std::uint64_t>(d->serial());
        else if (const auto* t = std::get_if<Time>(&v))
            bits = static_cast<std::uint64_t>(t->units());
        else if (const auto* b = std::get_if<bool>(&v))
            bits = *b ? 1 : 0;
        else
            return false;
        return true;
    }
    static bool exactBits(const Cell& c, std::uint64_t& bits);
    // The slot a row's key belongs in (the NULL chain for a NULL integer-like key): its place in the
    // table, or the empty place where its search ended; -1 for the NULL chain.
    std::ptrdiff_t placeOf(RowId linha) const;
    Slot& slotAt(std::ptrdiff_t i) { return i < 0 ? nulos_ : slots_[static_cast<std::size_t>(i)]; }
    // Takes the row out of its key's chain; true when the chain is empty then.
    bool unlink(Slot& s, RowId linha);
    std::size_t home(std::uint32_t h) const { return (h * 2654435769u) >> deslocamento_; }
    std::size_t hashKey(std::span<const Value> chave) const
    {
        std::size_t h = 0;
        for (const auto& v : chave) h = mixHash(h, hashValue(v));
        return h;
    }
    bool keyEquals(RowId linha, std::span<const Value> chave) const
    {
        for (std::size_t i = 0; i < campos_.size(); ++i)
            if (compareCellValue(linhas_.cell(linha, campos_[i]), chave[i]) != 0) return false;
        return true;
    }
    std::size_t hashRow(RowId linha) const;
    bool rowsEqual(RowId a, RowId b) const;
    void resize(std::size_t capacidade);
    void link(Slot& s, RowId linha);
    void eraseSlot(std::size_t i);

    std::vector<int> campos_;
    const RowStore& linhas_;
    bool exata_ = false;
    std::vector<Slot> slots_;
    Slot nulos_;
    std::size_t mascara_ = 0;
    unsigned deslocamento_ = 32;
    std::size_t ocupados_ = 0;
    std::vector<RowId> proxima_;   // by row: the next row of the same key, in natural order (Nenhuma: last)
    std::vector<RowId> anterior_;  // by row: the previous one (the first row's: the last row)
};

}  // namespace audesp::db
