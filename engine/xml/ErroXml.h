#pragma once

#include <stdexcept>
#include <string>

namespace audesp {

// A failure of the XML binding classes, of reading a document or of a schema. The message is
// Portuguese and names the element, row, index or file concerned. A text that does not read as an
// integer raises ErroConversao instead.
class ErroXml : public std::runtime_error {
public:
    enum class Categoria {
        ElementoAusente,        // lookup of a missing element in a document without automatic creation
        ConteudoNaoTexto,       // text read from an element holding child elements or several nodes
        InterfaceIncompativel,  // the element is not bound to the class the caller expects
        IndiceLista,            // list index (or insert position) out of range
        NomeInvalido,           // an element, attribute or prefix name that XML does not allow
        CampoInexistente,       // a row name the class's table does not have
        CampoDeOutraEspecie,    // generic access that does not suit the row (a value for a complex row...)
        DocumentoInvalido,      // a file that is not a well-formed XML document
        EsquemaInvalido,        // an XSD that does not compile, or a table no XSD can describe
    };

    ErroXml(Categoria categoria, const std::string& mensagem) : std::runtime_error(mensagem), categoria_(categoria) {}

    Categoria categoria() const { return categoria_; }

private:
    Categoria categoria_;
};

}  // namespace audesp
