#include "xml/TXMLDocument.h"

#include "common/ErroArquivo.h"
#include "xml/CodificacaoXml.h"
#include "xml/ErroXml.h"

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
        if (tag.size() == prefixo.size() + 1 + nome.size() && tag.starts_with(prefixo) && tag[prefixo.size()] == ':' &&
            tag.ends_with(nome))
            return true;
        return nome == tag;
    }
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

    void elemento(const xmlNode* no, int nivel, bool formatar)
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
            for (const xmlNode* t = a->children; t != nullptr; t = t->next) atributo(Sv(t->content));
            saida_ += '"';
        }
        if (no->children == nullptr) {
            saida_ += "/>";
            return;
        }
        saida_ += '>';
        bool soElementos = formatar;
        for (const xmlNode* f = no->children; f != nullptr && soElementos; f = f->next)
            if (f->type != XML_ELEMENT_NODE) soElementos = false;
        if (soElementos) fimDeLinha();
        for (const xmlNode* f = no->children; f != nullptr; f = f->next) {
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
        if (soElementos) recuo(nivel);
        saida_ += "</";
        nome(no);
        saida_ += '>';
    }

    void fimDeLinha()
    {
        saida_ += '\n';
        if (destino_ != nullptr && saida_.size() >= pedaco_) {
            destino_->Recebe(saida_);
            saida_.clear();
        }
    }

private:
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
    if (no->content != nullptr && no->content != interno &&
        !(no->doc != nullptr && no->doc->dict != nullptr && xmlDictOwns(no->doc->dict, no->content)))
        xmlFree(no->content);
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

void AnotaErroDeLeitura(void* contexto, xmlErrorPtr erro) noexcept
{
    auto* leitor = static_cast<xmlParserCtxtPtr>(contexto);
    auto* primeiro = static_cast<PrimeiroErro*>(leitor->_private);
    if (primeiro == nullptr || primeiro->houve || erro == nullptr || erro->level < XML_ERR_ERROR) return;
    try {
        primeiro->causa = erro->message != nullptr ? erro->message : "";
        while (!primeiro->causa.empty() && (primeiro->causa.back() == '\n' || primeiro->causa.back() == ' '))
            primeiro->causa.pop_back();
        primeiro->linha = erro->line;
        primeiro->coluna = erro->int2;
        primeiro->houve = true;
    } catch (...) {
        primeiro->houve = true;  // the message is lost; the failure is still reported
    }
}

struct LiberaLeitor {
    void operator()(xmlParserCtxtPtr leitor) const { xmlFreeParserCtxt(leitor); }
};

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
    doc_->dict = xmlDictCreate();
    if (doc_->dict == nullptr) throw std::bad_alloc();
}

TXMLDocument::~TXMLDocument()
{
    nos_.clear();
    descartados_.clear();  // before the tree: removed elements use the document's dictionary
}

void TXMLDocument::LoadFromFile(const std::filesystem::path& arquivo)
{
    if (!nos_.empty() || xmlDocGetRootElement(doc_.get()) != nullptr)
        throw std::logic_error("LoadFromFile: o documento já tem conteúdo");
    std::error_code erroDeTamanho;
    const auto tamanho = std::filesystem::file_size(arquivo, erroDeTamanho);
    if (erroDeTamanho || !std::ifstream(arquivo, std::ios::binary))
        throw ErroArquivo(
            "Não foi possível ler o arquivo " + arquivo.string() + ": " +
                (erroDeTamanho ? erroDeTamanho : std::error_code(errno, std::generic_category())).message(),
            arquivo);
    const std::string declarada = CodificacaoDeclarada(InicioDoArquivo(arquivo));

    std::unique_ptr<xmlParserCtxt, LiberaLeitor> leitor(xmlNewParserCtxt());
    if (!leitor) throw std::bad_alloc();
    PrimeiroErro primeiro;
    leitor->_private = &primeiro;
    leitor->sax->serror = AnotaErroDeLeitura;
    const bool comoWindows1252 = EhLatin1(declarada);
    XmlDocPtr lido(xmlCtxtReadFile(leitor.get(), arquivo.c_str(), comoWindows1252 ? "WINDOWS-1252" : nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT | XML_PARSE_NOERROR |
                                       XML_PARSE_NOWARNING | (comoWindows1252 ? XML_PARSE_IGNORE_ENC : 0)));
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
    codificacao_ = declarada;
    tamanhoEstimado_ = static_cast<std::size_t>(tamanho);
    doc_ = std::move(lido);
}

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
    // The classes register with an empty namespace: a registration applies whatever the child's.
    for (const XmlTipo* t = &dono.Tipo(); t != nullptr; t = t->base)
        for (const XmlRegistro& registro : t->registros)
            if (TagConfere(filho, registro.tag)) return *registro.tipo;
    return TXMLNode::tipo;
}

const xmlChar* TXMLDocument::Interna(std::string_view texto)
{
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
    tamanhoEstimado_ += 2 * nome.size() + 24;
    return no;
}

xmlNode* TXMLDocument::NovoTexto(std::string_view texto)
{
    XmlNodePtr no(xmlNewDocText(doc_.get(), nullptr));
    if (!no) throw std::bad_alloc();
    GuardaTexto(no.get(), texto);
    tamanhoEstimado_ += texto.size();
    return no.release();
}

void TXMLDocument::DefineTexto(xmlNode* elemento, std::string_view texto)
{
    xmlNode* unico = elemento->children;
    if (unico != nullptr && unico == elemento->last && unico->type == XML_TEXT_NODE) {
        GuardaTexto(unico, texto);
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

std::string TXMLDocument::Declaracao() const
{
    std::string texto = "<?xml version=\"" + versao_ + "\"";
    if (!codificacao_.empty()) texto += " encoding=\"" + codificacao_ + "\"";
    return texto + "?>";
}

std::string TXMLDocument::Texto() const
{
    std::string texto = Declaracao();
    const xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    if (raiz == nullptr) return texto;
    texto.reserve(tamanhoEstimado_ + tamanhoEstimado_ / 8);  // one allocation instead of repeated doubling
    texto += '\n';
    EscritaXml escrita(texto, opcoes_.indentacao);
    escrita.elemento(raiz, 0, opcoes_.indentacao);
    return texto;
}

void TXMLDocument::EscreveTexto(DestinoDeTexto& destino, std::size_t tamanho) const
{
    std::string pedaco = Declaracao();
    const xmlNode* raiz = xmlDocGetRootElement(doc_.get());
    if (raiz != nullptr) {
        pedaco.reserve(tamanho + tamanho / 4);
        EscritaXml escrita(pedaco, opcoes_.indentacao, &destino, tamanho);
        escrita.fimDeLinha();
        escrita.elemento(raiz, 0, opcoes_.indentacao);
    }
    destino.Recebe(pedaco);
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

}  // namespace audesp
