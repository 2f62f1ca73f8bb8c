/*
 * Rewrites a statement's :NAME markers as positional ones in a single left-to-right scan. parse
 * first asks defineCodigo, which reads the leading words through palavra, past blanks and
 * comments; a statement that defines code is copied whole and yields no names. Otherwise each turn
 * of the loop copies one quoted run, comment, double colon or character, or adds one name together
 * with its question mark, so names and marks stay in step.
 */
#include "dbclient/ParamsSql.h"

#include <cctype>

namespace audesp::db {

namespace {

bool inicioDeNome(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

bool parteDeNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Moves i past the word, so a second call reads the next one; the result is empty when no word
// starts there.
std::string palavra(std::string_view s, size_t& i)
{
    i = pulaEspacosEComentarios(s, i);
    std::string p;
    while (i < s.size() && parteDeNome(s[i]))
        p.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++]))));
    return p;
}

bool defineCodigo(std::string_view s)
{
    size_t i = 0;
    const std::string primeira = palavra(s, i);
    if (primeira == "CREATE" || primeira == "ALTER" || primeira == "RECREATE" || primeira == "DROP") return true;
    // The second word is read only after EXECUTE, so EXECUTE PROCEDURE still has its markers
    // replaced.
    return primeira == "EXECUTE" && palavra(s, i) == "BLOCK";
}

}  // namespace

ParamsSql ParamsSql::parse(std::string_view s)
{
    ParamsSql r;
    if (defineCodigo(s)) {
        r.sql.assign(s);
        return r;
    }
    // The result never outgrows the input, as each mark replaces at least two characters.
    r.sql.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            // A doubled quote inside closes and reopens, which copies the same way.
            const size_t fim = s.find(c, i + 1);
            const size_t ate = fim == std::string_view::npos ? s.size() : fim + 1;
            r.sql.append(s.substr(i, ate - i));
            i = ate;
        } else if (s.compare(i, 2, "--") == 0) {
            const size_t fim = s.find('\n', i);
            // The line break stays outside the run and is copied by the next turn.
            const size_t ate = fim == std::string_view::npos ? s.size() : fim;
            r.sql.append(s.substr(i, ate - i));
            i = ate;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t fim = s.find("*/", i + 2);
            const size_t ate = fim == std::string_view::npos ? s.size() : fim + 2;
            r.sql.append(s.substr(i, ate - i));
            i = ate;
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            r.sql.append("::");
            i += 2;
        } else if (c == ':' && i + 1 < s.size() && inicioDeNome(s[i + 1])) {
            // ":id = :Id" becomes "? = ?" with ID listed twice, while ":1" stays text because a
            // digit cannot start a name.
            size_t fim = i + 1;
            std::string nome;
            while (fim < s.size() && parteDeNome(s[fim]))
                nome.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(s[fim++]))));
            r.names.push_back(std::move(nome));
            r.sql.push_back('?');
            i = fim;
        } else {
            r.sql.push_back(c);
            ++i;
        }
    }
    return r;
}

size_t pulaEspacosEComentarios(std::string_view s, size_t i)
{
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t fim = s.find("*/", i + 2);
            i = fim == std::string_view::npos ? s.size() : fim + 2;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace audesp::db
