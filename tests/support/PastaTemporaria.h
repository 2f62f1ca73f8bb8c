#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "support/Arquivos.h"

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class PastaTemporaria {
public:
    PastaTemporaria()
    {
        std::random_device rd;
        caminho_ =
            std::filesystem::temp_directory_path() / ("audesp-common-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(caminho_);
    }
    ~PastaTemporaria()
    {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }
    std::filesystem::path operator/(const std::string& nome) const { return caminho_ / nome; }

    static void grava(const std::filesystem::path& arquivo, std::string_view bytes)
    {
        std::ofstream saida(arquivo, std::ios::binary);
        saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string le(const std::filesystem::path& arquivo) { return audesp::teste::ConteudoDoArquivo(arquivo); }
    // The names of the entries of the folder (to see that no temporary file was left behind).
    std::size_t quantidadeDeEntradas() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(caminho_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path caminho_;
};
