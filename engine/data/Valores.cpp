#include "data/Valores.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace audesp::data {

namespace {

bool ehBranco(char c) { return static_cast<unsigned char>(c) <= ' '; }

struct VisitaTexto {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const Decimal& d) const { return d.toString(); }
    std::string operator()(const Date& d) const { return d.toDDMMYYYY(); }
    std::string operator()(const Time& t) const { return t.toString(); }
    std::string operator()(const DateTime& dt) const { return dt.toString(); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const db::Bytes& b) const { return b.data; }
};

std::int64_t inteiroDeTexto(std::string_view texto) {
    const std::string limpo = apara(texto);
    std::int64_t n = 0;
    const char* ini = limpo.data();
    const char* fim = ini + limpo.size();
    if (ini != fim && *ini == '+') ++ini;
    const auto [p, erro] = std::from_chars(ini, fim, n);
    if (limpo.empty() || erro != std::errc() || p != fim)
        throw std::invalid_argument("'" + std::string(texto) + "' is not a valid integer value");
    return n;
}

} // namespace

std::string textoDe(const db::Value& valor) { return std::visit(VisitaTexto{}, valor); }

std::int64_t inteiroDe(const db::Value& valor) {
    if (db::isNull(valor)) return 0;
    if (const auto* n = std::get_if<std::int64_t>(&valor)) return *n;
    if (const auto* b = std::get_if<bool>(&valor)) return *b ? 1 : 0;
    if (const auto* d = std::get_if<double>(&valor)) return static_cast<std::int64_t>(std::llround(*d));
    if (const auto* s = std::get_if<std::string>(&valor)) return inteiroDeTexto(*s);
    return inteiroDeTexto(textoDe(valor));
}

std::optional<Date> dataDe(const db::Value& valor) {
    if (const auto* d = std::get_if<Date>(&valor)) return *d;
    if (const auto* dt = std::get_if<DateTime>(&valor)) return dt->date;
    if (const auto* s = std::get_if<std::string>(&valor)) {
        Date d;
        if (Date::tryParse(apara(*s), d)) return d;
    }
    return std::nullopt;
}

std::string apara(std::string_view texto) {
    std::size_t ini = 0;
    std::size_t fim = texto.size();
    while (ini < fim && ehBranco(texto[ini])) ++ini;
    while (fim > ini && ehBranco(texto[fim - 1])) --fim;
    return std::string(texto.substr(ini, fim - ini));
}

std::string maiusculas(std::string_view texto) {
    std::string s(texto);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

int indiceColuna(const db::QueryResult& resultado, std::string_view nome) {
    const std::string procurado = maiusculas(nome);
    for (std::size_t i = 0; i < resultado.columns.size(); ++i)
        if (maiusculas(resultado.columns[i].name) == procurado) return static_cast<int>(i);
    return -1;
}

} // namespace audesp::data
