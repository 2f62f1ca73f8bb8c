/*
 * Converts text between WIN1252 and UTF-8, renders values as text, and moves whole blobs to and
 * from the server. Both charset directions return pure ASCII as it is and call the real converters
 * only for other text. The blob functions hold the open blob in an FbHandle, so an exception
 * midway still ends it, and they work inside the transaction the caller passes.
 */
#include "dbclient/FbConvert.h"

#include <charconv>
#include <cstdio>

#include "common/Charset.h"
#include "dbclient/FbHandle.h"

namespace audesp::db {

namespace {

bool soAscii(std::string_view s)
{
    // The cast matters where char is signed: 0xE9 would be negative there and pass as ASCII.
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string fracao(const Time& t)
{
    // The fraction is padded to four digits, so 50 prints as .0050 and not as .50.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s.%04d", t.toString().c_str(), t.fraction());
    return buf;
}

constexpr unsigned TamanhoSegmento = 32768;

}  // namespace

std::string FbConvert::toUtf8(std::string_view win1252)
{
    if (soAscii(win1252)) return std::string(win1252);
    return win1252ToUtf8(win1252);
}

std::string FbConvert::toWin1252Exact(std::string_view utf8, std::string_view onde)
{
    if (soAscii(utf8)) return std::string(utf8);
    std::string saida;
    char32_t recusado = 0;
    // On refusal `recusado` holds the character that stopped the conversion; U+0394, for example,
    // is named both as itself and by its code.
    if (tryUtf8ToWin1252(utf8, saida, &recusado)) return saida;
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(recusado));
    std::string caractere;
    appendUtf8(caractere, recusado);
    throw DbError(
        DbError::Category::Conversion,
        std::string(onde) + " tem o caractere '" + caractere + "' (" + codigo +
            "), que o banco de dados não representa (conjunto de caracteres WIN1252); o valor não foi enviado");
}

std::string FbConvert::textOf(const Value& v)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "TRUE" : "FALSE"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const
        {
            // This to_chars overload gives the shortest digits that read back to the same double,
            // whatever the locale. It writes no terminator, so r.ptr marks the end.
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        std::string operator()(const Decimal& d) const { return d.toString(); }
        std::string operator()(const Date& d) const { return d.toISO(); }
        std::string operator()(const Time& t) const { return fracao(t); }
        std::string operator()(const DateTime& t) const { return t.date.toISO() + " " + fracao(t.time); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Bytes& b) const { return b.data; }
    };
    return std::visit(Visitor{}, v);
}

std::string FbConvert::describe(const Value& v)
{
    if (isNull(v)) return "NULL";
    if (const auto* b = std::get_if<Bytes>(&v)) return "<" + std::to_string(b->data.size()) + " bytes>";
    std::string texto = textOf(v);
    constexpr size_t Limite = 80;
    if (texto.size() > Limite) {
        // The limit is in bytes, so the cut backs up to a character's first byte: if a two-byte
        // character sits at 79 and 80, the text is cut at 79.
        size_t corte = Limite;
        while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;
        texto = texto.substr(0, corte) + "...";
    }
    if (std::holds_alternative<std::string>(v)) return "'" + texto + "'";
    return texto;
}

std::string FbConvert::readBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, ISC_QUAD id)
{
    FbStatus st;
    FbHandle<Firebird::IBlob> blob(attachment->openBlob(st.get(), transaction, &id, 0, nullptr));
    st.check(DbError::Category::Statement);
    std::string dados;
    char buffer[TamanhoSegmento];
    for (;;) {
        unsigned lidos = 0;
        const int r = blob->getSegment(st.get(), sizeof buffer, buffer, &lidos);
        // RESULT_SEGMENT means the segment was larger than the buffer; the next call brings its
        // remainder, so both results append and go on.
        if (r == Firebird::IStatus::RESULT_OK || r == Firebird::IStatus::RESULT_SEGMENT) {
            dados.append(buffer, lidos);
            continue;
        }
        if (r == Firebird::IStatus::RESULT_NO_DATA) break;
        st.check(DbError::Category::Statement);
        break;
    }
    blob->close(st.get());
    st.check(DbError::Category::Statement);
    // The successful close already released the interface. Without this the destructor would
    // cancel a blob that is gone.
    blob.released();
    return dados;
}

ISC_QUAD FbConvert::writeBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                              std::string_view dados)
{
    FbStatus st;
    ISC_QUAD id{};
    FbHandle<Firebird::IBlob> blob(attachment->createBlob(st.get(), transaction, &id, 0, nullptr));
    st.check(DbError::Category::Statement);
    // 70000 bytes go out as segments of 32768, 32768 and 4464; empty data writes no segment and
    // yields an empty blob.
    for (size_t pos = 0; pos < dados.size(); pos += TamanhoSegmento) {
        const size_t n = std::min<size_t>(TamanhoSegmento, dados.size() - pos);
        blob->putSegment(st.get(), static_cast<unsigned>(n), dados.data() + pos);
        st.check(DbError::Category::Statement);
    }
    blob->close(st.get());
    st.check(DbError::Category::Statement);
    blob.released();
    return id;
}

}  // namespace audesp::db
