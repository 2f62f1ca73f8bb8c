#include "procurement/ArquivoDoLote.h"

#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "common/OperacoesArquivo.h"
#include "procurement/TiposLicitacao.h"

namespace audesp {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extensao = ".XML";
constexpr std::string_view Temporario = ".tmp";

std::string_view SemExtensao(std::string_view base)
{
    return base.ends_with(Extensao) ? base.substr(0, base.size() - Extensao.size()) : base;
}

bool SoDigitos(std::string_view texto)
{
    return !texto.empty() && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

// A file nobody holds: its lock taken, kept while the object lives.
class Livre {
public:
    explicit Livre(const fs::path& arquivo) : fd_(::open(arquivo.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC))
    {
        livre_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~Livre()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Livre(const Livre&) = delete;
    Livre& operator=(const Livre&) = delete;
    explicit operator bool() const { return livre_; }

private:
    int fd_;
    bool livre_ = false;
};

// What a left-behind file of the folder is: a lot's temporary file (its lot and the kind's archive
// table), a document's temporary file, the atomic writer's own temporary, or none of them.
struct Sobra {
    enum class Tipo { Nenhuma, Lote, Documento, Gravacao } tipo = Tipo::Nenhuma;
    std::string nomeDoLote;
    std::string_view tabelaArquivo;
};

Sobra ClassificaSobra(std::string_view nome)
{
    // The atomic writer's ".<target>.XXXXXX" of a procurement temporary file.
    if (nome.starts_with(".~")) {
        const auto fim = nome.rfind(std::string(Temporario) + ".");
        if (fim != std::string_view::npos && nome.size() - fim == Temporario.size() + 1 + 6)
            return {Sobra::Tipo::Gravacao};
        return {};
    }
    if (!nome.starts_with("~") || !nome.ends_with(Temporario)) return {};
    const std::string_view meio = nome.substr(1, nome.size() - 1 - Temporario.size());
    for (const TipoLicitacao& tipo : TiposLicitacao()) {
        if (tipo.arquivoBase.empty() || tipo.tabelaArquivo.empty()) continue;
        const std::string radical = std::string(SemExtensao(tipo.arquivoBase)) + "_LT";
        if (meio.starts_with(radical) && meio.ends_with(Extensao) &&
            SoDigitos(meio.substr(radical.size(), meio.size() - radical.size() - Extensao.size())))
            return {Sobra::Tipo::Lote, std::string(meio), tipo.tabelaArquivo};
        const std::string documento = std::string(tipo.arquivoBase) + ".";
        if (meio.starts_with(documento) && SoDigitos(meio.substr(documento.size())))
            return {Sobra::Tipo::Documento, {}, tipo.tabelaArquivo};
    }
    return {};
}

// Whether an archive row of the kind holds the file's text (the archive keeps it in UTF-8).
bool Arquivado(db::Connection& conexao, std::string_view tabela, const fs::path& arquivo)
{
    const std::string texto = latin1ToUtf8(LeArquivo(arquivo));
    return !conexao
                .query("SELECT FIRST 1 1 FROM AUDESP4_ARQUIVOS WHERE TABELA = :TABELA AND ARQUIVO = :ARQUIVO",
                       db::Params{{"TABELA", std::string(tabela)}, {"ARQUIVO", texto}})
                .rows.empty();
}

}  // namespace

ArquivoDoLote::ArquivoDoLote(const fs::path& pasta, std::string_view base)
{
    std::random_device semente;
    caminho_ = pasta / ("~" + std::string(base) + "." + std::to_string(semente()) + std::string(Temporario));
}

ArquivoDoLote::~ArquivoDoLote()
{
    if (!caminho_.empty()) {
        std::error_code erro;
        fs::remove(caminho_, erro);
    }
    if (descritor_ >= 0) ::close(descritor_);
}

void ArquivoDoLote::trava()
{
    descritor_ = ::open(caminho_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descritor_ >= 0) ::flock(descritor_, LOCK_EX | LOCK_NB);
}

void ArquivoDoLote::renomeia(const fs::path& novo)
{
    RenomeiaArquivo(caminho_, novo);
    caminho_ = novo;
}

std::string NomeDoLote(std::string_view base, int lote)
{
    return std::string(SemExtensao(base)) + "_LT" + std::to_string(lote) + std::string(Extensao);
}

std::string NomeTemporarioDoLote(std::string_view base, int lote)
{
    return "~" + NomeDoLote(base, lote) + std::string(Temporario);
}

std::vector<std::string> RecuperaLotesInterrompidos(db::Connection& conexao, const fs::path& pasta)
{
    std::vector<std::string> recuperados;
    std::error_code erro;
    std::vector<fs::path> arquivos;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        std::error_code tipo;
        if (it->is_regular_file(tipo) && !it->is_symlink(tipo)) arquivos.push_back(it->path());
    }
    for (const fs::path& arquivo : arquivos) {
        const Sobra sobra = ClassificaSobra(arquivo.filename().string());
        if (sobra.tipo == Sobra::Tipo::Nenhuma) continue;
        const Livre livre(arquivo);
        if (!livre) continue;
        std::error_code falha;
        if (sobra.tipo == Sobra::Tipo::Gravacao || !Arquivado(conexao, sobra.tabelaArquivo, arquivo)) {
            fs::remove(arquivo, falha);
            continue;
        }
        // A document's temporary file that was booked was left by a version that named its lot only
        // after the booking: its lot is unknown, so it stays for the user to see.
        if (sobra.tipo != Sobra::Tipo::Lote) continue;
        const fs::path destino = pasta / sobra.nomeDoLote;
        if (fs::exists(destino, falha)) continue;
        fs::rename(arquivo, destino, falha);
        if (!falha) recuperados.push_back(destino.string());
    }
    return recuperados;
}

}  // namespace audesp
