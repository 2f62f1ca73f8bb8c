#include "loader/LeitorXml.h"

#include <fstream>

#include "common/Texto.h"
#include "loader/ErroCarga.h"

namespace audesp::carga {

namespace {

void anotaErro(void* dados, xmlErrorPtr erro)
{
    auto* e = static_cast<LeitorXml::Erro*>(dados);
    if (e->houve || erro == nullptr || erro->level < XML_ERR_ERROR) return;
    e->houve = true;
    e->linha = erro->line;
    e->coluna = erro->int2;
    e->causa = erro->message != nullptr ? Trim(erro->message) : std::string();
}

int opcoes(const char* codificacao) { return XML_PARSE_NONET | (codificacao != nullptr ? XML_PARSE_IGNORE_ENC : 0); }

} // namespace

const char* CodificacaoDeLeitura(std::string_view inicio)
{
    if (inicio.rfind("<?xml", 0) != 0) return nullptr;
    const auto fim = inicio.find("?>");
    const std::string declaracao = Maiusculas(inicio.substr(0, fim == std::string_view::npos ? 0 : fim));
    for (const char* latin1 : {"ISO-8859-1", "ISO8859-1", "LATIN1", "ISO_8859-1"})
        for (const char aspa : {'"', '\''})
            if (declaracao.find(aspa + std::string(latin1) + aspa) != std::string::npos) return "WINDOWS-1252";
    return nullptr;
}

LeitorXml::LeitorXml(xmlTextReaderPtr leitor) : erro_(std::make_unique<Erro>()), leitor_(leitor)
{
    if (!leitor_) throw ErroCarga("Não foi possível ler o arquivo XML!");
    xmlTextReaderSetStructuredErrorHandler(leitor_.get(), anotaErro, erro_.get());
}

LeitorXml LeitorXml::DoArquivo(const std::filesystem::path& arquivo)
{
    std::string inicio(512, '\0');
    std::ifstream entrada(arquivo, std::ios::binary);
    entrada.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
    inicio.resize(static_cast<std::size_t>(entrada.gcount()));
    const char* codificacao = CodificacaoDeLeitura(inicio);
    return LeitorXml(xmlReaderForFile(arquivo.c_str(), codificacao, opcoes(codificacao)));
}

LeitorXml LeitorXml::DaMemoria(std::string_view texto)
{
    const char* codificacao = CodificacaoDeLeitura(texto.substr(0, 512));
    return LeitorXml(
        xmlReaderForMemory(texto.data(), static_cast<int>(texto.size()), nullptr, codificacao, opcoes(codificacao)));
}

std::string LeitorXml::DescricaoDoErro() const
{
    return "(linha " + std::to_string(erro_->linha) + ", coluna " + std::to_string(erro_->coluna) + "): " + erro_->causa;
}

} // namespace audesp::carga
