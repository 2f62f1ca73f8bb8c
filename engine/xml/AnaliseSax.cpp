#include "xml/AnaliseSax.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include "common/ErroArquivo.h"

namespace audesp {

// Where the parser's bytes come from: a file or a text, with the caller's question between pieces.
// Nothing thrown crosses libxml2: a failure is kept and thrown once the parser returned.
struct AnaliseSax::Fonte {
    std::ifstream arquivo;
    std::filesystem::path caminho;
    std::string_view texto;
    const std::function<bool()>* continua = nullptr;
    std::size_t desdeAPergunta = 0;
    bool interrompida = false;
    bool falhou = false;

    int le(char* destino, int tamanho) noexcept
    {
        if (interrompida || falhou) return -1;
        try {
            if (desdeAPergunta >= PedacoDaAnalise) {
                desdeAPergunta = 0;
                if (*continua && !(*continua)()) {
                    interrompida = true;
                    return -1;
                }
            }
            std::size_t lidos = 0;
            if (arquivo.is_open()) {
                arquivo.read(destino, tamanho);
                if (arquivo.bad()) {
                    falhou = true;
                    return -1;
                }
                lidos = static_cast<std::size_t>(arquivo.gcount());
            } else {
                lidos = std::min(texto.size(), static_cast<std::size_t>(tamanho));
                std::memcpy(destino, texto.data(), lidos);
                texto.remove_prefix(lidos);
            }
            desdeAPergunta += lidos;
            return static_cast<int>(lidos);
        } catch (...) {
            interrompida = true;  // the caller's question failed: the reading ends, no verdict
            return -1;
        }
    }
};

namespace {

int leDaFonte(void* fonte, char* destino, int tamanho)
{
    return static_cast<AnaliseSax::Fonte*>(fonte)->le(destino, tamanho);
}

int fechaFonte(void*) { return 0; }

ErroArquivo falhaDeLeitura(const std::filesystem::path& arquivo)
{
    return ErroArquivo("Não foi possível ler o arquivo " + arquivo.string() + ": " +
                           std::error_code(errno, std::generic_category()).message(),
                       arquivo);
}

}  // namespace

AnaliseSax::AnaliseSax(const xmlSAXHandler& sax, void* dados) : sax_(sax), vigia_(sax_, dados)
{
    sax_.initialized = XML_SAX2_MAGIC;
    // The entities the document declares are known (a reference to one is no error), from a document
    // of its declarations alone; none is loaded (that would take the options or the callbacks that
    // read an external subset or substitute entities, which are not given); the watch looks each
    // reference up.
    if (!sax_.startDocument) sax_.startDocument = xmlSAX2StartDocument;
    if (!sax_.internalSubset) sax_.internalSubset = xmlSAX2InternalSubset;
    sax_.entityDecl = xmlSAX2EntityDecl;
    sax_.getParameterEntity = xmlSAX2GetParameterEntity;
}

AnaliseSax::~AnaliseSax() { liberaDeclaracoes(); }

void AnaliseSax::liberaDeclaracoes()
{
    if (contexto_ && contexto_->myDoc) {
        xmlFreeDoc(contexto_->myDoc);
        contexto_->myDoc = nullptr;
    }
}

bool AnaliseSax::AnalisaArquivo(const std::filesystem::path& arquivo, const std::function<bool()>& continua)
{
    Fonte fonte;
    fonte.arquivo.open(arquivo, std::ios::binary);
    if (!fonte.arquivo) throw falhaDeLeitura(arquivo);
    fonte.caminho = arquivo;
    fonte.continua = &continua;
    const bool inteira = analisa(fonte);
    if (fonte.falhou) throw falhaDeLeitura(arquivo);
    return inteira;
}

bool AnaliseSax::AnalisaTexto(std::string_view texto, const std::function<bool()>& continua)
{
    Fonte fonte;
    fonte.texto = texto;
    fonte.continua = &continua;
    return analisa(fonte);
}

bool AnaliseSax::analisa(Fonte& fonte)
{
    xmlInitParser();
    liberaDeclaracoes();
    contexto_.reset(xmlCreateIOParserCtxt(&sax_, nullptr, leDaFonte, fechaFonte, &fonte, XML_CHAR_ENCODING_NONE));
    if (!contexto_) throw std::bad_alloc();
    vigia_.Acompanha(contexto_.get());
    xmlCtxtUseOptions(contexto_.get(), XML_PARSE_NONET);
    xmlParseDocument(contexto_.get());
    liberaDeclaracoes();
    return !fonte.interrompida;
}

bool AnaliseSax::BemFormado() const { return contexto_ && contexto_->wellFormed != 0; }

int AnaliseSax::Linha() const { return contexto_ ? xmlSAX2GetLineNumber(contexto_.get()) : 1; }

int AnaliseSax::Coluna() const { return contexto_ ? xmlSAX2GetColumnNumber(contexto_.get()) : 1; }

}  // namespace audesp
