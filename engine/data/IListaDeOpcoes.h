#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// A list control that the chart rules fill with options or codes and from which they read the
// options the user ticked. The desktop gives it its widgets (a checkable list, a combo box that
// keeps a value per item, the pick list of a grid column); the engine has two forms of its own
// (ListaDeCodigos, ListaDeNumeros). Every fill first clears the list, then adds the entries in order.
class IListaDeOpcoes {
public:
    virtual ~IListaDeOpcoes() = default;
    virtual void Limpa() = 0;
    // One entry: the text shown and its value (the option number or the code, as text).
    virtual void Adiciona(std::string_view texto, std::string_view valor) = 0;
    // The numbers of the ticked options, in the list's order; empty for a list without ticks.
    virtual std::vector<int> Marcados() const { return {}; }
};

// The list of codes: keeps the values of the entries, not their texts.
class ListaDeCodigos : public IListaDeOpcoes {
public:
    void Limpa() override { codigos.clear(); }
    void Adiciona(std::string_view, std::string_view valor) override { codigos.emplace_back(valor); }
    std::vector<std::string> codigos;
};

// A list of option numbers chosen by the caller: they are its ticked options, in its order. A fill
// replaces them by the numbers of the options offered.
class ListaDeNumeros : public IListaDeOpcoes {
public:
    ListaDeNumeros() = default;
    explicit ListaDeNumeros(std::vector<int> numerosIniciais) : numeros(std::move(numerosIniciais)) {}
    void Limpa() override { numeros.clear(); }
    void Adiciona(std::string_view, std::string_view valor) override;
    std::vector<int> Marcados() const override { return numeros; }
    std::vector<int> numeros;
};

}  // namespace audesp
