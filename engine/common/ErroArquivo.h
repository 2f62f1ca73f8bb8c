#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace audesp {

// A file or folder that could not be created, written or replaced. The message is Portuguese and
// names the path, ready to be shown; `codigo` is the system's error (errno) when a system call
// failed, empty otherwise.
class ErroArquivo : public std::runtime_error {
public:
    ErroArquivo(const std::string& mensagem, std::filesystem::path caminho, std::error_code codigo = {})
        : std::runtime_error(mensagem), caminho_(std::move(caminho)), codigo_(codigo)
    {
    }
    const std::filesystem::path& caminho() const { return caminho_; }
    const std::error_code& codigo() const { return codigo_; }

private:
    std::filesystem::path caminho_;
    std::error_code codigo_;
};

}  // namespace audesp
