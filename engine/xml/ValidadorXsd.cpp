#include "xml/ValidadorXsd.h"

#include "common/ErroArquivo.h"
#include "xml/AnaliseSax.h"
#include "xml/ErroXml.h"
#include "xml/ErrosDaThread.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <cerrno>
#include <cstdarg>
#include <exception>
#include <fstream>
#include <optional>
#include <system_error>

namespace audesp {

namespace {

// How often a validation asks its caller whether to go on.
constexpr unsigned NosEntrePerguntas = 4096;

std::string semQuebraNoFim(const char* mensagem)
{
    std::string texto = mensagem != nullptr ? mensagem : "";
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    return texto;
}

void exigeLeitura(const std::filesystem::path& arquivo)
{
    if (std::ifstream(arquivo, std::ios::binary)) return;
    throw ErroArquivo("Não foi possível ler o arquivo " + arquivo.string() + ": " +
                          std::error_code(errno, std::generic_category()).message(),
                      arquivo);
}

// Gathers the errors libxml2 reports. Nothing thrown here may cross libxml2: a failure is kept and
// thrown by the caller once libxml2 has returned.
struct Coletor {
    std::size_t limite = 0;
    xmlTextReaderPtr leitor = nullptr;
    std::atomic<bool>* achouErro = nullptr;
    ResultadoValidacao resultado;
    std::exception_ptr falha;

    void avisaErro() const
    {
        if (achouErro != nullptr) achouErro->store(true, std::memory_order_release);
    }

    void anota(const xmlError& erro)
    {
        if (erro.level < XML_ERR_ERROR) return;
        avisaErro();
        if (resultado.erros.size() >= limite) {
            ++resultado.errosNaoGuardados;
            return;
        }
        ErroDeValidacao anotado{erro.line, erro.int2, semQuebraNoFim(erro.message)};
        anotado.explicacao = ExplicaErroDeEsquema(erro.code, anotado.causa);
        // Schema errors carry no column: the reader's, when it is still on that line.
        if (anotado.coluna == 0 && leitor != nullptr && xmlTextReaderGetParserLineNumber(leitor) == anotado.linha)
            anotado.coluna = xmlTextReaderGetParserColumnNumber(leitor);
        resultado.erros.push_back(std::move(anotado));
    }
};

void anotaErro(void* dados, xmlErrorPtr erro) noexcept
{
    auto* coletor = static_cast<Coletor*>(dados);
    if (erro == nullptr || coletor->falha) return;
    try {
        coletor->anota(*erro);
    } catch (...) {
        coletor->falha = std::current_exception();
    }
}

struct CompilacaoComErros {
    std::string esquema;   // the file compiled
    std::string primeiro;  // its first error: "linha N: cause", naming the file when it is another
    std::string texto;     // the first line libxml2 wrote as text, for a failure it gave no error for
    std::exception_ptr falha;
};

void anotaErroDeCompilacao(void* dados, xmlErrorPtr erro) noexcept
{
    auto* compilacao = static_cast<CompilacaoComErros*>(dados);
    if (erro == nullptr || erro->level < XML_ERR_ERROR || !compilacao->primeiro.empty() || compilacao->falha) return;
    try {
        const bool deOutro = erro->file != nullptr && compilacao->esquema != erro->file;
        compilacao->primeiro = "linha " + std::to_string(erro->line) +
                               (deOutro ? " de " + std::string(erro->file) : std::string()) + ": " +
                               semQuebraNoFim(erro->message);
    } catch (...) {
        compilacao->falha = std::current_exception();
    }
}

void anotaTextoDeCompilacao(void* dados, const char* formato, ...) noexcept
{
    auto* compilacao = static_cast<CompilacaoComErros*>(dados);
    if (compilacao->falha || compilacao->texto.find('\n') != std::string::npos) return;
    va_list argumentos;
    va_start(argumentos, formato);
    const TextoDoErroGenerico generico(formato, argumentos);
    va_end(argumentos);
    try {
        compilacao->texto += generico.texto;
    } catch (...) {
        compilacao->falha = std::current_exception();
    }
}

// Where the document declares a DOCTYPE, found by reading it only up to its root element: the parser
// stops at the declaration (before its internal subset, so nothing of it is read) or at the root.
void notaDoctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*) noexcept
{
    *static_cast<std::optional<ErroDeValidacao>*>(AnaliseSax::Dados(contexto)) = ErroDeValidacao{
        xmlSAX2GetLineNumber(contexto), xmlSAX2GetColumnNumber(contexto), "declaração DOCTYPE não é aceita"};
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

void paraNaRaiz(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                const xmlChar**) noexcept
{
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

void ignoraErro(void*, xmlErrorPtr) noexcept {}

// The DOCTYPE the document declares before its root, with the line and column where it stands;
// none when it declares none (an error of form before the root is left to the validation).
std::optional<ErroDeValidacao> doctypeDoPrologo(const std::filesystem::path& documento)
{
    xmlSAXHandler sax{};
    sax.internalSubset = notaDoctype;
    sax.startElementNs = paraNaRaiz;
    sax.serror = ignoraErro;
    std::optional<ErroDeValidacao> doctype;
    AnaliseSax(sax, &doctype).AnalisaArquivo(documento);
    return doctype;
}

struct LiberaContextoDeCompilacao {
    void operator()(xmlSchemaParserCtxtPtr contexto) const { xmlSchemaFreeParserCtxt(contexto); }
};
struct LiberaContextoDeValidacao {
    void operator()(xmlSchemaValidCtxtPtr contexto) const { xmlSchemaFreeValidCtxt(contexto); }
};
struct LiberaLeitor {
    void operator()(xmlTextReaderPtr leitor) const { xmlFreeTextReader(leitor); }
};

// The local name of a name libxml2 writes as "{namespace}name".
std::string semNamespace(std::string_view nome)
{
    const auto fecha = nome.rfind('}');
    return std::string(fecha == std::string_view::npos ? nome : nome.substr(fecha + 1));
}

// The text between the first pair of quotes after `de`; empty when there is none.
std::string_view entreAspas(std::string_view texto, std::size_t de = 0)
{
    const auto abre = texto.find('\'', de);
    if (abre == std::string_view::npos) return {};
    const auto fecha = texto.find('\'', abre + 1);
    if (fecha == std::string_view::npos) return {};
    return texto.substr(abre + 1, fecha - abre - 1);
}

// The names of libxml2's "Expected is ( a, b )." part, local and joined by ", ".
std::string esperados(std::string_view mensagem)
{
    const auto inicio = mensagem.find("Expected is");
    if (inicio == std::string_view::npos) return {};
    const auto abre = mensagem.find('(', inicio);
    const auto fecha = mensagem.find(')', abre);
    if (abre == std::string_view::npos || fecha == std::string_view::npos) return {};
    std::string lista;
    std::string_view resto = mensagem.substr(abre + 1, fecha - abre - 1);
    while (!resto.empty()) {
        const auto virgula = resto.find(',');
        std::string_view nome = resto.substr(0, virgula);
        while (!nome.empty() && nome.front() == ' ') nome.remove_prefix(1);
        while (!nome.empty() && nome.back() == ' ') nome.remove_suffix(1);
        if (!nome.empty()) lista += (lista.empty() ? "" : ", ") + semNamespace(nome);
        if (virgula == std::string_view::npos) break;
        resto.remove_prefix(virgula + 1);
    }
    return lista;
}

}  // namespace

std::string ExplicaErroDeEsquema(int codigo, std::string_view mensagem)
{
    if (mensagem.rfind("Element '", 0) != 0) return {};
    const std::string elemento = semNamespace(entreAspas(mensagem));
    const std::string esperado = esperados(mensagem);
    switch (codigo) {
    case XML_SCHEMAV_ELEMENT_CONTENT:
        // libxml2 gives one code to both: the parent whose content ended too soon, or the element out
        // of place.
        if (mensagem.find("Missing child") != std::string_view::npos)
            return esperado.empty() ? "Falta um elemento dentro do elemento " + elemento
                                    : "Falta o elemento " + esperado + " dentro do elemento " + elemento;
        return "O elemento " + elemento + " não era esperado nesta posição" +
               (esperado.empty() ? std::string() : " (esperado: " + esperado + ")");
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3:
    case XML_SCHEMAV_CVC_TYPE_3_1_1:
    case XML_SCHEMAV_CVC_TYPE_3_1_2:
    case XML_SCHEMAV_CVC_LENGTH_VALID:
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
    case XML_SCHEMAV_CVC_PATTERN_VALID:
    case XML_SCHEMAV_CVC_ENUMERATION_VALID: {
        // "Element 'x': 'v' is not a valid value ...", "Element 'x': [facet 'f'] The value 'v' ..." or,
        // for the length facets, a text without the value.
        std::string_view valor;
        if (const auto depois = mensagem.find("': "); depois != std::string_view::npos) {
            std::string_view resto = mensagem.substr(depois + 3);
            if (resto.rfind("[facet", 0) == 0) {
                const auto fim = resto.find("] ");
                resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 2);
            }
            if (resto.rfind("The value '", 0) == 0) resto.remove_prefix(10);
            if (resto.rfind('\'', 0) == 0) valor = entreAspas(resto);
        }
        return "O valor " + (valor.empty() ? std::string() : "'" + std::string(valor) + "' ") + "do elemento " +
               elemento + " não é válido";
    }
    default:
        return {};
    }
}

std::string ErroDeValidacao::Texto() const
{
    return "Linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna) + ": " + causa;
}

EsquemaXsd::EsquemaXsd(const std::filesystem::path& arquivo) : arquivo_(arquivo)
{
    exigeLeitura(arquivo);
    xmlInitParser();
    std::unique_ptr<xmlSchemaParserCtxt, LiberaContextoDeCompilacao> contexto(xmlSchemaNewParserCtxt(arquivo.c_str()));
    if (!contexto) throw std::bad_alloc();
    CompilacaoComErros compilacao;
    compilacao.esquema = arquivo.string();
    xmlSchemaSetParserStructuredErrors(contexto.get(), anotaErroDeCompilacao, &compilacao);
    {
        const ErrosDaThread erros(&compilacao, anotaErroDeCompilacao, anotaTextoDeCompilacao);
        esquema_.reset(xmlSchemaParse(contexto.get()));
    }
    if (compilacao.falha) std::rethrow_exception(compilacao.falha);
    if (compilacao.primeiro.empty())
        compilacao.primeiro = semQuebraNoFim(compilacao.texto.substr(0, compilacao.texto.find('\n')).c_str());
    if (!esquema_)
        throw ErroXml(ErroXml::Categoria::EsquemaInvalido,
                      "O esquema " + arquivo.string() + " não pôde ser lido" +
                          (compilacao.primeiro.empty() ? std::string() : " (" + compilacao.primeiro + ")"));
}

ResultadoValidacao EsquemaXsd::Valida(const std::filesystem::path& documento, std::size_t limiteDeErros,
                                      std::atomic<bool>* achouErro, const std::function<bool()>& continua) const
{
    exigeLeitura(documento);
    if (auto doctype = doctypeDoPrologo(documento)) {
        if (achouErro != nullptr) achouErro->store(true, std::memory_order_release);
        ResultadoValidacao resultado;
        resultado.erros.push_back(std::move(*doctype));
        return resultado;
    }
    std::unique_ptr<xmlSchemaValidCtxt, LiberaContextoDeValidacao> validacao(xmlSchemaNewValidCtxt(esquema_.get()));
    if (!validacao) throw std::bad_alloc();
    std::unique_ptr<xmlTextReader, LiberaLeitor> leitor(xmlReaderForFile(documento.c_str(), nullptr, XML_PARSE_NONET));
    if (!leitor) throw std::bad_alloc();

    Coletor coletor;
    coletor.limite = limiteDeErros;
    coletor.leitor = leitor.get();
    coletor.achouErro = achouErro;
    const ErrosDaThread errosDoParser(&coletor, anotaErro);
    xmlSchemaSetValidStructuredErrors(validacao.get(), anotaErro, &coletor);
    if (xmlTextReaderSchemaValidateCtxt(leitor.get(), validacao.get(), 0) != 0)
        throw ErroXml(ErroXml::Categoria::EsquemaInvalido,
                      "O esquema " + arquivo_.string() + " não pôde ser aplicado a " + documento.string());
    int lido = 1;
    for (unsigned nos = 1; lido == 1 && !coletor.falha; ++nos) {
        if (continua && nos % NosEntrePerguntas == 0 && !continua()) {
            coletor.resultado.interrompida = true;
            return std::move(coletor.resultado);
        }
        lido = xmlTextReaderRead(leitor.get());
        // Its entities are never expanded: the document is refused at its DOCTYPE (found in the
        // prologue already unless its encoding hid it there).
        if (lido == 1 && xmlTextReaderNodeType(leitor.get()) == XML_READER_TYPE_DOCUMENT_TYPE) {
            coletor.avisaErro();
            coletor.resultado.erros.push_back({xmlTextReaderGetParserLineNumber(leitor.get()),
                                               xmlTextReaderGetParserColumnNumber(leitor.get()),
                                               "declaração DOCTYPE não é aceita"});
            return std::move(coletor.resultado);
        }
    }
    if (coletor.falha) std::rethrow_exception(coletor.falha);
    if (lido < 0 && coletor.resultado.erros.empty() && coletor.resultado.errosNaoGuardados == 0) {
        coletor.avisaErro();
        coletor.resultado.erros.push_back({xmlTextReaderGetParserLineNumber(leitor.get()),
                                           xmlTextReaderGetParserColumnNumber(leitor.get()),
                                           "o documento não pôde ser lido até o fim"});
    }
    return std::move(coletor.resultado);
}

std::shared_ptr<const EsquemaXsd> CacheDeEsquemas::Esquema(const std::filesystem::path& arquivo)
{
    std::error_code erro;
    auto chave = std::filesystem::weakly_canonical(arquivo, erro);
    if (erro) chave = arquivo;
    const std::lock_guard trava(mutex_);
    auto& esquema = esquemas_[chave];
    if (!esquema) {
        try {
            esquema = std::make_shared<const EsquemaXsd>(arquivo);
        } catch (...) {
            esquemas_.erase(chave);
            throw;
        }
    }
    return esquema;
}

}  // namespace audesp
