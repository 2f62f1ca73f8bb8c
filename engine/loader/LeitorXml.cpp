#include "loader/LeitorXml.h"

#include "common/Texto.h"
#include "loader/ErroCarga.h"
#include "xml/CodificacaoXml.h"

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

}  // namespace

const char* CodificacaoDeLeitura(std::string_view inicio)
{
    return EhLatin1(CodificacaoDeclarada(inicio)) ? "WINDOWS-1252" : nullptr;
}

LeitorXml::LeitorXml(xmlTextReaderPtr leitor) : erro_(std::make_unique<Erro>()), leitor_(leitor)
{
    if (!leitor_) throw ErroCarga("Não foi possível ler o arquivo XML!");
    xmlTextReaderSetStructuredErrorHandler(leitor_.get(), anotaErro, erro_.get());
}

LeitorXml LeitorXml::DoArquivo(const std::filesystem::path& arquivo)
{
    const char* codificacao = CodificacaoDeLeitura(InicioDoArquivo(arquivo));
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
    return "(linha " + std::to_string(erro_->linha) + ", coluna " + std::to_string(erro_->coluna) +
           "): " + erro_->causa;
}

}  // namespace audesp::carga
