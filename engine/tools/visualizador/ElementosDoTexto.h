#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/visualizador/TextoDoArquivo.h"

namespace audesp {

// An element of a document's text as the viewer's tree shows it, found by scanning the text held in
// memory, so that the tree is built only as far as it is unfolded. The caller has checked that the
// text is well-formed; on a broken one the scan still ends, with what it found. Entities other than
// the five of XML and the character references are shown as written, never expanded.
struct ElementoDoTexto {
    std::uint64_t inicio = 0;    // its '<'
    std::uint64_t conteudo = 0;  // just past its start tag
    std::uint64_t fim = 0;       // just past its end tag (past the start tag of an empty element)
    // UTF-8: its name as written and its attributes as ` nome="valor"` (local names; the namespace
    // declarations left out).
    std::string rotulo;
    // UTF-8: its text, trimmed, when it holds no element.
    std::string valor;
    bool temFilhos = false;  // holds elements
};

// The document element; none when the text has none. Its `fim` is not looked for (it is the text's
// end but for what follows it).
std::optional<ElementoDoTexto> RaizDoTexto(const TextoDoArquivo& texto);

// Up to `quantos` element children of `pai`, the first from the offset `aPartirDe` (pai.conteudo for
// the first ones, the `fim` of the last one read for the next ones); fewer once its children end.
std::vector<ElementoDoTexto> FilhosNoTexto(const TextoDoArquivo& texto, const ElementoDoTexto& pai,
                                           std::uint64_t aPartirDe, std::size_t quantos);

}  // namespace audesp
