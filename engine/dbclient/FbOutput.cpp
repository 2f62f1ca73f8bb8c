/*
 * Reads the rows a statement returns out of one message buffer. `describe` stores each column's
 * offsets and a Kind that says how to decode it, so reading a row needs no more metadata calls.
 * After a row is in the buffer, `value` and `read` give standalone values, while `cell` gives
 * compact cells whose texts, decimals and blobs go through a RowStore. Both test for null first
 * and share the same raw readers. Blob columns hold an id in the message, and their content is
 * fetched from the server when the column is read.
 */
#include "dbclient/FbOutput.h"

#include <cstring>
#include <string>

#include "dbclient/FbConvert.h"

namespace audesp::db {

namespace {

// Columns with this charset id are raw bytes and are not decoded as WIN1252.
constexpr unsigned CharsetOctets = 1;

// The server gives text lengths in bytes; dividing by this yields characters, so 40 bytes of UTF8
// (4 each) are a column of 10.
unsigned bytesPorCaractere(unsigned charset)
{
    switch (charset) {
    case 3:
        return 3;  // UNICODE_FSS
    case 4:
        return 4;  // UTF8
    case 69:
        return 4;  // GB18030
    case 5:
    case 6:
    case 44:
    case 56:
    case 57:
    case 67:
    case 68:
        return 2;  // SJIS, EUCJ, KSC, BIG5, GB...
    default:
        return 1;
    }
}

template <class T>
T le(const unsigned char* origem)
{
    T valor;
    // Copying the bytes avoids reading through a cast pointer, which would need the field to be
    // aligned for T.
    std::memcpy(&valor, origem, sizeof valor);
    return valor;
}

std::string aparado(const char* s)
{
    // A null name becomes an empty string, and trailing blanks are dropped.
    std::string r = s ? s : "";
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// These are the digits the storage can always hold, not the declared precision: 16 bits reach
// 32767, so four full digits fit. A NUMERIC(5,2) kept in 32 bits reports 9.
int precisaoDoArmazenamento(unsigned type) { return type == SQL_SHORT ? 4 : type == SQL_LONG ? 9 : 18; }

}  // namespace

void FbOutput::reset()
{
    meta_ = {};
    colunas_.clear();
    info_.clear();
    buffer_.clear();
}

void FbOutput::describe(Firebird::IStatement* statement)
{
    // `colunas_` and `info_` are filled in step below, and index i must mean the same column in
    // both.
    reset();
    FbStatus st;
    meta_ = FbRef<Firebird::IMessageMetadata>(statement->getOutputMetadata(st.get()));
    st.check(DbError::Category::Statement);
    const unsigned n = meta_->getCount(st.get());
    colunas_.reserve(n);
    info_.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        Coluna c{};
        // Drops the nullable bit so that the switch below can match the plain type codes.
        c.type = meta_->getType(st.get(), i) & ~1u;
        c.offset = meta_->getOffset(st.get(), i);
        c.nullOffset = meta_->getNullOffset(st.get(), i);
        c.length = meta_->getLength(st.get(), i);
        c.scale = meta_->getScale(st.get(), i);
        const int subType = meta_->getSubType(st.get(), i);
        const unsigned charset = meta_->getCharSet(st.get(), i);

        ColumnInfo info;
        info.name = aparado(meta_->getAlias(st.get(), i));
        info.field = aparado(meta_->getField(st.get(), i));
        info.relation = aparado(meta_->getRelation(st.get(), i));
        info.nullable = meta_->isNullable(st.get(), i);
        // Checked before the switch, so a column whose description failed is not classified.
        st.check(DbError::Category::Statement);

        switch (c.type) {
        case SQL_TEXT:
            c.kind = charset == CharsetOctets ? Kind::OctetosFixos : Kind::TextoFixo;
            info.type = FieldType::FixedText;
            info.size = static_cast<int>(c.length / bytesPorCaractere(charset));
            break;
        case SQL_VARYING:
            c.kind = charset == CharsetOctets ? Kind::Octetos : Kind::Texto;
            info.type = FieldType::Text;
            info.size = static_cast<int>(c.length / bytesPorCaractere(charset));
            break;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Subtypes 1 and 2 are NUMERIC and DECIMAL. They count as decimals even with scale 0,
            // so a NUMERIC(9,0) is not reported as a plain integer.
            if (c.scale != 0 || subType == 1 || subType == 2) {
                c.kind = Kind::Escalado;
                info.type = FieldType::Decimal;
                info.precision = precisaoDoArmazenamento(c.type);
                // The sign is turned round: Firebird's -2 becomes two decimal places.
                info.scale = -c.scale;
            } else {
                c.kind = Kind::Inteiro;
                info.type = c.type == SQL_SHORT  ? FieldType::Int16
                            : c.type == SQL_LONG ? FieldType::Int32
                                                 : FieldType::Int64;
            }
            break;
        case SQL_FLOAT:
            c.kind = Kind::Float;
            info.type = FieldType::Float;
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            c.kind = Kind::Double;
            info.type = FieldType::Float;
            break;
        case SQL_TYPE_DATE:
            c.kind = Kind::Data;
            info.type = FieldType::Date;
            break;
        case SQL_TYPE_TIME:
            c.kind = Kind::Hora;
            info.type = FieldType::Time;
            break;
        case SQL_TIMESTAMP:
            c.kind = Kind::DataHora;
            info.type = FieldType::DateTime;
            break;
        case SQL_BOOLEAN:
            c.kind = Kind::Logico;
            info.type = FieldType::Boolean;
            break;
        case SQL_BLOB:
            c.kind = subType == 1 ? Kind::BlobTexto : Kind::BlobBinario;
            info.type = subType == 1 ? FieldType::Memo : FieldType::Blob;
            break;
        // `isNull` answers true for this type without looking at the buffer, so the Kind chosen
        // here is not used to decode anything.
        case SQL_NULL:
            c.kind = Kind::Texto;
            info.type = FieldType::Text;
            break;
        default:
            throw DbError(DbError::Category::Conversion,
                          "Tipo de coluna não suportado (" + std::to_string(c.type) + ") na coluna " + info.name);
        }
        colunas_.push_back(c);
        info_.push_back(std::move(info));
    }
    // One zeroed buffer holds one row; reading the next row into it overwrites the last.
    buffer_.assign(meta_->getMessageLength(st.get()), 0);
    st.check(DbError::Category::Statement);
}

bool FbOutput::isNull(std::size_t i) const
{
    const Coluna& c = colunas_[i];
    // The flag is a 16-bit integer, and any nonzero value counts as null.
    return c.type == SQL_NULL || le<std::int16_t>(buffer_.data() + c.nullOffset) != 0;
}

// Returns a view of the bytes as the server sent them, still in the column's charset. It points
// into `buffer_`, so it must be used or copied before the buffer changes. It does not test for
// null; callers do that first.
std::string_view FbOutput::storedText(std::size_t i) const
{
    const Coluna& c = colunas_[i];
    const char* p = reinterpret_cast<const char*>(buffer_.data() + c.offset);
    switch (c.kind) {
    case Kind::Texto:
    case Kind::Octetos:
        // The first two bytes hold the length, and the text follows them.
        return {p + 2, le<std::uint16_t>(buffer_.data() + c.offset)};
    case Kind::TextoFixo: {
        // The server pads fixed texts with blanks: "AB" in a five-byte column arrives with three
        // extra, and a column of blanks gives an empty view.
        std::size_t n = c.length;
        while (n > 0 && p[n - 1] == ' ') --n;
        return {p, n};
    }
    case Kind::OctetosFixos:
        // In raw bytes a trailing 0x20 is data, so nothing is trimmed.
        return {p, c.length};
    default:
        return {};
    }
}

// Meant for the integer and scaled kinds, since any type other than SQL_SHORT and SQL_LONG is read
// as 64 bits. The scale is not applied: 12.34 with scale -2 comes back as 1234.
__int128 FbOutput::scaled(std::size_t i) const
{
    const Coluna& c = colunas_[i];
    const unsigned char* p = buffer_.data() + c.offset;
    return c.type == SQL_SHORT ? le<std::int16_t>(p) : c.type == SQL_LONG ? le<std::int32_t>(p) : le<std::int64_t>(p);
}

Value FbOutput::value(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::size_t i) const
{
    if (isNull(i)) return {};
    const Coluna& c = colunas_[i];
    const unsigned char* p = buffer_.data() + c.offset;
    switch (c.kind) {
    case Kind::Texto:
    case Kind::TextoFixo:
        return FbConvert::toUtf8(storedText(i));
    case Kind::Octetos:
    case Kind::OctetosFixos:
        // Octet columns come back as a string holding the raw bytes, while binary blobs come back
        // as Bytes.
        return std::string(storedText(i));
    case Kind::Inteiro:
        return static_cast<std::int64_t>(scaled(i));
    case Kind::Escalado:
        // The raw 1234 with scale -2 is given as two places and becomes 12.34.
        return Decimal::fromScaled(scaled(i), -c.scale);
    case Kind::Float:
        return static_cast<double>(le<float>(p));
    case Kind::Double:
        return le<double>(p);
    case Kind::Data:
        return FbConvert::date(le<ISC_DATE>(p));
    case Kind::Hora:
        return FbConvert::time(le<ISC_TIME>(p));
    case Kind::DataHora: {
        const auto ts = le<ISC_TIMESTAMP>(p);
        return DateTime{FbConvert::date(ts.timestamp_date), FbConvert::time(ts.timestamp_time)};
    }
    case Kind::Logico:
        return le<FB_BOOLEAN>(p) != FB_FALSE;
    case Kind::BlobTexto:
        // Reads the whole blob now, so the attachment and the transaction must still be open when
        // the column is read.
        return FbConvert::toUtf8(FbConvert::readBlob(attachment, transaction, le<ISC_QUAD>(p)));
    case Kind::BlobBinario:
        return Bytes{FbConvert::readBlob(attachment, transaction, le<ISC_QUAD>(p))};
    }
    return {};
}

// Follows the same cases as `value`, so a change to how a kind is decoded belongs in both.
Cell FbOutput::cell(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::size_t i,
                    RowStore& destino) const
{
    if (isNull(i)) return Cell::null();
    const Coluna& c = colunas_[i];
    const unsigned char* p = buffer_.data() + c.offset;
    switch (c.kind) {
    case Kind::Texto:
    case Kind::TextoFixo:
        // The text is handed over in WIN1252, without the UTF-8 string that `value` builds.
        return destino.win1252TextCell(storedText(i));
    case Kind::Octetos:
    case Kind::OctetosFixos:
        return destino.textCell(storedText(i));
    case Kind::Inteiro:
        return Cell::integer(static_cast<std::int64_t>(scaled(i)));
    case Kind::Escalado:
        return destino.decimalCell(Decimal::fromScaled(scaled(i), -c.scale).units());
    case Kind::Float:
        return Cell::real(static_cast<double>(le<float>(p)));
    case Kind::Double:
        return Cell::real(le<double>(p));
    case Kind::Data:
        // Cells hold a date as its serial number and a time as its units, after the same shift
        // from Firebird's day count that `value` makes.
        return Cell::date(FbConvert::date(le<ISC_DATE>(p)).serial());
    case Kind::Hora:
        return Cell::time(FbConvert::time(le<ISC_TIME>(p)).units());
    case Kind::DataHora: {
        const auto ts = le<ISC_TIMESTAMP>(p);
        return Cell::dateTime(FbConvert::date(ts.timestamp_date).serial(), FbConvert::time(ts.timestamp_time).units());
    }
    case Kind::Logico:
        return Cell::boolean(le<FB_BOOLEAN>(p) != FB_FALSE);
    case Kind::BlobTexto:
        // The blob's text also stays in WIN1252 here, to match the ordinary text columns.
        return destino.win1252TextCell(FbConvert::readBlob(attachment, transaction, le<ISC_QUAD>(p)));
    case Kind::BlobBinario:
        return destino.blobCell(FbConvert::readBlob(attachment, transaction, le<ISC_QUAD>(p)));
    }
    return Cell::null();
}

void FbOutput::read(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                    std::vector<Value>& linha) const
{
    // Clearing keeps the vector's storage for the next row. If a blob read throws, `linha` is left
    // with just the columns before it.
    linha.clear();
    linha.reserve(colunas_.size());
    for (std::size_t i = 0; i < colunas_.size(); ++i) linha.push_back(value(attachment, transaction, i));
}

}  // namespace audesp::db
