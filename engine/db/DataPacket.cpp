#include "db/DataPacket.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/Charset.h"
#include "db/DbError.h"
#include "db/FieldConvert.h"

namespace audesp::db {

namespace {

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
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else return false;
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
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
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += "&#9;"; break;
        default: out += c;
        }
    }
}

std::string dateText(const Date& d)
{
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", d.year(), d.month(), d.day());
    return b;
}

std::string timeText(const Time& t)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d%03d", t.hour(), t.minute(), t.second(), t.fraction() / 10);
    return b;
}

std::string valueText(const Value& v, const FieldDef& d)
{
    if (auto p = std::get_if<bool>(&v)) return *p ? "TRUE" : "FALSE";
    if (auto p = std::get_if<double>(&v)) {
        char b[40];
        auto [fim, ec] = std::to_chars(b, b + sizeof b, *p);
        return std::string(b, fim);
    }
    if (auto p = std::get_if<Date>(&v)) return dateText(*p);
    if (auto p = std::get_if<Time>(&v)) return timeText(*p);
    if (auto p = std::get_if<DateTime>(&v)) return dateText(p->date) + "T" + timeText(p->time);
    if (auto p = std::get_if<Bytes>(&v)) return toBase64(p->data);
    if (d.type == FieldType::Memo) return toBase64(FieldConvert::toText(v));
    return FieldConvert::toText(v);
}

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
    case FieldType::Boolean: attr("fieldtype", "boolean"); break;
    case FieldType::Int16: attr("fieldtype", "i2"); break;
    case FieldType::Int32: attr("fieldtype", "i4"); break;
    case FieldType::Int64: attr("fieldtype", "i8"); break;
    case FieldType::Float: attr("fieldtype", "r8"); break;
    case FieldType::Decimal:
        attr("fieldtype", "fixed");
        attr("DECIMALS", std::to_string(d.scale));
        attr("WIDTH", std::to_string(d.precision > 0 ? d.precision : 18));
        break;
    case FieldType::Date: attr("fieldtype", "date"); break;
    case FieldType::Time: attr("fieldtype", "time"); break;
    case FieldType::DateTime: attr("fieldtype", "dateTime"); break;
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

// Row values are attributes named after the fields, so a field name must be an XML name.
bool xmlName(std::string_view nome)
{
    auto letra = [](unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; };
    if (nome.empty() || !letra(static_cast<unsigned char>(nome[0]))) return false;
    return std::all_of(nome.begin(), nome.end(), [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        return letra(u) || std::isdigit(u) || c == '-' || c == '.';
    });
}

// --- reading ---

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

std::optional<std::string> prop(xmlNode* n, const char* nome)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
    if (!v) return std::nullopt;
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

bool named(xmlNode* n, const char* nome)
{
    return n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

xmlNode* child(xmlNode* pai, const char* nome)
{
    for (xmlNode* n = pai ? pai->children : nullptr; n; n = n->next)
        if (named(n, nome)) return n;
    return nullptr;
}

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size() + (n == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 2) return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

bool declaresEncoding(std::string_view xml)
{
    const auto fim = xml.find("?>");
    if (!xml.starts_with("<?xml") && !(xml.size() > 3 && xml.substr(3).starts_with("<?xml"))) return false;
    return fim != std::string_view::npos && xml.substr(0, fim).find("encoding") != std::string_view::npos;
}

FieldDef readField(xmlNode* n)
{
    FieldDef d;
    const long linha = xmlGetLineNo(n);
    auto nome = prop(n, "attrname");
    if (!nome || nome->empty()) invalido("campo sem nome", linha);
    d.name = *nome;
    const std::string tipo = prop(n, "fieldtype").value_or("");
    const std::string sub = FieldConvert::upper(prop(n, "SUBTYPE").value_or(""));
    auto inteiro = [&](const char* a) {
        const auto s = prop(n, a);
        int v = 0;
        if (s) std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    };
    if (tipo == "string" || tipo == "string.uni") {
        d.type = sub == "FIXEDCHAR" ? FieldType::FixedText : FieldType::Text;
        d.size = inteiro("WIDTH");
        if (tipo == "string.uni") d.size /= 2;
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
    return d;
}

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
    int ms = 0;
    if (s.size() >= 11) ms = digits(s, 8, 3, ok);
    return ok ? Time(h, mi, se, ms * 10) : Time();
}

Value readValue(const std::string& s, const FieldDef& d, long linha)
{
    bool ok = true;
    try {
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
            if (ok && p != std::string::npos) t = parseTime(std::string_view(s).substr(p + 1), ok);
            if (ok) return DateTime{dt, t};
            break;
        }
        case FieldType::Memo:
        case FieldType::Blob: {
            std::string bruto;
            if (!fromBase64(s, bruto)) bruto = s;
            if (d.type == FieldType::Blob) return Bytes{std::move(bruto)};
            return bruto;
        }
        default: return FieldConvert::toFieldType(s, d);
        }
    } catch (const std::exception&) {
    }
    invalido("valor '" + s + "' do campo " + d.name, linha);
}

} // namespace

std::string DataPacket::toXml() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    out += "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const FieldDef& d = fields[c];
        if (!xmlName(d.name))
            throw DbError(DbError::Category::Usage,
                          "O campo '" + d.name + "' tem um nome que não pode ser gravado no arquivo de dados");
        // A text field without a size gets the width of its longest value.
        int largura = 1;
        if (FieldConvert::isTextType(d.type) && d.size <= 0)
            for (const auto& linha : rows)
                if (c < linha.size())
                    if (auto s = std::get_if<std::string>(&linha[c]))
                        largura = std::max(largura, static_cast<int>(std::count_if(s->begin(), s->end(), [](char b) {
                            return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
                        })));
        out += "<FIELD attrname=\"";
        escapeInto(out, d.name);
        out += '"';
        fieldTypeAttributes(out, d, largura);
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& linha : rows) {
        out += "<ROW";
        for (std::size_t i = 0; i < fields.size() && i < linha.size(); ++i) {
            if (isNull(linha[i])) continue;
            out += ' ';
            out += fields[i].name;
            out += "=\"";
            escapeInto(out, valueText(linha[i], fields[i]));
            out += '"';
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>\n";
    return out;
}

DataPacket DataPacket::fromXml(std::string_view xml)
{
    if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) invalido("arquivo vazio");
    const char* codificacao = nullptr;
    if (!declaresEncoding(xml) && !validUtf8(xml)) codificacao = "windows-1252";
    std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) invalido("memória insuficiente");
    std::unique_ptr<xmlDoc, DocFree> doc(xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(xml.size()),
                                                           "packet.xml", codificacao,
                                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlError* e = xmlCtxtGetLastError(ctxt.get());
        std::string msg = e && e->message ? e->message : "XML malformado";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        invalido(msg, e ? e->line : 0);
    }
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz || !named(raiz, "DATAPACKET")) invalido("o elemento DATAPACKET não foi encontrado");
    xmlNode* campos = child(child(raiz, "METADATA"), "FIELDS");
    if (!campos) invalido("a lista de campos (METADATA/FIELDS) não foi encontrada");
    DataPacket p;
    for (xmlNode* n = campos->children; n; n = n->next)
        if (named(n, "FIELD")) p.fields.push_back(readField(n));
    if (xmlNode* dados = child(raiz, "ROWDATA")) {
        for (xmlNode* n = dados->children; n; n = n->next) {
            if (!named(n, "ROW")) continue;
            const long linha = xmlGetLineNo(n);
            int estadoLinha = 0;
            if (auto rs = prop(n, "RowState")) std::from_chars(rs->data(), rs->data() + rs->size(), estadoLinha);
            if (estadoLinha & 2) continue;  // a deleted row of a saved change log
            const bool alteracao = (estadoLinha & 8) != 0 && !p.rows.empty();
            std::vector<Value> valores = alteracao ? p.rows.back() : std::vector<Value>(p.fields.size());
            for (std::size_t i = 0; i < p.fields.size(); ++i)
                if (auto s = prop(n, p.fields[i].name.c_str())) valores[i] = readValue(*s, p.fields[i], linha);
            if (alteracao) p.rows.back() = std::move(valores);
            else p.rows.push_back(std::move(valores));
        }
    }
    return p;
}

} // namespace audesp::db
