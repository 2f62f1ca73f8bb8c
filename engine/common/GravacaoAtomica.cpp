#include "common/GravacaoAtomica.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ErroArquivo.h"

namespace audesp {

namespace fs = std::filesystem;

namespace {

// The random part that mkstemp puts after the prefix.
constexpr std::size_t kTamanhoSufixo = 6;

// How much is written before the disk is asked to start on it, so that the final sync finds most
// of the file already there instead of all of it still to write.
constexpr off_t kInicioDaGravacao = off_t{1} << 20;

[[noreturn]] void falha(const fs::path& arquivo, int erro)
{
    throw ErroArquivo::DoSistema("gravar", arquivo, std::error_code(erro, std::generic_category()));
}

// Closes a descriptor at the end of the scope.
class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Removes the temporary file unless the rename consumed it. While it is being written it holds an
// exclusive lock, so that another save of the same target can tell it from a stale one.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(std::string caminho) : caminho_(std::move(caminho)) {}
    ~ArquivoTemporario()
    {
        if (descritor_ >= 0) ::close(descritor_);
        if (aberto_ && !caminho_.empty()) ::unlink(caminho_.c_str());
    }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    int abre()
    {
        descritor_ = ::mkstemp(caminho_.data());
        aberto_ = descritor_ >= 0;
        if (aberto_) ::flock(descritor_, LOCK_EX | LOCK_NB);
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
    bool aberto_ = false;
};

// The file a save replaces: the final target of a symbolic link (so the shared file is updated and
// the link stays), the path itself otherwise.
fs::path destinoReal(const fs::path& arquivo)
{
    std::error_code erro;
    fs::path atual = arquivo;
    for (int saltos = 0; saltos < 40 && fs::is_symlink(atual, erro); ++saltos) {
        const fs::path alvo = fs::read_symlink(atual, erro);
        if (erro) falha(arquivo, erro.value());
        atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
    }
    if (fs::is_symlink(atual, erro)) falha(arquivo, ELOOP);
    return atual.lexically_normal();
}

std::string prefixoTemporario(const fs::path& destino) { return "." + destino.filename().string() + "."; }

// Hidden temporaries of this target left by a save that never finished (a killed process): their
// name follows the pattern and nobody holds their lock.
void removeTemporariosAbandonados(const fs::path& pasta, const fs::path& destino)
{
    const std::string prefixo = prefixoTemporario(destino);
    std::error_code erro;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        if (nome.size() != prefixo.size() + kTamanhoSufixo || !nome.starts_with(prefixo)) continue;
        std::error_code tipo;
        if (!it->is_regular_file(tipo) || it->is_symlink(tipo)) continue;
        Descritor fd(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        ::unlink(it->path().c_str());
    }
}

mode_t mascaraDoProcesso()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return mascara;
}

// The permission bits of the new file: those of the file it replaces, or the default of a new file
// under the process's umask.
mode_t modoDoArquivo(const struct stat* atual)
{
    if (atual) return atual->st_mode & 07777;
    return static_cast<mode_t>(0666 & ~mascaraDoProcesso());
}

void recusaSomenteLeitura(const fs::path& arquivo, const struct stat& atual)
{
    if ((atual.st_mode & 0222) != 0) return;
    throw ErroArquivo("O arquivo " + arquivo.string() +
                          " está marcado como somente leitura; as alterações não foram gravadas.",
                      arquivo);
}

void gravaTudo(const fs::path& arquivo, int fd, std::string_view conteudo)
{
    const char* dados = conteudo.data();
    size_t restante = conteudo.size();
    while (restante > 0) {
        const ssize_t escritos = ::write(fd, dados, restante);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            falha(arquivo, errno);
        }
        dados += escritos;
        restante -= static_cast<size_t>(escritos);
    }
}

}  // namespace

void GravaArquivoAtomico(const fs::path& arquivo, std::string_view conteudo)
{
    GravaArquivoAtomico(arquivo, [conteudo](const EscreveBytes& escreve) { escreve(conteudo); });
}

struct GravacaoAtomica::Estado {
    explicit Estado(const fs::path& alvo) : arquivo(alvo), destino(destinoReal(alvo)), temporario(caminhoTemporario())
    {
    }

    std::string caminhoTemporario() const
    {
        const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : ".";
        return (pasta / (prefixoTemporario(destino) + std::string(kTamanhoSufixo, 'X'))).string();
    }

    // Asks the disk to start writing what was written since the last request, without waiting for
    // it. Only a head start for the sync in Conclui, which reports any failure: none is looked at here.
    void iniciaGravacao(std::size_t bytes)
    {
        escritos += static_cast<off_t>(bytes);
        if (escritos - iniciados < kInicioDaGravacao) return;
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(temporario.descritor(), iniciados, escritos - iniciados, SYNC_FILE_RANGE_WRITE);
#endif
        iniciados = escritos;
    }

    fs::path arquivo;
    fs::path destino;
    ArquivoTemporario temporario;
    off_t escritos = 0;   // bytes in the temporary file
    off_t iniciados = 0;  // of them, those the disk was asked to start writing
};

GravacaoAtomica::GravacaoAtomica(const fs::path& arquivo) : estado_(std::make_unique<Estado>(arquivo))
{
    const fs::path& destino = estado_->destino;
    struct stat atual {};
    const bool existe = ::stat(destino.c_str(), &atual) == 0;
    if (existe && S_ISDIR(atual.st_mode)) falha(arquivo, EISDIR);  // refused before anything is written
    if (existe) recusaSomenteLeitura(arquivo, atual);

    removeTemporariosAbandonados(destino.has_parent_path() ? destino.parent_path() : ".", destino);
    ArquivoTemporario& temporario = estado_->temporario;
    if (temporario.abre() < 0) falha(arquivo, errno);
    if (::fchmod(temporario.descritor(), modoDoArquivo(existe ? &atual : nullptr)) != 0) falha(arquivo, errno);
}

GravacaoAtomica::~GravacaoAtomica() = default;

void GravacaoAtomica::Escreve(std::string_view pedaco)
{
    gravaTudo(estado_->arquivo, estado_->temporario.descritor(), pedaco);
    estado_->iniciaGravacao(pedaco.size());
}

void GravacaoAtomica::Conclui()
{
    ArquivoTemporario& temporario = estado_->temporario;
    if (::fsync(temporario.descritor()) != 0) falha(estado_->arquivo, errno);
    if (std::rename(temporario.caminho().c_str(), estado_->destino.c_str()) != 0) falha(estado_->arquivo, errno);
    temporario.entregue();
    temporario.fecha();
}

void GravaArquivoAtomico(const fs::path& arquivo, const std::function<void(const EscreveBytes&)>& produz)
{
    GravacaoAtomica gravacao(arquivo);
    produz([&gravacao](std::string_view pedaco) { gravacao.Escreve(pedaco); });
    gravacao.Conclui();
}

}  // namespace audesp
