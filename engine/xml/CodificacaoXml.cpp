/*
 * Finds which encoding an XML document declares by searching its opening bytes as plain text,
 * without a parser. None of the functions reports a failure: a missing declaration, a missing file
 * or an unlisted name ends as an empty string or false.
 */
#include "xml/CodificacaoXml.h"

#include <cstring>
#include <fstream>
#include <strings.h>

namespace audesp {

std::string CodificacaoDeclarada(std::string_view inicio)
{
    if (inicio.starts_with("\xEF\xBB\xBF")) inicio.remove_prefix(3);
    if (!inicio.starts_with("<?xml")) return {};
    // Without a closing "?>" the find gives npos and the whole text is searched, so a start cut
    // short still works.
    const auto declaracao = inicio.substr(0, inicio.find("?>"));
    const auto chave = declaracao.find("encoding");
    if (chave == std::string_view::npos) return {};
    const auto abre = declaracao.find_first_of("\"'", chave);
    if (abre == std::string_view::npos) return {};
    // The closing quote must be the same character as the opening one.
    const auto fecha = declaracao.find(declaracao[abre], abre + 1);
    if (fecha == std::string_view::npos) return {};
    return std::string(declaracao.substr(abre + 1, fecha - abre - 1));
}

bool EhLatin1(std::string_view codificacao)
{
    // Sizes are compared first because the view need not end in a null.
    for (const char* nome : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1"})
        if (codificacao.size() == std::strlen(nome) && strncasecmp(codificacao.data(), nome, codificacao.size()) == 0)
            return true;
    return false;
}

std::string InicioDoArquivo(const std::filesystem::path& arquivo, std::size_t quantos)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string inicio(quantos, '\0');
    entrada.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
    // A file shorter than `quantos` fails the read but still counts its bytes; the cut drops the
    // zero padding.
    inicio.resize(static_cast<std::size_t>(entrada.gcount()));
    return inicio;
}

}  // namespace audesp
