/*
 * Parses a document through libxml2's SAX interface to learn either its root's namespace and
 * schema location or its first error of form. The public functions differ in their source, a file
 * or a text, and hand raizLida or formacao a lambda that runs the analysis. Both go through le,
 * which sets the handlers and owns the Leitura that the callbacks fill. A callback that has its
 * answer stops the parser, so a stopped parse is the normal end of a root reading. An empty
 * document is answered before any parsing.
 */
#include "tools/visualizador/LeituraDaRaiz.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <string>
#include <system_error>

#include "common/Texto.h"
#include "xml/AnaliseSax.h"
#include "xml/XmlTipo.h"

namespace audesp {

namespace {

std::string semQuebraNoFim(const char* mensagem)
{
    // A std::string cannot be built from a null pointer, so a missing message becomes an empty
    // text.
    std::string texto = mensagem != nullptr ? mensagem : "";
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    return texto;
}

// What a reading keeps: the first error of form (the parser stops there) and, when asked for, the
// root element (the parser stops at it).
struct Leitura {
    std::optional<ErroDeValidacao> erro;
    std::optional<RaizDoDocumento> raiz;
};

void notaPrimeiroErro(void* contexto, xmlErrorPtr erro) noexcept
{
    // Warnings do not end the reading; only errors and fatal errors are kept.
    if (erro == nullptr || erro->level < XML_ERR_ERROR) return;
    auto* leitura = static_cast<Leitura*>(AnaliseSax::Dados(contexto));
    if (leitura->erro) return;
    try {
        // For a parser error libxml2 gives the column in int2. The text is copied because the
        // message belongs to the library. No exception may leave this function, which is called
        // from C code.
        leitura->erro = ErroDeValidacao{erro->line, erro->int2, semQuebraNoFim(erro->message)};
    } catch (...) {
        // out of memory while keeping the text: the stopped parser still ends the reading
    }
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

std::string texto(const xmlChar* inicio, const xmlChar* fim)
{
    // The value is a range inside the parser's input with no terminating zero, so its length comes
    // from the two pointers.
    return std::string(reinterpret_cast<const char*>(inicio), static_cast<std::size_t>(fim - inicio));
}

// The root: its namespace and the xsi attributes that locate its schema (each attribute comes as
// local name, prefix, namespace, start and end of its value).
void notaRaiz(void* contexto, const xmlChar*, const xmlChar*, const xmlChar* uri, int, const xmlChar**, int atributos,
              int, const xmlChar** valores) noexcept
{
    auto* leitura = static_cast<Leitura*>(AnaliseSax::Dados(contexto));
    try {
        RaizDoDocumento raiz;
        if (uri != nullptr) raiz.namespaceDaRaiz = reinterpret_cast<const char*>(uri);
        std::string schemaLocation, semNamespace;
        for (int i = 0; i < atributos; ++i) {
            // Five pointers per attribute: for i = 2 the group starts at index 10, with the
            // namespace at 12 and the value between 13 and 14.
            const xmlChar* const* a = valores + 5 * i;
            // Matched by namespace and not by prefix, so the document may bind any prefix to it;
            // an attribute without a prefix has a null namespace.
            if (a[2] == nullptr || NamespaceInstanciaXsd != reinterpret_cast<const char*>(a[2])) continue;
            const std::string_view nome = reinterpret_cast<const char*>(a[0]);
            if (nome == "schemaLocation") schemaLocation = texto(a[3], a[4]);
            if (nome == "noNamespaceSchemaLocation") semNamespace = texto(a[3], a[4]);
        }
        raiz.localizacao = ParteDaLocalizacao(schemaLocation);
        // The location without a namespace counts only when schemaLocation gave none.
        if (raiz.localizacao.empty()) raiz.localizacao = Trim(semNamespace);
        leitura->raiz = std::move(raiz);
    } catch (...) {
        leitura->erro = ErroDeValidacao{xmlSAX2GetLineNumber(contexto), 1, "Memória insuficiente"};
    }
    // Only now: stopping frees the input the values point into.
    xmlStopParser(static_cast<xmlParserCtxtPtr>(contexto));
}

// Reads through `analisa` with the handler: errors of form always, the root when `raiz`.
Leitura le(bool raiz, const std::function<bool(AnaliseSax&)>& analisa, bool& interrompida)
{
    xmlSAXHandler sax{};
    sax.serror = notaPrimeiroErro;
    if (raiz) sax.startElementNs = notaRaiz;
    // Declared before the analysis, which is given its address and must not outlive it.
    Leitura leitura;
    AnaliseSax analise(sax, &leitura);
    interrompida = !analisa(analise);
    // The general error is only for a parse that ended badly with no recorded cause. An
    // interrupted reading, or one stopped at the root, has not seen the whole document, so its
    // form is not judged.
    if (!interrompida && !leitura.erro && !leitura.raiz && !analise.BemFormado())
        leitura.erro = ErroDeValidacao{analise.Linha(), analise.Coluna(), "Documento mal formado"};
    return leitura;
}

bool vazio(const std::filesystem::path& documento)
{
    std::error_code erro;
    // On failure file_size returns the largest value, so a file whose size cannot be read is not
    // taken for empty and goes on to the analysis.
    return std::filesystem::file_size(documento, erro) == 0 && !erro;
}

const ErroDeValidacao DocumentoVazio{1, 1, "Documento vazio"};

LeituraDaRaiz raizLida(bool semTexto, const std::function<bool(AnaliseSax&)>& analisa)
{
    if (semTexto) return {std::nullopt, DocumentoVazio};
    bool interrompida = false;
    Leitura leitura = le(true, analisa, interrompida);
    // Keeps the answer from lacking both root and error.
    if (!leitura.raiz && !leitura.erro) leitura.erro = ErroDeValidacao{1, 1, "Documento sem elemento raiz"};
    return {std::move(leitura.raiz), std::move(leitura.erro)};
}

Formacao formacao(bool semTexto, const std::function<bool(AnaliseSax&)>& analisa)
{
    if (semTexto) return {DocumentoVazio};
    Formacao resultado;
    Leitura leitura = le(false, analisa, resultado.interrompida);
    // An interrupted check leaves the error empty, so the caller must look at interrompida before
    // taking an empty error for a well-formed document.
    if (!resultado.interrompida) resultado.erro = std::move(leitura.erro);
    return resultado;
}

}  // namespace

std::string ParteDaLocalizacao(std::string_view schemaLocation)
{
    // Skips the first word, the namespace, and returns what follows: "urn:a a.xsd" gives "a.xsd",
    // and a lone word gives an empty text. The cast keeps bytes above 127 from comparing as
    // negative and ending the word early.
    std::size_t i = 0;
    while (i < schemaLocation.size() && static_cast<unsigned char>(schemaLocation[i]) > ' ') ++i;
    return Trim(schemaLocation.substr(i));
}

LeituraDaRaiz LeRaiz(const std::filesystem::path& documento)
{
    return raizLida(vazio(documento), [&](AnaliseSax& analise) { return analise.AnalisaArquivo(documento); });
}

LeituraDaRaiz LeRaizDoTexto(std::string_view texto)
{
    return raizLida(texto.empty(), [&](AnaliseSax& analise) { return analise.AnalisaTexto(texto); });
}

Formacao PrimeiroErroDeFormacao(const std::filesystem::path& documento, const std::function<bool()>& continua)
{
    // An empty document is answered without continua being called.
    return formacao(vazio(documento), [&](AnaliseSax& analise) { return analise.AnalisaArquivo(documento, continua); });
}

Formacao PrimeiroErroDeFormacaoDoTexto(std::string_view texto, const std::function<bool()>& continua)
{
    return formacao(texto.empty(), [&](AnaliseSax& analise) { return analise.AnalisaTexto(texto, continua); });
}

}  // namespace audesp
