/*
 * Cuts a script into commands in one left-to-right pass, stepping over quoted text and comments as
 * whole units so that a terminator inside them goes unseen. At each terminator, and at the end of
 * the text, the lambda `fecha` takes the piece since the last cut, drops it when only comments
 * remain, and classifies it by its first words. A SET TERM piece changes the terminator for the
 * rest of the pass, so pieces have to be closed in script order.
 */
#include "dbclient/SqlScript.h"

#include "dbclient/ParamsSql.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace audesp::db {

namespace {

std::string maiusculas(std::string_view s)
{
    std::string r(s);
    // std::toupper is undefined for negative char values, which UTF-8 bytes above 127 can be;
    // hence the cast.
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::vector<std::string> palavras(std::string_view s)
{
    std::istringstream in{std::string(s)};
    std::vector<std::string> r;
    for (std::string p; in >> p;) r.push_back(p);
    return r;
}

// Text of the statement without leading and trailing blanks; empty when only comments remain.
std::string_view limpo(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool soComentarios(std::string_view s) { return pulaEspacosEComentarios(s, 0) == s.size(); }

// Leading comments are kept in the text sent to the server, but words are looked at without them.
std::string_view semComentariosIniciais(std::string_view s)
{
    for (;;) {
        s = limpo(s);
        if (s.substr(0, 2) == "--") {
            const size_t fim = s.find('\n');
            s = fim == std::string_view::npos ? std::string_view() : s.substr(fim + 1);
        } else if (s.substr(0, 2) == "/*") {
            const size_t fim = s.find("*/");
            s = fim == std::string_view::npos ? std::string_view() : s.substr(fim + 2);
        } else {
            return s;
        }
    }
}

int quebras(std::string_view trecho) { return static_cast<int>(std::count(trecho.begin(), trecho.end(), '\n')); }

}  // namespace

std::vector<SqlScript::Command> SqlScript::split(std::string_view s)
{
    std::vector<Command> comandos;
    std::string terminador = ";";
    size_t inicio = 0;
    int linha = 1;
    int linhaInicio = 1;
    bool inicioMarcado = false;

    auto fecha = [&](size_t fim) {
        const std::string_view texto = s.substr(inicio, fim - inicio);
        if (!soComentarios(texto)) {
            const std::string_view corpo = semComentariosIniciais(texto);
            const std::vector<std::string> p = palavras(maiusculas(corpo));
            Command c;
            c.line = linhaInicio;
            c.sql = std::string(limpo(texto));
            if (p.size() >= 3 && p[0] == "SET" && p[1] == "TERM") {
                // The keywords were matched in upper case, but the terminator is taken from the
                // text as written, so letters in it keep their case. "SET TERM ^ ;" is closed by
                // the old ";", leaving the words SET, TERM and ^, and ^ ends the next statement.
                terminador = palavras(corpo)[2];
                c.kind = Kind::Setting;
            } else if ((p.size() == 1 && p[0] == "COMMIT") || (p.size() == 2 && p[0] == "COMMIT" && p[1] == "WORK")) {
                c.kind = Kind::Commit;
            } else if (p.size() >= 2 && p[0] == "SET" &&
                       (p[1] == "NAMES" || p[1] == "AUTODDL" ||
                        (p[1] == "SQL" && p.size() >= 3 && p[2] == "DIALECT"))) {
                c.kind = Kind::Setting;
            }
            comandos.push_back(std::move(c));
        }
        inicioMarcado = false;
    };

    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        auto marcaInicio = [&] {
            if (!inicioMarcado) linhaInicio = linha;
            inicioMarcado = true;
        };
        if (c == '\n') {
            ++linha;
            ++i;
        } else if (c == '\'' || c == '"') {
            marcaInicio();
            // A doubled quote, as in 'a''b', reads as two adjacent strings and ends at the same
            // place.
            const size_t fim = s.find(c, i + 1);
            const size_t ate = fim == std::string_view::npos ? s.size() : fim + 1;
            linha += quebras(s.substr(i, ate - i));
            i = ate;
        } else if (s.compare(i, 2, "--") == 0) {
            const size_t fim = s.find('\n', i);
            // Stops on the newline, not after it, so that the newline branch counts the line.
            i = fim == std::string_view::npos ? s.size() : fim;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t fim = s.find("*/", i + 2);
            const size_t ate = fim == std::string_view::npos ? s.size() : fim + 2;
            linha += quebras(s.substr(i, ate - i));
            i = ate;
        } else if (s.compare(i, terminador.size(), terminador) == 0) {
            const size_t tamanho = terminador.size();  // SET TERM changes it inside fecha
            fecha(i);
            i += tamanho;
            inicio = i;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) marcaInicio();
            ++i;
        }
    }
    if (inicio < s.size()) fecha(s.size());
    return comandos;
}

}  // namespace audesp::db
