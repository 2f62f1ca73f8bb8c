#pragma once

#include <libxml/xmlschemas.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace audesp {

// One error found in a document: where (line and column from 1; 0 when libxml2 does not tell) and
// why (libxml2's text of the cause).
struct ErroDeValidacao {
    int linha = 0;
    int coluna = 0;
    std::string causa;
    // The cause in Portuguese, naming the element, for the common schema errors (a missing element,
    // an element not expected where it is, a value its type refuses); empty for the others.
    std::string explicacao = {};

    // "Linha 12, coluna 5: <cause>", as the error memo shows it.
    std::string Texto() const;
};

// The Portuguese explanation of a schema error from libxml2's error code and text; empty when the
// error is not one of the common ones.
std::string ExplicaErroDeEsquema(int codigo, std::string_view mensagem);

struct ResultadoValidacao {
    std::vector<ErroDeValidacao> erros;  // in document order
    std::size_t errosNaoGuardados = 0;   // found past the limit of kept errors
    bool interrompida = false;           // stopped by the caller before the document's end
    bool Valido() const { return erros.empty() && !interrompida; }
};

// An XSD compiled once and then used for any number of documents (the compiled schema is only read
// while validating, so one object may serve several validations at a time). The files it imports
// or includes are found beside it.
//
// Throws ErroArquivo when the file cannot be read and ErroXml (EsquemaInvalido, naming the file, the
// line and the cause, and the file it names when the cause is there) when it is not a schema libxml2
// can compile. What libxml2 reports while compiling goes into that error, never to stderr.
class EsquemaXsd {
public:
    explicit EsquemaXsd(const std::filesystem::path& arquivo);

    const std::filesystem::path& Arquivo() const { return arquivo_; }

    // Reads the document as a stream (it is never held whole, so the time grows with the file and
    // each error costs the same however many there are) and answers every error of form or of
    // schema with its line, column and cause, keeping at most `limiteDeErros` and counting the rest.
    // A document that is not well-formed ends at its first such error, and one that declares a
    // DOCTYPE at its declaration (its entities are never expanded). The encoding is the one its
    // declaration names. Throws ErroArquivo when the document cannot be opened; a failure inside a
    // libxml2 callback is kept there and thrown after libxml2 returns. `achouErro`, when given, is set
    // as soon as the first error is found, for a caller that watches the validation from another thread.
    // `continua`, when given, is asked every few thousand nodes; its false stops the validation there
    // (`interrompida`, with the errors found so far).
    ResultadoValidacao Valida(const std::filesystem::path& documento, std::size_t limiteDeErros = 10000,
                              std::atomic<bool>* achouErro = nullptr, const std::function<bool()>& continua = {}) const;

private:
    struct LiberaEsquema {
        void operator()(xmlSchemaPtr esquema) const { xmlSchemaFree(esquema); }
    };
    std::filesystem::path arquivo_;
    std::unique_ptr<xmlSchema, LiberaEsquema> esquema_;
};

// The schemas of a session: each compiled the first time it is asked for and the same object
// handed out afterwards (the owner of the session keeps one cache for the whole run).
class CacheDeEsquemas {
public:
    // Throws what EsquemaXsd's constructor throws; a schema that failed is tried again next time.
    std::shared_ptr<const EsquemaXsd> Esquema(const std::filesystem::path& arquivo);

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::shared_ptr<const EsquemaXsd>> esquemas_;
};

}  // namespace audesp
