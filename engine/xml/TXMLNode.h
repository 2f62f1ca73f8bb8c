#pragma once

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "xml/ErroXml.h"
#include "xml/XmlRef.h"
#include "xml/XmlTipo.h"
#include "xml/XmlValor.h"

#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace audesp {

class TXMLDocument;
class TXMLNodeCollection;

// One element of a document's tree, bound to a binding class. The object holds no value of its own:
// every value lives in the element tree. The document makes one object per element, the first time
// the element is reached, and owns it; callers hold `IXMLNode` handles (XmlRef).
//
// Lookup by name (ChildNode and every generated accessor): the first child element whose qualified
// name equals a prefixed name ("gen:Entidade", whatever the namespaces: so it is found in a document
// read from a file too, where the parent is in the default namespace), or whose local name equals the
// name and, when this element has a namespace, is in that namespace. A missing child is created at the end of this
// element's children, so the order of the children is the order of first access:
//   - "p:Nome" is created in the namespace declared for prefix "p" on this element or its nearest
//     ancestor that declares it (with no declaration: named "p:Nome", without namespace);
//   - "Nome" under a prefixed element takes that element's prefix and namespace ("Numero" under
//     "gen:CNPJ" is created as "gen:Numero"); otherwise it is created as "Nome" in this element's
//     namespace;
//   - an unprefixed list item of a unit whose items stay as registered (XmlUnidade) is created as
//     "Nome" in no namespace, whatever its owner's prefix.
// The children named by a generated class's accessors are cached per object (one slot each), so a
// lookup costs the same however many children the element has.
//
// Binding: a child is bound to the first class registered on this element's class (its own
// registrations, then its base's) whose tag equals the child's qualified or local name, whatever the
// child's namespace (the classes register with an empty namespace); with none it is bound to TXMLNode
// itself.
//
// Errors: ErroXml (categories ElementoAusente, ConteudoNaoTexto, InterfaceIncompativel) and
// ErroConversao for an integer read from a text that is not a 32-bit decimal integer. A failed call
// changes nothing in the tree apart from the child that its lookup may have created.
class TXMLNode {
public:
    static const XmlTipo tipo;

    TXMLNode(TXMLDocument& documento, xmlNode* no, const XmlTipo& tipoDoObjeto = tipo);
    virtual ~TXMLNode() = default;
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    std::string NodeName() const;      // qualified name, "gen:Entidade"
    std::string LocalName() const;     // "Entidade"
    std::string Prefix() const;        // "gen", empty when unprefixed
    std::string NamespaceURI() const;  // empty when the element has no namespace in the tree
    const XmlTipo& Tipo() const { return *tipo_; }
    TXMLDocument& OwnerDocument() const { return *documento_; }

    // The element's own text: the content of its single text child (an element without children gets
    // an empty text child and yields ""). Throws ErroXml (ConteudoNaoTexto) for any other content.
    std::string Text();
    // Makes the string the element's only content (child elements removed from the tree).
    void SetText(std::string_view texto);

    // Unprefixed attributes; a missing attribute reads as "".
    std::string GetAttribute(std::string_view nome) const;
    void SetAttribute(std::string_view nome, std::string_view valor);
    // An attribute in a namespace ("xsi:schemaLocation"); the prefix is declared on this element when
    // no declaration of it for that namespace is in scope.
    void SetAttributeNS(std::string_view nomeQualificado, std::string_view namespaceURI, std::string_view valor);
    // Declares a prefix (empty: the default namespace) on this element, after its earlier
    // declarations; declaring a prefix again replaces its URI.
    void DeclareNamespace(std::string_view prefixo, std::string_view uri);

    // The child of that name, created when missing (see the class comment).
    XmlRef<TXMLNode> ChildNode(std::string_view nome);
    // A new child of that name appended after the last child, named by the same rules.
    XmlRef<TXMLNode> AddChild(std::string_view nome);

    // Generic access by the rows of the node's class (Tipo().campos, Tipo().IndiceDoCampo("name")), for
    // builders, generators and load maps that name their elements by the declaration: the same
    // element, the same order of first access and the same errors as the row's typed accessor.
    //   LeCampo: the text of a value row (its element reached, so created when missing; or its attribute);
    //   GravaCampo: writes the value in the row's kind formatting (TextoDoValor, XmlValor.h);
    //   FilhoDoCampo: the child of a complex row, created when missing;
    //   ListaDoCampo: the list object of a list row;
    //   NovoItemDoCampo: a new item of a list row (Add); an item of a list of simple values holds the
    //   value, an item of a list of a class takes none.
    // Throw ErroXml: CampoInexistente for an index outside the rows, CampoDeOutraEspecie for a row of
    // another kind (a value for a complex row...); ErroConversao for a value the row's kind cannot
    // take (nothing is written then).
    std::string LeCampo(int campo);
    void GravaCampo(int campo, const XmlValor& valor);
    XmlRef<TXMLNode> FilhoDoCampo(int campo);
    TXMLNodeCollection& ListaDoCampo(int campo);
    XmlRef<TXMLNode> NovoItemDoCampo(int campo, const XmlValor& valor = {});

    // This node as the interface of a binding class; throws ErroXml (InterfaceIncompativel) when the
    // element is not bound to that class or to a class derived from it.
    template <class T>
    XmlRef<T> As()
    {
        VerificaTipo(T::tipo);
        return XmlRef<T>(static_cast<T*>(this));
    }

    xmlNode* NoLibXml() const { return no_; }

protected:
    enum : int { SlotFim = 0 };

    std::string LerTexto(int slot);
    void GravarTexto(int slot, std::string_view valor);
    std::int32_t LerInteiro(int slot);
    void GravarInteiro(int slot, std::int32_t valor);
    std::int64_t LerInteiro64(int slot);
    void GravarInteiro64(int slot, std::int64_t valor);
    // An amount written with two decimals and a point, rounded by the rule.
    void GravarValor(int slot, const Decimal& valor, Arredondamento regra);
    // A date written as YYYY-MM-DD.
    void GravarData(int slot, const Date& data);
    std::int32_t LerAtributoInteiro(std::string_view nome) const;
    void GravarAtributoInteiro(std::string_view nome, std::int32_t valor);

    template <class T>
    XmlRef<T> Filho(int slot)
    {
        return FilhoLigado(slot).template As<T>();
    }

private:
    friend class TXMLDocument;
    friend class TXMLNodeCollection;

    TXMLNode& FilhoLigado(int slot);
    const XmlCampo& CampoDeIndice(int indice) const;
    [[noreturn]] void EspecieErrada(const XmlCampo& campo, const char* oQueNaoE) const;
    void VerificaTipo(const XmlTipo& esperado) const;
    xmlNode* Elemento(int slot);
    xmlNode* CriaElemento(std::string_view nome) const;
    xmlNode* CriaItem(std::string_view tag) const;
    void Anexa(xmlNode* filho, int slotConhecido);
    void InsereAntes(xmlNode* filho, xmlNode* referencia);
    void Remove(xmlNode* filho);
    // Takes the child out of the tree without keeping it (the streamed road frees it).
    void Solta(xmlNode* filho);
    void Indexa();
    void ConteudoSubstituido();
    bool Combina(const xmlNode* filho, std::string_view nome) const;
    std::uint64_t versaoFilhos() const { return versaoFilhos_; }

    TXMLDocument* documento_;
    xmlNode* no_;
    const XmlTipo* tipo_;
    xmlNode** slots_;  // one per element of the type, in the document's memory
    bool indexado_;
    std::uint32_t tamanhoDoObjeto_ = 0;  // what the document allocated for the object
    std::uint64_t versaoFilhos_ = 0;
};

using IXMLNode = XmlRef<TXMLNode>;

}  // namespace audesp
