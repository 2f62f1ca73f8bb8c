/*
 * Resolves names against the static binding tables: a row name to its index, a prefix to its
 * namespace URI, a unit and schema name to the schema location text. Lookups by prefix end in
 * XmlUnidade::NamespaceDoPrefixo, which scans the namespaces the unit declares.
 */
#include "xml/XmlTipo.h"

#include "xml/ErroXml.h"
#include "xml/TXMLNode.h"

namespace audesp {

int XmlTipo::IndiceDoCampo(std::string_view nomeDoCampo) const
{
    // Stem and tag are both tested on a row before moving on, so the first matching row in table
    // order wins.
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nome == nomeDoCampo || campos[i].tag == nomeDoCampo) return static_cast<int>(i);
    throw ErroXml(ErroXml::Categoria::CampoInexistente,
                  "A classe " + std::string(nome) + " não tem o campo \"" + std::string(nomeDoCampo) + "\"");
}

std::string XmlTipo::NamespaceDoCampo(const XmlCampo& campo) const
{
    const auto prefixo = campo.prefixo();
    // An unprefixed row must stop here: looking up an empty prefix would give the unit's default
    // namespace instead of an empty text.
    if (prefixo.empty() || unidade == nullptr) return {};
    return unidade->NamespaceDoPrefixo(prefixo);
}

std::string XmlNamespace::Uri(std::string_view base) const
{
    // No separator is inserted, so `base` must bring its own trailing slash: "x/" and "generico"
    // give "x/generico".
    return doTribunal ? std::string(base) + std::string(caminho) : std::string(caminho);
}

std::string XmlUnidade::NamespaceDoPrefixo(std::string_view prefixo, std::string_view base) const
{
    for (const XmlNamespace& ns : namespaces)
        if (ns.prefixo == prefixo) return ns.Uri(base);
    return {};
}

std::string XmlEsquema::Local(std::string_view nomeSchema, std::string_view base) const
{
    return unidade->NamespaceDoPrefixo(prefixo, base) + " " + std::string(antesDaPasta) + std::string(subida) +
           std::string(pasta) + "/" + std::string(nomeSchema) + ".XSD";
}

void XmlUnidade::DeclaraNamespaces(TXMLNode& noRaiz, std::string_view base) const
{
    for (const XmlNamespace& ns : namespaces) noRaiz.DeclareNamespace(ns.prefixo, ns.Uri(base));
}

}  // namespace audesp
