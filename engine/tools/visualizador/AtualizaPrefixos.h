#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace audesp {

// The developer tool that carries the namespace prefixes of a binding declaration (`.def`, the
// court's schema written as X-macro rows: a class block "#define <UNIT>_<Class>(X) \" followed by its
// rows X(<kind>, <member>, "<prefix:element>", ...)) into a regenerated one, whose element names came
// out without them.
inline constexpr const char* ExtensaoDeclaracao = ".def";

// The lines of the new declaration with each unprefixed element name of a class row given the
// prefix that the previous declaration wrote for the same element in the same class: the first
// such row of the previous declaration decides (without a prefix there, the name stays as it is); a
// name already prefixed, and one the class does not declare in the previous file, stay as they are.
// Element names are compared ignoring case, class names exactly.
std::vector<std::string>
CarregaPrefixos(const std::vector<std::string>& novo, const std::vector<std::string>& anterior,
                const std::function<void(std::size_t linha, std::size_t ultima)>& progresso = {});

// Reads both files and writes the new one with the prefixes carried (whole or not at all). Throws
// ErroArquivo when a file cannot be read or written; the new file is then unchanged.
void AtualizaPrefixos(const std::filesystem::path& novo, const std::filesystem::path& anterior,
                      const std::function<void(std::size_t linha, std::size_t ultima)>& progresso = {});

}  // namespace audesp
