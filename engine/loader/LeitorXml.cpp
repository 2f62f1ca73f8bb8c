/*
 * Feeds an XML document to libxml2's streaming reader through callbacks, from a file or from a
 * text in memory. The beginning of the document decides who decodes it: a Latin-1 declaration
 * makes the input struct convert each piece to UTF-8, and otherwise the raw bytes go to libxml2.
 * The error handlers and the input both write into one error record, so that record is created and
 * connected before the reader exists. DescricaoDoErro later turns it into a message.
 */
#include "loader/LeitorXml.h"

#include <libxml/xmlerror.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <system_error>

#include "common/Charset.h"
#include "common/Texto.h"
#include "loader/ErroCarga.h"
#include "xml/CodificacaoXml.h"
#include "xml/ErrosDaThread.h"

namespace audesp::carga {

namespace {

// How many bytes of the document are read, and decoded, at a time.
constexpr std::size_t PedacoDaLeitura = 64 * 1024;

// The first error wins: a later call returns without touching the place or the cause.
void anota(LeitorXml::Erro& e, int linha, int coluna, std::string causa)
{
    if (e.houve) return;
    e.houve = true;
    e.linha = linha;
    e.coluna = coluna;
    e.causa = std::move(causa);
}

void anotaErro(void* dados, xmlErrorPtr erro) noexcept
{
    // Warnings lie below XML_ERR_ERROR and do not mark the document as failed.
    if (erro == nullptr || erro->level < XML_ERR_ERROR) return;
    try {
        // libxml2 gives the column of a parser error in int2.
        anota(*static_cast<LeitorXml::Erro*>(dados), erro->line, erro->int2,
              erro->message != nullptr ? Trim(erro->message) : std::string());
    } catch (...) {
        // Out of memory for the text: the error still counts.
        static_cast<LeitorXml::Erro*>(dados)->houve = true;
    }
}

// What libxml2 prints through its generic channel instead of a structured error.
void anotaErroGenerico(void* dados, const char* formato, ...) noexcept
{
    va_list argumentos;
    va_start(argumentos, formato);
    const TextoDoErroGenerico generico(formato, argumentos);
    va_end(argumentos);
    try {
        anota(*static_cast<LeitorXml::Erro*>(dados), 0, 0, Trim(generico.texto));
    } catch (...) {
        static_cast<LeitorXml::Erro*>(dados)->houve = true;
    }
}

}  // namespace

// The document's bytes as the parser receives them: from the file or the text, decoded by the
// program's converter when DecodificaComoOPrograma says so (then handed to libxml2 as UTF-8), and a
// failed read kept as the reading's error. Nothing thrown crosses libxml2.
struct LeitorXml::Entrada {
    std::ifstream arquivo;
    std::string_view texto;
    bool doArquivo = false;
    bool decodifica = false;
    Erro* erro = nullptr;
    std::string bytes;  // the last piece read, before it is decoded
    std::string decodificado;
    // How much of decodificado has been handed over; when it equals the size, a new piece is
    // needed.
    std::size_t entregue = 0;

    // Returns the number of bytes put in destino, 0 at the end and -1 on failure, as libxml2
    // expects. Decoding can lengthen a piece, so it is handed out over several calls: 5000 decoded
    // bytes asked for 4000 at a time go as 4000 and then 1000, and the next call reads again.
    int le(char* destino, int tamanho) noexcept
    {
        try {
            if (entregue == decodificado.size()) {
                // Without decoding, decodificado stays empty and entregue stays 0, so every call
                // comes through here and reads straight into libxml2's buffer.
                if (!decodifica) return leBytes(destino, static_cast<std::size_t>(tamanho));
                bytes.resize(PedacoDaLeitura);
                const int lidos = leBytes(bytes.data(), bytes.size());
                if (lidos <= 0) return lidos;
                decodificado.clear();
                entregue = 0;
                appendAsUtf8(decodificado, std::string_view(bytes.data(), static_cast<std::size_t>(lidos)));
            }
            const std::size_t n = std::min(decodificado.size() - entregue, static_cast<std::size_t>(tamanho));
            std::memcpy(destino, decodificado.data() + entregue, n);
            entregue += n;
            return static_cast<int>(n);
        } catch (...) {
            erro->houve = true;
            return -1;
        }
    }

    int leBytes(char* destino, std::size_t tamanho)
    {
        if (!doArquivo) {
            const std::size_t n = std::min(texto.size(), tamanho);
            std::memcpy(destino, texto.data(), n);
            texto.remove_prefix(n);
            return static_cast<int>(n);
        }
        // A short last read sets failbit and eofbit but not badbit, and gcount still tells how
        // many bytes arrived. The read after it gives 0, which is the end.
        arquivo.read(destino, static_cast<std::streamsize>(tamanho));
        if (arquivo.bad()) {
            anota(*erro, 0, 0,
                  "falha na leitura do arquivo: " + std::error_code(errno, std::generic_category()).message());
            return -1;
        }
        return static_cast<int>(arquivo.gcount());
    }
};

bool DecodificaComoOPrograma(std::string_view inicio) { return EhLatin1(CodificacaoDeclarada(inicio)); }

LeitorXml::LeitorXml(std::unique_ptr<Entrada> entrada, const char* url, std::string_view inicio)
    : erro_(std::make_unique<Erro>()),
      erros_(std::make_unique<ErrosDaThread>(erro_.get(), anotaErro, anotaErroGenerico)), entrada_(std::move(entrada))
{
    // Both are set before the reader is created, since libxml2 may already call le while creating
    // it.
    entrada_->erro = erro_.get();
    entrada_->decodifica = DecodificaComoOPrograma(inicio);
    // The declaration still names the old encoding although the bytes arrive as UTF-8; without
    // XML_PARSE_IGNORE_ENC libxml2 could convert them a second time.
    const int opcoes = XML_PARSE_NONET | (entrada_->decodifica ? XML_PARSE_IGNORE_ENC : 0);
    const auto le = [](void* e, char* destino, int tamanho) { return static_cast<Entrada*>(e)->le(destino, tamanho); };
    // The input is the object's own: it goes with the object, not with the reader.
    const auto fecha = [](void*) { return 0; };
    leitor_.reset(xmlReaderForIO(le, fecha, entrada_.get(), url, entrada_->decodifica ? "UTF-8" : nullptr, opcoes));
    if (!leitor_) throw ErroCarga("Não foi possível ler o arquivo XML!");
}

// Defaulted here, where Entrada and ErrosDaThread are complete types. A move leaves the heap
// objects where they are, so the pointers given to libxml2 and to the handlers still hold.
LeitorXml::LeitorXml(LeitorXml&&) noexcept = default;
LeitorXml::~LeitorXml() = default;

LeitorXml LeitorXml::DoArquivo(const std::filesystem::path& arquivo)
{
    auto entrada = std::make_unique<Entrada>();
    entrada->doArquivo = true;
    entrada->arquivo.open(arquivo, std::ios::binary);
    if (!entrada->arquivo) throw ErroCarga("Não foi possível ler o arquivo XML!");
    // The beginning is obtained through the path, not the open stream, which stays at its first
    // byte.
    return LeitorXml(std::move(entrada), arquivo.c_str(), InicioDoArquivo(arquivo));
}

// The text is viewed, not copied, so it must outlive the reader. Only its first 512 bytes are used
// to find the declared encoding.
LeitorXml LeitorXml::DaMemoria(std::string_view texto)
{
    auto entrada = std::make_unique<Entrada>();
    entrada->texto = texto;
    return LeitorXml(std::move(entrada), nullptr, texto.substr(0, 512));
}

std::string LeitorXml::DescricaoDoErro(std::string_view semErro) const
{
    const bool temLugar = erro_->houve && erro_->linha > 0;
    const int linha = temLugar ? erro_->linha : xmlTextReaderGetParserLineNumber(leitor_.get());
    const int coluna = temLugar ? erro_->coluna : xmlTextReaderGetParserColumnNumber(leitor_.get());
    return "(linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna) +
           "): " + (erro_->houve ? erro_->causa : std::string(semErro));
}

}  // namespace audesp::carga
