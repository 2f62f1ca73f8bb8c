#pragma once

// Files the tests read back: settings files and the documents the program wrote.

#include <filesystem>
#include <string>

#include "common/Charset.h"
#include "common/LeituraArquivo.h"

namespace audesp::teste {

// The bytes of a file; empty when there is no such file.
inline std::string ConteudoDoArquivo(const std::filesystem::path& arquivo)
{
    return std::filesystem::exists(arquivo) ? LeArquivo(arquivo) : std::string();
}

// A document the program wrote (in Windows-1252) as UTF-8; empty when there is no such file.
inline std::string DocumentoGravado(const std::filesystem::path& arquivo)
{
    return win1252ToUtf8(ConteudoDoArquivo(arquivo));
}

}  // namespace audesp::teste
