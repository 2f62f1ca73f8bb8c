#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "xml/ValidadorXsd.h"

namespace audesp {

// What a document's root element says of its schema: the root's namespace (empty when it has none)
// and the location of its schema: the location part of xsi:schemaLocation (the text from its first
// blank or control character on, trimmed), or else xsi:noNamespaceSchemaLocation; empty when it
// names none.
struct RaizDoDocumento {
    std::string namespaceDaRaiz;
    std::string localizacao;
};

// The part of an xsi:schemaLocation value after its namespace.
std::string ParteDaLocalizacao(std::string_view schemaLocation);

// Reads the document only up to its root element (never the network, never a DTD or an entity).
// Throws ErroArquivo when the file cannot be read; a document that breaks before its root gives the
// error instead.
struct LeituraDaRaiz {
    std::optional<RaizDoDocumento> raiz;
    std::optional<ErroDeValidacao> erro;
};
LeituraDaRaiz LeRaiz(const std::filesystem::path& documento);
LeituraDaRaiz LeRaizDoTexto(std::string_view texto);

// The first error of form of the whole document, read a piece at a time without a schema (no tree
// kept, no DTD read, no entity expanded); none for a well-formed one. `continua`, when given, is asked
// between pieces; its false stops the reading (`interrompida`, no error). Throws ErroArquivo when the
// file cannot be read.
struct Formacao {
    std::optional<ErroDeValidacao> erro;
    bool interrompida = false;
};
Formacao PrimeiroErroDeFormacao(const std::filesystem::path& documento, const std::function<bool()>& continua = {});
Formacao PrimeiroErroDeFormacaoDoTexto(std::string_view texto, const std::function<bool()>& continua = {});

}  // namespace audesp
