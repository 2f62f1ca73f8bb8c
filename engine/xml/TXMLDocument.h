#pragma once

#include "xml/LibXml.h"
#include "xml/TXMLNode.h"
#include "xml/XmlRef.h"
#include "xml/XmlTipo.h"

#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// An XML document built through binding classes: it owns the libxml2 tree and every node and list
// object bound to it; handles onto them stay valid until the document goes. Elements removed from the
// tree are kept until then, so a handle onto a removed element still works.
//
// A document and its bindings belong to one thread.
class TXMLDocument {
public:
    struct Opcoes {
        bool criacaoAutomatica = true;  // a lookup creates a missing child (off: ErroXml ElementoAusente)
        bool indentacao = true;         // the text is indented by two blanks per level
    };

    TXMLDocument();
    explicit TXMLDocument(Opcoes opcoes);
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    const Opcoes& opcoes() const { return opcoes_; }
    // The XML declaration of the text: version "1.0" unless changed; no encoding unless set.
    void SetVersion(std::string_view versao) { versao_ = versao; }
    void SetEncoding(std::string_view codificacao) { codificacao_ = codificacao; }
    const std::string& Version() const { return versao_; }
    const std::string& Encoding() const { return codificacao_; }

    // Registers class T for the root tag (registration namespace `namespaceURI`), creates the root
    // element with that tag (no prefix, no namespace) when the document has none, and returns the root
    // bound to T. Throws ErroXml (InterfaceIncompativel) when an existing root is not bound to T.
    template <class T>
    XmlRef<T> GetDocBinding(std::string_view tag, std::string_view namespaceURI = {})
    {
        return LigaRaiz(tag, namespaceURI, T::tipo).template As<T>();
    }
    // The root element; an empty handle when there is none.
    XmlRef<TXMLNode> DocumentElement();

    // The document's text: the XML declaration, then the tree, lines separated by "\n" (UTF-8, as
    // every string of the program; the declaration names the encoding set with SetEncoding, which the
    // file writer applies).
    std::string Texto() const;
    // The same text as lines, without line ends.
    std::vector<std::string> Linhas() const;

    xmlDoc* DocLibXml() const { return doc_.get(); }

    // For the binding classes' factories: a node object of class T for the element, made in the
    // document's memory and destroyed with the document.
    template <class T>
    T* Constroi(xmlNode* no)
    {
        nos_.emplace_back();
        try {
            T* objeto = ::new (memoria_.allocate(sizeof(T), alignof(T))) T(*this, no);
            nos_.back().reset(objeto);
            return objeto;
        } catch (...) {
            nos_.pop_back();
            throw;
        }
    }

private:
    friend class TXMLNode;
    friend class TXMLNodeCollection;

    TXMLNode& LigaRaiz(std::string_view tag, std::string_view namespaceURI, const XmlTipo& tipo);
    // The node object of an element, binding it on first use by its parent's registrations.
    TXMLNode& NoDe(xmlNode* no);
    const XmlTipo& TipoDoFilho(const xmlNode* filho);
    // A name kept by the document's dictionary (element names are interned; texts are not: the
    // dictionary of libxml2 2.9 stops growing and would make many distinct texts slow).
    const xmlChar* Interna(std::string_view texto);
    xmlNode* NovoElemento(xmlNs* ns, std::string_view nome);
    xmlNode* NovoTexto(std::string_view texto);
    void DefineTexto(xmlNode* elemento, std::string_view texto);
    // Takes an unlinked element out of the tree for good, keeping its memory until the document goes.
    void Descarta(xmlNode* no);
    xmlNode** NovosSlots(std::size_t quantos);

    Opcoes opcoes_;
    std::string versao_ = "1.0";
    std::string codificacao_;
    XmlDocPtr doc_;
    // Node objects and their slots live in one arena, released at once with the document.
    std::pmr::monotonic_buffer_resource memoria_{std::size_t{64} * 1024};
    struct DestroiNo {
        void operator()(TXMLNode* objeto) const { objeto->~TXMLNode(); }  // the memory is the arena's
    };
    std::vector<std::unique_ptr<TXMLNode, DestroiNo>> nos_;
    std::vector<XmlNodePtr> descartados_;
    std::size_t tamanhoEstimado_ = 0;  // about the length of the text, to size it at once
    std::string tagRaiz_;
    std::string namespaceRaiz_;
    const XmlTipo* tipoRaiz_ = nullptr;
};

} // namespace audesp
