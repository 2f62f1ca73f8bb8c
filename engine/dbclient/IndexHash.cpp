/*
 * Maintains a hash table with linear probing whose slots each lead to a doubly linked chain of
 * rows with equal keys. The links lie in two vectors indexed by row id, so slots can move without
 * touching the chains. Adding and removing both go through placeOf to find the key's slot, then
 * change the chain, and the table changes only when a key appears or disappears. At most half the
 * slots are in use, which keeps an empty one to end every probe.
 */
#include "dbclient/IndexHash.h"

#include <algorithm>
#include <bit>

#include "dbclient/FieldConvert.h"

namespace audesp::db {

IndexHash::IndexHash(std::vector<int> campos, FieldType tipo, const RowStore& linhas)
    : campos_(std::move(campos)), linhas_(linhas)
{
    exata_ = campos_.size() == 1 && (FieldConvert::isIntegerType(tipo) || tipo == FieldType::Date ||
                                     tipo == FieldType::Time || tipo == FieldType::Boolean);
}

// Must give the same bits as the overload for Value, or a search would miss rows that are stored.
// False sends the row to the NULL chain.
bool IndexHash::exactBits(const Cell& c, std::uint64_t& bits)
{
    switch (c.tag()) {
    case Cell::Tag::Int:
    case Cell::Tag::Bool:
        bits = static_cast<std::uint64_t>(c.integer());
        return true;
    case Cell::Tag::Date:
        bits = static_cast<std::uint64_t>(c.dateSerial());
        return true;
    case Cell::Tag::Time:
        bits = static_cast<std::uint64_t>(c.timeUnits());
        return true;
    default:
        return false;
    }
}

void IndexHash::rebuild(const std::vector<RowId>& linhas)
{
    slots_.clear();
    nulos_ = Slot{};
    ocupados_ = 0;
    proxima_.assign(linhas_.size(), Nenhuma);
    anterior_.assign(linhas_.size(), Nenhuma);
    // Sized so that adding these rows need not grow it: 100 rows give 201, rounded up to 256
    // slots.
    resize(std::max<std::size_t>(16, std::bit_ceil(2 * linhas.size() + 1)));
    for (RowId r : linhas) add(r);
}

// The capacity must be a power of two, for the mask, and above 1, for the shift in home: 16 slots
// give a shift of 28, leaving the top 4 of 32 bits.
void IndexHash::resize(std::size_t capacidade)
{
    std::vector<Slot> antigos = std::move(slots_);
    slots_.assign(capacidade, Slot{});
    mascara_ = capacidade - 1;
    deslocamento_ = 32 - static_cast<unsigned>(std::countr_zero(capacidade));
    for (const Slot& s : antigos) {
        if (s.primeira == Nenhuma) continue;
        // The slots hold distinct keys, so the stored hash and the first empty place are enough;
        // no cell is read.
        std::size_t i = home(s.hash);
        while (slots_[i].primeira != Nenhuma) i = (i + 1) & mascara_;
        slots_[i] = s;
    }
}

// The table must not be empty when this is called.
std::ptrdiff_t IndexHash::placeOf(RowId linha) const
{
    std::uint64_t bits = 0;
    std::uint32_t h;
    if (exata_) {
        if (!exactBits(linhas_.cell(linha, campos_[0]), bits)) return -1;
        h = fold(hashBits(bits));
    } else
        h = fold(hashRow(linha));
    std::size_t i = home(h);
    for (;; i = (i + 1) & mascara_) {
        const Slot& s = slots_[i];
        if (s.primeira == Nenhuma) break;
        // Comparing hashes first spares reading the cells of most other keys.
        if (exata_ ? s.chave == bits : s.hash == h && rowsEqual(s.primeira, linha)) break;
    }
    return static_cast<std::ptrdiff_t>(i);
}

// The row must not be in the index already, or it would be chained to itself.
void IndexHash::add(RowId linha)
{
    if (linha >= proxima_.size()) {
        const std::size_t n = std::max<std::size_t>(linhas_.size(), linha + 1);
        proxima_.resize(n, Nenhuma);
        anterior_.resize(n, Nenhuma);
    }
    // Grow before looking for the place, since growing moves the slots. With 16 slots the ninth
    // key doubles the table.
    if (slots_.empty() || 2 * (ocupados_ + 1) > slots_.size()) resize(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::ptrdiff_t lugar = placeOf(linha);
    Slot& s = slotAt(lugar);
    if (s.primeira != Nenhuma) {
        link(s, linha);
        return;
    }
    s.primeira = linha;
    // A lone row is its own last row. An indexed row thus always has a previous link, which is how
    // remove tells it from one not indexed.
    anterior_[linha] = linha;
    proxima_[linha] = Nenhuma;
    // The NULL chain lies outside the table, so it has no hash and is not counted.
    if (lugar < 0) return;
    std::uint64_t bits = 0;
    if (exata_) exactBits(linhas_.cell(linha, campos_[0]), bits);
    s.chave = bits;
    s.hash = fold(exata_ ? hashBits(bits) : hashRow(linha));
    ++ocupados_;
}

// Chains the row into its key's rows by natural order; rows mostly arrive last.
void IndexHash::link(Slot& s, RowId linha)
{
    const auto ordinal = linhas_.meta(linha).ordinal;
    const RowId ultima = anterior_[s.primeira];
    if (linhas_.meta(ultima).ordinal < ordinal) {
        proxima_[ultima] = linha;
        anterior_[linha] = ultima;
        proxima_[linha] = Nenhuma;
        anterior_[s.primeira] = linha;
        return;
    }
    RowId depois = s.primeira;  // the first row that comes after the new one
    while (linhas_.meta(depois).ordinal < ordinal) depois = proxima_[depois];
    if (depois == s.primeira) {
        anterior_[linha] = ultima;
        proxima_[linha] = depois;
        anterior_[depois] = linha;
        s.primeira = linha;
        return;
    }
    // Between two rows: with ordinals 10 and 30 in the chain, 20 goes in after 10 and the first
    // row's link to the last stays as it is.
    const RowId antes = anterior_[depois];
    proxima_[antes] = linha;
    anterior_[linha] = antes;
    proxima_[linha] = depois;
    anterior_[depois] = linha;
}

void IndexHash::remove(RowId linha)
{
    if (slots_.empty() || linha >= proxima_.size() || anterior_[linha] == Nenhuma) return;  // not indexed
    const std::ptrdiff_t lugar = placeOf(linha);
    Slot& s = slotAt(lugar);
    if (s.primeira == Nenhuma) return;
    if (unlink(s, linha) && lugar >= 0) eraseSlot(static_cast<std::size_t>(lugar));
}

// Clears the row's links and mends those of its neighbours. When the last row goes, the first
// row's previous link must move to the new last one.
bool IndexHash::unlink(Slot& s, RowId linha)
{
    const RowId antes = anterior_[linha], depois = proxima_[linha];
    anterior_[linha] = proxima_[linha] = Nenhuma;
    if (s.primeira == linha) {
        s.primeira = depois;
        if (depois == Nenhuma) return true;
        anterior_[depois] = antes;  // the last row
        return false;
    }
    proxima_[antes] = depois;
    anterior_[depois == Nenhuma ? s.primeira : depois] = antes;
    return false;
}

// Empties a slot and moves back the entries after it that would no longer be found (linear
// probing has no tombstones).
void IndexHash::eraseSlot(std::size_t i)
{
    --ocupados_;
    for (std::size_t j = (i + 1) & mascara_; slots_[j].primeira != Nenhuma; j = (j + 1) & mascara_) {
        const std::size_t k = home(slots_[j].hash);
        // An entry may stay only if its home lies after the hole and up to its own place, counted
        // around the table's end. With the hole at 14 and an entry at 1, home 15 stays, while home
        // 14 moves into the hole.
        const bool ficaOndeEsta = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (ficaOndeEsta) continue;
        slots_[i] = slots_[j];
        // The moved entry leaves a new hole, and the scan goes on for that one.
        i = j;
    }
    slots_[i] = Slot{};
}

bool IndexHash::usesField(int campo) const { return std::find(campos_.begin(), campos_.end(), campo) != campos_.end(); }

// Takes the fields in the same order as hashKey, so a row and a search key with equal values get
// the same hash.
std::size_t IndexHash::hashRow(RowId linha) const
{
    std::size_t h = 0;
    for (int c : campos_) h = mixHash(h, hashCell(linhas_.cell(linha, c)));
    return h;
}

bool IndexHash::rowsEqual(RowId a, RowId b) const
{
    for (int c : campos_)
        if (compareCells(linhas_.cell(a, c), linhas_.cell(b, c)) != 0) return false;
    return true;
}

}  // namespace audesp::db
