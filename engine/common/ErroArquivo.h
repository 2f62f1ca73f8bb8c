#pragma once

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/CodigosDoErro.h"

namespace audesp {

// The Portuguese sentence of the system's error number of a failed file call (a folder without
// permission or read-only, a full disk, a folder where the file should be, a missing folder...);
// empty for a number it does not know. The one table of these causes: the file operations, the
// writer and the error translator read it.
constexpr std::string_view MotivoDoSistema(int numero)
{
    switch (numero) {
    case EACCES:
    case EPERM:
        return "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!";
    case EROFS:
        return "O disco ou a pasta de destino é somente leitura!";
    case ENOSPC:
    case EDQUOT:
        return "Não há espaço livre no disco para gravar o arquivo!";
    case EFBIG:
        return "O arquivo passou do tamanho que o disco ou o sistema aceita para um arquivo: não há espaço para "
               "gravá-lo!";
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return "Há uma pasta com o nome do arquivo!";
    case ENOENT:
        return "A pasta ou o arquivo não existe!";
    case ENOTDIR:
        return "Uma parte do caminho não é uma pasta!";
    case EBUSY:
    case ETXTBSY:
        return "O arquivo está em uso por outro programa!";
    case ENAMETOOLONG:
        return "O nome do arquivo ou da pasta é longo demais!";
    case ELOOP:
        return "O caminho do arquivo tem atalhos que levam uns aos outros sem fim!";
    case EIO:
        return "Houve um erro de leitura ou gravação no disco!";
    case EMFILE:
    case ENFILE:
        return "O sistema atingiu o limite de arquivos abertos! Feche outros programas e tente novamente.";
    default:
        return {};
    }
}

// The cause of a failed file call in Portuguese: MotivoDoSistema of its number, or a sentence that
// names the number the table does not know. Never names it in the system's own language.
std::string MotivoDoErro(const std::error_code& codigo);

// A file or folder that could not be created, written, deleted or renamed. The message is Portuguese
// and names the path, ready to be shown; `codigo` is the system's error (errno) when a system call
// failed, empty otherwise. Its technical text (ErroComCodigos::textoDoErro, shown on demand) names
// the system's error in the system's own words.
class ErroArquivo : public std::runtime_error, public ErroComCodigos {
public:
    // A message of the caller's own, which is also its technical text; what failed reads "Não foi
    // possível gravar o arquivo <caminho>".
    ErroArquivo(const std::string& mensagem, std::filesystem::path caminho, std::error_code codigo = {});

    // A call of the system that failed on `caminho`: "Não foi possível <acao> o arquivo <caminho>: "
    // and MotivoDoErro(codigo); `acao` is the verb ("gravar", "apagar").
    static ErroArquivo DoSistema(std::string_view acao, std::filesystem::path caminho, std::error_code codigo);
    // A rename that failed: "Não foi possível renomear o arquivo <de> para <para>: " and the cause.
    static ErroArquivo AoRenomear(const std::filesystem::path& de, const std::filesystem::path& para,
                                  std::error_code codigo);

    const std::filesystem::path& caminho() const { return caminho_; }
    const std::error_code& codigo() const { return codigo_; }
    // What could not be done to which file, without the cause ("Não foi possível gravar o arquivo X").
    const std::string& falha() const { return falha_; }

    CodigosDoErro codigosDoErro() const override;
    const std::string& textoDoErro() const override { return tecnico_; }

private:
    struct DoSistemaTag {};
    ErroArquivo(DoSistemaTag, std::string falha, std::filesystem::path caminho, std::error_code codigo);

    std::filesystem::path caminho_;
    std::error_code codigo_;
    std::string falha_;
    std::string tecnico_;
};

}  // namespace audesp
