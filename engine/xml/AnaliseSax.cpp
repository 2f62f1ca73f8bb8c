#include "xml/AnaliseSax.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include <cerrno>
#include <fstream>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "common/ErroArquivo.h"

namespace audesp {

AnaliseSax::AnaliseSax(const xmlSAXHandler& sax, void* dados, const std::filesystem::path& nome)
{
    xmlInitParser();
    xmlSAXHandler copia = sax;
    copia.initialized = XML_SAX2_MAGIC;
    contexto_.reset(xmlCreatePushParserCtxt(&copia, nullptr, nullptr, 0, nome.empty() ? nullptr : nome.c_str()));
    if (!contexto_) throw std::bad_alloc();
    contexto_->_private = dados;
    xmlCtxtUseOptions(contexto_.get(), XML_PARSE_NONET);
}

bool AnaliseSax::Analisa(std::string_view parte)
{
    while (!parada_ && !parte.empty()) {
        // xmlParseChunk takes an int: a piece larger than that goes in several.
        const std::size_t agora = std::min<std::size_t>(parte.size(), PedacoDaAnalise);
        parada_ = xmlParseChunk(contexto_.get(), parte.data(), static_cast<int>(agora), 0) != 0 ||
                  contexto_->instate == XML_PARSER_EOF;
        parte.remove_prefix(agora);
    }
    return !parada_;
}

bool AnaliseSax::Termina()
{
    if (parada_) return false;
    parada_ = true;
    return xmlParseChunk(contexto_.get(), nullptr, 0, 1) == 0;
}

int AnaliseSax::Linha() const { return xmlSAX2GetLineNumber(contexto_.get()); }

int AnaliseSax::Coluna() const { return xmlSAX2GetColumnNumber(contexto_.get()); }

bool AnalisaArquivo(AnaliseSax& analise, const std::filesystem::path& arquivo, const std::function<bool()>& continua)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    const auto falha = [&] {
        return ErroArquivo("Não foi possível ler o arquivo " + arquivo.string() + ": " +
                               std::error_code(errno, std::generic_category()).message(),
                           arquivo);
    };
    if (!entrada) throw falha();
    std::vector<char> parte(PedacoDaAnalise);
    while (true) {
        entrada.read(parte.data(), static_cast<std::streamsize>(parte.size()));
        if (entrada.bad()) throw falha();
        const auto lidos = static_cast<std::size_t>(entrada.gcount());
        if (lidos == 0) break;
        if (!analise.Analisa({parte.data(), lidos})) return true;
        if (continua && !continua()) return false;
    }
    analise.Termina();
    return true;
}

bool AnalisaTexto(AnaliseSax& analise, std::string_view texto, const std::function<bool()>& continua)
{
    while (!texto.empty()) {
        const std::string_view parte = texto.substr(0, PedacoDaAnalise);
        texto.remove_prefix(parte.size());
        if (!analise.Analisa(parte)) return true;
        if (continua && !continua()) return false;
    }
    analise.Termina();
    return true;
}

}  // namespace audesp
