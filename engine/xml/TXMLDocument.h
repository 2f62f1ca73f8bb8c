#pragma once

#include "xml/LibXml.h"
#include "xml/TXMLNode.h"
#include "xml/XmlRef.h"
#include "xml/XmlTipo.h"

#include <filesystem>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// Receives a document's text piece by piece; each piece is made of whole lines, each ended by "\n",
// except the last piece, which ends the text without one.
class DestinoDeTexto {
public:
    virtual ~DestinoDeTexto() = default;
    virtual void Recebe(std::string_view pedaco) = 0;
};

// An XML document built through binding classes, or read from a file and walked through them: it
// owns the libxml2 tree and every node and list object bound to it; handles onto them stay valid
// until the document goes. Elements removed from the tree are kept until then, so a handle onto a
// removed element still works.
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

    // Reads the file into this document, which must be new (no root, no node bound). The encoding is
    // the one the XML declaration names (UTF-8 without one); a document declared ISO-8859-1 is read as
    // Windows-1252, its superset, as the program writes its own documents in it. Blank text between
    // elements is dropped. Version() and Encoding() become the file's. The root is then bound with
    // GetDocBinding, and its children through the same registrations as when building.
    // Throws ErroArquivo when the file cannot be read, ErroXml (DocumentoInvalido) naming the file, the
    // line, the column and the cause when it is not a well-formed XML document (nothing is kept then),
    // and std::logic_error when the document is not new.
    void LoadFromFile(const std::filesystem::path& arquivo);

    // Registers class T for the root tag (registration namespace `namespaceURI`), creates the root
    // element with that tag (no prefix, no namespace) when the document has none, and returns the root
    // bound to T. Throws ErroXml (InterfaceIncompativel) when an existing root is not bound to T.
    template <class T>
    XmlRef<T> GetDocBinding(std::string_view tag, std::string_view namespaceURI = {})
    {
        return LigaRaiz(tag, namespaceURI, T::tipo).template As<T>();
    }
    // The same for the root of a unit (its tag and class, an empty registration namespace), for code
    // that works by the declaration.
    XmlRef<TXMLNode> GetDocBinding(const XmlUnidade& unidade);
    // The root element; an empty handle when there is none.
    XmlRef<TXMLNode> DocumentElement();

    // The document's text: the XML declaration, then the tree, lines separated by "\n" (UTF-8, as
    // every string of the program; the declaration names the encoding set with SetEncoding, which the
    // file writer applies).
    std::string Texto() const;
    // The same text as lines, without line ends.
    std::vector<std::string> Linhas() const;
    // The same text handed to `destino` in pieces of about `tamanho` bytes, so that nothing but the
    // tree and one piece is held at a time.
    void EscreveTexto(DestinoDeTexto& destino, std::size_t tamanho = std::size_t{256} * 1024) const;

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
    std::string Declaracao() const;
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

}  // namespace audesp
