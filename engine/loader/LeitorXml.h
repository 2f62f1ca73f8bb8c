#pragma once

#include <libxml/xmlreader.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace audesp::carga {

// libxml2's streaming reader as the loader opens its documents: the network and external entities
// never reached, the encoding as CodificacaoDeLeitura says, and the first error kept (with its line,
// column and cause) instead of printed; no exception crosses the reader's callbacks.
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

    xmlTextReaderPtr get() const { return leitor_.get(); }
    const Erro& erro() const { return *erro_; }
    // "(linha L, coluna C): causa" of the first error.
    std::string DescricaoDoErro() const;

private:
    struct Libera {
        void operator()(xmlTextReaderPtr leitor) const { xmlFreeTextReader(leitor); }
    };
    explicit LeitorXml(xmlTextReaderPtr leitor);

    std::unique_ptr<Erro> erro_;
    std::unique_ptr<xmlTextReader, Libera> leitor_;
};

// The encoding the loader reads a document in: Windows-1252 for one declared ISO-8859-1 (its
// superset, in which this suite writes its documents), else the declared one (null). `inicio` is
// the beginning of the document.
const char* CodificacaoDeLeitura(std::string_view inicio);

}  // namespace audesp::carga
