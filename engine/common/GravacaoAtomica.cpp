#include "common/GravacaoAtomica.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ErroArquivo.h"

namespace audesp {

namespace {

[[noreturn]] void falha(const std::filesystem::path& arquivo, int erro)
{
    throw ErroArquivo("Não foi possível gravar o arquivo " + arquivo.string() + ": " +
                          std::generic_category().message(erro),
                      arquivo);
}

// Removes the temporary file unless the rename consumed it.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(std::string caminho) : caminho_(std::move(caminho)) {}
    ~ArquivoTemporario()
    {
        if (descritor_ >= 0) ::close(descritor_);
        if (!caminho_.empty()) ::unlink(caminho_.c_str());
    }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    int abre()
    {
        descritor_ = ::mkstemp(caminho_.data());
        return descritor_;
    }
    int descritor() const { return descritor_; }
    int fecha()
    {
        const int r = ::close(descritor_);
        descritor_ = -1;
        return r;
    }
    const std::string& caminho() const { return caminho_; }
    void entregue() { caminho_.clear(); }

private:
    std::string caminho_;
    int descritor_ = -1;
};

} // namespace

void GravaArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo)
{
    GravaArquivoAtomico(arquivo, [conteudo](const EscreveBytes& escreve) { escreve(conteudo); });
}

void GravaArquivoAtomico(const std::filesystem::path& arquivo, const std::function<void(const EscreveBytes&)>& produz)
{
    const std::filesystem::path pasta = arquivo.has_parent_path() ? arquivo.parent_path() : ".";
    ArquivoTemporario temporario((pasta / ("." + arquivo.filename().string() + ".XXXXXX")).string());
    if (temporario.abre() < 0) falha(arquivo, errno);

    struct stat atual {};
    const mode_t modo = ::stat(arquivo.c_str(), &atual) == 0 ? (atual.st_mode & 07777) : 0644;
    if (::fchmod(temporario.descritor(), modo) != 0) falha(arquivo, errno);

    produz([&](std::string_view conteudo) {
        const char* dados = conteudo.data();
        size_t restante = conteudo.size();
        while (restante > 0) {
            const ssize_t escritos = ::write(temporario.descritor(), dados, restante);
            if (escritos < 0) {
                if (errno == EINTR) continue;
                falha(arquivo, errno);
            }
            dados += escritos;
            restante -= static_cast<size_t>(escritos);
        }
    });
    if (::fsync(temporario.descritor()) != 0) falha(arquivo, errno);
    if (temporario.fecha() != 0) falha(arquivo, errno);
    if (std::rename(temporario.caminho().c_str(), arquivo.c_str()) != 0) falha(arquivo, errno);
    temporario.entregue();
}

} // namespace audesp
