/*
 * Turns the caller's values into the binary message a prepared statement takes as input.
 * `describe` records what the server expects of each parameter and must run before `bind`. Each
 * `bind` first works out a layout for all the values, converting texts on the way, then rebuilds
 * the message format if that layout differs from the current one, and last writes the values at
 * their offsets. `descritos_` keeps the server's description untouched, while `atuais_` is the
 * layout the buffer has now. Conversion errors name the parameter by its name or position.
 */
#include "dbclient/FbInput.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "common/Formatacao.h"
#include "dbclient/FbConvert.h"

namespace audesp::db {

namespace {

using Firebird::IMessageMetadata;

// Parameters with this charset id take their bytes as they are, with no WIN1252 conversion.
constexpr unsigned CharsetOctets = 1;

std::string rotulo(const std::string& nome, unsigned i)
{
    // `i` counts from zero and the message from one: index 0 without a name reads "1º parâmetro".
    return nome.empty() ? std::to_string(i + 1) + "º parâmetro" : "parâmetro :" + nome;
}

// Being noreturn, it can end the converters below that have no value left to return.
[[noreturn]] void valorInvalido(const std::string& nome, unsigned i, const char* tipo)
{
    throw DbError(DbError::Category::Conversion,
                  "Valor inválido para o " + rotulo(nome, i) + " (esperado " + tipo + ")");
}

[[noreturn]] void foraDoLimite(const std::string& nome, unsigned i)
{
    throw DbError(DbError::Category::Conversion, "Valor fora do limite para o " + rotulo(nome, i));
}

// The result is a view into the caller's text and must not outlive it.
std::string_view semBrancos(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Zero stands for a type without a fixed size here, texts among them; their length comes from the
// value instead.
unsigned tamanhoFixo(unsigned type)
{
    switch (type) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
        return 4;
    case SQL_INT64:
        return 8;
    case SQL_FLOAT:
        return 4;
    case SQL_DOUBLE:
        return 8;
    case SQL_TYPE_DATE:
        return 4;
    case SQL_TYPE_TIME:
        return 4;
    case SQL_TIMESTAMP:
        return 8;
    case SQL_BLOB:
        return 8;
    case SQL_BOOLEAN:
        return 1;
    default:
        return 0;
    }
}

// ASCII texts are the same in UTF-8 and WIN1252.
bool soAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool ehTexto(unsigned type) { return type == SQL_TEXT || type == SQL_VARYING; }

// The scaled integer for a NUMERIC/DECIMAL (or plain integer) parameter; extra decimals round half away
// from zero, as the server rounds a literal.
__int128 mantissa(const Value& v, int escala, const std::string& nome, unsigned i)
{
    // Firebird gives decimals as a negative scale. With scale -2, casas is 2: the integer 15
    // becomes 1500 and the decimal 12.345 becomes 1235.
    const int casas = -escala;
    try {
        if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<__int128>(*n) * potenciaDeDez(casas);
        if (const auto* b = std::get_if<bool>(&v)) return (*b ? 1 : 0) * potenciaDeDez(casas);
        if (const auto* d = std::get_if<Decimal>(&v)) return d->toScaled(casas, Arredondamento::MeioParaCima);
        if (const auto* f = std::get_if<double>(&v)) {
            // NaN and infinity have no scaled integer, so they are refused before the conversion
            // to Decimal.
            if (!std::isfinite(*f)) valorInvalido(nome, i, "um número");
            return Decimal::fromDouble(*f).toScaled(casas, Arredondamento::MeioParaCima);
        }
        if (const auto* s = std::get_if<std::string>(&v)) {
            Decimal d;
            if (!Decimal::tryParse(semBrancos(*s), d)) valorInvalido(nome, i, "um número");
            return d.toScaled(casas, Arredondamento::MeioParaCima);
        }
    } catch (const std::overflow_error&) {
        foraDoLimite(nome, i);
    }
    // Dates, times and bytes end here, since none of the branches takes them.
    valorInvalido(nome, i, "um número");
}

double real(const Value& v, const std::string& nome, unsigned i)
{
    if (const auto* f = std::get_if<double>(&v)) return *f;
    if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
    if (const auto* d = std::get_if<Decimal>(&v)) return d->toDouble();
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&v)) {
        const std::string_view t = semBrancos(*s);
        Decimal d;
        // Decimal is tried first; the double reader gets only the texts that Decimal refuses.
        if (Decimal::tryParse(t, d)) return d.toDouble();
        if (double r = 0.0; TryLeDoubleDoC(t, r)) return r;
    }
    valorInvalido(nome, i, "um número");
}

Date data(const Value& v, const std::string& nome, unsigned i)
{
    if (const auto* d = std::get_if<Date>(&v)) return *d;
    // A date column given a date and time keeps the date and drops the time.
    if (const auto* dt = std::get_if<DateTime>(&v)) return dt->date;
    if (const auto* s = std::get_if<std::string>(&v)) {
        Date d;
        if (Date::tryParse(semBrancos(*s), d)) return d;
        // A text that is not a plain date may still be a date with a time. The parse exception is
        // swallowed so that the error raised below names the parameter.
        try {
            return DateTime::parse(semBrancos(*s)).date;
        } catch (const std::exception&) {
        }
    }
    valorInvalido(nome, i, "uma data");
}

Time hora(const Value& v, const std::string& nome, unsigned i)
{
    if (const auto* t = std::get_if<Time>(&v)) return *t;
    if (const auto* dt = std::get_if<DateTime>(&v)) return dt->time;
    if (const auto* s = std::get_if<std::string>(&v)) {
        // A failed parse falls through to valorInvalido, which tells the user which parameter is
        // wrong.
        try {
            return Time::parse(semBrancos(*s));
        } catch (const std::exception&) {
        }
    }
    valorInvalido(nome, i, "uma hora");
}

DateTime dataHora(const Value& v, const std::string& nome, unsigned i)
{
    if (const auto* dt = std::get_if<DateTime>(&v)) return *dt;
    // A date alone is completed with a default Time.
    if (const auto* d = std::get_if<Date>(&v)) return DateTime{*d, Time()};
    if (const auto* s = std::get_if<std::string>(&v)) {
        try {
            return DateTime::parse(semBrancos(*s));
        } catch (const std::exception&) {
        }
    }
    valorInvalido(nome, i, "data e hora");
}

template <class T>
void grava(unsigned char* destino, T valor)
{
    // Copies exactly sizeof(T) bytes to an address that need not be aligned. Callers passing a
    // literal must name T: a bare -1 would deduce int and write four bytes over a two-byte null
    // flag.
    std::memcpy(destino, &valor, sizeof valor);
}

}  // namespace

void FbInput::describe(Firebird::IStatement* statement)
{
    // Clearing first means a failure further down leaves nothing of the previous statement's
    // layout in use.
    reset();
    FbStatus st;
    descrita_ = FbRef<IMessageMetadata>(statement->getInputMetadata(st.get()));
    st.check(DbError::Category::Statement);
    const unsigned n = descrita_->getCount(st.get());
    descritos_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Layout& l = descritos_[i];
        // The low bit of a Firebird type code only says that nulls are allowed. It is masked off
        // so that the code compares equal to the SQL_ constants.
        l.type = descrita_->getType(st.get(), i) & ~1u;
        l.subType = descrita_->getSubType(st.get(), i);
        l.scale = descrita_->getScale(st.get(), i);
        l.length = descrita_->getLength(st.get(), i);
        l.charSet = descrita_->getCharSet(st.get(), i);
        // Fixed texts are sent as varying ones, which carry their real length and need no blank
        // padding. The code below therefore handles a single text type.
        if (l.type == SQL_TEXT) l.type = SQL_VARYING;
    }
    st.check(DbError::Category::Statement);
}

void FbInput::reset()
{
    descrita_ = {};
    // With `meta_` empty, the next `bind` rebuilds even if the layouts happen to match.
    meta_ = {};
    descritos_.clear();
    atuais_.clear();
    desejado_.clear();
    offsets_.clear();
    nullOffsets_.clear();
    textos_.clear();
    buffer_.clear();
}

// Starts from the server's description and changes just what this value needs. For text parameters
// it also leaves the converted text in `textos_[i]`, which `write` sends later, so it has to run
// first.
FbInput::Layout FbInput::layoutFor(unsigned i, const Value& v, const std::string& nome)
{
    Layout l = descritos_[i];
    // A null fits any layout, so it keeps the current one; rows that alternate between null and a
    // value do not force a rebuild each time.
    if (isNull(v)) return atuais_.empty() ? l : atuais_[i];
    // The server gave this parameter no type, so the value chooses it. Decimals, strings and bytes
    // go as text.
    if (l.type == SQL_NULL) {
        if (std::holds_alternative<bool>(v))
            l.type = SQL_BOOLEAN;
        else if (std::holds_alternative<std::int64_t>(v))
            l.type = SQL_INT64;
        else if (std::holds_alternative<double>(v))
            l.type = SQL_DOUBLE;
        else if (std::holds_alternative<Date>(v))
            l.type = SQL_TYPE_DATE;
        else if (std::holds_alternative<Time>(v))
            l.type = SQL_TYPE_TIME;
        else if (std::holds_alternative<DateTime>(v))
            l.type = SQL_TIMESTAMP;
        else
            l.type = SQL_VARYING;
        l.scale = 0;
        l.subType = 0;
        // For a text this is zero, and the block below sets the length from the converted bytes.
        l.length = tamanhoFixo(l.type);
    }
    if (ehTexto(l.type)) {
        converteTexto(i, v, std::holds_alternative<Bytes>(v) || l.charSet == CharsetOctets, nome);
        // The length grows and does not shrink between binds: with a described length of 10, a
        // 25-byte text widens it to 25, and a 5-byte text after it keeps 25. This spares a rebuild
        // for each row.
        const unsigned atual = atuais_.empty() ? l.length : std::max(l.length, atuais_[i].length);
        l.length = std::max<unsigned>(atual, static_cast<unsigned>(textos_[i].size()));
        // A varying field starts with a two-byte count, which leaves 65533 bytes for the text.
        if (l.length > std::numeric_limits<std::uint16_t>::max() - 2) foraDoLimite(nome, i);
    }
    return l;
}

void FbInput::converteTexto(unsigned i, const Value& v, bool octetos, const std::string& nome)
{
    std::string& destino = textos_[i];
    const std::string* texto = std::get_if<std::string>(&v);
    if (texto != nullptr && (octetos || soAscii(*texto))) {
        // Copying into the existing string reuses its storage, which spares a temporary in the
        // common case of ASCII text.
        destino.assign(*texto);
        return;
    }
    std::string convertido = FbConvert::textOf(v);
    // Octet parameters and ASCII results need no charset step; other text must convert exactly or
    // throw.
    if (octetos || soAscii(convertido))
        destino = std::move(convertido);
    else
        destino = FbConvert::toWin1252Exact(convertido, "O valor do " + rotulo(nome, i));
}

// Makes the message format for `desejado` and a buffer to match. It replaces the metadata, the
// offsets and the buffer, so pointers taken earlier from `metadata()` or `buffer()` must be
// fetched again after a bind.
void FbInput::rebuild(const std::vector<Layout>& desejado)
{
    FbStatus st;
    FbRef<Firebird::IMetadataBuilder> builder(descrita_->getBuilder(st.get()));
    st.check(DbError::Category::Statement);
    for (unsigned i = 0; i < desejado.size(); ++i) {
        const Layout& l = desejado[i];
        // The nullable bit masked off in `describe` is put back, so each parameter has a null flag
        // the server will honour.
        builder->setType(st.get(), i, l.type | 1u);
        builder->setSubType(st.get(), i, l.subType);
        builder->setScale(st.get(), i, l.scale);
        // A text field asks for at least one byte, even when its longest value so far is empty.
        builder->setLength(st.get(), i, ehTexto(l.type) ? std::max(l.length, 1u) : tamanhoFixo(l.type));
        if (ehTexto(l.type)) builder->setCharSet(st.get(), i, l.charSet);
    }
    st.check(DbError::Category::Statement);
    meta_ = FbRef<IMessageMetadata>(builder->getMetadata(st.get()));
    st.check(DbError::Category::Statement);
    offsets_.resize(desejado.size());
    nullOffsets_.resize(desejado.size());
    for (unsigned i = 0; i < desejado.size(); ++i) {
        // The library places the fields, and a wider text moves those after it, so offsets are
        // read again after each rebuild.
        offsets_[i] = meta_->getOffset(st.get(), i);
        nullOffsets_[i] = meta_->getNullOffset(st.get(), i);
    }
    buffer_.assign(meta_->getMessageLength(st.get()), 0);
    st.check(DbError::Category::Statement);
    // `write` picks its conversion from this copy, so it must describe the same format as the
    // offsets above.
    atuais_ = desejado;
}

void FbInput::bind(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                   const std::vector<const Value*>& valores, const std::vector<std::string>& nomes)
{
    // `valores` needs a valid pointer for each described parameter; a null is a Value holding
    // nothing, not a null pointer. `nomes` may be shorter.
    const unsigned n = count();
    if (n == 0) return;
    // The lambda returns a reference, so the empty name has to outlive the call.
    static const std::string semNome;
    auto nomeDe = [&](unsigned i) -> const std::string& { return i < nomes.size() ? nomes[i] : semNome; };

    // The texts and the layout keep their storage from one bind to the next: a statement run once
    // per row allocates nothing for them after the first.
    textos_.resize(n);
    desejado_.resize(n);
    for (unsigned i = 0; i < n; ++i) desejado_[i] = layoutFor(i, *valores[i], nomeDe(i));
    // The whole layout is settled before the first write, because a rebuild replaces the buffer
    // and would discard fields already written.
    if (!meta_ || desejado_ != atuais_) rebuild(desejado_);
    for (unsigned i = 0; i < n; ++i) write(attachment, transaction, i, *valores[i], nomeDe(i));
}

void FbInput::write(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, unsigned i, const Value& v,
                    const std::string& nome)
{
    unsigned char* campo = buffer_.data() + offsets_[i];
    unsigned char* nulo = buffer_.data() + nullOffsets_[i];
    if (isNull(v)) {
        // The flag alone marks the null; the bytes of the field keep whatever an earlier row left
        // there.
        grava<std::int16_t>(nulo, -1);
        return;
    }
    grava<std::int16_t>(nulo, 0);
    const Layout& l = atuais_[i];
    switch (l.type) {
    case SQL_VARYING: {
        // `layoutFor` converted this text and made the field at least as long, so the copy fits.
        // "ABC" is written as the count 3 followed by three bytes, without a terminator.
        const std::string& t = textos_[i];
        grava<std::uint16_t>(campo, static_cast<std::uint16_t>(t.size()));
        std::memcpy(campo + 2, t.data(), t.size());
        break;
    }
    case SQL_SHORT: {
        const __int128 m = mantissa(v, l.scale, nome, i);
        // The range applies to the scaled integer: with scale -2, 327.67 becomes 32767 and fits,
        // while 327.68 becomes 32768 and is refused.
        if (m < std::numeric_limits<std::int16_t>::min() || m > std::numeric_limits<std::int16_t>::max())
            foraDoLimite(nome, i);
        grava(campo, static_cast<std::int16_t>(m));
        break;
    }
    case SQL_LONG: {
        const __int128 m = mantissa(v, l.scale, nome, i);
        if (m < std::numeric_limits<std::int32_t>::min() || m > std::numeric_limits<std::int32_t>::max())
            foraDoLimite(nome, i);
        grava(campo, static_cast<std::int32_t>(m));
        break;
    }
    case SQL_INT64: {
        const __int128 m = mantissa(v, l.scale, nome, i);
        // The 128-bit intermediate is what lets a value beyond 64 bits be noticed here before the
        // narrowing cast.
        if (m < std::numeric_limits<std::int64_t>::min() || m > std::numeric_limits<std::int64_t>::max())
            foraDoLimite(nome, i);
        grava(campo, static_cast<std::int64_t>(m));
        break;
    }
    case SQL_FLOAT:
        grava(campo, static_cast<float>(real(v, nome, i)));
        break;
    case SQL_DOUBLE:
        grava(campo, real(v, nome, i));
        break;
    case SQL_TYPE_DATE:
        grava<ISC_DATE>(campo, FbConvert::iscDate(data(v, nome, i)));
        break;
    case SQL_TYPE_TIME:
        grava<ISC_TIME>(campo, FbConvert::iscTime(hora(v, nome, i)));
        break;
    case SQL_TIMESTAMP: {
        const DateTime dt = dataHora(v, nome, i);
        ISC_TIMESTAMP ts{FbConvert::iscDate(dt.date), FbConvert::iscTime(dt.time)};
        grava(campo, ts);
        break;
    }
    // Takes a bool, or an integer where nonzero means true. Texts are refused, even "TRUE".
    case SQL_BOOLEAN: {
        bool b = false;
        if (const auto* x = std::get_if<bool>(&v))
            b = *x;
        else if (const auto* n = std::get_if<std::int64_t>(&v))
            b = *n != 0;
        else
            valorInvalido(nome, i, "um valor lógico");
        grava<FB_BOOLEAN>(campo, b ? FB_TRUE : FB_FALSE);
        break;
    }
    // Bytes go unchanged, text blobs (subtype 1) are converted to WIN1252, and other values reach
    // a binary blob as their UTF-8 text.
    case SQL_BLOB: {
        std::string conteudo;
        if (const auto* b = std::get_if<Bytes>(&v))
            conteudo = b->data;
        else if (l.subType == 1)
            conteudo = FbConvert::toWin1252Exact(FbConvert::textOf(v), "O valor do " + rotulo(nome, i));
        else
            conteudo = FbConvert::textOf(v);
        // The content goes to the server at once and the message carries just the blob's 8-byte
        // id. The transaction must therefore be active already during the bind.
        grava(campo, FbConvert::writeBlob(attachment, transaction, conteudo));
        break;
    }
    default:
        throw DbError(DbError::Category::Conversion,
                      "Tipo não suportado para o " + rotulo(nome, i) + " (" + std::to_string(l.type) + ")");
    }
}

}  // namespace audesp::db
