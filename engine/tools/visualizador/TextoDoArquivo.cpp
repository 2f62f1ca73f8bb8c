/*
 * Loads a file into one buffer piece by piece and indexes where its lines start, then answers
 * line, column and search requests straight from those bytes. LeMais has to be called until it
 * gives false for the whole text to be in; it reads a piece, indexes the new bytes and, at the
 * end, closes the stream, which is what marks the text as complete. The encoding, settled on the
 * first piece, decides how characters are counted, case is folded and text is converted.
 */
#include "tools/visualizador/TextoDoArquivo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/Charset.h"
#include "common/ErroArquivo.h"
#include "xml/CodificacaoXml.h"

namespace audesp {

namespace {

namespace fs = std::filesystem;

// Takes the cause from errno, so it must be called before anything else can overwrite it.
ErroArquivo falhaDeLeitura(const fs::path& arquivo)
{
    return ErroArquivo("Não foi possível ler o arquivo " + arquivo.string() + ": " +
                           std::error_code(errno, std::generic_category()).message(),
                       arquivo, std::error_code(errno, std::generic_category()));
}

constexpr bool continuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

// Letters without their case, byte by byte: ASCII and the letters of Latin-1 (À to Þ but ×) in a
// single-byte text; in UTF-8 the same letters, the second byte of their pair after 0xC3.
unsigned char semCaixa(unsigned char c, unsigned char anterior, bool umByte)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    // In a single-byte text Ã (0xC3) becomes ã (0xE3), while 0xD7 is × and has no case.
    if (umByte) return c >= 0xC0 && c <= 0xDE && c != 0xD7 ? static_cast<unsigned char>(c + 0x20) : c;
    return anterior == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97 ? static_cast<unsigned char>(c + 0x20) : c;
}

std::string semCaixa(std::string_view texto, bool umByte)
{
    std::string r(texto);
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<char>(semCaixa(static_cast<unsigned char>(texto[i]),
                                          i == 0 ? 0 : static_cast<unsigned char>(texto[i - 1]), umByte));
    return r;
}

}  // namespace

TextoDoArquivo::TextoDoArquivo(fs::path arquivo) : arquivo_(std::move(arquivo))
{
    entrada_.open(arquivo_, std::ios::binary);
    if (!entrada_) throw falhaDeLeitura(arquivo_);
    std::error_code erro;
    tamanho_ = fs::file_size(arquivo_, erro);
    // On failure file_size gives the largest value of its type, which reserve could not honour;
    // with 0 the buffer simply grows as LeMais reads.
    if (erro) tamanho_ = 0;
    alteracao_ = fs::last_write_time(arquivo_, erro);
    bytes_.reserve(tamanho_);
}

bool TextoDoArquivo::IgualAoDisco() const
{
    std::error_code erro;
    const auto tamanho = fs::file_size(arquivo_, erro);
    if (erro) return false;
    const auto alteracao = fs::last_write_time(arquivo_, erro);
    return !erro && tamanho == tamanho_ && alteracao == alteracao_;
}

bool TextoDoArquivo::LeMais()
{
    if (Completo()) return false;
    const std::size_t antes = bytes_.size();
    // Within the room reserved for the file's size (a string grown past it would double), unless the
    // file grew since it was opened.
    if (antes == bytes_.capacity() && entrada_.peek() == std::char_traits<char>::eof()) return termina();
    const std::size_t pedido =
        antes < bytes_.capacity() ? std::min(PedacoDaLeitura, bytes_.capacity() - antes) : PedacoDaLeitura;
    bytes_.resize(antes + pedido);
    entrada_.read(bytes_.data() + antes, static_cast<std::streamsize>(pedido));
    // A short read at the end of the file sets eof and fail but not bad, so bad alone is an error.
    // The buffer goes back to the size already indexed before the throw.
    if (entrada_.bad()) {
        bytes_.resize(antes);
        throw falhaDeLeitura(arquivo_);
    }
    bytes_.resize(antes + static_cast<std::size_t>(entrada_.gcount()));
    if (antes == 0) umByte_ = EhLatin1(CodificacaoDeclarada(std::string_view(bytes_).substr(0, 512)));
    indexa(antes);
    // Getting less than was asked means the end of the file. When the last piece fits the request
    // exactly this call still gives true, and the next one finds the end.
    if (bytes_.size() - antes < pedido) return termina();
    return true;
}

// The last line has no line end to trigger its measure, so it is measured here.
bool TextoDoArquivo::termina()
{
    entrada_.close();
    maiorLinha_ = std::max<std::size_t>(maiorLinha_, bytes_.size() - inicios_.back());
    return false;
}

void TextoDoArquivo::indexa(std::size_t de)
{
    const char* const base = bytes_.data();
    std::size_t i = de;
    const std::size_t fim = bytes_.size();
    // The measured length takes in the byte that ends the line, so "ab" followed by CR LF counts
    // 3.
    const auto novaLinha = [&](std::size_t inicio) {
        maiorLinha_ = std::max<std::size_t>(maiorLinha_, inicio - inicios_.back());
        inicios_.push_back(inicio);
    };
    // Each LF and CR ends a line, but the LF of a CR LF moves the start of the line its CR began
    // (also when the pair is split between two pieces).
    const auto fimDeLinha = [&](std::size_t j) {
        // For "ab" CR LF "cd" the CR at 2 adds the start 3, and the LF at 3 turns it into 4. This
        // needs the line ends to arrive in rising order.
        if (base[j] == '\n' && j > 0 && base[j - 1] == '\r')
            inicios_.back() = j + 1;
        else
            novaLinha(j + 1);
    };
    // Eight bytes at a time: a byte of the word is flagged when it is an LF or a CR.
    constexpr std::uint64_t Uns = 0x0101010101010101ULL, Altos = 0x8080808080808080ULL, Baixos = ~Altos;
    // Adding 0x7F to the low seven bits sets a byte's top bit unless they are all zero, with no
    // carry into the next byte; x itself covers 0x80. So exactly the zero bytes end up flagged.
    const auto zeros = [&](std::uint64_t x) { return ~(((x & Baixos) + Baixos) | x | Baixos); };
    for (; i + 8 <= fim; i += 8) {
        std::uint64_t palavra;
        std::memcpy(&palavra, base + i, 8);
        std::uint64_t marcas = zeros(palavra ^ (Uns * '\n')) | zeros(palavra ^ (Uns * '\r'));
        while (marcas != 0) {
            // The lowest flag is the earliest byte because the word is loaded little-endian: a
            // flag at bit 23 gives 23 / 8 = byte 2.
            fimDeLinha(i + static_cast<std::size_t>(__builtin_ctzll(marcas)) / 8);
            marcas &= marcas - 1;
        }
    }
    for (; i < fim; ++i)
        if (base[i] == '\n' || base[i] == '\r') fimDeLinha(i);
}

// The line must exist. The LF is dropped before the CR so that a CR LF loses both, and the test
// against the start keeps an empty line from ending before it begins.
std::size_t TextoDoArquivo::fimDaLinha(std::size_t linha) const
{
    std::size_t fim = linha + 1 < inicios_.size() ? inicios_[linha + 1] : bytes_.size();
    if (fim > inicios_[linha] && bytes_[fim - 1] == '\n') --fim;
    if (fim > inicios_[linha] && bytes_[fim - 1] == '\r') --fim;
    return fim;
}

// The view points into the buffer, so it must not be kept across a call of LeMais.
std::string_view TextoDoArquivo::Linha(std::size_t linha) const
{
    if (linha >= inicios_.size()) return {};
    const std::size_t inicio = inicios_[linha];
    return std::string_view(bytes_).substr(inicio, fimDaLinha(linha) - inicio);
}

std::size_t TextoDoArquivo::Caracteres(std::size_t linha) const
{
    const std::string_view texto = Linha(linha);
    if (umByte_) return texto.size();
    return static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return !continuacao(static_cast<unsigned char>(c)); }));
}

std::size_t TextoDoArquivo::MaiorLinha() const
{
    return std::max<std::size_t>(maiorLinha_, bytes_.size() - inicios_.back());
}

// Gives the offset of the character's first byte, or the line's size when the column is past its
// end. In the UTF-8 "ação" column 2 is byte 3, as ç takes bytes 1 and 2.
std::size_t TextoDoArquivo::byteDaColuna(std::string_view linha, std::size_t coluna) const
{
    if (umByte_) return std::min(coluna, linha.size());
    std::size_t i = 0;
    for (std::size_t c = 0; i < linha.size(); ++i) {
        if (continuacao(static_cast<unsigned char>(linha[i]))) continue;
        if (c++ == coluna) return i;
    }
    return i;
}

std::string TextoDoArquivo::Trecho(std::size_t linha, std::size_t coluna, std::size_t quantos) const
{
    const std::string_view texto = Linha(linha);
    const std::size_t inicio = byteDaColuna(texto, coluna);
    const std::string_view resto = texto.substr(inicio);
    // Columns are counted anew from `inicio`, so `quantos` serves as a column of the rest. Both
    // offsets stop at the end of the line, and a piece past it is just empty.
    const std::string_view trecho = resto.substr(0, byteDaColuna(resto, quantos));
    return umByte_ ? win1252ToUtf8(trecho) : std::string(trecho);
}

std::optional<TextoDoArquivo::Ocorrencia> TextoDoArquivo::Procura(std::string_view procurado,
                                                                  std::size_t aPartirDaLinha) const
{
    if (procurado.empty() || aPartirDaLinha >= inicios_.size()) return std::nullopt;
    std::string agulha;
    if (!umByte_)
        agulha = procurado;
    else if (!tryUtf8ToWin1252(procurado, agulha))
        return std::nullopt;  // a character the file cannot hold
    agulha = semCaixa(agulha, umByte_);
    const std::string_view texto = bytes_;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(texto[i]); };
    const auto confere = [&](std::size_t em) {
        if (em + agulha.size() > texto.size() || continuacao(byte(em))) return false;
        for (std::size_t k = 0; k < agulha.size(); ++k)
            if (semCaixa(byte(em + k), em + k == 0 ? 0 : byte(em + k - 1), umByte_) !=
                static_cast<unsigned char>(agulha[k]))
                return false;
        return true;
    };
    // The candidates are the places of the first byte in either case (a lead byte in UTF-8).
    const auto primeiro = static_cast<unsigned char>(agulha[0]);
    // Looks for the other byte that folds to the first one, such as "P" for "p"; when there is
    // none, a single scan is enough. In UTF-8 an accented Latin-1 letter starts with 0xC3 in both
    // cases, and confere settles its second byte.
    unsigned char maiuscula = primeiro;
    for (unsigned c = 0; c < 256; ++c)
        if (c != primeiro && semCaixa(static_cast<unsigned char>(c), 0, umByte_) == primeiro)
            maiuscula = static_cast<unsigned char>(c);
    const auto proximo = [&](unsigned char c, std::size_t de) {
        const void* achado = std::memchr(texto.data() + de, c, texto.size() - de);
        return achado != nullptr ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data())
                                 : texto.size();
    };
    std::size_t de = inicios_[aPartirDaLinha];
    std::size_t proximaMinuscula = proximo(primeiro, de);
    std::size_t proximaMaiuscula = maiuscula == primeiro ? texto.size() : proximo(maiuscula, de);
    while (true) {
        // Taking the earlier candidate makes the first match in the text win; further down, the
        // scan that was used up is the one that advances.
        const std::size_t em = std::min(proximaMinuscula, proximaMaiuscula);
        if (em >= texto.size()) return std::nullopt;
        if (confere(em)) {
            // The last start not after `em` is its line: with starts 0, 4 and 9 and `em` 5,
            // upper_bound gives index 2, less 1.
            const auto linha = static_cast<std::size_t>(
                std::upper_bound(inicios_.begin(), inicios_.end(), static_cast<std::uint64_t>(em)) - inicios_.begin() -
                1);
            const std::string_view antes = texto.substr(inicios_[linha], em - inicios_[linha]);
            const auto coluna =
                umByte_ ? antes.size() : static_cast<std::size_t>(std::count_if(antes.begin(), antes.end(), [](char c) {
                    return !continuacao(static_cast<unsigned char>(c));
                }));
            // The line stays 0-based while the column is 1-based, so take 1 off the column before
            // giving it to Trecho.
            return Ocorrencia{linha, coluna + 1};
        }
        if (em == proximaMinuscula) proximaMinuscula = proximo(primeiro, em + 1);
        if (em == proximaMaiuscula) proximaMaiuscula = proximo(maiuscula, em + 1);
    }
}

}  // namespace audesp
