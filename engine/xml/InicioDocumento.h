#pragma once

#include <string_view>

#include "xml/TXMLDocument.h"
#include "xml/TXMLNode.h"
#include "xml/XmlTipo.h"

namespace audesp {

// Starts a court document from its unit's declaration: version "1.0", encoding "ISO-8859-1", the
// unit's root element and class, the unit's namespaces on the root in their order (below `base`)
// and xsi:schemaLocation for the schema `nomeSchema`. No generator types a namespace or an xsi
// address. Throws ErroXml (InterfaceIncompativel) when the document already has another root.
XmlRef<TXMLNode> IniciaDocumento(TXMLDocument& documento, const XmlEsquema& esquema, std::string_view nomeSchema,
                                 std::string_view base = NamespaceBaseAudesp);

// The same, the root bound to the unit's root class C.
template <class C>
XmlRef<C> IniciaDocumento(TXMLDocument& documento, const XmlEsquema& esquema, std::string_view nomeSchema,
                          std::string_view base = NamespaceBaseAudesp)
{
    return IniciaDocumento(documento, esquema, nomeSchema, base)->template As<C>();
}

}  // namespace audesp
