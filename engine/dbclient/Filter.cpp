/*
 * Builds row predicates and parses filter text into the same kind of predicate. Every field test
 * resolves its field name when it runs, reads the value and decides, while allOf and isNullOr
 * combine other predicates. The parser reads one token ahead, turns each condition into a call to
 * one of the builders and joins several with allOf, so written and built filters behave alike.
 * Field positions and converted values are cached behind shared pointers, so copies of a predicate
 * share one cache; as running a predicate can write to it, two threads must not run the same one
 * at once.
 */
#include "dbclient/Filter.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>

#include "common/Charset.h"
#include "dbclient/Dataset.h"
#include "dbclient/DbError.h"
#include "dbclient/FieldConvert.h"

namespace audesp::db {

namespace {

// A field name resolved once per dataset, with the comparison values in that field's type.
struct FieldRef {
    std::string nome;
    const Dataset* conjunto = nullptr;
    // The dataset's address alone is not enough: the same dataset can change its fields, and the
    // name may then stand at another position.
    std::uint64_t versao = 0;
    int indice = -1;

    int resolve(const DatasetRecord& r)
    {
        // A predicate run on one dataset and then on another looks the name up again at each
        // switch; on rows of the same dataset it only makes these two comparisons.
        if (&r.dataset() != conjunto || r.dataset().structureVersion() != versao) {
            indice = r.fieldIndex(nome);
            conjunto = &r.dataset();
            versao = r.dataset().structureVersion();
        }
        return indice;
    }
};

// A comparison value converted to the field's type; nullopt when the type cannot take it.
struct TypedValue {
    Value bruto;
    const Dataset* conjunto = nullptr;
    std::uint64_t versao = 0;
    std::optional<Value> convertido;

    // `campo` is not part of the cache key, so the caller must pass the position of one and the
    // same field name, resolved from the same record.
    const std::optional<Value>& get(const DatasetRecord& r, int campo)
    {
        if (conjunto != &r.dataset() || r.dataset().structureVersion() != versao) {
            // The key is stored before the conversion, so a failed conversion is remembered too
            // and is not tried again for each row.
            conjunto = &r.dataset();
            versao = r.dataset().structureVersion();
            try {
                convertido = FieldConvert::toFieldType(bruto, r.dataset().fieldDef(campo));
            } catch (const DbError&) {
                convertido.reset();
            }
        }
        return convertido;
    }
};

// Turns a three-way comparison into the operator's answer. Only the sign of `c` counts: -1
// satisfies Lt, Le and Ne.
bool applies(Filter::Op op, int c)
{
    switch (op) {
    case Filter::Op::Eq:
        return c == 0;
    case Filter::Op::Ne:
        return c != 0;
    case Filter::Op::Lt:
        return c < 0;
    case Filter::Op::Le:
        return c <= 0;
    case Filter::Op::Gt:
        return c > 0;
    case Filter::Op::Ge:
        return c >= 0;
    }
    return false;
}

// Lowers the ASCII and Latin-1 capitals, whose small letters lie exactly 32 code points higher: Ç
// (0xC7) becomes ç (0xE7). Other code points pass unchanged, and the locale plays no part.
std::string lowerUtf8(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    std::size_t pos = 0;
    while (pos < texto.size()) {
        char32_t cp = nextCodePoint(texto, pos);
        // 0xD7 is the multiplication sign; adding 32 would turn it into the division sign.
        if (cp >= 'A' && cp <= 'Z')
            cp += 32;
        else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            cp += 32;
        appendUtf8(r, cp);
    }
    return r;
}

// The result is a view into the caller's text, which must outlive it. The casts keep bytes above
// 127 from reaching isspace as negative numbers.
std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

bool likeMatch(std::string_view s, std::string_view p)
{
    // Iterative wildcard match with backtracking on the last '%'.
    std::size_t i = 0, j = 0, estrela = std::string_view::npos, marca = 0;
    while (i < s.size()) {
        if (j < p.size() && (p[j] == '_' || p[j] == s[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == '%') {
            // The '%' takes nothing at first. `estrela` remembers its place and `marca` the text
            // position from which the rest of the pattern is being tried.
            estrela = j++;
            marca = i;
        } else if (estrela != std::string_view::npos) {
            // Let the last '%' take one more byte and try the rest again. With "1102" and "1%2",
            // the '2' fails at positions 1 and 2, then matches at 3.
            j = estrela + 1;
            i = ++marca;
        } else
            return false;
    }
    while (j < p.size() && p[j] == '%') ++j;
    // The text is used up, so what is left of the pattern may only be '%': "1" matches "1%" but
    // not "1_".
    return j == p.size();
}

// Shared base of the text tests: `teste` gets the field's value as text and is not called for a
// NULL, which matches nothing, not even an empty search text.
template <class Teste>
Filter::Predicate onText(std::string campo, Teste teste)
{
    auto ref = std::make_shared<FieldRef>(FieldRef{std::move(campo)});
    return [ref, teste](const DatasetRecord& r) {
        const Value& v = r.value(ref->resolve(r));
        if (isNull(v)) return false;
        return teste(FieldConvert::toText(v));
    };
}

// --- expression parser ---

enum class Tok { Ident, Number, String, Op, End };

struct Token {
    Tok tipo;
    std::string texto;
};

// Recursive-descent parser with one token of lookahead in `atual_`. Each parsing method starts on
// its first token and leaves `atual_` on the first one it did not use. The text is held as a view,
// so a Parser must not outlive it; the predicates get their own strings.
class Parser {
public:
    Parser(std::string_view texto, std::vector<std::string>* campos) : texto_(texto), campos_(campos) {}

    Filter::Predicate parseAll()
    {
        std::vector<Filter::Predicate> partes;
        avanca();
        partes.push_back(condicao());
        while (atual_.tipo == Tok::Ident && FieldConvert::upper(atual_.texto) == "AND") {
            avanca();
            partes.push_back(condicao());
        }
        // Anything left over is an error, so "A = 1 OR B = 2" fails at OR instead of being cut to
        // its first condition.
        if (atual_.tipo != Tok::End) falha();
        if (partes.size() == 1) return partes.front();
        return Filter::allOf(std::move(partes));
    }

private:
    // Quotes the whole expression, not the place of the error. Being noreturn, it can end a branch
    // of a method that must return a value.
    [[noreturn]] void falha()
    {
        throw DbError(DbError::Category::Usage, "Expressão de filtro inválida: " + std::string(texto_));
    }

    bool palavra(const Token& t, std::string_view p)
    {
        return t.tipo == Tok::Ident && FieldConvert::upper(t.texto) == p;
    }

    Filter::Predicate condicao()
    {
        // AND and NULL cannot be field names, so "AND = 1" fails here.
        if (atual_.tipo != Tok::Ident || palavra(atual_, "AND") || palavra(atual_, "NULL")) falha();
        std::string campo = atual_.texto;
        // Names are added as met, repeats included: "SALDO > 0 AND SALDO<>NULL" adds SALDO twice.
        // Names read before a syntax error stay in the list.
        if (campos_) campos_->push_back(campo);
        avanca();
        if (palavra(atual_, "LIKE")) {
            avanca();
            if (atual_.tipo != Tok::String) falha();
            std::string padrao = atual_.texto;
            avanca();
            return Filter::like(std::move(campo), std::move(padrao));
        }
        if (palavra(atual_, "IS")) {
            avanca();
            bool negado = false;
            if (palavra(atual_, "NOT")) {
                negado = true;
                avanca();
            }
            if (!palavra(atual_, "NULL")) falha();
            avanca();
            return negado ? Filter::isNotNull(std::move(campo)) : Filter::isNull(std::move(campo));
        }
        if (atual_.tipo != Tok::Op) falha();
        const std::string op = atual_.texto;
        avanca();
        // NULL goes to the null tests because compare would match nothing with it. Only equality
        // and inequality have a meaning here; "X < NULL" is refused.
        if (palavra(atual_, "NULL")) {
            avanca();
            if (op == "=") return Filter::isNull(std::move(campo));
            if (op == "<>" || op == "!=") return Filter::isNotNull(std::move(campo));
            falha();
        }
        Value valor;
        if (atual_.tipo == Tok::String)
            valor = atual_.texto;
        else if (atual_.tipo == Tok::Number)
            valor = numero(atual_.texto);
        else
            falha();
        avanca();
        return Filter::compare(std::move(campo), operador(op), std::move(valor));
    }

    // An integer when it is one and fits, else an exact decimal; a number out of every range is a
    // bad expression like any other.
    Value numero(const std::string& texto)
    {
        std::int64_t n = 0;
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
        // The whole token must be used: for "1.50" from_chars stops at the point with 1, so the
        // text goes on to Decimal, as does an integer too large for 64 bits.
        if (erro == std::errc() && fim == texto.data() + texto.size()) return n;
        Decimal d;
        try {
            if (Decimal::tryParse(texto, d)) return d;
        } catch (const std::exception&) {
        }
        falha();
    }

    // Maps the operator's text, with both spellings of "not equal" giving Ne. The list must match
    // the one in avanca.
    Filter::Op operador(const std::string& op)
    {
        if (op == "=") return Filter::Op::Eq;
        if (op == "<>" || op == "!=") return Filter::Op::Ne;
        if (op == "<") return Filter::Op::Lt;
        if (op == "<=") return Filter::Op::Le;
        if (op == ">") return Filter::Op::Gt;
        if (op == ">=") return Filter::Op::Ge;
        falha();
    }

    // Reads the next token into `atual_`, skipping white space before it. At the end it gives End,
    // however often it is called.
    void avanca()
    {
        while (pos_ < texto_.size() && std::isspace(static_cast<unsigned char>(texto_[pos_]))) ++pos_;
        if (pos_ >= texto_.size()) {
            atual_ = {Tok::End, {}};
            return;
        }
        const char c = texto_[pos_];
        // A name may contain '$' but not start with it. Keywords come out as Ident too and are
        // told apart by the parsing methods, in any letter case.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t inicio = pos_;
            while (pos_ < texto_.size() && (std::isalnum(static_cast<unsigned char>(texto_[pos_])) ||
                                            texto_[pos_] == '_' || texto_[pos_] == '$'))
                ++pos_;
            atual_ = {Tok::Ident, std::string(texto_.substr(inicio, pos_ - inicio))};
            return;
        }
        // A sign or point starts a number only when a digit follows, so "-5" and ".5" are numbers
        // while "-.5" is refused.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            ((c == '-' || c == '.') && pos_ + 1 < texto_.size() &&
             std::isdigit(static_cast<unsigned char>(texto_[pos_ + 1])))) {
            const std::size_t inicio = pos_++;
            bool ponto = c == '.';
            // A second point ends the number: "1.2.3" gives 1.2 and then .3, which parseAll
            // refuses as leftover.
            while (pos_ < texto_.size() &&
                   (std::isdigit(static_cast<unsigned char>(texto_[pos_])) || (texto_[pos_] == '.' && !ponto))) {
                ponto = ponto || texto_[pos_] == '.';
                ++pos_;
            }
            atual_ = {Tok::Number, std::string(texto_.substr(inicio, pos_ - inicio))};
            return;
        }
        if (c == '\'') {
            std::string s;
            ++pos_;
            for (;;) {
                if (pos_ >= texto_.size()) falha();
                if (texto_[pos_] == '\'') {
                    // Two quotes in a row stand for one inside the text: 'D''Oeste' gives D'Oeste.
                    // A single quote closes it.
                    if (pos_ + 1 < texto_.size() && texto_[pos_ + 1] == '\'') {
                        s += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                s += texto_[pos_++];
            }
            atual_ = {Tok::String, std::move(s)};
            return;
        }
        // The two-character operators come first; otherwise "<=" would be read as "<" and leave a
        // stray "=".
        for (std::string_view op : {"<>", "<=", ">=", "!=", "=", "<", ">"}) {
            if (texto_.substr(pos_, op.size()) == op) {
                pos_ += op.size();
                atual_ = {Tok::Op, std::string(op)};
                return;
            }
        }
        falha();
    }

    std::string_view texto_;
    std::vector<std::string>* campos_;
    std::size_t pos_ = 0;
    Token atual_{Tok::End, {}};
};

}  // namespace

Filter::Predicate Filter::compare(std::string campo, Op op, Value valor)
{
    struct State {
        FieldRef ref;
        TypedValue valor;
    };
    // The closure's call operator is const, so the caches it updates live behind a pointer.
    auto st = std::make_shared<State>(
        State{FieldRef{std::move(campo), nullptr, 0, -1}, TypedValue{std::move(valor), nullptr, 0, std::nullopt}});
    return [st, op](const DatasetRecord& r) {
        const int i = st->ref.resolve(r);
        const Value& v = r.value(i);
        if (db::isNull(v)) return false;
        const auto& alvo = st->valor.get(r, i);
        // A value that is NULL or does not fit the field's type matches nothing, even under Ne:
        // text that is no number is not "different" from an integer field.
        if (!alvo || db::isNull(*alvo)) return false;
        return applies(op, FieldConvert::compare(v, *alvo));
    };
}

Filter::Predicate Filter::between(std::string campo, Value minimo, Value maximo)
{
    // `campo` is copied into each part, since it may still be needed for the next one or for
    // isNotNull. With both sides open a NULL field still fails, as it would with a limit.
    std::vector<Predicate> partes;
    if (!db::isNull(minimo)) partes.push_back(compare(campo, Op::Ge, std::move(minimo)));
    if (!db::isNull(maximo)) partes.push_back(compare(campo, Op::Le, std::move(maximo)));
    if (partes.empty()) return isNotNull(std::move(campo));
    return allOf(std::move(partes));
}

// An empty `trecho` is found in every text, so it lets through all rows whose field is not NULL.
Filter::Predicate Filter::contains(std::string campo, std::string trecho)
{
    return onText(std::move(campo),
                  [t = std::move(trecho)](const std::string& s) { return s.find(t) != std::string::npos; });
}

Filter::Predicate Filter::beginsWith(std::string campo, std::string prefixo)
{
    return onText(std::move(campo), [p = std::move(prefixo)](const std::string& s) { return s.starts_with(p); });
}

Filter::Predicate Filter::containsLower(std::string campo, std::string trecho)
{
    // The search text is trimmed and lowered once, here; only the field's text is lowered for each
    // row.
    std::string alvo = lowerUtf8(trimmed(trecho));
    return onText(std::move(campo),
                  [alvo](const std::string& s) { return lowerUtf8(s).find(alvo) != std::string::npos; });
}

Filter::Predicate Filter::like(std::string campo, std::string padrao)
{
    return onText(std::move(campo), [p = std::move(padrao)](const std::string& s) { return likeMatch(s, p); });
}

Filter::Predicate Filter::isNull(std::string campo)
{
    auto ref = std::make_shared<FieldRef>(FieldRef{std::move(campo)});
    return [ref](const DatasetRecord& r) { return db::isNull(r.value(ref->resolve(r))); };
}

Filter::Predicate Filter::isNotNull(std::string campo)
{
    auto ref = std::make_shared<FieldRef>(FieldRef{std::move(campo)});
    return [ref](const DatasetRecord& r) { return !db::isNull(r.value(ref->resolve(r))); };
}

// equals never matches a NULL field, so that case needs its own test. Without values this is the
// same as isNull.
Filter::Predicate Filter::isNullOr(std::string campo, std::vector<Value> valores)
{
    std::vector<Predicate> iguais;
    for (auto& v : valores) iguais.push_back(equals(campo, std::move(v)));
    auto nulo = isNull(std::move(campo));
    return [nulo, iguais](const DatasetRecord& r) {
        if (nulo(r)) return true;
        for (const auto& p : iguais)
            if (p(r)) return true;
        return false;
    };
}

// Stops at the first part that refuses the row. Empty predicates, such as parse gives for an empty
// text, are skipped, and an empty list accepts every row.
Filter::Predicate Filter::allOf(std::vector<Predicate> partes)
{
    return [partes = std::move(partes)](const DatasetRecord& r) {
        for (const auto& p : partes)
            if (p && !p(r)) return false;
        return true;
    };
}

Filter::Predicate Filter::parse(std::string_view expressao, std::vector<std::string>* campos)
{
    // Blank text returns before the parser, which would refuse it for want of a field name;
    // `campos` is left untouched.
    if (trimmed(expressao).empty()) return {};
    return Parser(expressao, campos).parseAll();
}

}  // namespace audesp::db
