#pragma once

#include <libxml/tree.h>

#include <span>
#include <string_view>

namespace audesp {

class TXMLDocument;
class TXMLNode;
struct XmlTipo;

// A child class registration: children whose qualified or local name equals `tag` are bound to `tipo`.
struct XmlRegistro {
    std::string_view tag;
    const XmlTipo* tipo;
};

// The static description of one binding class, written once per court schema type: the class name,
// its base class, the element names its accessors address (those of the base first, each with a
// cached child slot in the node object), the child registrations it makes (its own, then the base's)
// and the factory that makes the node object of an element (in the document's memory).
struct XmlTipo {
    std::string_view nome;
    const XmlTipo* base;
    std::span<const std::string_view> elementos;
    std::span<const XmlRegistro> registros;
    TXMLNode* (*criar)(TXMLDocument& documento, xmlNode* no);
    // Two element names share a local name, so one child may fill more than one slot.
    bool nomesLocaisRepetidos;

    bool derivaDe(const XmlTipo& outro) const
    {
        for (const XmlTipo* t = this; t != nullptr; t = t->base)
            if (t == &outro) return true;
        return false;
    }
};

// The local part of a qualified name ("Entidade" for "gen:Entidade").
constexpr std::string_view NomeLocal(std::string_view nome)
{
    const auto doisPontos = nome.find(':');
    return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

constexpr bool TemNomesLocaisRepetidos(std::span<const std::string_view> nomes)
{
    for (std::size_t i = 0; i < nomes.size(); ++i)
        for (std::size_t j = i + 1; j < nomes.size(); ++j)
            if (NomeLocal(nomes[i]) == NomeLocal(nomes[j])) return true;
    return false;
}

} // namespace audesp
