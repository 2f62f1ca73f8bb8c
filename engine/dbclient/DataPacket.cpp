/*
 * Converts a dataset's fields and rows to and from the DATAPACKET XML format. Writing first
 * settles each column's attribute name and encoding, then emits the field list and one ROW element
 * per row, with values as attributes. Reading parses the text with libxml2 and refuses a DOCTYPE,
 * then reads the field declarations, which tell how the row attributes are decoded. The two
 * directions must agree on type names, date and time layouts and base64 use, so a change in one
 * helper usually needs its counterpart changed too. Invalid input and data that cannot be written
 * are reported as DbError of category Usage.
 */
#include "dbclient/DataPacket.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/Charset.h"
#include "dbclient/DbError.h"
#include "dbclient/FieldConvert.h"

namespace audesp::db {

namespace {

// The largest packet written or read: every value then stays inside what the XML parser takes, also
// with its limits lifted, and the size inside the int that its memory reader wants.
constexpr std::size_t TamanhoMaximo = 1000000000;

// Being noreturn, it can end `readValue` without a return statement. A line of 0 means unknown and
// is left out of the message.
[[noreturn]] void invalido(const std::string& detalhe, long linha = 0)
{
    std::string m = "Arquivo de dados inválido: " + detalhe;
    if (linha > 0) m += " (linha " + std::to_string(linha) + ")";
    throw DbError(DbError::Category::Usage, m);
}

const char* const Base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view in)
{
    std::string out;
    // Rounds up to whole groups of four: 4 input bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += Base64[(n >> 18) & 63];
        out += Base64[(n >> 12) & 63];
        out += Base64[(n >> 6) & 63];
        out += Base64[n & 63];
    }
    // One or two bytes are left over, and '=' fills the group. The single byte "M" (0x4D) gives
    // the indexes 19 and 16, hence "TQ==".
    if (i < in.size()) {
        unsigned n = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) n |= static_cast<unsigned char>(in[i + 1]) << 8;
        out += Base64[(n >> 18) & 63];
        out += Base64[(n >> 12) & 63];
        out += i + 1 < in.size() ? Base64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Accepts line breaks and spaces anywhere and padding at the end, so that wrapped base64 reads
// too. On any other character it returns false with `out` partly filled, and the caller must not
// use that content.
bool fromBase64(std::string_view in, std::string& out)
{
    out.clear();
    unsigned acc = 0;
    int bits = 0;
    std::size_t fim = in.size();
    while (fim > 0 && (in[fim - 1] == '=' || in[fim - 1] == '\n' || in[fim - 1] == '\r' || in[fim - 1] == ' ')) --fim;
    for (std::size_t i = 0; i < fim; ++i) {
        const char c = in[i];
        if (c == '\n' || c == '\r' || c == ' ') continue;
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return false;
        // Old bits fall off the top of the unsigned accumulator, which does no harm: fewer than 8
        // pending bits are still needed after each step.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        // Bits short of a whole byte at the end are dropped: "TQ" carries 12 bits, of which 8 make
        // the byte 0x4D and 4 are padding.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return true;
}

void escapeInto(std::string& out, std::string_view s)
{
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // An XML parser turns a literal line break or tab in an attribute into a space. Written as
        // character references, they come back unchanged.
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += "&#9;";
            break;
        default:
            out += c;
        }
    }
}

// No separators: 15 March 2024 becomes "20240315", the shorter of the two layouts that `parseDate`
// reads.
std::string dateText(const Date& d)
{
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", d.year(), d.month(), d.day());
    return b;
}

// Milliseconds as the platform writes them; a time of Firebird's finer resolution (1/10000 s) gets
// its fourth digit too, so that it reads back unchanged.
std::string timeText(const Time& t)
{
    char b[24];
    // The fraction counts 1/10000 s. With 1230, 08:05:09 is written "08:05:09123"; with 1234 it is
    // "08:05:091234", and `parseTime` tells the two apart by length.
    if (t.fraction() % 10 == 0)
        std::snprintf(b, sizeof b, "%02d:%02d:%02d%03d", t.hour(), t.minute(), t.second(), t.fraction() / 10);
    else
        std::snprintf(b, sizeof b, "%02d:%02d:%02d%04d", t.hour(), t.minute(), t.second(), t.fraction());
    return b;
}

int caracteres(std::string_view s)
{
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) nextCodePoint(s, pos);
    return n;
}

// Chooses the layout mostly by the type the value holds, not the one the field declares. NULL does
// not come here, since `toXml` skips it.
std::string valueText(const Value& v, const FieldDef& d, bool base64)
{
    // Must come first: the FIELD is marked as base64 for the whole column, so each of its values
    // has to be encoded, plain ones included.
    if (base64) return toBase64(FieldConvert::toText(v));
    if (auto p = std::get_if<bool>(&v)) return *p ? "TRUE" : "FALSE";
    if (auto p = std::get_if<double>(&v)) {
        char b[40];
        // Gives the shortest text that reads back as the same double, with a point as separator
        // whatever the locale. It needs far fewer than 40 characters.
        auto [fim, ec] = std::to_chars(b, b + sizeof b, *p);
        return std::string(b, fim);
    }
    if (auto p = std::get_if<Date>(&v)) return dateText(*p);
    if (auto p = std::get_if<Time>(&v)) return timeText(*p);
    if (auto p = std::get_if<DateTime>(&v)) return dateText(p->date) + "T" + timeText(p->time);
    if (auto p = std::get_if<Bytes>(&v)) return toBase64(p->data);
    // A memo is declared as bin.hex, so its text goes in base64 even when XML could carry it as it
    // is.
    if (d.type == FieldType::Memo) return toBase64(FieldConvert::toText(v));
    return FieldConvert::toText(v);
}

// The names written here are those `readField` recognises, and a new field type needs a branch in
// both. `largura` counts just for a text field that declares no size.
void fieldTypeAttributes(std::string& out, const FieldDef& d, int largura)
{
    auto attr = [&](const char* nome, const std::string& valor) {
        out += ' ';
        out += nome;
        out += "=\"";
        escapeInto(out, valor);
        out += '"';
    };
    switch (d.type) {
    case FieldType::Text:
    case FieldType::FixedText:
        attr("fieldtype", "string");
        attr("WIDTH", std::to_string(d.size > 0 ? d.size : largura));
        if (d.type == FieldType::FixedText) attr("SUBTYPE", "FixedChar");
        break;
    case FieldType::Boolean:
        attr("fieldtype", "boolean");
        break;
    case FieldType::Int16:
        attr("fieldtype", "i2");
        break;
    case FieldType::Int32:
        attr("fieldtype", "i4");
        break;
    case FieldType::Int64:
        attr("fieldtype", "i8");
        break;
    case FieldType::Float:
        attr("fieldtype", "r8");
        break;
    case FieldType::Decimal:
        attr("fieldtype", "fixed");
        attr("DECIMALS", std::to_string(d.scale));
        // A decimal without a precision is declared with 18 digits.
        attr("WIDTH", std::to_string(d.precision > 0 ? d.precision : 18));
        break;
    case FieldType::Date:
        attr("fieldtype", "date");
        break;
    case FieldType::Time:
        attr("fieldtype", "time");
        break;
    case FieldType::DateTime:
        attr("fieldtype", "dateTime");
        break;
    case FieldType::Memo:
        attr("fieldtype", "bin.hex");
        attr("SUBTYPE", "Text");
        break;
    case FieldType::Blob:
        attr("fieldtype", "bin.hex");
        attr("SUBTYPE", "Binary");
        break;
    }
    if (d.required) attr("required", "true");
    if (d.readOnly) attr("readonly", "true");
}

// --- what XML can carry ---

// Decodes one UTF-8 sequence at `i` strictly (no overlong form, no surrogate, nothing past U+10FFFF)
// and advances `i`; false for an invalid sequence.
bool proximoCodigo(std::string_view s, std::size_t& i, char32_t& cp)
{
    // On failure `i` stays where it was, while `cp` may hold a partial value.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    std::size_t extra;
    // The smallest code point that needs this many bytes; a lower result is an overlong form.
    char32_t menor;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        menor = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        menor = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        menor = 0x10000;
    } else
        return false;
    // The sequence is cut off by the end of the text. With 2 continuation bytes expected, at least
    // 3 bytes must remain from `i`.
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // For example, C0 80 decodes to 0, below the minimum of 0x80 for two bytes, and is refused.
    if (cp < menor || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

bool validUtf8(std::string_view s)
{
    char32_t cp;
    for (std::size_t i = 0; i < s.size();)
        if (!proximoCodigo(s, i, cp)) return false;
    return true;
}

// The characters of XML 1.0: no C0 control but tab, LF and CR, no U+FFFE or U+FFFF.
bool caractereXml(char32_t c)
{
    // There is no upper limit here because `proximoCodigo` has already refused anything past
    // U+10FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

// Whether a text can stand in an attribute value as it is (escaped): valid UTF-8 of XML characters.
bool textoXml(std::string_view s)
{
    char32_t cp;
    for (std::size_t i = 0; i < s.size();)
        if (!proximoCodigo(s, i, cp) || !caractereXml(cp)) return false;
    return true;
}

// Row values are attributes named after the fields, so a field name must be an XML name (without
// a colon, which would make it a namespace prefix).
bool xmlName(const std::string& nome)
{
    // The second argument, 0, allows no blanks around the name, and libxml2 returns 0 for a valid
    // one. The UTF-8 test comes first because the function expects valid UTF-8.
    return !nome.empty() && validUtf8(nome) &&
           xmlValidateNCName(reinterpret_cast<const xmlChar*>(nome.c_str()), 0) == 0;
}

// Names that a row cannot carry as attributes of their own: "RowState" marks the state of a row in
// a saved change log and "xmlns" declares a namespace.
bool nomeReservado(const std::string& nome) { return nome == "RowState" || nome == "xmlns"; }

// How one field is written: the name of its row attribute (a free name with the field's own name in
// `fieldname` for a reserved one) and whether its texts go in base64 because some value holds what
// XML cannot carry (a control character, a NUL byte, bytes that are not UTF-8).
struct Coluna {
    std::string atributo;
    bool base64 = false;
};

// Memos and blobs are left out because their values are written in base64 in any case. A single
// value that XML cannot carry puts the whole column in base64, as the mark stands on the FIELD and
// not on the row. The scan stops at the first such value.
bool precisaDeBase64(const FieldDef& d, std::size_t c, const std::vector<std::vector<Value>>& linhas)
{
    if (d.type != FieldType::Text && d.type != FieldType::FixedText) return false;
    return std::any_of(linhas.begin(), linhas.end(), [&](const std::vector<Value>& linha) {
        return c < linha.size() && !isNull(linha[c]) && !textoXml(FieldConvert::toText(linha[c]));
    });
}

// A free attribute name for a field whose own name is reserved: "RowState_1", "RowState_2"...
std::string atributoLivre(const std::string& nome, std::set<std::string>& usados)
{
    // The insert both tests the name and reserves it, so two reserved fields cannot receive the
    // same one.
    for (int n = 1;; ++n)
        if (std::string livre = nome + "_" + std::to_string(n); usados.insert(livre).second) return livre;
}

// Works in two passes. All field names are in `usados` before any free name is chosen; otherwise a
// generated name could take that of a later field. With fields "RowState" and "RowState_1", the
// first is written as "RowState_2". Names are compared with their case, as XML does with
// attributes.
std::vector<Coluna> colunas(const std::vector<FieldDef>& campos, const std::vector<std::vector<Value>>& linhas)
{
    std::set<std::string> usados;
    for (const FieldDef& d : campos) {
        if (!xmlName(d.name))
            throw DbError(DbError::Category::Usage,
                          "O campo '" + d.name + "' tem um nome que não pode ser gravado no arquivo de dados");
        if (!usados.insert(d.name).second)
            throw DbError(DbError::Category::Usage,
                          "O campo '" + d.name +
                              "' aparece mais de uma vez e não pode ser gravado no arquivo de dados");
    }
    std::vector<Coluna> r(campos.size());
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const std::string& nome = campos[c].name;
        r[c].atributo = nomeReservado(nome) ? atributoLivre(nome, usados) : nome;
        r[c].base64 = precisaDeBase64(campos[c], c, linhas);
    }
    return r;
}

// --- reading ---

// A packet never carries a DOCTYPE: one is refused before its declarations are read, so that no
// entity is ever defined or expanded (an entity expanded in attributes grows a small file to
// gigabytes).
struct Doctype {
    bool visto = false;
    long linha = 0;
};

// Takes the place of libxml2's handler for the start of a DOCTYPE. It cannot throw through the C
// parser, so it leaves the finding in the Doctype that `fromXml` hung on `_private` and stops the
// parse.
void recusaDoctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxt*>(contexto);
    auto* doctype = static_cast<Doctype*>(ctxt->_private);
    doctype->visto = true;
    doctype->linha = xmlSAX2GetLineNumber(contexto);
    xmlStopParser(ctxt);
}

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// Tells a missing attribute (nullopt) from an empty one. libxml2 returns an allocated copy, which
// has to be freed here.
std::optional<std::string> prop(xmlNode* n, const char* nome)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
    if (!v) return std::nullopt;
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Element names match in any case, while attribute names read through `prop` must match exactly.
// The type test skips the text nodes that indentation leaves between elements.
bool named(xmlNode* n, const char* nome)
{
    return n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

// A null parent gives null, so lookups can be nested and the result tested once.
xmlNode* child(xmlNode* pai, const char* nome)
{
    for (xmlNode* n = pai ? pai->children : nullptr; n; n = n->next)
        if (named(n, nome)) return n;
    return nullptr;
}

bool declaresEncoding(std::string_view xml)
{
    const auto fim = xml.find("?>");
    // The declaration may follow a byte order mark, which takes three bytes in UTF-8.
    if (!xml.starts_with("<?xml") && !(xml.size() > 3 && xml.substr(3).starts_with("<?xml"))) return false;
    // Searches just the declaration, so the word "encoding" in the data does not count.
    return fim != std::string_view::npos && xml.substr(0, fim).find("encoding") != std::string_view::npos;
}

// A field as the packet declares it: its definition, the row attribute that holds its values and
// whether they are in base64.
struct CampoLido {
    FieldDef def;
    std::string atributo;
    bool base64 = false;
};

// Counterpart of `fieldTypeAttributes`, though it accepts more type names than that writes, such
// as the unsigned integers and "string.uni". An unknown type or a field without a name stops the
// read with the line of the FIELD.
CampoLido readField(xmlNode* n)
{
    CampoLido campo;
    FieldDef& d = campo.def;
    const long linha = xmlGetLineNo(n);
    auto nome = prop(n, "attrname");
    if (!nome || nome->empty()) invalido("campo sem nome", linha);
    campo.atributo = *nome;
    const auto proprio = prop(n, "fieldname");
    // `fieldname` is the field's real name when the attribute had to be given another; without it
    // both are the same.
    d.name = proprio && !proprio->empty() ? *proprio : *nome;
    const std::string tipo = prop(n, "fieldtype").value_or("");
    const std::string sub = FieldConvert::upper(prop(n, "SUBTYPE").value_or(""));
    // A missing or non-numeric attribute gives 0, since from_chars leaves `v` untouched when it
    // fails.
    auto inteiro = [&](const char* a) {
        const auto s = prop(n, a);
        int v = 0;
        if (s) std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    };
    if (tipo == "string" || tipo == "string.uni") {
        d.type = sub == "FIXEDCHAR" ? FieldType::FixedText : FieldType::Text;
        d.size = inteiro("WIDTH");
        // The width of this type counts bytes, two per character: WIDTH 40 means 20 characters.
        if (tipo == "string.uni") d.size /= 2;
        // The TEXT subtype makes the field a memo and overrides the type chosen above.
        if (sub == "TEXT") d.type = FieldType::Memo;
    } else if (tipo == "i1" || tipo == "ui1" || tipo == "i2" || tipo == "ui2")
        d.type = FieldType::Int16;
    else if (tipo == "i4" || tipo == "ui4")
        d.type = FieldType::Int32;
    else if (tipo == "i8" || tipo == "ui8")
        d.type = FieldType::Int64;
    else if (tipo == "r8" || tipo == "r4")
        d.type = FieldType::Float;
    else if (tipo == "fixed" || tipo == "fixedFMT") {
        d.type = FieldType::Decimal;
        d.precision = inteiro("WIDTH");
        d.scale = inteiro("DECIMALS");
    } else if (tipo == "date")
        d.type = FieldType::Date;
    else if (tipo == "time")
        d.type = FieldType::Time;
    else if (tipo == "dateTime" || tipo == "SQLdateTime")
        d.type = FieldType::DateTime;
    else if (tipo == "boolean")
        d.type = FieldType::Boolean;
    else if (tipo == "bin.hex")
        d.type = (sub == "TEXT" || sub == "WIDETEXT") ? FieldType::Memo : FieldType::Blob;
    else
        invalido("tipo de campo desconhecido '" + tipo + "' no campo " + d.name, linha);
    const std::string req = FieldConvert::upper(prop(n, "required").value_or(""));
    d.required = req == "TRUE";
    const std::string ro = FieldConvert::upper(prop(n, "readonly").value_or(""));
    d.readOnly = ro == "TRUE";
    campo.base64 =
        FieldConvert::isTextType(d.type) && FieldConvert::upper(prop(n, "ENCODING").value_or("")) == "BASE64";
    return campo;
}

// Clears `ok` on a failure but does not set it, so the caller can chain several calls and test
// once. A range past the end gives 0 without reading outside the text.
int digits(std::string_view s, std::size_t pos, std::size_t n, bool& ok)
{
    int v = 0;
    if (pos + n > s.size()) {
        ok = false;
        return 0;
    }
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') ok = false;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// Takes "2024-03-15" as well as "20240315", told apart by the dash at position 4. What follows the
// date is ignored, so a whole date and time can be passed in.
Date parseDate(std::string_view s, bool& ok)
{
    if (s.size() >= 10 && s[4] == '-') {
        const int a = digits(s, 0, 4, ok), m = digits(s, 5, 2, ok), d = digits(s, 8, 2, ok);
        return ok ? Date(a, m, d) : Date();
    }
    const int a = digits(s, 0, 4, ok), m = digits(s, 4, 2, ok), d = digits(s, 6, 2, ok);
    return ok ? Date(a, m, d) : Date();
}

Time parseTime(std::string_view s, bool& ok)
{
    const int h = digits(s, 0, 2, ok), mi = digits(s, 3, 2, ok), se = digits(s, 6, 2, ok);
    int fracao = 0;
    // A digit at position 11 means four digits of fraction. With three they are milliseconds,
    // multiplied by 10 to reach 1/10000 s: "08:05:09123" gives 1230.
    if (s.size() >= 12 && s[11] >= '0' && s[11] <= '9')
        fracao = digits(s, 8, 4, ok);
    else if (s.size() >= 11)
        fracao = digits(s, 8, 3, ok) * 10;
    return ok ? Time(h, mi, se, fracao) : Time();
}

// Each failure, whether a cleared `ok` or an exception from a conversion, ends in the same error
// at the bottom, which names the value, the field and the line.
Value readValue(const std::string& s, const CampoLido& campo, long linha)
{
    const FieldDef& d = campo.def;
    bool ok = true;
    try {
        // A memo is excluded because its own case below already decodes base64; here it would be
        // handled as an ordinary text.
        if (campo.base64 && d.type != FieldType::Memo) {
            std::string texto;
            if (fromBase64(s, texto)) return FieldConvert::toFieldType(std::move(texto), d);
            ok = false;
        } else
            switch (d.type) {
            case FieldType::Date: {
                Date dt = parseDate(s, ok);
                if (ok) return dt;
                break;
            }
            case FieldType::Time: {
                Time t = parseTime(s, ok);
                if (ok) return t;
                break;
            }
            case FieldType::DateTime: {
                Date dt = parseDate(s, ok);
                Time t;
                const auto p = s.find('T');
                // Without a 'T' the value is a date alone and the time keeps its default.
                if (ok && p != std::string::npos) t = parseTime(std::string_view(s).substr(p + 1), ok);
                if (ok) return DateTime{dt, t};
                break;
            }
            case FieldType::Memo:
            case FieldType::Blob: {
                std::string bruto;
                // Content that is not base64 is taken as it stands, which also overwrites what the
                // failed decoding left.
                if (!fromBase64(s, bruto)) bruto = s;
                if (d.type == FieldType::Blob) return Bytes{std::move(bruto)};
                return bruto;
            }
            default:
                return FieldConvert::toFieldType(s, d);
            }
    } catch (const std::exception&) {
    }
    invalido("valor '" + s + "' do campo " + d.name, linha);
}

}  // namespace

std::string DataPacket::toXml() const
{
    // Comes before any output, so a field name that cannot be written fails at once.
    const std::vector<Coluna> cols = colunas(fields, rows);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    out += "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const FieldDef& d = fields[c];
        // A text field without a size gets the width of its longest value, counted as the reader
        // cuts a text to its width (a byte that is not UTF-8 counts as a character).
        int largura = 1;
        if (FieldConvert::isTextType(d.type) && d.size <= 0)
            for (const auto& linha : rows)
                if (c < linha.size())
                    if (auto s = std::get_if<std::string>(&linha[c])) largura = std::max(largura, caracteres(*s));
        out += "<FIELD attrname=\"";
        escapeInto(out, cols[c].atributo);
        out += '"';
        // Written just for a renamed field, so that `readField` can restore its own name.
        if (cols[c].atributo != d.name) {
            out += " fieldname=\"";
            escapeInto(out, d.name);
            out += '"';
        }
        fieldTypeAttributes(out, d, largura);
        if (cols[c].base64) out += " ENCODING=\"base64\"";
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& linha : rows) {
        out += "<ROW";
        // A row shorter than the field list is accepted, and its missing values are left out like
        // NULLs.
        for (std::size_t i = 0; i < fields.size() && i < linha.size(); ++i) {
            // NULL is shown by the absence of the attribute, which keeps it apart from an empty
            // text, written as "".
            if (isNull(linha[i])) continue;
            out += ' ';
            out += cols[i].atributo;
            out += "=\"";
            escapeInto(out, valueText(linha[i], fields[i], cols[i].base64));
            out += '"';
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>\n";
    if (out.size() > TamanhoMaximo)
        throw DbError(DbError::Category::Usage, "Os dados passam de 1 GB e não cabem em um arquivo de dados");
    return out;
}

DataPacket DataPacket::fromXml(std::string_view xml)
{
    if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) invalido("arquivo vazio");
    // Has to come before the parse, where the size is cast to int: the limit of 1000000000 fits in
    // 32 bits.
    if (xml.size() > TamanhoMaximo) invalido("o arquivo passa de 1 GB");
    const char* codificacao = nullptr;
    // A declared encoding is left to the parser. Without one XML means UTF-8, so bytes that are
    // not valid UTF-8 are read as windows-1252.
    if (!declaresEncoding(xml) && !validUtf8(xml)) codificacao = "windows-1252";
    std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) invalido("memória insuficiente");
    Doctype doctype;
    ctxt->_private = &doctype;
    // The handler table belongs to this parser context, so other uses of libxml2 in the process
    // are not affected.
    ctxt->sax->internalSubset = recusaDoctype;
    // No limit on the length of one value (a memo or a blob of many megabytes): the limits that
    // HUGE lifts guard against entity expansion, and a packet never declares an entity.
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(xml.size()), "packet.xml", codificacao,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
    // Tested before `doc`, because the stopped parse would otherwise be reported as a general XML
    // error.
    if (doctype.visto) invalido("declaração DOCTYPE não é aceita", doctype.linha);
    if (!doc) {
        const xmlError* e = xmlCtxtGetLastError(ctxt.get());
        // libxml2 may have no message to give, and those it has end in a line break, trimmed
        // below.
        std::string msg = e && e->message ? e->message : "XML malformado";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        invalido(msg, e ? e->line : 0);
    }
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz || !named(raiz, "DATAPACKET")) invalido("o elemento DATAPACKET não foi encontrado");
    xmlNode* metadados = child(child(raiz, "METADATA"), "FIELDS");
    if (!metadados) invalido("a lista de campos (METADATA/FIELDS) não foi encontrada");
    // All the fields are read before any row, since they give the attribute names and types that
    // the rows need.
    std::vector<CampoLido> campos;
    for (xmlNode* n = metadados->children; n; n = n->next)
        if (named(n, "FIELD")) campos.push_back(readField(n));
    DataPacket p;
    for (const CampoLido& c : campos) p.fields.push_back(c.def);
    if (xmlNode* dados = child(raiz, "ROWDATA")) {
        for (xmlNode* n = dados->children; n; n = n->next) {
            if (!named(n, "ROW")) continue;
            const long linha = xmlGetLineNo(n);
            int estadoLinha = 0;
            // No RowState, or one that is not a number, leaves 0: an ordinary row.
            if (auto rs = prop(n, "RowState")) std::from_chars(rs->data(), rs->data() + rs->size(), estadoLinha);
            if (estadoLinha & 2) continue;  // a deleted row of a saved change log
            // A row with bit 8 changes the one before it and carries just the changed attributes.
            // After A=1 B=2, a row with RowState 8 and B=3 leaves a single row, A=1 B=3. With no
            // row before it, it is added as an ordinary one.
            const bool alteracao = (estadoLinha & 8) != 0 && !p.rows.empty();
            std::vector<Value> valores = alteracao ? p.rows.back() : std::vector<Value>(campos.size());
            // Goes by the declared fields, so attributes that match none of them are ignored, and
            // a field without its attribute keeps its starting value.
            for (std::size_t i = 0; i < campos.size(); ++i)
                if (auto s = prop(n, campos[i].atributo.c_str())) valores[i] = readValue(*s, campos[i], linha);
            if (alteracao)
                p.rows.back() = std::move(valores);
            else
                p.rows.push_back(std::move(valores));
        }
    }
    // A packet without ROWDATA is valid and gives the fields with no rows.
    return p;
}

}  // namespace audesp::db
