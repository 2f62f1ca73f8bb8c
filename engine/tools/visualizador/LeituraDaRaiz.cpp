#include "tools/visualizador/LeituraDaRaiz.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <fstream>
#include <memory>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "xml/XmlTipo.h"

namespace audesp {

namespace {

// No network, no external DTD, no entity expanded.
constexpr int OpcoesDeLeitura = XML_PARSE_NONET;

struct LiberaLeitor {
    void operator()(xmlTextReaderPtr leitor) const { xmlFreeTextReader(leitor); }
};
using Leitor = std::unique_ptr<xmlTextReader, LiberaLeitor>;

std::string semQuebraNoFim(const char* mensagem)
{
    std::string texto = mensagem != nullptr ? mensagem : "";
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    return texto;
}

// Keeps the first error of form the reader reports.
void anotaPrimeiro(void* dados, xmlErrorPtr erro) noexcept
{
    auto* primeiro = static_cast<std::optional<ErroDeValidacao>*>(dados);
    if (erro == nullptr || erro->level < XML_ERR_ERROR || primeiro->has_value()) return;
    try {
        *primeiro = ErroDeValidacao{erro->line, erro->int2, semQuebraNoFim(erro->message)};
    } catch (...) {
        // out of memory while keeping the text: the reader's failed read still ends the walk
    }
}

Leitor abreArquivo(const std::filesystem::path& documento)
{
    if (!std::ifstream(documento, std::ios::binary))
        throw ErroArquivo("Não foi possível ler o arquivo " + documento.string(), documento);
    xmlInitParser();
    Leitor leitor(xmlReaderForFile(documento.c_str(), nullptr, OpcoesDeLeitura));
    if (!leitor) throw std::bad_alloc();
    return leitor;
}

// None for an empty text, which libxml2 does not read.
Leitor abreTexto(std::string_view texto)
{
    if (texto.empty()) return nullptr;
    xmlInitParser();
    Leitor leitor(xmlReaderForMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr, OpcoesDeLeitura));
    if (!leitor) throw std::bad_alloc();
    return leitor;
}

std::string atributoXsi(xmlTextReaderPtr leitor, const char* nome)
{
    xmlChar* valor = xmlTextReaderGetAttributeNs(leitor, reinterpret_cast<const xmlChar*>(nome),
                                                 reinterpret_cast<const xmlChar*>(NamespaceInstanciaXsd.data()));
    if (valor == nullptr) return {};
    std::string texto(reinterpret_cast<const char*>(valor));
    xmlFree(valor);
    return texto;
}

LeituraDaRaiz leRaiz(Leitor leitor)
{
    LeituraDaRaiz leitura;
    if (!leitor) {
        leitura.erro = ErroDeValidacao{1, 1, "Documento vazio"};
        return leitura;
    }
    xmlTextReaderSetStructuredErrorHandler(leitor.get(), anotaPrimeiro, &leitura.erro);
    int lido = 0;
    while ((lido = xmlTextReaderRead(leitor.get())) == 1) {
        if (xmlTextReaderNodeType(leitor.get()) != XML_READER_TYPE_ELEMENT) continue;
        RaizDoDocumento raiz;
        if (const xmlChar* ns = xmlTextReaderConstNamespaceUri(leitor.get()))
            raiz.namespaceDaRaiz = reinterpret_cast<const char*>(ns);
        raiz.localizacao = ParteDaLocalizacao(atributoXsi(leitor.get(), "schemaLocation"));
        if (raiz.localizacao.empty()) raiz.localizacao = Trim(atributoXsi(leitor.get(), "noNamespaceSchemaLocation"));
        leitura.raiz = std::move(raiz);
        return leitura;
    }
    if (!leitura.erro) leitura.erro = ErroDeValidacao{1, 1, "Documento sem elemento raiz"};
    return leitura;
}

std::optional<ErroDeValidacao> primeiroErro(Leitor leitor)
{
    if (!leitor) return ErroDeValidacao{1, 1, "Documento vazio"};
    std::optional<ErroDeValidacao> erro;
    xmlTextReaderSetStructuredErrorHandler(leitor.get(), anotaPrimeiro, &erro);
    int lido = 0;
    bool temRaiz = false;
    while ((lido = xmlTextReaderRead(leitor.get())) == 1)
        temRaiz = temRaiz || xmlTextReaderNodeType(leitor.get()) == XML_READER_TYPE_ELEMENT;
    if (lido < 0 && !erro) erro = ErroDeValidacao{0, 0, "Documento mal formado"};
    if (!erro && !temRaiz) erro = ErroDeValidacao{1, 1, "Documento sem elemento raiz"};
    return erro;
}

}  // namespace

std::string ParteDaLocalizacao(std::string_view schemaLocation)
{
    std::size_t i = 0;
    while (i < schemaLocation.size() && static_cast<unsigned char>(schemaLocation[i]) > ' ') ++i;
    return Trim(schemaLocation.substr(i));
}

LeituraDaRaiz LeRaiz(const std::filesystem::path& documento) { return leRaiz(abreArquivo(documento)); }

LeituraDaRaiz LeRaizDoTexto(std::string_view texto) { return leRaiz(abreTexto(texto)); }

std::optional<ErroDeValidacao> PrimeiroErroDeFormacao(const std::filesystem::path& documento)
{
    return primeiroErro(abreArquivo(documento));
}

std::optional<ErroDeValidacao> PrimeiroErroDeFormacaoDoTexto(std::string_view texto)
{
    return primeiroErro(abreTexto(texto));
}

}  // namespace audesp
