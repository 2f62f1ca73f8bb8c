#pragma once

#include <libxml/parser.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace audesp {

// A document read by libxml2's push parser a piece at a time with the caller's SAX callbacks, and
// nothing else: no tree is kept, nothing is read from the network, no DTD is loaded and no entity
// is expanded (the handler has none of the callbacks that would do it unless the caller gives them).
// The callbacks receive the parser's context; `Dados` gives back what the caller handed in.
class AnaliseSax {
public:
    // Throws std::bad_alloc when libxml2 cannot create its parser.
    AnaliseSax(const xmlSAXHandler& sax, void* dados, const std::filesystem::path& nome = {});

    // Gives the next piece; false once the parser stopped (an error of form, or a callback stopped it).
    bool Analisa(std::string_view parte);
    // The document ended; false when the parser had stopped or stops now.
    bool Termina();

    // Whether what was given so far is well-formed, and where the parser is (line and column from 1).
    bool BemFormado() const { return contexto_->wellFormed != 0; }
    int Linha() const;
    int Coluna() const;

    static void* Dados(void* contexto) { return static_cast<xmlParserCtxtPtr>(contexto)->_private; }

private:
    struct LiberaContexto {
        void operator()(xmlParserCtxtPtr contexto) const { xmlFreeParserCtxt(contexto); }
    };
    std::unique_ptr<xmlParserCtxt, LiberaContexto> contexto_;
    bool parada_ = false;
};

// Gives the file to `analise` a piece at a time until the parser stops or the file ends (then
// Termina). `continua`, when given, is asked between pieces; its false ends the reading there.
// Returns false when the reading was interrupted so. Throws ErroArquivo when the file cannot be
// opened or read.
bool AnalisaArquivo(AnaliseSax& analise, const std::filesystem::path& arquivo,
                    const std::function<bool()>& continua = {});

// The same over a text held in memory.
bool AnalisaTexto(AnaliseSax& analise, std::string_view texto, const std::function<bool()>& continua = {});

// The size of the pieces given to the parser.
inline constexpr std::size_t PedacoDaAnalise = 1 << 20;

}  // namespace audesp
