#pragma once

#include <libxml/xmlreader.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace audesp {
class ErrosDaThread;
}

namespace audesp::carga {

// libxml2's streaming reader as the loader opens its documents: the network and external entities
// never reached, the bytes decoded as DecodificaComoOPrograma says, and every error libxml2 raises on
// this thread while the reader lives (the parser's, an encoding conversion's, a failed read of the
// file) kept instead of printed, the first one with its line, column and cause. No exception crosses
// libxml2's callbacks. The object must live and die on the thread that made it.
class LeitorXml {
public:
    struct Erro {
        bool houve = false;
        int linha = 0;
        int coluna = 0;
        std::string causa;
    };

    static LeitorXml DoArquivo(const std::filesystem::path& arquivo);
    static LeitorXml DaMemoria(std::string_view texto);

    LeitorXml(LeitorXml&&) noexcept;
    LeitorXml& operator=(LeitorXml&&) = delete;
    ~LeitorXml();

    xmlTextReaderPtr get() const { return leitor_.get(); }
    const Erro& erro() const { return *erro_; }
    // "(linha L, coluna C): causa" of the first error; without one, `semErro` at the place where the
    // reader stands. The place is the reader's when libxml2 gave none (a conversion or a read error).
    std::string DescricaoDoErro(std::string_view semErro = {}) const;

private:
    struct Entrada;
    struct Libera {
        void operator()(xmlTextReaderPtr leitor) const { xmlFreeTextReader(leitor); }
    };
    LeitorXml(std::unique_ptr<Entrada> entrada, const char* url, std::string_view inicio);

    // Declared in this order so that the reader goes first, then the input it reads, then the errors.
    std::unique_ptr<Erro> erro_;
    std::unique_ptr<ErrosDaThread> erros_;  // every libxml2 error of this thread into erro_
    std::unique_ptr<Entrada> entrada_;
    std::unique_ptr<xmlTextReader, Libera> leitor_;
};

// Whether the loader decodes a document as the program reads its own: true for one declared
// ISO-8859-1, whose bytes are read as Windows-1252 (its superset, in which older documents of this
// suite were written), every byte one character, the five bytes Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) the control characters of the same number, as ISO-8859-1 has them and as
// the schema validation reads them; no byte is refused. Otherwise the declared encoding is libxml2's.
// `inicio` is the beginning of the document.
bool DecodificaComoOPrograma(std::string_view inicio);

}  // namespace audesp::carga
