#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace audesp {

class TXMLDocument;
class TXMLNode;
class TXMLNodeCollection;
struct XmlTipo;
struct XmlUnidade;

// A child class registration: children whose qualified or local name equals `tag` are bound to `tipo`.
struct XmlRegistro {
    std::string_view tag;
    const XmlTipo* tipo;
};

// What one element or attribute of a binding class holds.
enum class XmlEspecie : std::uint8_t {
    Texto,            // a text element
    Inteiro,          // a 32-bit integer element, plain decimal digits
    Valor,            // an amount in a text element, "0.00"
    Data,             // a date in a text element, "YYYY-MM-DD"
    Complexo,         // a child element bound to a class
    Lista,            // repeated child elements bound to a class
    ListaDeTextos,    // repeated child elements holding a text each
    ListaDeInteiros,  // repeated child elements holding an integer each
    Atributo,         // an unprefixed text attribute
    AtributoInteiro,  // an unprefixed integer attribute
    Inteiro64,        // a 64-bit integer element, plain decimal digits
};

// One row of a binding class's table, at run time.
struct XmlCampo {
    std::string_view nome;  // the accessors' stem: Get<nome>, Set<nome>
    std::string_view tag;   // the element or attribute as the accessors address it ("gen:Entidade"); a list's item tag
    XmlEspecie especie;
    const XmlTipo* tipo;                         // the class of a complex element or of a list's items; null otherwise
    int slot;                                    // the element's slot in its node; -1 for attributes and lists
    TXMLNodeCollection& (*lista)(TXMLNode& no);  // the node's list object; lists only

    bool repetido() const
    {
        return especie == XmlEspecie::Lista || especie == XmlEspecie::ListaDeTextos ||
               especie == XmlEspecie::ListaDeInteiros;
    }
    bool atributo() const { return especie == XmlEspecie::Atributo || especie == XmlEspecie::AtributoInteiro; }
    // A text, integer, amount or date element, or an attribute: a value the generic access reads and writes.
    bool guardaValor() const { return especie != XmlEspecie::Complexo && !repetido(); }
    // The prefix the tag is written with ("gen" for "gen:Entidade"); empty when unprefixed, and then
    // the element takes its parent's prefix and namespace.
    std::string_view prefixo() const
    {
        const auto doisPontos = tag.find(':');
        return doisPontos == std::string_view::npos ? std::string_view() : tag.substr(0, doisPontos);
    }
};

// The static description of one binding class, written once per court schema type: the class name,
// its base class, the element names its accessors address (those of the base first, each with a
// cached child slot in the node object), the child registrations it makes (its own, then the base's),
// its rows (the base's first, in table order), its unit, and the factory that makes the node object
// of an element (in the document's memory).
struct XmlTipo {
    std::string_view nome;
    const XmlTipo* base;
    std::span<const std::string_view> elementos;
    std::span<const XmlRegistro> registros;
    std::span<const XmlCampo> campos;
    const XmlUnidade* unidade;
    TXMLNode* (*criar)(TXMLDocument& documento, xmlNode* no);
    // Two element names share a local name, so one child may fill more than one slot.
    bool nomesLocaisRepetidos;

    bool derivaDe(const XmlTipo& outro) const
    {
        for (const XmlTipo* t = this; t != nullptr; t = t->base)
            if (t == &outro) return true;
        return false;
    }
    // The index of the row named `nome` (its stem, "FonteRecursos", or its tag, "gen:Entidade").
    // Throws ErroXml (CampoInexistente) naming the class when it has no such row.
    int IndiceDoCampo(std::string_view nome) const;
    // The namespace URI the row's prefix stands for in the unit; empty for an unprefixed row.
    std::string NamespaceDoCampo(const XmlCampo& campo) const;
};

// The court's host part of the namespace URIs of the AUDESP documents.
inline constexpr std::string_view NamespaceBaseAudesp = "http://www.tce.sp.gov.br/audesp/xml/";

// A namespace a unit's root declares: `caminho` below the court's base ("generico"), or a whole URI.
struct XmlNamespace {
    std::string_view prefixo;  // empty: the default namespace
    std::string_view caminho;
    bool doTribunal;

    std::string Uri(std::string_view base = NamespaceBaseAudesp) const;
};

// One court schema unit: its name, its root element and class, and the namespaces its documents
// declare on the root, in declaration order.
struct XmlUnidade {
    std::string_view nome;
    std::string_view raiz;
    const XmlTipo* tipoDaRaiz;
    std::span<const XmlNamespace> namespaces;
    // Whether an unprefixed list item is created as it is registered, unprefixed and in no namespace
    // (the bid documents, whose writer then completes the prefix), instead of in its owner's namespace.
    bool itensComoRegistrados = false;

    // The URI declared for the prefix (empty: the default namespace); empty when the unit does not
    // declare it.
    std::string NamespaceDoPrefixo(std::string_view prefixo, std::string_view base = NamespaceBaseAudesp) const;
    // Declares the unit's namespaces on the root element, in order (the schema location is the builder's).
    void DeclaraNamespaces(TXMLNode& raiz, std::string_view base = NamespaceBaseAudesp) const;
};

// Where a unit's documents say their schema is: the namespace of `prefixo` (empty: the default one),
// then "../" + `pasta` + "/" + the schema name + ".XSD".
struct XmlEsquema {
    const XmlUnidade* unidade;
    std::string_view prefixo;
    std::string_view pasta;
    // What stands before "../" ("file:" in the bid documents); empty in the others.
    std::string_view antesDaPasta{};
    // The way up to the schema folder: "../", or "./" where the folder lies beside the file (the
    // pension documents).
    std::string_view subida{"../"};

    // The xsi:schemaLocation text for the schema `nomeSchema` ("AUDESP_CONTASCORRENTES_2022_A").
    std::string Local(std::string_view nomeSchema, std::string_view base = NamespaceBaseAudesp) const;
};

// The W3C namespace of the xsi: attributes.
inline constexpr std::string_view NamespaceInstanciaXsd = "http://www.w3.org/2001/XMLSchema-instance";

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

}  // namespace audesp
