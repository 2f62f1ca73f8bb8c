/*
 * Reads a file through its stream buffer in binary mode; an empty file sets failbit only on the
 * string stream, so it returns an empty string.
 */
#include "common/LeituraArquivo.h"

#include <fstream>
#include <sstream>

#include "common/ErroArquivo.h"

namespace audesp {

std::string LeArquivo(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream conteudo;
    if (entrada) conteudo << entrada.rdbuf();
    if (!entrada || entrada.bad()) throw ErroArquivo("Não foi possível ler o arquivo " + arquivo.string(), arquivo);
    return conteudo.str();
}

}  // namespace audesp
