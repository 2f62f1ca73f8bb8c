#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace audesp {

// A document's text as the viewer shows it: the file's bytes read once into memory a piece at a
// time, where each line starts (a line ends at LF, CR LF or CR, as the XML parser counts lines) and
// the encoding its declaration names (ISO-8859-1, read as Windows-1252, its superset, one byte a
// character; any other as UTF-8). It holds the file's size plus one offset per line, and converts a
// line or a piece of one to UTF-8 only when asked for, so a file of any size opens in memory of about
// its own size. Columns count characters from 0 unless said otherwise.
class TextoDoArquivo {
public:
    // Opens the file; nothing is read yet. Throws ErroArquivo when it cannot be opened.
    explicit TextoDoArquivo(std::filesystem::path arquivo);

    // Reads the next piece (PedacoDaLeitura bytes); false once the whole file is in, the file then
    // closed. Throws ErroArquivo when a read fails.
    bool LeMais();

    const std::filesystem::path& Arquivo() const { return arquivo_; }
    bool Completo() const { return !entrada_.is_open(); }
    // The file's size and time of change when it was opened, to tell whether it changed since.
    std::uintmax_t Tamanho() const { return tamanho_; }
    std::filesystem::file_time_type Alteracao() const { return alteracao_; }
    // Whether the file on disk is still the one read (same size and time of change).
    bool IgualAoDisco() const;
    // The bytes read so far.
    std::string_view Bytes() const { return bytes_; }
    // One byte a character (the declaration names ISO-8859-1), known once the first piece is read.
    bool UmBytePorCaractere() const { return umByte_; }

    // The lines read so far: at least one; the last may still grow until the file is in.
    std::size_t Linhas() const { return inicios_.size(); }
    // The line's bytes without its end; empty past the last line.
    std::string_view Linha(std::size_t linha) const;
    std::size_t Caracteres(std::size_t linha) const;
    // The length in bytes of the longest line read (at least its number of characters).
    std::size_t MaiorLinha() const;
    // `quantos` characters of the line from `coluna` on, in UTF-8.
    std::string Trecho(std::size_t linha, std::size_t coluna, std::size_t quantos) const;

    // The first line from `aPartirDaLinha` on that holds `procurado` (UTF-8), with no regard to the
    // case of its letters (those of Portuguese and the rest of Latin-1 included): that line and the
    // 1-based column where it starts. None for an empty text or when no such line was read.
    struct Ocorrencia {
        std::size_t linha;
        std::size_t coluna;
        friend bool operator==(const Ocorrencia&, const Ocorrencia&) = default;
    };
    std::optional<Ocorrencia> Procura(std::string_view procurado, std::size_t aPartirDaLinha) const;

    static constexpr std::size_t PedacoDaLeitura = 4 << 20;

private:
    void indexa(std::size_t de);
    bool termina();
    std::size_t fimDaLinha(std::size_t linha) const;
    std::size_t byteDaColuna(std::string_view linha, std::size_t coluna) const;

    std::filesystem::path arquivo_;
    std::ifstream entrada_;
    std::uintmax_t tamanho_ = 0;
    std::filesystem::file_time_type alteracao_;
    std::string bytes_;
    std::deque<std::uint64_t> inicios_{0};  // grows without copying what it holds
    std::size_t maiorLinha_ = 0;
    bool umByte_ = false;
};

}  // namespace audesp
