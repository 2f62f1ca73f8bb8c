#include "db/IndexHash.h"

#include <algorithm>
#include <bit>

namespace audesp::db {

IndexHash::IndexHash(std::vector<int> campos, const RowStore& linhas) : campos_(std::move(campos)), linhas_(linhas) {}

void IndexHash::rebuild(const std::vector<RowId>& linhas)
{
    slots_.clear();
    ocupados_ = 0;
    proxima_.assign(linhas_.size(), Nenhuma);
    anterior_.assign(linhas_.size(), Nenhuma);
    resize(std::max<std::size_t>(16, std::bit_ceil(2 * linhas.size() + 1)));
    for (RowId r : linhas) add(r);
}

void IndexHash::resize(std::size_t capacidade)
{
    std::vector<Slot> antigos = std::move(slots_);
    slots_.assign(capacidade, Slot{});
    mascara_ = capacidade - 1;
    deslocamento_ = 32 - static_cast<unsigned>(std::countr_zero(capacidade));
    for (const Slot& s : antigos) {
        if (s.primeira == Nenhuma) continue;
        std::size_t i = home(s.hash);
        while (slots_[i].primeira != Nenhuma) i = (i + 1) & mascara_;
        slots_[i] = s;
    }
}

std::size_t IndexHash::slotOf(RowId linha, std::uint32_t h) const
{
    std::size_t i = home(h);
    while (slots_[i].primeira != Nenhuma && !(slots_[i].hash == h && rowsEqual(slots_[i].primeira, linha)))
        i = (i + 1) & mascara_;
    return i;
}

void IndexHash::add(RowId linha)
{
    if (linha >= proxima_.size()) {
        const std::size_t n = std::max<std::size_t>(linhas_.size(), linha + 1);
        proxima_.resize(n, Nenhuma);
        anterior_.resize(n, Nenhuma);
    }
    if (slots_.empty() || 2 * (ocupados_ + 1) > slots_.size()) resize(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::uint32_t h = fold(hashRow(linha));
    Slot& s = slots_[slotOf(linha, h)];
    if (s.primeira == Nenhuma) {
        s = Slot{h, linha};
        anterior_[linha] = linha;
        proxima_[linha] = Nenhuma;
        ++ocupados_;
        return;
    }
    link(s, linha);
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
    const RowId antes = anterior_[depois];
    proxima_[antes] = linha;
    anterior_[linha] = antes;
    proxima_[linha] = depois;
    anterior_[depois] = linha;
}

void IndexHash::remove(RowId linha)
{
    if (slots_.empty() || linha >= proxima_.size() || anterior_[linha] == Nenhuma) return;  // not indexed
    const std::size_t i = slotOf(linha, fold(hashRow(linha)));
    Slot& s = slots_[i];
    if (s.primeira == Nenhuma) return;
    const RowId antes = anterior_[linha], depois = proxima_[linha];
    if (s.primeira == linha) {
        if (depois == Nenhuma) {
            anterior_[linha] = Nenhuma;
            eraseSlot(i);
            return;
        }
        s.primeira = depois;
        anterior_[depois] = antes;  // the last row
    } else {
        proxima_[antes] = depois;
        anterior_[depois == Nenhuma ? s.primeira : depois] = antes;
    }
    anterior_[linha] = proxima_[linha] = Nenhuma;
}

// Empties a slot and moves back the entries after it that would no longer be found (linear
// probing has no tombstones).
void IndexHash::eraseSlot(std::size_t i)
{
    --ocupados_;
    for (std::size_t j = (i + 1) & mascara_; slots_[j].primeira != Nenhuma; j = (j + 1) & mascara_) {
        const std::size_t k = home(slots_[j].hash);
        const bool ficaOndeEsta = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (ficaOndeEsta) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = Slot{};
}

bool IndexHash::usesField(int campo) const
{
    return std::find(campos_.begin(), campos_.end(), campo) != campos_.end();
}

std::size_t IndexHash::hashKey(std::span<const Value> chave) const
{
    std::size_t h = 0;
    for (const auto& v : chave) h = mixHash(h, hashValue(v));
    return h;
}

std::size_t IndexHash::hashRow(RowId linha) const
{
    std::size_t h = 0;
    for (int c : campos_) h = mixHash(h, hashCell(linhas_.cell(linha, c)));
    return h;
}

bool IndexHash::keyEquals(RowId linha, std::span<const Value> chave) const
{
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (compareCellValue(linhas_.cell(linha, campos_[i]), chave[i]) != 0) return false;
    return true;
}

bool IndexHash::rowsEqual(RowId a, RowId b) const
{
    for (int c : campos_)
        if (compareCells(linhas_.cell(a, c), linhas_.cell(b, c)) != 0) return false;
    return true;
}

} // namespace audesp::db
