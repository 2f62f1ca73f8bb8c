#include "xml/TXMLDocument.h"

#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <strings.h>

namespace audesp {

namespace {

std::string_view Sv(const xmlChar* s)
{
    return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

bool MesmoNamespace(std::string_view a, const xmlNs* ns)
{
    const auto b = ns == nullptr ? std::string_view() : Sv(ns->href);
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool TagConfere(const xmlNode* no, std::string_view tag)
{
    const auto nome = Sv(no->name);
    if (no->ns != nullptr && no->ns->prefix != nullptr) {
        const auto prefixo = Sv(no->ns->prefix);
        if (tag.size() == prefixo.size() + 1 + nome.size() && tag.starts_with(prefixo) &&
            tag[prefixo.size()] == ':' && tag.ends_with(nome))
            return true;
        return nome == tag;
    }
    return nome == tag || NomeLocal(nome) == tag;
}

int AcrescentaAoTexto(void* contexto, const char* dados, int tamanho)
{
    static_cast<std::string*>(contexto)->append(dados, static_cast<std::size_t>(tamanho));
    return tamanho;
}

void IniciaLibXml()
{
    static std::once_flag feito;
    std::call_once(feito, [] { xmlInitParser(); });
}

} // namespace

TXMLDocument::TXMLDocument() : TXMLDocument(Opcoes{}) {}

TXMLDocument::TXMLDocument(Opcoes opcoes) : opcoes_(opcoes)
{
    IniciaLibXml();
    doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!doc_) throw std::bad_alloc();
    doc_->dict = xmlDictCreate();
    if (doc_->dict == nullptr) throw std::bad_alloc();
}

TXMLDocument::~TXMLDocument()
{
    for (TXMLNode* objeto : nos_) objeto->~TXMLNode();
    descartados_.clear();  // before the tree: removed elements use the document's dictionary
}

XmlRef<TXMLNode> TXMLDocument::DocumentElement()
{
    xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    return raiz == nullptr ? XmlRef<TXMLNode>() : XmlRef<TXMLNode>(&NoDe(raiz));
}

TXMLNode& TXMLDocument::LigaRaiz(std::string_view tag, std::string_view namespaceURI, const XmlTipo& tipo)
{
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

TXMLNode& TXMLDocument::NoDe(xmlNode* no)
{
    if (no->_private != nullptr) return *static_cast<TXMLNode*>(no->_private);
    TXMLNode* objeto = TipoDoFilho(no).criar(*this, no);
    no->_private = objeto;
    return *objeto;
}

const XmlTipo& TXMLDocument::TipoDoFilho(const xmlNode* filho)
{
    xmlNode* pai = filho->parent;
    if (pai == nullptr || pai->type != XML_ELEMENT_NODE) {
        const bool registrado = tipoRaiz_ != nullptr && TagConfere(filho, tagRaiz_) &&
                                (namespaceRaiz_.empty() || MesmoNamespace(namespaceRaiz_, filho->ns));
        return registrado ? *tipoRaiz_ : TXMLNode::tipo;
    }
    const TXMLNode& dono = NoDe(pai);
    // A registration carries the owner's own namespace: with one, the child must be in it too.
    const bool donoSemNamespace = pai->ns == nullptr || Sv(pai->ns->href).empty();
    for (const XmlTipo* t = &dono.Tipo(); t != nullptr; t = t->base)
        for (const XmlRegistro& registro : t->registros)
            if (TagConfere(filho, registro.tag) &&
                (donoSemNamespace || MesmoNamespace(Sv(pai->ns->href), filho->ns)))
                return *registro.tipo;
    return TXMLNode::tipo;
}

const xmlChar* TXMLDocument::Interna(std::string_view texto)
{
    if (texto.data() == nullptr) texto = "";
    const xmlChar* interno = xmlDictLookup(doc_->dict, reinterpret_cast<const xmlChar*>(texto.data()),
                                           static_cast<int>(texto.size()));
    if (interno == nullptr) throw std::bad_alloc();
    return interno;
}

xmlNode* TXMLDocument::NovoElemento(xmlNs* ns, std::string_view nome)
{
    xmlNode* no = xmlNewDocNodeEatName(doc_.get(), ns, const_cast<xmlChar*>(Interna(nome)), nullptr);
    if (no == nullptr) throw std::bad_alloc();
    return no;
}

xmlNode* TXMLDocument::NovoTexto(std::string_view texto)
{
    xmlNode* no = xmlNewDocTextLen(doc_.get(), reinterpret_cast<const xmlChar*>(texto.empty() ? "" : texto.data()),
                                   static_cast<int>(texto.size()));
    if (no == nullptr) throw std::bad_alloc();
    return no;
}

void TXMLDocument::DefineTexto(xmlNode* elemento, std::string_view texto)
{
    xmlNode* unico = elemento->children;
    if (unico != nullptr && unico == elemento->last && unico->type == XML_TEXT_NODE) {
        xmlNodeSetContentLen(unico, reinterpret_cast<const xmlChar*>(texto.empty() ? "" : texto.data()),
                             static_cast<int>(texto.size()));
        return;
    }
    while (elemento->children != nullptr) {
        xmlNode* filho = elemento->children;
        xmlUnlinkNode(filho);
        if (filho->type == XML_ELEMENT_NODE)
            Descarta(filho);
        else
            xmlFreeNode(filho);
    }
    xmlAddChild(elemento, NovoTexto(texto));
    if (elemento->_private != nullptr) static_cast<TXMLNode*>(elemento->_private)->ConteudoSubstituido();
}

void TXMLDocument::Descarta(xmlNode* no) { descartados_.emplace_back(no); }

xmlNode** TXMLDocument::NovosSlots(std::size_t quantos)
{
    if (quantos == 0) return nullptr;
    void* memoria = memoria_.allocate(quantos * sizeof(xmlNode*), alignof(xmlNode*));
    auto* slots = static_cast<xmlNode**>(memoria);
    std::fill_n(slots, quantos, nullptr);
    return slots;
}

std::string TXMLDocument::Texto() const
{
    std::string texto = "<?xml version=\"" + versao_ + "\"";
    if (!codificacao_.empty()) texto += " encoding=\"" + codificacao_ + "\"";
    texto += "?>\n";
    int opcoes = XML_SAVE_NO_DECL;
    if (opcoes_.indentacao) opcoes |= XML_SAVE_FORMAT;
    xmlSaveCtxt* contexto = xmlSaveToIO(AcrescentaAoTexto, nullptr, &texto, "UTF-8", opcoes);
    if (contexto == nullptr) throw std::runtime_error("Não foi possível gerar o texto do documento XML");
    const long gravado = xmlSaveDoc(contexto, doc_.get());
    const int fechado = xmlSaveClose(contexto);
    if (gravado < 0 || fechado < 0) throw std::runtime_error("Não foi possível gerar o texto do documento XML");
    if (!texto.empty() && texto.back() == '\n') texto.pop_back();
    return texto;
}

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

} // namespace audesp
