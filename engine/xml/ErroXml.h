#pragma once

#include <stdexcept>
#include <string>

namespace audesp {

// A failure of the XML binding classes. The message is Portuguese and names the element or the
// index concerned. A text that does not read as an integer raises ErroConversao instead.
class ErroXml : public std::runtime_error {
public:
    enum class Categoria {
        ElementoAusente,       // lookup of a missing element in a document without automatic creation
        ConteudoNaoTexto,      // text read from an element holding child elements or several nodes
        InterfaceIncompativel, // the element is not bound to the class the caller expects
        IndiceLista,           // list index (or insert position) out of range
        NomeInvalido,          // an element, attribute or prefix name that XML does not allow
    };

    ErroXml(Categoria categoria, const std::string& mensagem)
        : std::runtime_error(mensagem), categoria_(categoria) {}

    Categoria categoria() const { return categoria_; }

private:
    Categoria categoria_;
};

} // namespace audesp
