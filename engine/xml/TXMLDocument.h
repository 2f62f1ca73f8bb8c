#pragma once

#include "xml/LibXml.h"
#include "xml/TXMLNode.h"
#include "xml/XmlRef.h"
#include "xml/XmlTipo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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

// About how much text the streamed road gathers before a piece goes to its destination.
inline constexpr std::size_t PedacoDoArquivoXml = std::size_t{256} * 1024;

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
    // elements is dropped. Nothing is read from the network and no entity is substituted; the entities
    // are watched (VigiaDeEntidades), a refused reference being an error of form. Version() and
    // Encoding() become the file's. The root is then bound with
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
    // file writer applies). Throws std::logic_error once the streamed road has written part of it.
    std::string Texto() const;
    // The same text as lines, without line ends (the same error).
    std::vector<std::string> Linhas() const;
    // The same text handed to `destino` in pieces of about `tamanho` bytes, so that nothing but the
    // tree and one piece is held at a time. On the streamed road, once part of the text went to the
    // streamed destination, only the rest goes, and only to that destination (std::logic_error for
    // another).
    void EscreveTexto(DestinoDeTexto& destino, std::size_t tamanho = std::size_t{256} * 1024) const;

    // The streamed road of a large document, for the builder of a document whose items come one after
    // the other under one element, `dono`. From this call on, whenever a list of `dono` gets a new
    // item and about `limite` bytes of text were produced since the last piece went, everything that
    // stands before the new item goes to `destino` and leaves the tree: the declaration, the start
    // tags of `dono` and of its ancestors, what stands before them, and the earlier items. The tree
    // then holds the ancestors, the items not yet written and little else, however many items come;
    // EscreveTexto hands the rest over at the end. The text is the same, byte for byte, as the tree
    // road's.
    //
    // What was written is final: the builder must not reach it again (a handle onto a written element
    // is no longer valid, an element looked up by name again is created anew at the end, and a list
    // counts only the items not yet written). Nothing is written while the text cannot be cut into
    // whole lines there (indentation off, or an ancestor holding text): the whole text then goes at
    // the end. The document owns `destino`.
    // Throws std::invalid_argument when `dono` is not an element of this document's tree, and
    // std::logic_error when the road is already taken.
    void EscreveAoProduzir(XmlRef<TXMLNode> dono, std::unique_ptr<DestinoDeTexto> destino,
                           std::size_t limite = PedacoDoArquivoXml);
    // The streamed destination; null on the tree road.
    DestinoDeTexto* DestinoContinuo() const { return continuo_.get(); }

    xmlDoc* DocLibXml() const { return doc_.get(); }

    // For the binding classes' factories: a node object of class T for the element, made in the
    // document's memory and destroyed with the document.
    template <class T>
    T* Constroi(xmlNode* no)
    {
        static_assert(alignof(T) <= kAlinhamentoDosNos);
        void* memoria = memoria_.allocate(sizeof(T), kAlinhamentoDosNos);
        try {
            T* objeto = ::new (memoria) T(*this, no);
            static_cast<TXMLNode*>(objeto)->tamanhoDoObjeto_ = static_cast<std::uint32_t>(sizeof(T));
            return objeto;
        } catch (...) {
            memoria_.deallocate(memoria, sizeof(T), kAlinhamentoDosNos);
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
    // The node objects of the element and its descendants destroyed (their memory given back when
    // `devolve`), then the element itself unless `soObjetos`.
    void DestroiObjetos(xmlNode* no, bool devolve);
    // The streamed road: a new item of `dono`, and the writing of what stands before it.
    void ItemProduzido(const xmlNode* dono, xmlNode* novo);
    void EscreveAte(xmlNode* novo);
    // A written element out of the tree for good, its memory released now.
    void Libera(xmlNode* no);

    Opcoes opcoes_;
    std::string versao_ = "1.0";
    std::string codificacao_;
    XmlDocPtr doc_;
    // Node objects and their slots come from one pool, released at once with the document; the
    // streamed road gives the memory of written ones back to it for the next items.
    static constexpr std::size_t kAlinhamentoDosNos = alignof(std::max_align_t);
    std::pmr::unsynchronized_pool_resource memoria_;
    std::vector<XmlNodePtr> descartados_;
    std::size_t tamanhoEstimado_ = 0;  // about the length of the text, to size it at once
    std::string tagRaiz_;
    std::string namespaceRaiz_;
    const XmlTipo* tipoRaiz_ = nullptr;

    // The streamed road: the destination, the element whose items are streamed, the elements whose
    // start tags are written (the root down to it), the estimated size of the text already written.
    std::unique_ptr<DestinoDeTexto> continuo_;
    xmlNode* donoContinuo_ = nullptr;
    std::vector<xmlNode*> abertos_;
    std::size_t limiteContinuo_ = 0;
    std::size_t estimadoEscrito_ = 0;
    bool semCorteEmLinhas_ = false;
    std::string pedacoContinuo_;
};

}  // namespace audesp
