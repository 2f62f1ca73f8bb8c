#include "xml/VigiaDeEntidades.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace audesp {

namespace {

constexpr const char* EntidadeAninhada = "entidade que se refere a outra entidade não é aceita";
constexpr const char* TextoDeEntidadesDemais = "as entidades referidas no documento passam de 10 MB de texto";
static_assert(TextoDeEntidadesPermitido == std::size_t{10} << 20, "the refusal's text names the limit");

bool predefinida(std::string_view nome)
{
    return nome == "lt" || nome == "gt" || nome == "amp" || nome == "apos" || nome == "quot";
}

// Whether an entity's text refers to an entity other than the five of XML. Its character references
// were replaced when it was declared, so "&#38;x;" is a reference to x here, as it is when libxml2
// reads the text; what is no reference is left to libxml2's judgement.
bool refereOutraEntidade(const xmlChar* conteudo)
{
    const std::string_view texto = reinterpret_cast<const char*>(conteudo);
    for (auto e = texto.find('&'); e != std::string_view::npos; e = texto.find('&', e + 1)) {
        const auto fim = texto.find(';', e + 1);
        if (fim == std::string_view::npos) return false;
        const std::string_view nome = texto.substr(e + 1, fim - e - 1);
        if (nome.empty() || nome.front() == '#' || nome.find_first_of(" \t\r\n&<") != std::string_view::npos ||
            predefinida(nome))
            continue;
        return true;
    }
    return false;
}

// The error at the place where the document's parser is (inside an entity's text libxml2 gives the
// place in that text).
void colocaNoDocumento(xmlError& erro, xmlParserCtxtPtr documento)
{
    erro.line = xmlSAX2GetLineNumber(documento);
    erro.int2 = xmlSAX2GetColumnNumber(documento);
    erro.file = documento->input != nullptr ? const_cast<char*>(documento->input->filename) : nullptr;
    erro.ctxt = documento;
}

}  // namespace

VigiaDeEntidades::VigiaDeEntidades(xmlSAXHandler& sax, void* dados) : erroDoChamador_(sax.serror), dados_(dados)
{
    sax.getEntity = entidade;
    if (erroDoChamador_ != nullptr) sax.serror = erro;
}

void VigiaDeEntidades::Acompanha(xmlParserCtxtPtr documento)
{
    documento_ = documento;
    textoReferido_ = 0;
    documento->_private = this;
}

VigiaDeEntidades& VigiaDeEntidades::de(void* contexto)
{
    return *static_cast<VigiaDeEntidades*>(static_cast<xmlParserCtxtPtr>(contexto)->_private);
}

void* VigiaDeEntidades::Dados(void* contexto) { return de(contexto).dados_; }

xmlEntityPtr VigiaDeEntidades::entidade(void* contexto, const xmlChar* nome) noexcept
{
    xmlEntityPtr entidade = xmlSAX2GetEntity(contexto, nome);
    auto* parser = static_cast<xmlParserCtxtPtr>(contexto);
    // Inside the DTD a lookup is no reference to be read at each use: libxml2 looks each entity up
    // as it declares it, and reads an attribute's default once.
    if (entidade == nullptr || entidade->etype != XML_INTERNAL_GENERAL_ENTITY || entidade->content == nullptr ||
        parser->inSubset != 0)
        return entidade;
    VigiaDeEntidades& vigia = de(contexto);
    if (refereOutraEntidade(entidade->content)) {
        vigia.recusa(parser, EntidadeAninhada, nome);
        return nullptr;
    }
    vigia.textoReferido_ += static_cast<std::size_t>(std::max(entidade->length, 0));
    if (vigia.textoReferido_ > TextoDeEntidadesPermitido) {
        vigia.recusa(parser, TextoDeEntidadesDemais, nome);
        return nullptr;
    }
    return entidade;
}

void VigiaDeEntidades::erro(void* contexto, xmlErrorPtr erro) noexcept
{
    VigiaDeEntidades& vigia = de(contexto);
    xmlParserCtxtPtr documento = vigia.documento_;
    if (erro == nullptr || documento == nullptr || contexto == documento) {
        vigia.erroDoChamador_(contexto, erro);
        return;
    }
    xmlError naReferencia = *erro;
    colocaNoDocumento(naReferencia, documento);
    vigia.erroDoChamador_(documento->userData, &naReferencia);
}

void VigiaDeEntidades::recusa(xmlParserCtxtPtr contexto, const char* causa, const xmlChar* nome) noexcept
{
    xmlParserCtxtPtr documento = documento_ != nullptr ? documento_ : contexto;
    std::string mensagem;
    try {
        mensagem = std::string(causa) + ": " + reinterpret_cast<const char*>(nome);
    } catch (...) {
        mensagem.clear();  // out of memory: the cause without the entity's name
    }
    xmlError recusa{};
    recusa.domain = XML_FROM_PARSER;
    recusa.code = XML_ERR_ENTITY_LOOP;
    recusa.level = XML_ERR_FATAL;
    recusa.message = const_cast<char*>(mensagem.empty() ? causa : mensagem.c_str());
    colocaNoDocumento(recusa, documento);
    // Not well-formed before the caller hears of it, so that libxml2 looks the entity up no further.
    contexto->wellFormed = 0;
    documento->wellFormed = 0;
    if (erroDoChamador_ != nullptr) erroDoChamador_(documento->userData, &recusa);
    xmlStopParser(contexto);
    if (documento != contexto) xmlStopParser(documento);
}

}  // namespace audesp
