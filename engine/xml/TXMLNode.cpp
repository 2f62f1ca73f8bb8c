/*
 * Gives one libxml2 element its navigation, text, attribute and child access, both by name and
 * through the tables of its XmlTipo. Each name in tipo_->elementos has a slot, and slots_ caches
 * the first child that matches it. Field access goes from a field index to its XmlCampo, then to
 * an attribute or to a slot, and Elemento finds or creates the child behind that slot. Typed
 * values pass through text on the way in and out. Methods that change the child list must keep
 * slots_, indexado_ and versaoFilhos_ in step with the tree, or later lookups would answer from
 * stale pointers.
 */
#include "xml/TXMLNode.h"

#include "xml/TXMLDocument.h"
#include "xml/TXMLNodeCollection.h"

#include <strings.h>

namespace audesp {

namespace {

// A null pointer becomes an empty view, so an absent name, prefix or URI compares equal to an
// empty one. The view borrows libxml2's memory, which is why results handed out of the class are
// copied.
std::string_view Sv(const xmlChar* s)
{
    return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

std::string Copia(std::string_view s) { return std::string(s); }

// Compares URIs without regard to ASCII case. The sizes are checked first because strncasecmp
// looks at x.size() characters only and would accept a mere prefix of y.
bool MesmoNamespace(const xmlChar* a, const xmlChar* b)
{
    const auto x = Sv(a);
    const auto y = Sv(b);
    return x.size() == y.size() && strncasecmp(x.data(), y.data(), x.size()) == 0;
}

// The prefix of an element: that of its namespace, or the part before the colon of a name created
// with an undeclared prefix.
std::string_view PrefixoDe(const xmlNode* no)
{
    if (no->ns != nullptr && no->ns->prefix != nullptr) return Sv(no->ns->prefix);
    const auto nome = Sv(no->name);
    const auto doisPontos = nome.find(':');
    return doisPontos == std::string_view::npos ? std::string_view() : nome.substr(0, doisPontos);
}

// An element created with an undeclared prefix has no ns but already carries the colon in its
// name, so the plain name is the qualified one there too.
std::string NomeQualificado(const xmlNode* no)
{
    if (no->ns != nullptr && no->ns->prefix != nullptr)
        return std::string(Sv(no->ns->prefix)) + ":" + std::string(Sv(no->name));
    return std::string(Sv(no->name));
}

// The two kinds of match are kept apart because Combina compares namespaces only after a match by
// local name; a match by qualified name is accepted as it is.
enum class Confere { Nao, PeloNomeQualificado, PeloNomeLocal };

Confere ComoConfere(const xmlNode* no, std::string_view nome)
{
    const auto proprio = Sv(no->name);
    if (no->ns != nullptr && no->ns->prefix != nullptr) {
        if (proprio == nome) return Confere::PeloNomeLocal;
        const auto prefixo = Sv(no->ns->prefix);
        // For prefix "ns" and name "item", "ns:item" passes: 7 characters = 2 + 1 + 4, the right
        // start, a colon at position 2 and the right end. The size test comes first, so
        // nome[prefixo.size()] is within the string.
        const bool qualificado = nome.size() == prefixo.size() + 1 + proprio.size() && nome.starts_with(prefixo) &&
                                 nome[prefixo.size()] == ':' && nome.ends_with(proprio);
        return qualificado ? Confere::PeloNomeQualificado : Confere::Nao;
    }
    // Without a namespace prefix the colon can be part of the name itself: an element named "p:x"
    // matches "p:x" as qualified here, and "x" as local on the last line.
    if (proprio == nome)
        return nome.find(':') == std::string_view::npos ? Confere::PeloNomeLocal : Confere::PeloNomeQualificado;
    return NomeLocal(proprio) == nome ? Confere::PeloNomeLocal : Confere::Nao;
}

bool SoTexto(const xmlNode* filho) { return filho->type == XML_TEXT_NODE || filho->type == XML_CDATA_SECTION_NODE; }

}  // namespace

// constinit has the table initialized at compile time, so it is ready before any dynamic
// initialization runs. The lambda is the factory, and goes through Constroi so that the object
// lives in the document's memory.
constinit const XmlTipo TXMLNode::tipo = {
    "TXMLNode",
    nullptr,
    {},
    {},
    {},
    nullptr,
    [](TXMLDocument& documento, xmlNode* no) -> TXMLNode* { return documento.Constroi<TXMLNode>(no); },
    false};

// An element without children starts as indexed, since there is nothing to find; this relies on
// its new slots being null. One that has children, as after reading a file, is indexed by the
// first lookup that needs a slot.
TXMLNode::TXMLNode(TXMLDocument& documento, xmlNode* no, const XmlTipo& tipoDoObjeto)
    : documento_(&documento), no_(no), tipo_(&tipoDoObjeto),
      slots_(documento.NovosSlots(tipoDoObjeto.elementos.size())), indexado_(no->children == nullptr)
{
}

std::string TXMLNode::NodeName() const { return NomeQualificado(no_); }

std::string TXMLNode::LocalName() const { return Copia(NomeLocal(Sv(no_->name))); }

std::string TXMLNode::Prefix() const { return Copia(PrefixoDe(no_)); }

std::string TXMLNode::NamespaceURI() const { return no_->ns == nullptr ? std::string() : Copia(Sv(no_->ns->href)); }

// Not const because reading an empty element gives it an empty text node, which changes the child
// list. The content must be a single text or CDATA node: a comment beside the text, or two text
// nodes in a row, already raises the error.
std::string TXMLNode::Text()
{
    if (no_->children == nullptr) {
        xmlAddChild(no_, documento_->NovoTexto({}));
        ++versaoFilhos_;
        return {};
    }
    if (no_->children != no_->last || !SoTexto(no_->children))
        throw ErroXml(ErroXml::Categoria::ConteudoNaoTexto,
                      "O elemento \"" + NodeName() + "\" não contém apenas texto");
    return Copia(Sv(no_->children->content));
}

void TXMLNode::SetText(std::string_view texto) { documento_->DefineTexto(no_, texto); }

std::string TXMLNode::GetAttribute(std::string_view nome) const
{
    // Finds only attributes without a namespace, so one set with a prefix by SetAttributeNS is not
    // seen here. A missing attribute and an empty one both give "". The name is copied because a
    // string_view need not end in a zero byte.
    const XmlCharPtr valor(xmlGetNoNsProp(no_, reinterpret_cast<const xmlChar*>(Copia(nome).c_str())));
    return Copia(Sv(valor.get()));
}

void TXMLNode::SetAttribute(std::string_view nome, std::string_view valor)
{
    xmlSetNsProp(no_, nullptr, reinterpret_cast<const xmlChar*>(Copia(nome).c_str()),
                 reinterpret_cast<const xmlChar*>(Copia(valor).c_str()));
}

// Without a prefix in the name, the attribute is stored without a namespace and namespaceURI is
// not used.
void TXMLNode::SetAttributeNS(std::string_view nomeQualificado, std::string_view namespaceURI, std::string_view valor)
{
    const auto doisPontos = nomeQualificado.find(':');
    const std::string prefixo =
        doisPontos == std::string_view::npos ? std::string() : Copia(nomeQualificado.substr(0, doisPontos));
    const std::string local = Copia(NomeLocal(nomeQualificado));
    const std::string uri = Copia(namespaceURI);
    xmlNs* ns = nullptr;
    if (!prefixo.empty()) {
        ns = xmlSearchNs(no_->doc, no_, reinterpret_cast<const xmlChar*>(prefixo.c_str()));
        // A prefix that is unknown in scope, or bound to another URI, is declared on this element.
        // The second search is needed to get the xmlNs, which DeclareNamespace does not return.
        if (ns == nullptr || Sv(ns->href) != uri) {
            DeclareNamespace(prefixo, uri);
            ns = xmlSearchNs(no_->doc, no_, reinterpret_cast<const xmlChar*>(prefixo.c_str()));
        }
    }
    xmlSetNsProp(no_, ns, reinterpret_cast<const xmlChar*>(local.c_str()),
                 reinterpret_cast<const xmlChar*>(Copia(valor).c_str()));
}

// Only declares: the element's own namespace does not change, even when an empty prefix declares
// the default one.
void TXMLNode::DeclareNamespace(std::string_view prefixo, std::string_view uri)
{
    const std::string p = Copia(prefixo);
    const std::string u = Copia(uri);
    const xmlChar* prefixoXml = p.empty() ? nullptr : reinterpret_cast<const xmlChar*>(p.c_str());
    for (xmlNs* ns = no_->nsDef; ns != nullptr; ns = ns->next) {
        // An empty p also finds the default declaration, whose prefix is null. The URI is replaced
        // inside the existing xmlNs, so pointers to it stay valid and every node that uses it
        // moves to the new URI.
        if (Sv(ns->prefix) == p) {
            xmlFree(const_cast<xmlChar*>(ns->href));
            ns->href = xmlStrdup(reinterpret_cast<const xmlChar*>(u.c_str()));
            return;
        }
    }
    xmlNewNs(no_, reinterpret_cast<const xmlChar*>(u.c_str()), prefixoXml);
}

// Names known to the class go through their slot, so the result is the same child the typed
// accessors reach. Other names take the first matching child in document order, and only then is
// one created at the end.
XmlRef<TXMLNode> TXMLNode::ChildNode(std::string_view nome)
{
    for (std::size_t slot = 0; slot < tipo_->elementos.size(); ++slot)
        if (tipo_->elementos[slot] == nome) return XmlRef<TXMLNode>(&FilhoLigado(static_cast<int>(slot)));
    for (xmlNode* filho = no_->children; filho != nullptr; filho = filho->next)
        if (Combina(filho, nome)) return XmlRef<TXMLNode>(&documento_->NoDe(filho));
    if (!documento_->opcoes().criacaoAutomatica)
        throw ErroXml(ErroXml::Categoria::ElementoAusente, "Elemento \"" + Copia(nome) + "\" não encontrado");
    xmlNode* novo = CriaElemento(nome);
    Anexa(novo, -1);
    return XmlRef<TXMLNode>(&documento_->NoDe(novo));
}

// Appends a new element even when one of that name exists; a slot already filled keeps pointing to
// the earlier one.
XmlRef<TXMLNode> TXMLNode::AddChild(std::string_view nome)
{
    xmlNode* novo = CriaElemento(nome);
    Anexa(novo, -1);
    return XmlRef<TXMLNode>(&documento_->NoDe(novo));
}

// Reading can change the tree: Elemento creates a missing child when automatic creation is on, and
// an empty one receives an empty text node.
std::string TXMLNode::LerTexto(int slot)
{
    xmlNode* elemento = Elemento(slot);
    if (elemento->children == nullptr) {
        xmlAddChild(elemento, documento_->NovoTexto({}));
        return {};
    }
    if (elemento->children != elemento->last || !SoTexto(elemento->children))
        throw ErroXml(ErroXml::Categoria::ConteudoNaoTexto,
                      "O elemento \"" + NomeQualificado(elemento) + "\" não contém apenas texto");
    return Copia(Sv(elemento->children->content));
}

void TXMLNode::GravarTexto(int slot, std::string_view valor) { documento_->DefineTexto(Elemento(slot), valor); }

std::int32_t TXMLNode::LerInteiro(int slot) { return InteiroDoTexto(LerTexto(slot)); }

void TXMLNode::GravarInteiro(int slot, std::int32_t valor) { GravarTexto(slot, TextoDoInteiro(valor)); }

std::int64_t TXMLNode::LerInteiro64(int slot) { return Inteiro64DoTexto(LerTexto(slot)); }

void TXMLNode::GravarInteiro64(int slot, std::int64_t valor) { GravarTexto(slot, TextoDoInteiro(valor)); }

// Rounds by the caller's rule before formatting, so toString(2) has no digits left to decide on.
void TXMLNode::GravarValor(int slot, const Decimal& valor, Arredondamento regra)
{
    GravarTexto(slot, valor.round(2, regra).toString(2));
}

void TXMLNode::GravarData(int slot, const Date& data) { GravarTexto(slot, data.toISO()); }

std::int32_t TXMLNode::LerAtributoInteiro(std::string_view nome) const { return InteiroDoTexto(GetAttribute(nome)); }

void TXMLNode::GravarAtributoInteiro(std::string_view nome, std::int32_t valor)
{
    SetAttribute(nome, TextoDoInteiro(valor));
}

// The index counts the fields of the class, not its slots; campo.slot leads from one to the other.
const XmlCampo& TXMLNode::CampoDeIndice(int indice) const
{
    if (indice < 0 || static_cast<std::size_t>(indice) >= tipo_->campos.size())
        throw ErroXml(ErroXml::Categoria::CampoInexistente,
                      "A classe " + Copia(tipo_->nome) + " não tem o campo de índice " + std::to_string(indice));
    return tipo_->campos[static_cast<std::size_t>(indice)];
}

// Always throws, so callers do not return after it. oQueNaoE completes the sentence after "não".
void TXMLNode::EspecieErrada(const XmlCampo& campo, const char* oQueNaoE) const
{
    throw ErroXml(ErroXml::Categoria::CampoDeOutraEspecie,
                  "O campo \"" + Copia(campo.nome) + "\" da classe " + Copia(tipo_->nome) + " não " + oQueNaoE);
}

// A missing attribute reads as "" and is not created, unlike a missing element, which LerTexto
// creates or reports.
std::string TXMLNode::LeCampo(int indice)
{
    const XmlCampo& campo = CampoDeIndice(indice);
    if (!campo.guardaValor()) EspecieErrada(campo, "guarda um valor");
    return campo.atributo() ? GetAttribute(campo.tag) : LerTexto(campo.slot);
}

void TXMLNode::GravaCampo(int indice, const XmlValor& valor)
{
    const XmlCampo& campo = CampoDeIndice(indice);
    if (!campo.guardaValor()) EspecieErrada(campo, "guarda um valor");
    // Converted before anything is written, so an exception here leaves the tree as it was.
    const std::string texto = TextoDoValor(campo.especie, valor);
    if (campo.atributo())
        SetAttribute(campo.tag, texto);
    else
        GravarTexto(campo.slot, texto);
}

XmlRef<TXMLNode> TXMLNode::FilhoDoCampo(int indice)
{
    const XmlCampo& campo = CampoDeIndice(indice);
    if (campo.especie != XmlEspecie::Complexo) EspecieErrada(campo, "é um elemento complexo");
    return XmlRef<TXMLNode>(&FilhoLigado(campo.slot));
}

TXMLNodeCollection& TXMLNode::ListaDoCampo(int indice)
{
    const XmlCampo& campo = CampoDeIndice(indice);
    if (!campo.repetido()) EspecieErrada(campo, "é uma lista");
    return campo.lista(*this);
}

// A list of complex items takes no value, only std::monostate. For a list of values the text is
// made before NovoItem, so a failed conversion leaves no empty item behind.
XmlRef<TXMLNode> TXMLNode::NovoItemDoCampo(int indice, const XmlValor& valor)
{
    const XmlCampo& campo = CampoDeIndice(indice);
    if (!campo.repetido()) EspecieErrada(campo, "é uma lista");
    const bool comValor = !std::holds_alternative<std::monostate>(valor);
    if (campo.especie == XmlEspecie::Lista && comValor) EspecieErrada(campo, "é uma lista de valores");
    const std::string texto = campo.especie == XmlEspecie::Lista ? std::string() : TextoDoValor(campo.especie, valor);
    TXMLNode& item = campo.lista(*this).NovoItem();
    if (campo.especie != XmlEspecie::Lista) item.SetText(texto);
    return XmlRef<TXMLNode>(&item);
}

TXMLNode& TXMLNode::FilhoLigado(int slot) { return documento_->NoDe(Elemento(slot)); }

void TXMLNode::VerificaTipo(const XmlTipo& esperado) const
{
    if (!tipo_->derivaDe(esperado))
        throw ErroXml(ErroXml::Categoria::InterfaceIncompativel,
                      "O elemento \"" + NodeName() + "\" (" + Copia(tipo_->nome) + ") não é " + Copia(esperado.nome));
}

// The slot must be below tipo_->elementos.size(), which is not checked here. A missing child is
// appended at the end, so new children stand in the order of first access, not in that of the
// table.
xmlNode* TXMLNode::Elemento(int slot)
{
    if (!indexado_) Indexa();
    if (slots_[slot] != nullptr) return slots_[slot];
    const auto nome = tipo_->elementos[static_cast<std::size_t>(slot)];
    if (!documento_->opcoes().criacaoAutomatica)
        throw ErroXml(ErroXml::Categoria::ElementoAusente, "Elemento \"" + Copia(nome) + "\" não encontrado");
    xmlNode* novo = CriaElemento(nome);
    Anexa(novo, slot);
    return novo;
}

// The element is returned unattached. For "p:x", a prefix declared in scope gives "x" in that
// namespace, and an undeclared one gives an element literally named "p:x". An unprefixed name
// takes this element's namespace or, failing that, its literal prefix: under "p:pai", "x" becomes
// "p:x".
xmlNode* TXMLNode::CriaElemento(std::string_view nome) const
{
    const auto doisPontos = nome.find(':');
    if (doisPontos != std::string_view::npos) {
        const std::string prefixo = Copia(nome.substr(0, doisPontos));
        xmlNs* ns = xmlSearchNs(no_->doc, no_, reinterpret_cast<const xmlChar*>(prefixo.c_str()));
        return ns != nullptr ? documento_->NovoElemento(ns, nome.substr(doisPontos + 1))
                             : documento_->NovoElemento(nullptr, nome);
    }
    if (no_->ns != nullptr) return documento_->NovoElemento(no_->ns, nome);
    const auto prefixo = PrefixoDe(no_);
    if (!prefixo.empty()) return documento_->NovoElemento(nullptr, Copia(prefixo) + ":" + Copia(nome));
    return documento_->NovoElemento(nullptr, nome);
}

// Differs from CriaElemento in that an unprefixed tag never takes the owner's prefix. When the
// unit sets itensComoRegistrados, such a tag gets no namespace either.
xmlNode* TXMLNode::CriaItem(std::string_view tag) const
{
    if (tag.find(':') == std::string_view::npos && tipo_->unidade != nullptr && tipo_->unidade->itensComoRegistrados)
        return documento_->NovoElemento(nullptr, tag);
    if (tag.find(':') != std::string_view::npos || no_->ns == nullptr) {
        if (no_->ns == nullptr && tag.find(':') == std::string_view::npos)
            return documento_->NovoElemento(nullptr, tag);
        return CriaElemento(tag);
    }
    // The owner's namespace has no prefix, so the item can share it without a declaration of its
    // own.
    if (no_->ns->prefix == nullptr) return documento_->NovoElemento(no_->ns, tag);
    // The item is unprefixed but in the owner's namespace: it declares that namespace as its default.
    xmlNode* item = documento_->NovoElemento(nullptr, tag);
    // Using no_->ns directly would write the item with the owner's prefix. xmlNewNs only adds the
    // declaration, so the item must also be pointed at it.
    item->ns = xmlNewNs(item, no_->ns->href, nullptr);
    return item;
}

// slotConhecido is the slot the child was created for, or -1 when it has to be found by name. If
// the index is not valid, nothing is recorded: the next Indexa will find the child.
void TXMLNode::Anexa(xmlNode* filho, int slotConhecido)
{
    xmlAddChild(no_, filho);
    ++versaoFilhos_;
    if (!indexado_) return;
    if (slotConhecido >= 0) {
        slots_[slotConhecido] = filho;
        // When names of the class share a local name, the same child may answer for another slot
        // as well, so the loop below still has to run.
        if (!tipo_->nomesLocaisRepetidos) return;
    }
    // Only empty slots are filled: the new child is the last one, so a child already in a slot
    // comes before it and stays the first match.
    for (std::size_t j = 0; j < tipo_->elementos.size(); ++j)
        if (slots_[j] == nullptr && Combina(filho, tipo_->elementos[j])) slots_[j] = filho;
}

// referencia must be a child of this element. Unlike an append, the new child may now precede the
// one in a slot.
void TXMLNode::InsereAntes(xmlNode* filho, xmlNode* referencia)
{
    xmlAddPrevSibling(referencia, filho);
    ++versaoFilhos_;
    if (!indexado_) return;
    for (std::size_t j = 0; j < tipo_->elementos.size(); ++j) {
        if (!Combina(filho, tipo_->elementos[j])) continue;
        if (slots_[j] == nullptr)
            slots_[j] = filho;
        else
            indexado_ = false;  // which of the two comes first is found by the next lookup
    }
}

// The element is unlinked first, as Descarta expects. If a slot pointed to it, the index is
// dropped rather than the slot cleared, because a later sibling may match: with two children "x",
// removing the first makes the next lookup find the second instead of creating a third.
void TXMLNode::Remove(xmlNode* filho)
{
    xmlUnlinkNode(filho);
    documento_->Descarta(filho);
    ++versaoFilhos_;
    for (std::size_t j = 0; j < tipo_->elementos.size(); ++j)
        if (slots_[j] == filho) indexado_ = false;
}

// Same as Remove, but the element is not handed to Descarta, so its memory becomes the caller's
// concern.
void TXMLNode::Solta(xmlNode* filho)
{
    xmlUnlinkNode(filho);
    ++versaoFilhos_;
    for (std::size_t j = 0; j < tipo_->elementos.size(); ++j)
        if (slots_[j] == filho) indexado_ = false;
}

// Each slot gets the first matching child in document order. The inner loop does not stop at a
// match, since one child may fill several slots. A slot left null means the child is absent, and
// Elemento then creates it or throws.
void TXMLNode::Indexa()
{
    const auto total = tipo_->elementos.size();
    for (std::size_t j = 0; j < total; ++j) slots_[j] = nullptr;
    for (xmlNode* filho = no_->children; filho != nullptr; filho = filho->next)
        for (std::size_t j = 0; j < total; ++j)
            if (slots_[j] == nullptr && Combina(filho, tipo_->elementos[j])) slots_[j] = filho;
    indexado_ = true;
}

// For use once the children have been replaced by content without elements: it marks the empty
// slots as a valid index, so an element still present would not be found and a second one would be
// created.
void TXMLNode::ConteudoSubstituido()
{
    for (std::size_t j = 0; j < tipo_->elementos.size(); ++j) slots_[j] = nullptr;
    indexado_ = true;
    ++versaoFilhos_;
}

bool TXMLNode::Combina(const xmlNode* filho, std::string_view nome) const
{
    if (filho->type != XML_ELEMENT_NODE) return false;
    const Confere como = ComoConfere(filho, nome);
    if (como != Confere::PeloNomeLocal) return como == Confere::PeloNomeQualificado;
    // A local name is enough when either side has no namespace. When both have one, the URIs must
    // agree apart from case: "urn:A" and "urn:a" match, "urn:A" and "urn:B" do not.
    if (no_->ns == nullptr || filho->ns == nullptr) return true;
    return MesmoNamespace(filho->ns->href, no_->ns->href);
}

}  // namespace audesp
