#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "xml/AutoriaXml.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/XmlTipo.h"

namespace audesp::teste {

// The tags of a binding's type, in the order the type declares them.
inline std::vector<std::string> TagsDoTipo(const XmlTipo& tipo)
{
    std::vector<std::string> t;
    for (const XmlCampo& c : tipo.campos) t.emplace_back(c.tag);
    return t;
}

// The document as the writer saves it to `caminho` for the kind tag `tipo`, read back as UTF-8.
inline std::string TextoGravado(const TXMLDocument& documento, const std::filesystem::path& caminho,
                                std::string_view tipo)
{
    SalvaXmlAudesp(documento, caminho, tipo, AutoriaXml{});
    return latin1ToUtf8(LeArquivo(caminho));
}

// What stands between the first <`elemento`> and its closing tag in `texto`; the whole text when
// either tag is missing, so that a failing comparison shows what was written.
inline std::string ConteudoDoElemento(const std::string& texto, const std::string& elemento)
{
    const std::string abre = "<" + elemento + ">";
    const auto inicio = texto.find(abre);
    const auto fim = texto.find("</" + elemento + ">");
    if (inicio == std::string::npos || fim == std::string::npos) return texto;
    return texto.substr(inicio + abre.size(), fim - inicio - abre.size());
}

}  // namespace audesp::teste
