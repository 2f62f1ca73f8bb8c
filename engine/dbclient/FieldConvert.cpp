/*
 * Converts values between the alternatives of Value and the form a field type stores, and orders
 * and hashes them. Writes go through toFieldType, which settles NULL and blank text first and then
 * picks one helper per type; the typed reads reuse the same helpers with a nameless field
 * definition, so both directions accept the same texts. A helper returns the converted value or
 * throws a Conversion error that quotes the input. No state is shared beyond those constant
 * definitions.
 */
#include "dbclient/FieldConvert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "common/Charset.h"
#include "common/Formatacao.h"
#include "dbclient/DbError.h"

namespace audesp::db {

namespace {

std::string_view trim(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

[[noreturn]] void falhaConversao(std::string mensagem)
{
    throw DbError(DbError::Category::Conversion, std::move(mensagem));
}

// "'<text>'<rest>", built by appending (GCC 12 warns falsely on chained concatenations here).
[[noreturn]] void valorInvalido(std::string_view texto, std::string_view resto, std::string_view campo = {})
{
    std::string m;
    m.reserve(texto.size() + resto.size() + campo.size() + 2);
    m += '\'';
    m += texto;
    m += '\'';
    m += resto;
    m += campo;
    falhaConversao(std::move(m));
}

[[noreturn]] void inteiroInvalido(std::string_view texto) { falhaConversao(ErroConversao::MensagemInteiro(texto)); }

bool parseInt64(std::string_view texto, std::int64_t& saida) { return TryStrToInt64(texto, saida); }

// Int64 passes without a test, as the value already has that width. `original` is the input as the
// user would know it, used for the message only: 40000 for an Int16 field fails quoting 40000, and
// a double of 40000.4 fails quoting 40000.4, not the rounded number.
std::int64_t rangeChecked(std::int64_t v, FieldType tipo, std::string_view original)
{
    if (tipo == FieldType::Int16 && (v < -32768 || v > 32767)) inteiroInvalido(original);
    if (tipo == FieldType::Int32 &&
        (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()))
        inteiroInvalido(original);
    return v;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3" and not
// "0.30000000000000004". to_chars ignores the locale, so the separator is a dot.
std::string doubleToText(double d)
{
    char buf[64];
    const auto fim = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    return std::string(buf, fim.ptr);
}

// Takes a decimal comma or a dot: "12,5" is read as 12.5. The work is done on a copy, so the
// caller can still quote the text as typed.
bool parseDouble(std::string_view texto, double& saida)
{
    std::string t(trim(texto));
    for (char& c : t)
        if (c == ',') c = '.';
    return TryLeDoubleDoC(t, saida);
}

std::string textOf(const Value& v) { return FieldConvert::toText(v); }

// Expects a non-NULL value; the callers filter NULL before. Dates, times and bytes match no branch
// and end in the error at the bottom.
Value toInteger(const Value& v, FieldType tipo)
{
    if (auto p = std::get_if<std::int64_t>(&v)) return rangeChecked(*p, tipo, std::to_string(*p));
    if (auto p = std::get_if<bool>(&v)) return std::int64_t(*p ? 1 : 0);
    if (auto p = std::get_if<double>(&v)) {
        // Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4.
        const double r = std::nearbyint(*p);
        // The limit lies just under the int64 maximum (about 9.223e18), because casting a double
        // beyond the range is undefined. NaN and infinity must be caught here too, since NaN would
        // pass the comparison.
        if (!std::isfinite(r) || std::fabs(r) > 9.2e18) inteiroInvalido(doubleToText(*p));
        return rangeChecked(static_cast<std::int64_t>(r), tipo, doubleToText(*p));
    }
    if (auto p = std::get_if<Decimal>(&v)) {
        // Rounded first and then compared with the int64 maximum, so that toInt64 is called only
        // on a number within that bound.
        const Decimal r = p->round(0);
        if (r.abs() > Decimal(std::numeric_limits<std::int64_t>::max())) inteiroInvalido(p->toString());
        return rangeChecked(r.toInt64(), tipo, p->toString());
    }
    if (auto p = std::get_if<std::string>(&v)) {
        std::int64_t n = 0;
        if (!parseInt64(*p, n)) inteiroInvalido(*p);
        return rangeChecked(n, tipo, *p);
    }
    inteiroInvalido(textOf(v));
}

Value toFloat(const Value& v, const FieldDef& def)
{
    if (auto p = std::get_if<double>(&v)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::get_if<Decimal>(&v)) return p->toDouble();
    if (auto p = std::get_if<bool>(&v)) return *p ? 1.0 : 0.0;
    if (auto p = std::get_if<std::string>(&v)) {
        double d = 0;
        // A text that does not parse falls out of the chain to the shared error below, like a
        // value of an unsuitable type.
        if (parseDouble(*p, d)) return d;
    }
    valorInvalido(textOf(v), " não é um valor numérico válido para o campo ", def.name);
}

Value toDecimalValue(const Value& v, const FieldDef& def)
{
    Decimal d;
    if (auto p = std::get_if<Decimal>(&v))
        d = *p;
    else if (auto p = std::get_if<std::int64_t>(&v))
        d = Decimal(*p);
    else if (auto p = std::get_if<double>(&v))
        d = Decimal::fromDouble(*p, def.scale > 0 ? def.scale : Decimal::Casas);
    else if (auto p = std::get_if<bool>(&v))
        d = Decimal(*p ? 1 : 0);
    else if (auto p = std::get_if<std::string>(&v)) {
        if (!Decimal::tryParse(trim(*p), d))
            valorInvalido(*p, " não é um valor numérico válido para o campo ", def.name);
    } else
        valorInvalido(textOf(v), " não é um valor numérico válido para o campo ", def.name);
    // A scale of 0 means no rounding here, not rounding to whole numbers. A scale of
    // Decimal::Casas or more is skipped as well.
    if (def.scale > 0 && def.scale < Decimal::Casas) d = d.round(def.scale);
    return d;
}

Value toDateValue(const Value& v, const FieldDef& def)
{
    if (auto p = std::get_if<Date>(&v)) return *p;
    if (auto p = std::get_if<DateTime>(&v)) return p->date;
    if (auto p = std::get_if<std::string>(&v)) {
        Date d;
        if (Date::tryParse(trim(*p), d)) return d;
        // Second chance for a text that carries a time as well: the date part is kept and the time
        // dropped. The exception is swallowed so that the caller gets the error below, which names
        // the field.
        try {
            return DateTime::parse(trim(*p)).date;
        } catch (const std::exception&) {
        }
    }
    valorInvalido(textOf(v), " não é uma data válida para o campo ", def.name);
}

Value toDateTimeValue(const Value& v, const FieldDef& def)
{
    if (auto p = std::get_if<DateTime>(&v)) return *p;
    // A date alone takes the default Time, the same one toText leaves out when printing. A bare
    // Time has no date to go with and is refused.
    if (auto p = std::get_if<Date>(&v)) return DateTime{*p, Time()};
    if (auto p = std::get_if<std::string>(&v)) {
        try {
            return DateTime::parse(trim(*p));
        } catch (const std::exception&) {
        }
    }
    valorInvalido(textOf(v), " não é uma data e hora válida para o campo ", def.name);
}

Value toTimeValue(const Value& v, const FieldDef& def)
{
    if (auto p = std::get_if<Time>(&v)) return *p;
    if (auto p = std::get_if<DateTime>(&v)) return p->time;
    if (auto p = std::get_if<std::string>(&v)) {
        try {
            return Time::parse(trim(*p));
        } catch (const std::exception&) {
        }
    }
    valorInvalido(textOf(v), " não é uma hora válida para o campo ", def.name);
}

Value toBoolValue(const Value& v, const FieldDef& def)
{
    if (auto p = std::get_if<bool>(&v)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v)) return *p != 0;
    if (auto p = std::get_if<std::string>(&v)) {
        // Case and outer blanks do not matter, so " s " is true. A text outside the two lists,
        // such as "X", throws instead of counting as false, and so do double and Decimal values.
        const std::string u = FieldConvert::upper(trim(*p));
        if (u == "TRUE" || u == "T" || u == "S" || u == "1" || u == "Y") return true;
        if (u == "FALSE" || u == "F" || u == "N" || u == "0") return false;
    }
    valorInvalido(textOf(v), " não é um valor lógico válido para o campo ", def.name);
}

template <class T>
int cmp(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool FieldConvert::isTextType(FieldType t)
{
    return t == FieldType::Text || t == FieldType::FixedText || t == FieldType::Memo;
}

bool FieldConvert::isIntegerType(FieldType t)
{
    return t == FieldType::Int16 || t == FieldType::Int32 || t == FieldType::Int64;
}

Value FieldConvert::toFieldType(const Value& v, const FieldDef& def)
{
    // NULL has to leave first: the helpers below have no branch for it and would throw.
    if (isNull(v)) return v;
    // Clearing an edit box of a numeric or date field thus stores NULL instead of raising a
    // conversion error. Text and blob fields are left out because an empty or blank string is a
    // real value there.
    if (!isTextType(def.type) && def.type != FieldType::Blob) {
        if (auto s = std::get_if<std::string>(&v); s && trim(*s).empty()) return std::monostate{};
    }
    switch (def.type) {
    case FieldType::Text:
    case FieldType::FixedText:
    case FieldType::Memo: {
        std::string t = std::holds_alternative<Bytes>(v) ? std::get<Bytes>(v).data : toText(v);
        // Memo fields are never cut, and a size of 0 means no limit.
        if (def.type != FieldType::Memo && def.size > 0) t = cutToChars(std::move(t), def.size);
        return t;
    }
    case FieldType::Boolean:
        return toBoolValue(v, def);
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
        return toInteger(v, def.type);
    case FieldType::Float:
        return toFloat(v, def);
    case FieldType::Decimal:
        return toDecimalValue(v, def);
    case FieldType::Date:
        return toDateValue(v, def);
    case FieldType::Time:
        return toTimeValue(v, def);
    case FieldType::DateTime:
        return toDateTimeValue(v, def);
    case FieldType::Blob:
        if (auto p = std::get_if<Bytes>(&v)) return *p;
        if (auto p = std::get_if<std::string>(&v)) return Bytes{*p};
        falhaConversao("Valor inválido para o campo binário " + def.name);
    }
    return v;
}

std::string FieldConvert::toText(const Value& v)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const { return doubleToText(d); }
        std::string operator()(const Decimal& d) const { return d.toString(); }
        std::string operator()(const Date& d) const { return d.toDDMMYYYY(); }
        std::string operator()(const Time& t) const { return t.toString(); }
        std::string operator()(const DateTime& dt) const
        {
            // A DateTime at the default time prints as the date alone, so this text does not tell
            // it from a Date.
            return dt.time == Time() ? dt.date.toDDMMYYYY() : dt.toString();
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Bytes& b) const { return b.data; }
    };
    return std::visit(Visitor{}, v);
}

std::int64_t FieldConvert::toInt64(const Value& v)
{
    if (isNull(v)) return 0;
    // Dates are taken here because toInteger refuses them. They read as their day number, and a
    // DateTime loses its time of day.
    if (auto p = std::get_if<Date>(&v)) return p->serial();
    if (auto p = std::get_if<DateTime>(&v)) return p->date.serial();
    return std::get<std::int64_t>(toInteger(v, FieldType::Int64));
}

double FieldConvert::toDouble(const Value& v)
{
    if (isNull(v)) return 0.0;
    if (auto p = std::get_if<Date>(&v)) return p->serial();
    // The day number plus the elapsed fraction of the day: day 2 at noon reads as 2.5.
    if (auto p = std::get_if<DateTime>(&v))
        return p->date.serial() + static_cast<double>(p->time.units()) / (86400.0 * Time::UnidadesPorSegundo);
    // The empty name leaves the end of the error message blank, as a read has no field to name.
    // toFloat returns a double or throws, so the std::get below cannot fail.
    static const FieldDef def = FieldDef::of("", FieldType::Float);
    return std::get<double>(toFloat(v, def));
}

Decimal FieldConvert::toDecimal(const Value& v)
{
    if (isNull(v)) return Decimal();
    static const FieldDef def = FieldDef::of("", FieldType::Decimal);
    return std::get<Decimal>(toDecimalValue(v, def));
}

DateTime FieldConvert::toDateTime(const Value& v)
{
    if (isNull(v)) return DateTime{};
    static const FieldDef def = FieldDef::of("", FieldType::DateTime);
    return std::get<DateTime>(toDateTimeValue(v, def));
}

bool FieldConvert::toBool(const Value& v)
{
    if (isNull(v)) return false;
    static const FieldDef def = FieldDef::of("", FieldType::Boolean);
    return std::get<bool>(toBoolValue(v, def));
}

int FieldConvert::compare(const Value& a, const Value& b)
{
    const bool na = isNull(a), nb = isNull(b);
    // Two NULLs are equal and a single one sorts first. This must come before the type test, where
    // NULL would count as one more type.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    if (a.index() != b.index()) {
        // Values of one field share a type; a mixed pair only comes from a caller's raw value.
        const bool numA = std::holds_alternative<std::int64_t>(a) || std::holds_alternative<double>(a) ||
                          std::holds_alternative<Decimal>(a);
        const bool numB = std::holds_alternative<std::int64_t>(b) || std::holds_alternative<double>(b) ||
                          std::holds_alternative<Decimal>(b);
        // Numbers of different types meet as Decimal, so the integer 1 equals the double 1.0.
        // Other mixed pairs get an order by their position in the variant, which is stable but
        // says nothing about their contents.
        if (numA && numB) return cmp(toDecimal(a), toDecimal(b));
        return cmp(a.index(), b.index());
    }
    return std::visit(
        [&](const auto& x) -> int {
            using T = std::decay_t<decltype(x)>;
            // Both values hold the same alternative at this point, so the get cannot throw.
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::monostate>)
                return 0;
            else if constexpr (std::is_same_v<T, Bytes>)
                return x.data.compare(y.data) < 0 ? -1 : (x.data == y.data ? 0 : 1);
            else if constexpr (std::is_same_v<T, std::string>) {
                // Compares bytes, which for UTF-8 is code point order: "Z" comes before "a", and
                // "é" after "z".
                const int c = x.compare(y);
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            } else
                return cmp(x, y);
        },
        a);
}

std::size_t FieldConvert::hash(const Value& v)
{
    // The type is mixed into the hash, so the integer 1 and the Decimal 1 generally hash apart
    // although compare() calls them equal. Keys to be matched by hash must first be brought to one
    // type, as toFieldType does.
    const std::size_t tipo = v.index() * 0x9E3779B97F4A7C15ull;
    return std::visit(
        [&](const auto& x) -> std::size_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return tipo;
            else if constexpr (std::is_same_v<T, Bytes>)
                return tipo ^ std::hash<std::string>{}(x.data);
            else if constexpr (std::is_same_v<T, std::string>)
                return tipo ^ std::hash<std::string>{}(x);
            else if constexpr (std::is_same_v<T, Decimal>) {
                // The 128-bit unit count is folded into 64 bits using both halves, so large values
                // still differ by their upper part.
                const auto u = static_cast<unsigned __int128>(x.units());
                return tipo ^ std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(u) ^
                                                         static_cast<std::uint64_t>(u >> 64) * 31);
            } else if constexpr (std::is_same_v<T, Date>)
                return tipo ^ std::hash<std::int32_t>{}(x.serial());
            else if constexpr (std::is_same_v<T, Time>)
                return tipo ^ std::hash<std::int64_t>{}(x.units());
            else if constexpr (std::is_same_v<T, DateTime>)
                return tipo ^ std::hash<std::int64_t>{}(x.date.serial() * 864000000ll + x.time.units());
            else if constexpr (std::is_same_v<T, double>)
                return tipo ^ std::hash<double>{}(x == 0.0 ? 0.0 : x);
            else
                return tipo ^ std::hash<T>{}(x);
        },
        v);
}

// Changes ASCII letters only. The bytes of accented UTF-8 letters lie outside a-z and stay as they
// are: "ação" becomes "AçãO".
std::string FieldConvert::upper(std::string_view t)
{
    std::string r(t);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Same folding as upper() but without building strings; accented letters must therefore match
// exactly in case.
bool FieldConvert::sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

std::vector<std::string> FieldConvert::splitFieldList(std::string_view lista)
{
    std::vector<std::string> nomes;
    std::size_t inicio = 0;
    // The <= admits one last pass with inicio at the end, which yields an empty item that is
    // dropped. For "A;B" the passes start at 0 and 2, and inicio = 4 ends the loop.
    while (inicio <= lista.size()) {
        std::size_t fim = lista.find(';', inicio);
        if (fim == std::string_view::npos) fim = lista.size();
        const std::string_view item = trim(lista.substr(inicio, fim - inicio));
        if (!item.empty()) nomes.emplace_back(item);
        inicio = fim + 1;
    }
    return nomes;
}

std::string FieldConvert::cutToChars(std::string texto, int maximo)
{
    // A text has at most as many characters as bytes, so one whose byte count fits needs no
    // decoding. A limit of zero or less returns the text whole.
    if (maximo <= 0 || texto.size() <= static_cast<std::size_t>(maximo)) return texto;
    std::size_t pos = 0;
    // Steps over whole code points so the cut never splits one: "ação" (6 bytes) with a limit of 3
    // moves pos to 1, 3 and 5, leaving "açã".
    for (int n = 0; n < maximo && pos < texto.size(); ++n) nextCodePoint(texto, pos);
    texto.resize(pos);
    return texto;
}

}  // namespace audesp::db
