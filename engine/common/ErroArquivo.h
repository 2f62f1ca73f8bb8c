#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace audesp {

// A file or folder that could not be created, written or replaced. The message is Portuguese and
// names the path, ready to be shown.
class ErroArquivo : public std::runtime_error {
public:
    ErroArquivo(const std::string& mensagem, std::filesystem::path caminho)
        : std::runtime_error(mensagem), caminho_(std::move(caminho)) {}
    const std::filesystem::path& caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

} // namespace audesp
