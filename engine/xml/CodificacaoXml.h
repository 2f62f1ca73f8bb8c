#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace audesp {

// The encoding that the XML declaration at the start of a document names ("ISO-8859-1"), a
// byte-order mark skipped; empty without a declaration or without an encoding in it.
std::string CodificacaoDeclarada(std::string_view inicio);

// True for a name of ISO-8859-1, in any case. The program writes its monthly files in Windows-1252
// under that declaration, so a document declared so is read as Windows-1252, its superset.
bool EhLatin1(std::string_view codificacao);

// The first bytes of a file, at most `quantos` (the declaration's part); empty when it cannot be read.
std::string InicioDoArquivo(const std::filesystem::path& arquivo, std::size_t quantos = 512);

}  // namespace audesp
