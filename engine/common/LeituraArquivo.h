#pragma once

#include <filesystem>
#include <string>

namespace audesp {

// The whole content of a file, byte for byte. Throws ErroArquivo ("Não foi possível ler o arquivo
// <path>") when the file cannot be opened or read to its end.
std::string LeArquivo(const std::filesystem::path& arquivo);

}  // namespace audesp
