#pragma once

#include <libxml/parser.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "xml/VigiaDeEntidades.h"

namespace audesp {

// A document read by libxml2's parser with the caller's SAX callbacks, and nothing else: no tree is
// kept, nothing is read from the network, no external DTD or entity is loaded and no entity is
// substituted (the entities the document declares are only known, so that a reference to one is no
// error). Its entities are watched (VigiaDeEntidades): a reference to one that nests others, or past
// the entity text a document may refer to, is an error of form at the reference, where the reading
// ends; an error inside an entity's text comes at the reference too. The callbacks receive the
// parser's context; `Dados` gives back what the caller handed in. A callback may stop the parser
// (xmlStopParser); the reading then ends there.
class AnaliseSax {
public:
    AnaliseSax(const xmlSAXHandler& sax, void* dados);
    ~AnaliseSax();
    AnaliseSax(const AnaliseSax&) = delete;
    AnaliseSax& operator=(const AnaliseSax&) = delete;

    // Reads the file, or the text, to its end or to where the parser stopped. `continua`, when given,
    // is asked after each PedacoDaAnalise bytes; its false ends the reading there. Returns false when
    // the reading was interrupted so (what the callbacks saw after that is no verdict). Throws
    // ErroArquivo when the file cannot be opened or read; std::bad_alloc when libxml2 cannot create
    // its parser. Each object reads once.
    bool AnalisaArquivo(const std::filesystem::path& arquivo, const std::function<bool()>& continua = {});
    bool AnalisaTexto(std::string_view texto, const std::function<bool()>& continua = {});

    // After the reading: whether what was read is well-formed, and where the parser ended (line and
    // column from 1).
    bool BemFormado() const;
    int Linha() const;
    int Coluna() const;

    static void* Dados(void* contexto) { return VigiaDeEntidades::Dados(contexto); }

    struct Fonte;  // where the parser's bytes come from (defined with the reading)

private:
    bool analisa(Fonte& fonte);
    void liberaDeclaracoes();

    struct LiberaContexto {
        void operator()(xmlParserCtxtPtr contexto) const { xmlFreeParserCtxt(contexto); }
    };
    xmlSAXHandler sax_;
    VigiaDeEntidades vigia_;
    std::unique_ptr<xmlParserCtxt, LiberaContexto> contexto_;
};

// How many bytes the parser reads between two questions to `continua`.
inline constexpr std::size_t PedacoDaAnalise = 1 << 20;

}  // namespace audesp
