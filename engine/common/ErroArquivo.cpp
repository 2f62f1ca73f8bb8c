/*
 * Builds file errors that carry a Portuguese message for the user, a technical text, the path and
 * the system's error code. The factory functions word the failed action, and the private
 * constructor appends the cause looked up from the code.
 */
#include "common/ErroArquivo.h"

#include <utility>
#include <vector>

namespace audesp {

std::string MotivoDoErro(const std::error_code& codigo)
{
    // Only in these two categories is the value looked up as an errno; another category's number
    // could match an unrelated sentence.
    const bool doSistema = codigo.category() == std::generic_category() || codigo.category() == std::system_category();
    if (doSistema)
        if (const std::string_view motivo = MotivoDoSistema(codigo.value()); !motivo.empty())
            return std::string(motivo);
    return "O sistema operacional recusou a operação (erro " + std::to_string(codigo.value()) + ")!";
}

ErroArquivo::ErroArquivo(const std::string& mensagem, std::filesystem::path caminho, std::error_code codigo)
    : std::runtime_error(mensagem), caminho_(std::move(caminho)), codigo_(codigo),
      falha_("Não foi possível gravar o arquivo " + caminho_.string()), tecnico_(mensagem)
{
}

// The initialisation order matters: the base reads falha before it is moved into falha_, and
// tecnico_ then reads falha_, declared ahead of it.
ErroArquivo::ErroArquivo(DoSistemaTag, std::string falha, std::filesystem::path caminho, std::error_code codigo)
    : std::runtime_error(falha + ": " + MotivoDoErro(codigo)), caminho_(std::move(caminho)), codigo_(codigo),
      falha_(std::move(falha)), tecnico_(falha_ + ": " + codigo.message())
{
}

ErroArquivo ErroArquivo::DoSistema(std::string_view acao, std::filesystem::path caminho, std::error_code codigo)
{
    // The sentence is built first because caminho is moved away in the next statement.
    std::string falha = "Não foi possível " + std::string(acao) + " o arquivo " + caminho.string();
    return ErroArquivo(DoSistemaTag{}, std::move(falha), std::move(caminho), codigo);
}

ErroArquivo ErroArquivo::AoRenomear(const std::filesystem::path& de, const std::filesystem::path& para,
                                    std::error_code codigo)
{
    return ErroArquivo(DoSistemaTag{}, "Não foi possível renomear o arquivo " + de.string() + " para " + para.string(),
                       de, codigo);
}

CodigosDoErro ErroArquivo::codigosDoErro() const
{
    // A default error_code also belongs to the system category, so codigo_ is tested for non-zero
    // to avoid reporting 0 as an error number.
    const bool doSistema =
        codigo_ && (codigo_.category() == std::generic_category() || codigo_.category() == std::system_category());
    return {{}, doSistema ? std::vector<int>{codigo_.value()} : std::vector<int>{}};
}

}  // namespace audesp
