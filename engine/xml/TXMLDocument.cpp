/*
 * Holds an XML document as a libxml2 tree, hangs typed TXMLNode objects on its elements, and
 * writes the tree as UTF-8 text. A document starts empty or is read by LoadFromFile, and
 * GetDocBinding then ties the root to its registered type; objects for elements are made on demand
 * by NoDe, parent before child. Texto and Linhas give the text in memory, while EscreveTexto sends
 * it in pieces to a destination. After EscreveAoProduzir, finished items are written and freed
 * while later ones are still being added, and EscreveTexto must then be given that same
 * destination to finish. The two roads share the EscritaXml formatter, the size estimate that new
 * nodes increase, and the list of start tags already written.
 */
#include "xml/TXMLDocument.h"

#include "common/ErroArquivo.h"
#include "xml/CodificacaoXml.h"
#include "xml/ErroXml.h"
#include "xml/VigiaDeEntidades.h"

#include <libxml/dict.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <strings.h>
#include <system_error>

namespace audesp {

namespace {

std::string_view Sv(const xmlChar* s)
{
    return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

// A missing namespace counts as an empty one. The lengths are compared first, so strncasecmp stays
// within both texts; letter case is ignored.
bool MesmoNamespace(std::string_view a, const xmlNs* ns)
{
    const auto b = ns == nullptr ? std::string_view() : Sv(ns->href);
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Matches an element against a registered tag with or without its prefix: an element DRPR whose
// namespace has the prefix fi answers to "fi:DRPR" and to "DRPR". Letter case counts.
bool TagConfere(const xmlNode* no, std::string_view tag)
{
    const auto nome = Sv(no->name);
    if (no->ns != nullptr && no->ns->prefix != nullptr) {
        const auto prefixo = Sv(no->ns->prefix);
        // The length test (2 + 1 + 4 = 7 for "fi:DRPR") comes first, so that the index of the
        // colon is inside the tag.
        if (tag.size() == prefixo.size() + 1 + nome.size() && tag.starts_with(prefixo) && tag[prefixo.size()] == ':' &&
            tag.ends_with(nome))
            return true;
        return nome == tag;
    }
    // Without a namespace prefix the colon may be part of the name itself, so the full name and
    // its local part are both tried.
    return nome == tag || NomeLocal(nome) == tag;
}

// The text of the tree, formatted as libxml2 formats it (two blanks per level; an element holding any
// text keeps its content on one line), written straight into one string: much faster than
// libxml2's own output buffers for documents of hundreds of megabytes. Texts stay UTF-8. With a
// destination, the whole lines written so far go to it whenever the string reaches the piece size.
class EscritaXml {
public:
    EscritaXml(std::string& saida, bool indentar, DestinoDeTexto* destino = nullptr, std::size_t pedaco = 0)
        : saida_(saida), indentar_(indentar), destino_(destino), pedaco_(pedaco)
    {
    }

    // Writes a whole subtree by recursion and ends no line after its end tag; the caller does
    // that. Once an element holds something other than elements, `formatar` is false for
    // everything below it, since added blanks or line breaks would become part of its content.
    void elemento(const xmlNode* no, int nivel, bool formatar)
    {
        marcaDeAbertura(no);
        // An element without children becomes an empty-element tag, but one holding an empty text
        // node is written as a start tag and an end tag.
        if (no->children == nullptr) {
            saida_ += "/>";
            return;
        }
        saida_ += '>';
        const bool soElementos = formatar && SoElementos(no);
        if (soElementos) fimDeLinha();
        for (const xmlNode* f = no->children; f != nullptr; f = f->next) filho(f, nivel, soElementos);
        fecha(no, nivel, soElementos);
    }

    // A child of an element of level `nivel`, the element's children formatted one per line or not.
    void filho(const xmlNode* f, int nivel, bool soElementos)
    {
        if (f->type == XML_ELEMENT_NODE) {
            if (soElementos) recuo(nivel + 1);
            elemento(f, nivel + 1, soElementos);
            if (soElementos) fimDeLinha();
        } else if (f->type == XML_TEXT_NODE) {
            texto(Sv(f->content));
        } else if (f->type == XML_CDATA_SECTION_NODE) {
            saida_ += "<![CDATA[";
            saida_ += Sv(f->content);
            saida_ += "]]>";
        }
    }

    // The start tag of an element with children formatted one per line, ending its line; its
    // children and end tag come later.
    void abre(const xmlNode* no, int nivel)
    {
        if (nivel > 0) recuo(nivel);
        marcaDeAbertura(no);
        saida_ += '>';
        fimDeLinha();
    }

    // The end tag of an element whose start tag `abre` wrote (and the end of its line but at the root).
    void fechaAberto(const xmlNode* no, int nivel)
    {
        fecha(no, nivel, true);
        if (nivel > 0) fimDeLinha();
    }

    // The one place where a piece is handed over, so a piece sent from here ends at the end of a
    // formatted line. The size is tested just at these points, so a piece can exceed it by the
    // length of the last line.
    void fimDeLinha()
    {
        saida_ += '\n';
        if (destino_ != nullptr && saida_.size() >= pedaco_) {
            destino_->Recebe(saida_);
            saida_.clear();
        }
    }

    // True for an element with no children as well, which lets EscreveAte accept an owner that is
    // still empty.
    static bool SoElementos(const xmlNode* no)
    {
        for (const xmlNode* f = no->children; f != nullptr; f = f->next)
            if (f->type != XML_ELEMENT_NODE) return false;
        return true;
    }

private:
    // "<name", its namespace declarations and its attributes.
    void marcaDeAbertura(const xmlNode* no)
    {
        saida_ += '<';
        nome(no);
        for (const xmlNs* ns = no->nsDef; ns != nullptr; ns = ns->next) {
            saida_ += " xmlns";
            if (ns->prefix != nullptr) {
                saida_ += ':';
                saida_ += Sv(ns->prefix);
            }
            saida_ += "=\"";
            atributo(Sv(ns->href));
            saida_ += '"';
        }
        for (const xmlAttr* a = no->properties; a != nullptr; a = a->next) {
            saida_ += ' ';
            if (a->ns != nullptr && a->ns->prefix != nullptr) {
                saida_ += Sv(a->ns->prefix);
                saida_ += ':';
            }
            saida_ += Sv(a->name);
            saida_ += "=\"";
            // libxml2 keeps an attribute's value as a chain of child nodes, so the pieces are
            // written one after the other.
            for (const xmlNode* t = a->children; t != nullptr; t = t->next) atributo(Sv(t->content));
            saida_ += '"';
        }
    }
    void fecha(const xmlNode* no, int nivel, bool soElementos)
    {
        if (soElementos) recuo(nivel);
        saida_ += "</";
        nome(no);
        saida_ += '>';
    }
    void nome(const xmlNode* no)
    {
        if (no->ns != nullptr && no->ns->prefix != nullptr) {
            saida_ += Sv(no->ns->prefix);
            saida_ += ':';
        }
        saida_ += Sv(no->name);
    }
    void recuo(int nivel)
    {
        if (indentar_) saida_.append(static_cast<std::size_t>(2 * nivel), ' ');
    }
    void texto(std::string_view t) { escapa(t, false); }
    void atributo(std::string_view t) { escapa(t, true); }
    // Element text escapes only what would break the markup; attribute values also keep their
    // quotes and white space characters through a reparse.
    void escapa(std::string_view t, bool emAtributo)
    {
        std::size_t inicio = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char* troca = nullptr;
            switch (t[i]) {
            case '<':
                troca = "&lt;";
                break;
            case '>':
                troca = "&gt;";
                break;
            case '&':
                troca = "&amp;";
                break;
            // A bare carriage return would be read back as a line feed, even in element text, so
            // it is always written as a reference.
            case '\r':
                troca = "&#13;";
                break;
            case '"':
                troca = emAtributo ? "&quot;" : nullptr;
                break;
            case '\n':
                troca = emAtributo ? "&#10;" : nullptr;
                break;
            case '\t':
                troca = emAtributo ? "&#9;" : nullptr;
                break;
            default:
                break;
            }
            if (!troca) continue;
            saida_.append(t, inicio, i - inicio);
            saida_ += troca;
            inicio = i + 1;
        }
        saida_.append(t, inicio, std::string_view::npos);
    }

    std::string& saida_;
    bool indentar_;
    DestinoDeTexto* destino_;
    std::size_t pedaco_;
};

// A short text is kept inside its text node, in the two pointer fields a text node does not use, as
// libxml2's own parser does for compact trees (its free and set-content routines know this form): one
// allocation less for most values of a document.
void GuardaTexto(xmlNode* no, std::string_view texto)
{
    auto* interno = reinterpret_cast<xmlChar*>(&no->properties);
    // Content may be absent, inside the node, owned by the document's dictionary or separately
    // allocated; xmlFree is right for the last kind alone.
    if (no->content != nullptr && no->content != interno &&
        !(no->doc != nullptr && no->doc->dict != nullptr && xmlDictOwns(no->doc->dict, no->content)))
        xmlFree(no->content);
    // The limit leaves room for the closing zero: with 8-byte pointers, texts of up to 15 bytes
    // (UTF-8 bytes, not characters) stay in the node and one of 16 is allocated.
    if (texto.size() < 2 * sizeof(void*)) {
        if (!texto.empty()) std::memcpy(interno, texto.data(), texto.size());
        interno[texto.size()] = 0;
        no->content = interno;
        return;
    }
    no->content = xmlStrndup(reinterpret_cast<const xmlChar*>(texto.data()), static_cast<int>(texto.size()));
    if (no->content == nullptr) throw std::bad_alloc();
}

// The first error libxml2 reports while reading a document.
struct PrimeiroErro {
    bool houve = false;
    int linha = 0;
    int coluna = 0;
    std::string causa;
};

// Called from C code inside the parser, so no exception may leave it. Warnings are ignored, and
// errors after the first too, as they are often mere consequences of it.
void AnotaErroDeLeitura(void* contexto, xmlErrorPtr erro) noexcept
{
    auto* primeiro = static_cast<PrimeiroErro*>(VigiaDeEntidades::Dados(contexto));
    if (primeiro == nullptr || primeiro->houve || erro == nullptr || erro->level < XML_ERR_ERROR) return;
    try {
        primeiro->causa = erro->message != nullptr ? erro->message : "";
        // libxml2 ends its messages with a line break, which would spoil the sentence LoadFromFile
        // builds.
        while (!primeiro->causa.empty() && (primeiro->causa.back() == '\n' || primeiro->causa.back() == ' '))
            primeiro->causa.pop_back();
        primeiro->linha = erro->line;
        // For parser errors libxml2 puts the column in int2.
        primeiro->coluna = erro->int2;
        primeiro->houve = true;
    } catch (...) {
        primeiro->houve = true;  // the message is lost; the failure is still reported
    }
}

struct LiberaLeitor {
    void operator()(xmlParserCtxtPtr leitor) const { xmlFreeParserCtxt(leitor); }
};

// Initialises the parser once per process, even when several threads create their first documents
// together.
void IniciaLibXml()
{
    static std::once_flag feito;
    std::call_once(feito, [] { xmlInitParser(); });
}

}  // namespace

TXMLDocument::TXMLDocument() : TXMLDocument(Opcoes{}) {}

TXMLDocument::TXMLDocument(Opcoes opcoes) : opcoes_(opcoes)
{
    IniciaLibXml();
    doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!doc_) throw std::bad_alloc();
    // xmlNewDoc gives no dictionary, and Interna needs one for the element names.
    doc_->dict = xmlDictCreate();
    if (doc_->dict == nullptr) throw std::bad_alloc();
}

TXMLDocument::~TXMLDocument()
{
    continuo_.reset();
    // The node objects before the tree (their memory goes with the pool), and the removed elements
    // before the tree too: they use the document's dictionary.
    for (const XmlNodePtr& removido : descartados_) DestroiObjetos(removido.get(), false);
    for (xmlNode* no = doc_->children; no != nullptr; no = no->next) DestroiObjetos(no, false);
    descartados_.clear();
}

// Destroys the objects of a subtree, children before their parent, and leaves the libxml2 nodes in
// place. With `devolve` the memory also goes back to the pool for later items; the destructor
// passes false because the whole pool goes away.
void TXMLDocument::DestroiObjetos(xmlNode* no, bool devolve)
{
    if (no->type != XML_ELEMENT_NODE) return;
    for (xmlNode* filho = no->children; filho != nullptr; filho = filho->next) DestroiObjetos(filho, devolve);
    auto* objeto = static_cast<TXMLNode*>(no->_private);
    if (objeto == nullptr) return;
    no->_private = nullptr;
    // Read before the destructor runs, because they live in the object. The sizes given back must
    // equal those allocated.
    xmlNode** slots = objeto->slots_;
    const std::size_t quantosSlots = objeto->tipo_->elementos.size();
    const std::size_t tamanho = objeto->tamanhoDoObjeto_;
    objeto->~TXMLNode();
    if (!devolve) return;
    if (slots != nullptr) memoria_.deallocate(slots, quantosSlots * sizeof(xmlNode*), alignof(xmlNode*));
    memoria_.deallocate(objeto, tamanho, kAlinhamentoDosNos);
}

// Takes an element out of the tree and frees it at once, unlike Descarta. Pointers to it or its
// descendants are invalid afterwards.
void TXMLDocument::Libera(xmlNode* no)
{
    // A parent that has an object must let go of the child through it; a plain unlink is enough
    // when there is none.
    auto* pai = no->parent != nullptr ? static_cast<TXMLNode*>(no->parent->_private) : nullptr;
    if (pai != nullptr)
        pai->Solta(no);
    else
        xmlUnlinkNode(no);
    DestroiObjetos(no, true);
    xmlFreeNode(no);
}

// Reads a file into a document that is still empty. The members change only after the checks on
// the parsed file pass, so a rejected file leaves the document as it was.
void TXMLDocument::LoadFromFile(const std::filesystem::path& arquivo)
{
    // The tree and its dictionary are replaced below, so no element, not even a discarded one, may
    // still depend on them.
    if (!descartados_.empty() || xmlDocGetRootElement(doc_.get()) != nullptr)
        throw std::logic_error("LoadFromFile: o documento já tem conteúdo");
    std::error_code erroDeTamanho;
    const auto tamanho = std::filesystem::file_size(arquivo, erroDeTamanho);
    // Opening the file here separates one that cannot be read (ErroArquivo) from one that is not
    // valid XML (ErroXml).
    if (erroDeTamanho || !std::ifstream(arquivo, std::ios::binary))
        throw ErroArquivo(
            "Não foi possível ler o arquivo " + arquivo.string() + ": " +
                (erroDeTamanho ? erroDeTamanho : std::error_code(errno, std::generic_category())).message(),
            arquivo);
    const std::string declarada = CodificacaoDeclarada(InicioDoArquivo(arquivo));

    std::unique_ptr<xmlParserCtxt, LiberaLeitor> leitor(xmlNewParserCtxt());
    if (!leitor) throw std::bad_alloc();
    PrimeiroErro primeiro;
    leitor->sax->serror = AnotaErroDeLeitura;
    VigiaDeEntidades vigia(*leitor->sax, &primeiro);
    vigia.Acompanha(leitor.get());
    // Files declared as Latin-1 are read as Windows-1252, where byte 0x80 is the euro sign and
    // 0x93 a curly quote rather than control characters. The file's own declaration must then be
    // ignored, or it would override this choice.
    const bool comoWindows1252 = EhLatin1(declarada);
    XmlDocPtr lido(xmlCtxtReadFile(leitor.get(), arquivo.c_str(), comoWindows1252 ? "WINDOWS-1252" : nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT | XML_PARSE_NOERROR |
                                       XML_PARSE_NOWARNING | (comoWindows1252 ? XML_PARSE_IGNORE_ENC : 0)));
    // An error noted by the handler rejects the file even if libxml2 returned a tree; namespace
    // errors count too.
    if (!lido || !leitor->wellFormed || !leitor->nsWellFormed || primeiro.houve) {
        std::string mensagem = "O arquivo " + arquivo.string() + " não é um documento XML válido";
        if (primeiro.houve)
            mensagem += " (linha " + std::to_string(primeiro.linha) + ", coluna " + std::to_string(primeiro.coluna) +
                        "): " + primeiro.causa;
        throw ErroXml(ErroXml::Categoria::DocumentoInvalido, mensagem);
    }
    if (lido->dict == nullptr) lido->dict = xmlDictCreate();
    if (lido->dict == nullptr) throw std::bad_alloc();
    versao_ = lido->version != nullptr ? reinterpret_cast<const char*>(lido->version) : "1.0";
    // The declared name is kept for Declaracao, although the tree itself holds UTF-8.
    codificacao_ = declarada;
    tamanhoEstimado_ = static_cast<std::size_t>(tamanho);
    doc_ = std::move(lido);
}

// Binds the root to the unit's type, creating the root when the document is empty. An object keeps
// the type it was made with, so on a loaded file a DocumentElement call before any binding gives a
// plain root that does not pass the check for a more specific type.
XmlRef<TXMLNode> TXMLDocument::GetDocBinding(const XmlUnidade& unidade)
{
    TXMLNode& raiz = LigaRaiz(unidade.raiz, {}, *unidade.tipoDaRaiz);
    if (!raiz.Tipo().derivaDe(*unidade.tipoDaRaiz))
        throw ErroXml(ErroXml::Categoria::InterfaceIncompativel, "O elemento \"" + raiz.NodeName() + "\" (" +
                                                                     std::string(raiz.Tipo().nome) + ") não é " +
                                                                     std::string(unidade.tipoDaRaiz->nome));
    return XmlRef<TXMLNode>(&raiz);
}

XmlRef<TXMLNode> TXMLDocument::DocumentElement()
{
    xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    return raiz == nullptr ? XmlRef<TXMLNode>() : XmlRef<TXMLNode>(&NoDe(raiz));
}

TXMLNode& TXMLDocument::LigaRaiz(std::string_view tag, std::string_view namespaceURI, const XmlTipo& tipo)
{
    // Stored before NoDe runs, because TipoDoFilho reads them to choose the root's type.
    tagRaiz_ = tag;
    namespaceRaiz_ = namespaceURI;
    tipoRaiz_ = &tipo;
    xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    if (raiz == nullptr) {
        raiz = NovoElemento(nullptr, tag);
        xmlDocSetRootElement(doc_.get(), raiz);
    }
    return NoDe(raiz);
}

// Returns the element's object, making it on first use; `_private` then keeps it, so later calls
// give the same object.
TXMLNode& TXMLDocument::NoDe(xmlNode* no)
{
    if (no->_private != nullptr) return *static_cast<TXMLNode*>(no->_private);
    TXMLNode* objeto = TipoDoFilho(no).criar(*this, no);
    no->_private = objeto;
    return *objeto;
}

// Chooses the class for an element. A parentless element is compared with the registered root;
// otherwise the parent's registrations decide, and an unregistered tag gets the plain TXMLNode.
const XmlTipo& TXMLDocument::TipoDoFilho(const xmlNode* filho)
{
    xmlNode* pai = filho->parent;
    if (pai == nullptr || pai->type != XML_ELEMENT_NODE) {
        const bool registrado = tipoRaiz_ != nullptr && TagConfere(filho, tagRaiz_) &&
                                (namespaceRaiz_.empty() || MesmoNamespace(namespaceRaiz_, filho->ns));
        return registrado ? *tipoRaiz_ : TXMLNode::tipo;
    }
    // May create the parent's object, and through it those of the ancestors up to the root.
    const TXMLNode& dono = NoDe(pai);
    // The classes register with an empty namespace: a registration applies whatever the child's.
    for (const XmlTipo* t = &dono.Tipo(); t != nullptr; t = t->base)
        for (const XmlRegistro& registro : t->registros)
            if (TagConfere(filho, registro.tag)) return *registro.tipo;
    return TXMLNode::tipo;
}

const xmlChar* TXMLDocument::Interna(std::string_view texto)
{
    // xmlDictLookup returns null for a null pointer, which would look like a lack of memory.
    if (texto.data() == nullptr) texto = "";
    const xmlChar* interno =
        xmlDictLookup(doc_->dict, reinterpret_cast<const xmlChar*>(texto.data()), static_cast<int>(texto.size()));
    if (interno == nullptr) throw std::bad_alloc();
    return interno;
}

xmlNode* TXMLDocument::NovoElemento(xmlNs* ns, std::string_view nome)
{
    xmlNode* no = xmlNewDocNodeEatName(doc_.get(), ns, const_cast<xmlChar*>(Interna(nome)), nullptr);
    if (no == nullptr) throw std::bad_alloc();
    // Counts the name twice, for the start and end tags, plus 24 bytes for markup and indentation:
    // "Nome" adds 2 * 4 + 24 = 32.
    tamanhoEstimado_ += 2 * nome.size() + 24;
    return no;
}

xmlNode* TXMLDocument::NovoTexto(std::string_view texto)
{
    // The node has an owner until its text is stored, so a failure there frees it; the caller then
    // takes it over.
    XmlNodePtr no(xmlNewDocText(doc_.get(), nullptr));
    if (!no) throw std::bad_alloc();
    GuardaTexto(no.get(), texto);
    tamanhoEstimado_ += texto.size();
    return no.release();
}

// Makes `texto` the element's whole content. An empty text still leaves a text node, so the
// element is not written as an empty-element tag.
void TXMLDocument::DefineTexto(xmlNode* elemento, std::string_view texto)
{
    xmlNode* unico = elemento->children;
    // The usual case, a value set again, reuses the lone text node; no child element is lost, so
    // the element's object need not be told.
    if (unico != nullptr && unico == elemento->last && unico->type == XML_TEXT_NODE) {
        GuardaTexto(unico, texto);
        return;
    }
    while (elemento->children != nullptr) {
        xmlNode* filho = elemento->children;
        xmlUnlinkNode(filho);
        // Removed elements may have objects that are still referred to, so they are kept until the
        // document is destroyed; other nodes can go at once.
        if (filho->type == XML_ELEMENT_NODE)
            Descarta(filho);
        else
            xmlFreeNode(filho);
    }
    xmlAddChild(elemento, NovoTexto(texto));
    if (elemento->_private != nullptr) static_cast<TXMLNode*>(elemento->_private)->ConteudoSubstituido();
}

// Takes ownership of an element that must already be unlinked from the tree.
void TXMLDocument::Descarta(xmlNode* no) { descartados_.emplace_back(no); }

xmlNode** TXMLDocument::NovosSlots(std::size_t quantos)
{
    if (quantos == 0) return nullptr;
    void* memoria = memoria_.allocate(quantos * sizeof(xmlNode*), alignof(xmlNode*));
    auto* slots = static_cast<xmlNode**>(memoria);
    std::fill_n(slots, quantos, nullptr);
    return slots;
}

std::string TXMLDocument::Declaracao() const
{
    std::string texto = "<?xml version=\"" + versao_ + "\"";
    if (!codificacao_.empty()) texto += " encoding=\"" + codificacao_ + "\"";
    return texto + "?>";
}

std::string TXMLDocument::Texto() const
{
    // Elements already streamed have been freed, so the full text can no longer be built.
    if (!abertos_.empty()) throw std::logic_error("Texto: parte do documento já foi gravada");
    std::string texto = Declaracao();
    const xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    if (raiz == nullptr) return texto;
    texto.reserve(tamanhoEstimado_ + tamanhoEstimado_ / 8);  // one allocation instead of repeated doubling
    texto += '\n';
    EscritaXml escrita(texto, opcoes_.indentacao);
    escrita.elemento(raiz, 0, opcoes_.indentacao);
    return texto;
}

// Writes the whole document, or the rest of one partly streamed. A streamed document that never
// reached its limit has no open start tags and takes the first road.
void TXMLDocument::EscreveTexto(DestinoDeTexto& destino, std::size_t tamanho) const
{
    std::string pedaco;
    pedaco.reserve(tamanho + tamanho / 4);
    EscritaXml escrita(pedaco, opcoes_.indentacao, &destino, tamanho);
    if (abertos_.empty()) {
        pedaco = Declaracao();
        const xmlNode* raiz = xmlDocGetRootElement(doc_.get());
        if (raiz != nullptr) {
            escrita.fimDeLinha();
            escrita.elemento(raiz, 0, opcoes_.indentacao);
        }
    } else {
        if (&destino != continuo_.get())
            throw std::logic_error("EscreveTexto: o documento já está sendo gravado em outro destino");
        // Each written start tag: the children left under it, the next written element's rest among
        // them, then its end tag.
        const auto resto = [&](const auto& proprio, std::size_t nivel) -> void {
            // With open elements A and B, B inside A: A's children before B, then B's remaining
            // children and end tag, then A's children after B and A's end tag.
            const xmlNode* aberto = abertos_[nivel];
            const xmlNode* seguinte = nivel + 1 < abertos_.size() ? abertos_[nivel + 1] : nullptr;
            const int n = static_cast<int>(nivel);
            for (const xmlNode* f = aberto->children; f != nullptr; f = f->next)
                if (f == seguinte)
                    proprio(proprio, nivel + 1);
                else
                    escrita.filho(f, n, true);
            escrita.fechaAberto(aberto, n);
        };
        resto(resto, 0);
    }
    // The root's end tag ends no line, so the last piece is still in the string here.
    destino.Recebe(pedaco);
}

// Turns on streaming, once per document. What the tree already holds counts as unwritten, so it
// goes out with the first piece.
void TXMLDocument::EscreveAoProduzir(XmlRef<TXMLNode> dono, std::unique_ptr<DestinoDeTexto> destino, std::size_t limite)
{
    if (continuo_) throw std::logic_error("EscreveAoProduzir: o documento já é gravado ao ser produzido");
    if (!dono || &dono->OwnerDocument() != this || destino == nullptr)
        throw std::invalid_argument("EscreveAoProduzir: o elemento não é deste documento");
    const xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    const xmlNode* no = dono->NoLibXml();
    while (no != nullptr && no != raiz) no = no->parent;
    if (no == nullptr) throw std::invalid_argument("EscreveAoProduzir: o elemento não está na árvore do documento");
    continuo_ = std::move(destino);
    donoContinuo_ = dono->NoLibXml();
    limiteContinuo_ = limite;
    estimadoEscrito_ = 0;
}

// Called when `novo` is added under `dono`. With a limit of 1000, an estimate of 2600 and 1500
// already written, the difference of 1100 triggers a piece, and the written mark becomes 2600.
void TXMLDocument::ItemProduzido(const xmlNode* dono, xmlNode* novo)
{
    if (dono != donoContinuo_ || semCorteEmLinhas_ || tamanhoEstimado_ - estimadoEscrito_ < limiteContinuo_) return;
    EscreveAte(novo);
}

// Writes and frees what stands before `novo`, which stays because its content is still to come.
// Items before it must not be used afterwards.
void TXMLDocument::EscreveAte(xmlNode* novo)
{
    std::string& pedaco = pedacoContinuo_;  // its memory kept from one piece to the next
    pedaco.clear();
    EscritaXml escrita(pedaco, opcoes_.indentacao);
    // What stands before `ate` under an element whose start tag is written, written and released.
    const auto escreveAntes = [&](xmlNode* aberto, const xmlNode* ate, int nivel) {
        // Libera removes the child just written, so the first child is always the next one to
        // write.
        while (aberto->children != nullptr && aberto->children != ate) {
            xmlNode* f = aberto->children;
            escrita.filho(f, nivel, true);
            Libera(f);
        }
    };
    // The first cut writes the declaration and the start tags from the root down to the owner,
    // with the siblings that stand before each.
    if (abertos_.empty()) {
        std::vector<xmlNode*> caminho;
        for (xmlNode* no = donoContinuo_; no != nullptr && no->type == XML_ELEMENT_NODE; no = no->parent)
            caminho.push_back(no);
        std::reverse(caminho.begin(), caminho.end());
        // Every line cut must fall between children, each on a line of its own.
        const bool emLinhas = opcoes_.indentacao && std::all_of(caminho.begin(), caminho.end(), [](const xmlNode* no) {
                                  return EscritaXml::SoElementos(no);
                              });
        // Remembered for good: the document then stays in memory and is written whole at the end.
        if (!emLinhas) {
            semCorteEmLinhas_ = true;
            return;
        }
        pedaco = Declaracao();
        escrita.fimDeLinha();
        for (std::size_t nivel = 0; nivel < caminho.size(); ++nivel) {
            const int n = static_cast<int>(nivel);
            escrita.abre(caminho[nivel], n);
            abertos_.push_back(caminho[nivel]);
            escreveAntes(caminho[nivel], nivel + 1 < caminho.size() ? caminho[nivel + 1] : novo, n);
        }
    } else {
        // Later cuts touch the owner's children alone; with three open elements the owner is at
        // level 2. What follows the owner in its ancestors waits for EscreveTexto.
        escreveAntes(donoContinuo_, novo, static_cast<int>(abertos_.size()) - 1);
    }
    continuo_->Recebe(pedaco);
    estimadoEscrito_ = tamanhoEstimado_;
}

// Splits the text at every line feed, including those inside element text, so one item may span
// several lines. The declaration is the first line, so the result is never empty.
std::vector<std::string> TXMLDocument::Linhas() const
{
    const std::string texto = Texto();
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const auto fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            linhas.emplace_back(texto, inicio);
            break;
        }
        linhas.emplace_back(texto, inicio, fim - inicio);
        inicio = fim + 1;
    }
    return linhas;
}

}  // namespace audesp
