/*
 * Holds a dataset's values as 16-byte cells and manages the arena behind the ones that do not fit.
 * Values enter through store or the typed cell makers, which choose between the cell itself and
 * copyToArena, and leave through toValue. Comparing and hashing sort tags into classes first, so a
 * cell and a Value of the same class meet on the same plain form. Original values sit in reusable
 * slots and share arena bytes with their rows, which is why compact has to visit both and why
 * cells copied out of the store do not survive it.
 */
#include "dbclient/RowStore.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "common/Charset.h"
#include "dbclient/FieldConvert.h"

namespace audesp::db {

namespace {

constexpr std::size_t TamanhoBloco = 256 * 1024;
// A shared block is given up only when a request of at most 16 KB does not fit, so less than 16 KB
// of its 256 KB, under a sixteenth, is left unused.
constexpr std::size_t MaiorNoBloco = 16 * 1024;
constexpr std::size_t LimiteMinimoArena = 4 * 1024 * 1024;

template <class T>
int cmp(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Orders by unsigned byte value, with no language rules: "Z" comes before "a", and a prefix before
// the longer text. The result is brought to -1, 0 or 1 like that of cmp.
int cmpBytes(std::string_view a, std::string_view b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The classes of values that compare with each other directly.
enum class Classe { Nulo, Logico, Inteiro, Real, Decimal, Data, Hora, DataHora, Texto, Bytes };

// Tags that differ only in where the value is kept share a class: ShortText with Text, Decimal
// with WideDecimal. Without that, the same class of value would take the slow path in compareCells
// and hash apart according to its size.
Classe classeDe(Cell::Tag t)
{
    switch (t) {
    case Cell::Tag::Null:
        return Classe::Nulo;
    case Cell::Tag::Bool:
        return Classe::Logico;
    case Cell::Tag::Int:
        return Classe::Inteiro;
    case Cell::Tag::Float:
        return Classe::Real;
    case Cell::Tag::Decimal:
    case Cell::Tag::WideDecimal:
        return Classe::Decimal;
    case Cell::Tag::Date:
        return Classe::Data;
    case Cell::Tag::Time:
        return Classe::Hora;
    case Cell::Tag::DateTime:
        return Classe::DataHora;
    case Cell::Tag::ShortText:
    case Cell::Tag::Text:
        return Classe::Texto;
    case Cell::Tag::Bytes:
        return Classe::Bytes;
    }
    return Classe::Nulo;
}

// The hash of a value of a class from its plain form; cells and Values meet here.
std::size_t hashOf(Classe k, std::uint64_t bits)
{
    // The class seeds the hash, so the integer 1 and the boolean true, whose bits are equal, are
    // mixed from different starting points.
    return mixHash(static_cast<std::size_t>(k) * 0x9E3779B97F4A7C15ull, std::hash<std::uint64_t>{}(bits));
}

std::size_t hashOf(Classe k, std::string_view bytes)
{
    return mixHash(static_cast<std::size_t>(k) * 0x9E3779B97F4A7C15ull, std::hash<std::string_view>{}(bytes));
}

std::uint64_t bitsOf(__int128 u)
{
    const auto x = static_cast<unsigned __int128>(u);
    // Folds both halves into 64 bits: 5 gives 5, since its upper half is zero, and -1 gives 30,
    // all ones combined with -31. Different units may collide, which the comparison after a hash
    // match has to settle.
    return static_cast<std::uint64_t>(x) ^ static_cast<std::uint64_t>(x >> 64) * 31;
}

std::uint64_t bitsOf(double d)
{
    if (d == 0.0) d = 0.0;  // -0.0 equals 0.0
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

std::uint64_t bitsOf(std::int32_t serial, std::int64_t unidades)
{
    // Joins day and time into one number: serial 2 with 5 units gives 1728000005.
    return static_cast<std::uint64_t>(serial * 864000000ll + unidades);
}

}  // namespace

// The inline hashValue takes this shortcut for integers, so it must give the same result as the
// integer branches of hashCell and hashValueSlow.
std::size_t hashInteger(std::int64_t n) { return hashOf(Classe::Inteiro, static_cast<std::uint64_t>(n)); }

Value Cell::toValue() const
{
    switch (tag()) {
    case Tag::Null:
        return {};
    case Tag::Bool:
        return integer() != 0;
    case Tag::Int:
        return integer();
    case Tag::Float:
        return real();
    case Tag::Decimal:
    case Tag::WideDecimal:
        return Decimal::fromUnits(decimalUnits());
    case Tag::Date:
        return Date::fromSerial(dateSerial());
    case Tag::Time:
        return Time::fromUnits(timeUnits());
    case Tag::DateTime:
        return DateTime{Date::fromSerial(dateSerial()), Time::fromUnits(timeUnits())};
    case Tag::ShortText:
    case Tag::Text:
        // The text is copied, so the Value stays valid after the arena is compacted or reset.
        return std::string(bytes());
    case Tag::Bytes:
        return Bytes{std::string(bytes())};
    }
    return {};
}

int compareCells(const Cell& a, const Cell& b)
{
    const bool na = a.isNull(), nb = b.isNull();
    // NULL sorts before every other value and equals another NULL. Settling it here also keeps the
    // NULL class out of the switch below.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    const Classe k = classeDe(a.tag());
    // Cells of different classes, such as an integer and a decimal, are converted to Values and
    // left to the general comparison; this path may allocate for texts.
    if (k != classeDe(b.tag())) return FieldConvert::compare(a.toValue(), b.toValue());
    switch (k) {
    case Classe::Logico:
    case Classe::Inteiro:
        return cmp(a.integer(), b.integer());
    case Classe::Real:
        return cmp(a.real(), b.real());
    case Classe::Decimal:
        return cmp(a.decimalUnits(), b.decimalUnits());
    case Classe::Data:
        return cmp(a.dateSerial(), b.dateSerial());
    case Classe::Hora:
        return cmp(a.timeUnits(), b.timeUnits());
    case Classe::DataHora:
        // The day decides first; the time counts only within the same day.
        if (a.dateSerial() != b.dateSerial()) return cmp(a.dateSerial(), b.dateSerial());
        return cmp(a.timeUnits(), b.timeUnits());
    case Classe::Texto:
    case Classe::Bytes:
        return cmpBytes(a.bytes(), b.bytes());
    case Classe::Nulo:
        break;
    }
    return 0;
}

int compareCellValueSlow(const Cell& a, const Value& b)
{
    const bool na = a.isNull(), nb = isNull(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    // Each case compares in place when b holds the type matching the cell's class. Otherwise it
    // breaks out to the conversion at the end, so a new class needs both its case and that
    // fallback.
    switch (classeDe(a.tag())) {
    case Classe::Inteiro:
        if (auto p = std::get_if<std::int64_t>(&b)) return cmp(a.integer(), *p);
        break;
    case Classe::Logico:
        if (auto p = std::get_if<bool>(&b)) return cmp(a.integer() != 0, *p);
        break;
    case Classe::Real:
        if (auto p = std::get_if<double>(&b)) return cmp(a.real(), *p);
        break;
    case Classe::Decimal:
        if (auto p = std::get_if<Decimal>(&b)) return cmp(a.decimalUnits(), p->units());
        break;
    case Classe::Data:
        if (auto p = std::get_if<Date>(&b)) return cmp(a.dateSerial(), p->serial());
        break;
    case Classe::Hora:
        if (auto p = std::get_if<Time>(&b)) return cmp(a.timeUnits(), p->units());
        break;
    case Classe::DataHora:
        if (auto p = std::get_if<DateTime>(&b)) {
            if (a.dateSerial() != p->date.serial()) return cmp(a.dateSerial(), p->date.serial());
            return cmp(a.timeUnits(), p->time.units());
        }
        break;
    case Classe::Texto:
        if (auto p = std::get_if<std::string>(&b)) return cmpBytes(a.bytes(), *p);
        break;
    case Classe::Bytes:
        if (auto p = std::get_if<Bytes>(&b)) return cmpBytes(a.bytes(), p->data);
        break;
    case Classe::Nulo:
        break;
    }
    return FieldConvert::compare(a.toValue(), b);
}

// Must stay in step with hashValueSlow: both feed the same class and the same plain form to
// hashOf, or a key given as a Value would miss the equal cell in a hash table.
std::size_t hashCell(const Cell& c)
{
    const Classe k = classeDe(c.tag());
    switch (k) {
    case Classe::Nulo:
        return hashOf(k, std::uint64_t(0));
    case Classe::Logico:
    case Classe::Inteiro:
        return hashOf(k, static_cast<std::uint64_t>(c.integer()));
    case Classe::Real:
        return hashOf(k, bitsOf(c.real()));
    case Classe::Decimal:
        return hashOf(k, bitsOf(c.decimalUnits()));
    case Classe::Data:
        return hashOf(k, static_cast<std::uint64_t>(c.dateSerial()));
    case Classe::Hora:
        return hashOf(k, static_cast<std::uint64_t>(c.timeUnits()));
    case Classe::DataHora:
        return hashOf(k, bitsOf(c.dateSerial(), c.timeUnits()));
    case Classe::Texto:
    case Classe::Bytes:
        return hashOf(k, c.bytes());
    }
    return 0;
}

std::size_t hashValueSlow(const Value& v)
{
    return std::visit(
        [](const auto& x) -> std::size_t {
            using T = std::decay_t<decltype(x)>;
            // The branches mirror the cases of hashCell one for one, and the last one takes Bytes.
            // A type added to Value would fall into that branch unless it gets its own.
            if constexpr (std::is_same_v<T, std::monostate>)
                return hashOf(Classe::Nulo, std::uint64_t(0));
            else if constexpr (std::is_same_v<T, bool>)
                return hashOf(Classe::Logico, std::uint64_t(x ? 1 : 0));
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return hashOf(Classe::Inteiro, static_cast<std::uint64_t>(x));
            else if constexpr (std::is_same_v<T, double>)
                return hashOf(Classe::Real, bitsOf(x));
            else if constexpr (std::is_same_v<T, Decimal>)
                return hashOf(Classe::Decimal, bitsOf(x.units()));
            else if constexpr (std::is_same_v<T, Date>)
                return hashOf(Classe::Data, static_cast<std::uint64_t>(x.serial()));
            else if constexpr (std::is_same_v<T, Time>)
                return hashOf(Classe::Hora, static_cast<std::uint64_t>(x.units()));
            else if constexpr (std::is_same_v<T, DateTime>)
                return hashOf(Classe::DataHora, bitsOf(x.date.serial(), x.time.units()));
            else if constexpr (std::is_same_v<T, std::string>)
                return hashOf(Classe::Texto, std::string_view(x));
            else
                return hashOf(Classe::Bytes, std::string_view(x.data));
        },
        v);
}

// --- RowStore ---

void RowStore::reset(std::size_t colunas) { *this = RowStore(colunas); }

void RowStore::reserve(std::size_t linhas)
{
    // Columns and metadata grow to the same count, since append judges the room of them all by the
    // metadata alone.
    for (auto& c : porCampo_) c.growTo(linhas);
    meta_.growTo(linhas);
}

RowId RowStore::append()
{
    const RowId r = static_cast<RowId>(linhas_);
    // The metadata grows last: if a column's allocation throws, its capacity still shows no room
    // and the next append tries again. The row is counted only after all the growth has succeeded.
    if (linhas_ == meta_.capacity()) {
        for (auto& c : porCampo_) c.growTo(linhas_ + 1);
        meta_.growTo(linhas_ + 1);
    }
    ++linhas_;
    for (auto& c : porCampo_) c[r] = Cell();
    meta_[r] = RowMeta();
    return r;
}

void RowStore::clear(RowId r)
{
    // Only the cells are emptied. The bytes they pointed at stay in the arena until a compaction,
    // and the metadata and any original values are left alone.
    for (auto& c : porCampo_) c[r] = Cell::null();
}

Cell RowStore::scalarCell(const Value& v)
{
    if (const auto* n = std::get_if<std::int64_t>(&v)) return Cell::integer(*n);
    // Units beyond 64 bits would need the arena, which a static method does not have, so they give
    // NULL here; store sends decimals to decimalCell before reaching this.
    if (const auto* d = std::get_if<Decimal>(&v))
        return Cell::fitsDecimal(d->units()) ? Cell::smallDecimal(static_cast<std::int64_t>(d->units())) : Cell::null();
    if (const auto* x = std::get_if<Date>(&v)) return Cell::date(x->serial());
    if (const auto* b = std::get_if<bool>(&v)) return Cell::boolean(*b);
    if (const auto* f = std::get_if<double>(&v)) return Cell::real(*f);
    if (const auto* t = std::get_if<Time>(&v)) return Cell::time(t->units());
    if (const auto* dt = std::get_if<DateTime>(&v)) return Cell::dateTime(dt->date.serial(), dt->time.units());
    return Cell::null();
}

Cell RowStore::store(const Value& v)
{
    // The three types that may need arena room are taken first; what remains always fits in a
    // cell.
    if (const auto* t = std::get_if<std::string>(&v)) return textCell(*t);
    if (const auto* b = std::get_if<Bytes>(&v)) return blobCell(b->data);
    if (const auto* d = std::get_if<Decimal>(&v)) return decimalCell(d->units());
    return scalarCell(v);
}

Cell RowStore::decimalCell(__int128 unidades)
{
    if (Cell::fitsDecimal(unidades)) return Cell::smallDecimal(static_cast<std::int64_t>(unidades));
    // The 16 bytes are written without regard to alignment, which works because Cell reads them
    // back with memcpy.
    const char* p = copyToArena(reinterpret_cast<const char*>(&unidades), sizeof unidades);
    return Cell::external(Cell::Tag::WideDecimal, p, sizeof unidades);
}

Cell RowStore::persist(const Cell& c)
{
    // Only tags that point outside the cell are copied; the rest carry their whole value. A cell
    // of this same store may be passed too, as adding blocks does not move existing bytes.
    switch (c.tag()) {
    case Cell::Tag::Text:
        return textCell(c.bytes());
    case Cell::Tag::Bytes:
        return blobCell(c.bytes());
    case Cell::Tag::WideDecimal:
        return decimalCell(c.decimalUnits());
    default:
        return c;
    }
}

Cell RowStore::bytesCell(Cell::Tag t, std::string_view bytes)
{
    // Only texts go inline: 14 bytes stay in the cell and 15 go to the arena. Bytes values go to
    // the arena at any size above zero.
    if (t == Cell::Tag::Text && bytes.size() <= Cell::MaxInline) return Cell::shortText(bytes);
    return Cell::external(t, copyToArena(bytes.data(), bytes.size()), static_cast<std::uint32_t>(bytes.size()));
}

const char* RowStore::copyToArena(const char* p, std::size_t n)
{
    // An empty value takes no room and keeps a null pointer, which arenaBytes reports as having
    // nothing to move.
    if (n == 0) return nullptr;
    char* destino = allocate(n);
    std::memcpy(destino, p, n);
    return destino;
}

char* RowStore::allocate(std::size_t n)
{
    bytesArena_ += n;
    // A large value leaves livre_ and restante_ alone, so the shared block in use goes on filling
    // afterwards even though it is no longer the last in blocos_.
    if (n > MaiorNoBloco) {
        blocos_.push_back(std::make_unique_for_overwrite<char[]>(n));
        return blocos_.back().get();
    }
    if (n > restante_) {
        // What was left of the previous block is abandoned, but the block stays owned because
        // cells still point into it.
        blocos_.push_back(std::make_unique_for_overwrite<char[]>(TamanhoBloco));
        livre_ = blocos_.back().get();
        restante_ = TamanhoBloco;
    }
    char* destino = livre_;
    livre_ += n;
    restante_ -= n;
    return destino;
}

Cell RowStore::win1252TextCell(std::string_view win1252)
{
    const std::size_t n = utf8LengthOfWin1252(win1252);
    if (n == win1252.size()) return textCell(win1252);  // plain ASCII
    // The converted length decides, not the given one: 14 characters of which one takes two bytes
    // in UTF-8 need 15 and go to the arena.
    if (n <= Cell::MaxInline) {
        char curto[Cell::MaxInline];
        writeWin1252AsUtf8(win1252, curto);
        return Cell::shortText(std::string_view(curto, n));
    }
    char* destino = allocate(n);
    writeWin1252AsUtf8(win1252, destino);
    return Cell::external(Cell::Tag::Text, destino, static_cast<std::uint32_t>(n));
}

// Call it for a row without an original, as the slot number in its metadata is overwritten. The
// copied cells share arena bytes with the row, so no text is duplicated.
void RowStore::keepOriginal(RowId r)
{
    std::uint32_t slot;
    if (!originaisLivres_.empty()) {
        slot = originaisLivres_.back();
        originaisLivres_.pop_back();
    } else {
        // Slots lie end to end in one vector, colunas_ cells each: with 3 columns and 6 cells
        // stored, the new slot is 2 and covers cells 6 to 8. The max avoids dividing by zero in a
        // store without columns.
        slot = static_cast<std::uint32_t>(originais_.size() / std::max<std::size_t>(colunas_, 1));
        originais_.resize(originais_.size() + colunas_);
    }
    for (std::size_t c = 0; c < colunas_; ++c) originais_[slot * colunas_ + c] = porCampo_[c][r];
    meta_[r].original = slot;
}

void RowStore::restoreOriginal(RowId r)
{
    // The row must have an original, since the slot is used as an index without a test.
    const std::uint32_t slot = meta_[r].original;
    for (std::size_t c = 0; c < colunas_; ++c) porCampo_[c][r] = originais_[slot * colunas_ + c];
    dropOriginal(r);
}

void RowStore::dropOriginal(RowId r)
{
    const std::uint32_t slot = meta_[r].original;
    if (slot == RowMeta::NoOriginal) return;
    // Emptying the slot stops its old cells from counting as live and from being copied by a
    // compaction while the slot waits for reuse.
    std::fill_n(originais_.begin() + static_cast<std::ptrdiff_t>(slot * colunas_), colunas_, Cell::null());
    originaisLivres_.push_back(slot);
    meta_[r].original = RowMeta::NoOriginal;
}

void RowStore::compactIfWasteful()
{
    if (bytesArena_ <= limiteArena_) return;
    std::size_t vivos = 0;
    // Bytes shared by a row and its original count twice here, so the live total may come out high
    // and put a compaction off, never bring it on early.
    for (const auto& coluna : porCampo_)
        for (std::size_t r = 0; r < linhas_; ++r)
            if (coluna[r].arenaBytes()) vivos += coluna[r].arenaSize();
    for (const Cell& c : originais_)
        if (c.arenaBytes()) vivos += c.arenaSize();
    if (vivos * 2 < bytesArena_) compact();
    // With 10 MB handed out and 4 MB live, compaction runs and the next check waits until past 8
    // MB; with 6 MB live nothing moves and it waits until past 20 MB. Raising the limit either way
    // spares a full scan on each call.
    limiteArena_ = std::max(2 * bytesArena_, LimiteMinimoArena);
}

void RowStore::compact()
{
    // The old blocks stay alive in this local until the method ends, because the cells are still
    // being copied from them.
    std::vector<std::unique_ptr<char[]>> antigos = std::move(blocos_);
    blocos_.clear();
    // Without this reset, allocate would go on handing out room in an old block that is about to
    // be freed.
    livre_ = nullptr;
    restante_ = 0;
    bytesArena_ = 0;
    // A row and its original values may share bytes: each is copied once.
    std::unordered_map<const char*, const char*> copiados;
    auto move = [&](Cell& c) {
        const char* p = c.arenaBytes();
        if (!p) return;
        // The map is keyed by the old address; a second cell with the same address takes the copy
        // already made, so sharing survives the move.
        auto [it, novo] = copiados.try_emplace(p, nullptr);
        if (novo) it->second = copyToArena(p, c.arenaSize());
        c.moveArenaBytes(it->second);
    };
    for (auto& coluna : porCampo_)
        for (std::size_t r = 0; r < linhas_; ++r) move(coluna[r]);
    // Skipping the originals would leave them pointing into freed blocks.
    for (Cell& c : originais_) move(c);
}

}  // namespace audesp::db
