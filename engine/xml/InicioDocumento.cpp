/*
 * Sets the document's version and encoding, binds its root from the schema's unit, then puts
 * namespaces and schema location on that root, both given the same `base`.
 */
#include "xml/InicioDocumento.h"

namespace audesp {

XmlRef<TXMLNode> IniciaDocumento(TXMLDocument& documento, const XmlEsquema& esquema, std::string_view nomeSchema,
                                 std::string_view base)
{
    documento.SetVersion("1.0");
    documento.SetEncoding("ISO-8859-1");
    XmlRef<TXMLNode> raiz = documento.GetDocBinding(*esquema.unidade);
    esquema.unidade->DeclaraNamespaces(*raiz, base);
    raiz->SetAttributeNS("xsi:schemaLocation", NamespaceInstanciaXsd, esquema.Local(nomeSchema, base));
    return raiz;
}

}  // namespace audesp
