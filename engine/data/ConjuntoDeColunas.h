#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace audesp {

// The answer of the current-account column sets and of the balances-matrix pieces: nothing (the
// rules have no entry for that type, set, mode or year), a list of column names, or one SQL text.
// The three cases stay apart: an empty list and an empty text are answers, not nothing.
class ConjuntoDeColunas {
public:
    // Nothing.
    ConjuntoDeColunas() = default;
    static ConjuntoDeColunas Lista(std::vector<std::string> nomes)
    {
        ConjuntoDeColunas c;
        c.valor_ = std::move(nomes);
        return c;
    }
    static ConjuntoDeColunas Texto(std::string texto)
    {
        ConjuntoDeColunas c;
        c.valor_ = std::move(texto);
        return c;
    }

    bool nada() const { return std::holds_alternative<std::monostate>(valor_); }
    bool ehLista() const { return std::holds_alternative<std::vector<std::string>>(valor_); }
    bool ehTexto() const { return std::holds_alternative<std::string>(valor_); }
    // The names, first at index 0. Throws std::logic_error when the answer is no list.
    const std::vector<std::string>& lista() const
    {
        if (!ehLista()) throw std::logic_error("O conjunto de colunas não é uma lista de nomes");
        return std::get<std::vector<std::string>>(valor_);
    }
    // The SQL text. Throws std::logic_error when the answer is no text.
    const std::string& texto() const
    {
        if (!ehTexto()) throw std::logic_error("O conjunto de colunas não é um texto");
        return std::get<std::string>(valor_);
    }

    bool operator==(const ConjuntoDeColunas&) const = default;

private:
    std::variant<std::monostate, std::vector<std::string>, std::string> valor_;
};

}  // namespace audesp
