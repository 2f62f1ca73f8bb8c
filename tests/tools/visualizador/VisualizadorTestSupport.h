#pragma once

// What the tests of the XML viewer's engine share.

#include <filesystem>
#include <string>

#include "support/PastaTemporaria.h"
#include "tools/visualizador/TextoDoArquivo.h"

namespace audesp::teste {

// The bytes written to `arquivo` and read back whole as the viewer reads a file.
inline TextoDoArquivo TextoLido(const std::filesystem::path& arquivo, const std::string& bytes)
{
    PastaTemporaria::grava(arquivo, bytes);
    TextoDoArquivo texto(arquivo);
    while (texto.LeMais()) {}
    return texto;
}

}  // namespace audesp::teste
