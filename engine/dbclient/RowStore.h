#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dbclient/DatasetRow.h"
#include "dbclient/Value.h"

namespace audesp::db {

// One stored value of a dataset row in 16 bytes: NULL, a boolean, an integer, a float, a decimal, a
// date, a time, a date and time, a text or bytes. Texts up to 14 bytes sit in the cell; longer texts,
// bytes and decimals beyond 64-bit units sit in the row store's arena, which the cell points into.
// Cells are plain values: copying one shares its arena bytes.
class Cell {
public:
    enum class Tag : std::uint8_t {
        Null,
        Bool,
        Int,
        Float,
        Decimal,
        WideDecimal,
        Date,
        Time,
        DateTime,
        ShortText,
        Text,
        Bytes
    };
    static constexpr std::size_t MaxInline = 14;

    Cell() { std::memset(b_, 0, sizeof b_); }

    Tag tag() const { return static_cast<Tag>(b_[15]); }
    bool isNull() const { return tag() == Tag::Null; }
    bool isText() const { return tag() == Tag::ShortText || tag() == Tag::Text; }
    bool isDecimal() const { return tag() == Tag::Decimal || tag() == Tag::WideDecimal; }

    std::int64_t integer() const { return load<std::int64_t>(0); }
    double real() const { return load<double>(0); }
    __int128 decimalUnits() const
    {
        if (tag() == Tag::Decimal) return load<std::int64_t>(0);
        __int128 u;
        std::memcpy(&u, pointer(), sizeof u);
        return u;
    }
    std::int32_t dateSerial() const { return load<std::int32_t>(8); }
    std::int64_t timeUnits() const { return load<std::int64_t>(0); }
    // Texts and bytes.
    std::string_view bytes() const
    {
        if (tag() == Tag::ShortText) return {reinterpret_cast<const char*>(b_), b_[14]};
        return {pointer(), load<std::uint32_t>(8)};
    }
    // Where the arena bytes of this cell are (nullptr for a cell without any), and how many.
    const char* arenaBytes() const
    {
        const Tag t = tag();
        return t == Tag::Text || t == Tag::Bytes || t == Tag::WideDecimal ? pointer() : nullptr;
    }
    std::size_t arenaSize() const { return tag() == Tag::WideDecimal ? sizeof(__int128) : load<std::uint32_t>(8); }
    void moveArenaBytes(const char* novo) { store(0, novo); }

    static Cell null() { return Cell(); }
    static Cell boolean(bool v) { return scalar(Tag::Bool, std::int64_t(v ? 1 : 0)); }
    static Cell integer(std::int64_t v) { return scalar(Tag::Int, v); }
    static Cell real(double v) { return scalar(Tag::Float, v); }
    static Cell date(std::int32_t serial)
    {
        Cell c = scalar(Tag::Date, std::int64_t(0));
        c.store(8, serial);
        return c;
    }
    static Cell time(std::int64_t unidades) { return scalar(Tag::Time, unidades); }
    static Cell dateTime(std::int32_t serial, std::int64_t unidades)
    {
        Cell c = scalar(Tag::DateTime, unidades);
        c.store(8, serial);
        return c;
    }
    static Cell shortText(std::string_view t)
    {
        Cell c;
        std::memcpy(c.b_, t.data(), t.size());
        c.b_[14] = static_cast<unsigned char>(t.size());
        c.b_[15] = static_cast<unsigned char>(Tag::ShortText);
        return c;
    }
    // Points at `tamanho` bytes kept elsewhere (Text, Bytes) or at 16 bytes of units (WideDecimal).
    static Cell external(Tag t, const char* p, std::uint32_t tamanho)
    {
        Cell c;
        c.store(0, p);
        c.store(8, tamanho);
        c.b_[15] = static_cast<unsigned char>(t);
        return c;
    }
    static bool fitsDecimal(__int128 u) { return u >= INT64_MIN && u <= INT64_MAX; }
    static Cell smallDecimal(std::int64_t unidades) { return scalar(Tag::Decimal, unidades); }

    // The cell as a Value of the program.
    Value toValue() const;

private:
    template <class T>
    static Cell scalar(Tag t, T v)
    {
        Cell c;
        c.store(0, v);
        c.b_[15] = static_cast<unsigned char>(t);
        return c;
    }
    template <class T>
    T load(std::size_t em) const
    {
        T v;
        std::memcpy(&v, b_ + em, sizeof v);
        return v;
    }
    template <class T>
    void store(std::size_t em, T v)
    {
        std::memcpy(b_ + em, &v, sizeof v);
    }
    const char* pointer() const { return load<const char*>(0); }

    alignas(8) unsigned char b_[16];
};

static_assert(sizeof(Cell) == 16);

// Value order and hash over cells, the same as FieldConvert::compare and equal values hashed alike
// whether they come as a cell or as a Value.
int compareCells(const Cell& a, const Cell& b);
int compareCellValueSlow(const Cell& a, const Value& b);
std::size_t hashCell(const Cell& c);
std::size_t hashValueSlow(const Value& v);
std::size_t hashInteger(std::int64_t n);
inline std::size_t mixHash(std::size_t h, std::size_t v)
{
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

// The searches' common case, an integer against an integer cell, without the general dispatch.
inline int compareCellValue(const Cell& a, const Value& b)
{
    if (const auto* n = std::get_if<std::int64_t>(&b); n && a.tag() == Cell::Tag::Int)
        return a.integer() < *n ? -1 : (a.integer() > *n ? 1 : 0);
    return compareCellValueSlow(a, b);
}

inline std::size_t hashValue(const Value& v)
{
    if (const auto* n = std::get_if<std::int64_t>(&v)) return hashInteger(*n);
    return hashValueSlow(v);
}

// An array in blocks of 16,384 elements. The first block starts with room for a few elements and
// doubles (its elements copied) until it is whole: a dataset of a few rows, opened once per record of
// a document, takes no 16,384 rows of room per field. From then on growing copies nothing and keeps
// every element where it is. Its owner keeps the count of elements in use.
template <class T>
class BlockArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr unsigned Bits = 14;
    static constexpr std::size_t PorBloco = std::size_t(1) << Bits;
    static constexpr std::size_t PrimeiraCapacidade = 16;

    T& operator[](std::size_t i) { return blocos_[i >> Bits][i & (PorBloco - 1)]; }
    const T& operator[](std::size_t i) const { return blocos_[i >> Bits][i & (PorBloco - 1)]; }
    // The elements there is room for.
    std::size_t capacity() const { return blocos_.empty() ? 0 : primeira_ + (blocos_.size() - 1) * PorBloco; }
    // Room for `n` elements.
    void growTo(std::size_t n)
    {
        if (n <= capacity()) return;
        if (primeira_ < PorBloco) cresceOPrimeiro(std::min(n, PorBloco));
        while (capacity() < n) blocos_.push_back(std::make_unique_for_overwrite<T[]>(PorBloco));
    }

private:
    void cresceOPrimeiro(std::size_t n)
    {
        std::size_t nova = std::max(primeira_, PrimeiraCapacidade);
        while (nova < n) nova *= 2;
        auto bloco = std::make_unique_for_overwrite<T[]>(nova);
        if (blocos_.empty()) {
            blocos_.push_back(std::move(bloco));
        } else {
            std::copy_n(blocos_[0].get(), primeira_, bloco.get());
            blocos_[0] = std::move(bloco);
        }
        primeira_ = nova;
    }

    std::vector<std::unique_ptr<T[]>> blocos_;
    std::size_t primeira_ = 0;  // the room of the first block
};

// Where a row stands: its natural order, its place in the change log and its values from before the
// pending change.
struct RowMeta {
    static constexpr std::uint32_t NoOriginal = static_cast<std::uint32_t>(-1);
    std::int64_t ordinal = 0;
    std::uint32_t changeSeq = 0;          // 1-based place in the change log, 0 when none
    std::uint32_t original = NoOriginal;  // the row's slot among the original values
    RowStatus status = RowStatus::Unmodified;
    bool live = true;  // false once deleted (pending delete or gone)
};

// The rows of a dataset: their values in 16-byte cells stored field by field, each field's cells
// contiguous in blocks of 16,384 rows (a search or a sort on one field reads that field's cells alone,
// so they stay in the caches), the rows' metadata, the values rows had before their pending change,
// and the arena holding long texts and bytes. No row has an allocation of its own. Rows are never moved or removed: a
// RowId stays valid until `reset`. Overwritten long values leave their bytes behind; the arena is compacted when those
// grow past the live ones.
class RowStore {
public:
    explicit RowStore(std::size_t colunas = 0) : colunas_(colunas), porCampo_(colunas) {}
    RowStore(RowStore&&) noexcept = default;
    RowStore& operator=(RowStore&&) noexcept = default;

    void reset(std::size_t colunas);
    std::size_t columns() const { return colunas_; }
    std::size_t size() const { return linhas_; }
    void reserve(std::size_t linhas);

    // A new row of NULLs.
    RowId append();
    const Cell& cell(RowId r, int c) const { return porCampo_[static_cast<std::size_t>(c)][r]; }
    Value value(RowId r, int c) const { return cell(r, c).toValue(); }
    // `v` in the stored form of its field's type.
    void set(RowId r, int c, const Value& v) { porCampo_[static_cast<std::size_t>(c)][r] = store(v); }
    void setCell(RowId r, int c, Cell celula) { porCampo_[static_cast<std::size_t>(c)][r] = celula; }
    // Texts and bytes copied into the arena (or the cell).
    Cell textCell(std::string_view texto) { return bytesCell(Cell::Tag::Text, texto); }
    // A text given in Windows-1252, converted to UTF-8 straight into the cell or the arena.
    Cell win1252TextCell(std::string_view win1252);
    Cell blobCell(std::string_view bytes) { return bytesCell(Cell::Tag::Bytes, bytes); }
    Cell decimalCell(__int128 unidades);
    // The cell with its bytes (if any) copied into this store's arena.
    Cell persist(const Cell& c);
    // The cell of a value that has no bytes of its own (NULL, boolean, number, date, time; a decimal
    // within 64-bit units); a NULL cell for any other.
    static Cell scalarCell(const Value& v);
    // Every cell of the row NULL (a row that is gone for good).
    void clear(RowId r);

    RowMeta& meta(RowId r) { return meta_[r]; }
    const RowMeta& meta(RowId r) const { return meta_[r]; }

    // The values of a row before its pending change.
    bool hasOriginal(RowId r) const { return meta_[r].original != RowMeta::NoOriginal; }
    const Cell& originalCell(RowId r, int c) const
    {
        return originais_[static_cast<std::size_t>(meta_[r].original) * colunas_ + static_cast<std::size_t>(c)];
    }
    // Keeps the current values as the original ones.
    void keepOriginal(RowId r);
    // The current values become the original ones again; the original slot is freed.
    void restoreOriginal(RowId r);
    void dropOriginal(RowId r);

    // Compacts the arena when the bytes no longer referenced outweigh the live ones.
    void compactIfWasteful();

private:
    Cell store(const Value& v);
    Cell bytesCell(Cell::Tag t, std::string_view bytes);
    const char* copyToArena(const char* p, std::size_t n);
    // Room for `n` bytes in the arena, counted as handed out.
    char* allocate(std::size_t n);
    void compact();

    std::size_t colunas_ = 0;
    std::vector<BlockArray<Cell>> porCampo_;  // by field, by row
    BlockArray<RowMeta> meta_;
    std::size_t linhas_ = 0;
    std::vector<Cell> originais_;
    std::vector<std::uint32_t> originaisLivres_;

    // Arena: blocks of bytes that never move; a large value gets a block of its own.
    std::vector<std::unique_ptr<char[]>> blocos_;
    char* livre_ = nullptr;
    std::size_t restante_ = 0;
    std::size_t bytesArena_ = 0;   // handed out since the last compaction
    std::size_t limiteArena_ = 0;  // a compaction is considered past this
};

}  // namespace audesp::db
