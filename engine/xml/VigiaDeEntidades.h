#pragma once

#include <libxml/parser.h>

#include <cstddef>

namespace audesp {

// How much entity text the references of one document may stand for, all together.
inline constexpr std::size_t TextoDeEntidadesPermitido = std::size_t{10} << 20;

// The entities of a document read from outside, held to what its reading can afford. libxml2 reads
// an entity's text again at each reference to it, and each reference inside that text again at each
// of those: a few hundred bytes of nested declarations would keep a reading busy for hours. Every
// reference the parser looks up passes here. One to an entity whose text refers to another entity
// (other than the five of XML) is refused, and so is the one that takes the entity text the
// document's references stand for past TextoDeEntidadesPermitido. A refusal is an error of form
// (level XML_ERR_FATAL, code XML_ERR_ENTITY_LOOP, a Portuguese cause) at the reference's line and
// column, and the parser stops there: the reading takes time in proportion to the document however
// its entities nest or how often they are referred to.
//
// libxml2 reads an entity's text with a parser of its own: an error it finds there comes with the
// place inside that text (line 1) and that parser as its context. It reaches the caller's error
// callback at the reference instead, with the document's parser as its context, so that a callback
// that stops the parser it is given stops the document.
//
// The watch takes the parser's _private (its callbacks reach what the caller handed in through
// Dados) and needs a parser whose user data is the parser itself (libxml2's default). It lives as
// long as the reading.
class VigiaDeEntidades {
public:
    // Takes over the entity lookup and the error callback of `sax`, before a parser copies it.
    VigiaDeEntidades(xmlSAXHandler& sax, void* dados);
    VigiaDeEntidades(const VigiaDeEntidades&) = delete;
    VigiaDeEntidades& operator=(const VigiaDeEntidades&) = delete;

    // The document's parser, before it reads; a watch follows one reading.
    void Acompanha(xmlParserCtxtPtr documento);

    // What the caller handed in, from the document's parser or from one of an entity's text.
    static void* Dados(void* contexto);

private:
    static xmlEntityPtr entidade(void* contexto, const xmlChar* nome) noexcept;
    static void erro(void* contexto, xmlErrorPtr erro) noexcept;
    static VigiaDeEntidades& de(void* contexto);
    void recusa(xmlParserCtxtPtr contexto, const char* causa, const xmlChar* nome) noexcept;

    xmlStructuredErrorFunc erroDoChamador_;
    void* dados_;
    xmlParserCtxtPtr documento_ = nullptr;
    std::size_t textoReferido_ = 0;
};

}  // namespace audesp
