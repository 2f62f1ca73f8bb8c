/*
 * Saves generated XML documents and reports progress, results and errors through the screen
 * bridge. One way of saving writes straight to the final path; the other writes a temporary file,
 * lets callbacks adjust and register it, and renames it to the name the registration returns.
 * `gera` is the outer boundary of a run: the steps passed to it may throw, and what derives from
 * std::exception ends there as a report on screen.
 */
#include "execucao/DocumentoExecucao.h"

#include <random>
#include <system_error>
#include <utility>

#include "common/ErroArquivo.h"
#include "db/DbError.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp {

namespace {

// The writer's notes as memo lines, then the file reported written.
void Escreve(PonteTela& ponte, const TXMLDocument& documento, const std::filesystem::path& arquivo,
             std::string_view tipoEscritor, const AutoriaXml& autoria)
{
    for (const std::string& nota : SalvaXmlAudesp(documento, arquivo, tipoEscritor, autoria))
        ponte.adicionaLinhaMemo(nota);
    // Reached only when the writer did not throw, so a failed save is never reported as written.
    ponte.arquivoGravado(arquivo.string());
}

// Removes the temporary file when the save leaves without keeping it.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(std::filesystem::path caminho) : caminho_(std::move(caminho)) {}
    ~ArquivoTemporario()
    {
        // An empty path means the file is no longer this object's to delete. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        if (caminho_.empty()) return;
        std::error_code erro;
        std::filesystem::remove(caminho_, erro);
    }
    // Two copies would both delete the same file.
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::filesystem::path& caminho() const { return caminho_; }
    void mantem() { caminho_.clear(); }

private:
    std::filesystem::path caminho_;
};

std::filesystem::path NomeTemporario(const std::filesystem::path& pasta, std::string_view base)
{
    std::random_device semente;
    // The file lies in the destination folder so that the later rename stays within one folder;
    // the random number makes a clash with another save unlikely.
    return pasta / ("~" + std::string(base) + "." + std::to_string(semente()) + ".tmp");
}

}  // namespace

std::string MensagemDoErro(const std::exception& e)
{
    // The server's own text is preferred when there is one; otherwise what() is used.
    if (const auto* db = dynamic_cast<const db::DbError*>(&e); db && !db->serverText().empty()) return db->serverText();
    return e.what();
}

void RelataErro(PonteTela& ponte, const std::string& texto)
{
    ponte.alteraStatus(StatusArquivo::Erro);
    ponte.adicionaLinhaMemo("ERRO: " + texto);
    ponte.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
}

bool SalvaDocumento(PonteTela& ponte, const TXMLDocument& documento, const std::filesystem::path& arquivo,
                    std::string_view tipoEscritor, const AutoriaXml& autoria)
{
    // Only ErroArquivo turns into a false result; other exceptions pass on to the caller.
    try {
        Escreve(ponte, documento, arquivo, tipoEscritor, autoria);
        return true;
    } catch (const ErroArquivo& erro) {
        ponte.arquivoNaoGravado(erro);
        return false;
    }
}

std::optional<std::filesystem::path> SalvaRegistrando(PonteTela& ponte, const TXMLDocument& documento,
                                                      const std::filesystem::path& pasta, std::string_view base,
                                                      std::string_view tipoEscritor, const AutoriaXml& autoria,
                                                      const RegistroPorDocumento& registro)
{
    // Declared before the try, so that each early return and each exception below removes the file
    // unless `mantem` was called.
    ArquivoTemporario temporario(NomeTemporario(pasta, base));
    try {
        for (const std::string& nota : GravaXmlAudesp(documento, temporario.caminho(), tipoEscritor, autoria))
            ponte.adicionaLinhaMemo(nota);
        // The adjustment comes before the registration, so what gets registered is the content
        // that stays.
        if (registro.ajusta) registro.ajusta(temporario.caminho());
    } catch (const ErroArquivo& e) {
        ponte.arquivoNaoGravado(e);
        return std::nullopt;
    }
    // Outside the try: an exception from the registration reaches the caller. A refusal without a
    // name discards the file and reports nothing here.
    const std::optional<std::string> nome = registro.registra(temporario.caminho());
    if (!nome) return std::nullopt;

    const std::filesystem::path final = pasta / *nome;
    std::error_code erro;
    std::filesystem::rename(temporario.caminho(), final, erro);
    if (erro) {
        // The document is already registered, so its content has to survive the failed rename; it
        // stays under the temporary name, which the memo line is given.
        temporario.mantem();
        ponte.alteraStatus(StatusArquivo::Erro);
        ponte.adicionaLinhaMemo(registro.semNome(temporario.caminho(), *nome, erro.message()));
        return std::nullopt;
    }
    temporario.mantem();
    // The document is in place by now, so a failure to record its authorship does not turn the
    // save into an error.
    try {
        autoria.registra(final.string());
    } catch (...) {
    }
    ponte.arquivoGravado(final.string());
    return final;
}

DocumentoExecucao::DocumentoExecucao(const ContextoExecucao& contexto, PonteTela& ponte, const std::string& nomeArquivo,
                                     AutoriaXml autoria, ArquivoAnterior anterior)
    : contexto_(contexto), ponte_(ponte), nome_(nomeArquivo),
      arquivo_(std::filesystem::path(contexto.pastaSaida) / nomeArquivo), autoria_(std::move(autoria)),
      anterior_(anterior)
{
}

void DocumentoExecucao::gera(const std::function<void()>& etapas)
{
    ponte_.alteraLabel(nome_);
    ponte_.processaEventos();
    try {
        // Inside the try, so that a failed deletion is reported like an error of the steps.
        if (anterior_ == ArquivoAnterior::ApagadoAoIniciar && std::filesystem::exists(arquivo_))
            std::filesystem::remove(arquivo_);
        etapas();
    } catch (const ErroArquivo& erro) {
        ponte_.arquivoNaoGravado(erro);
    } catch (const std::exception& e) {
        RelataErro(ponte_, MensagemDoErro(e));
    }
}

void DocumentoExecucao::etapa(const std::string& no, int total)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, total, false, false);
    ponte_.insere(no);
    ponte_.alteraStatus(StatusArquivo::EmAndamento);
}

void DocumentoExecucao::concluiEtapa(bool comErro)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, false, true);
    // After an error the status is left as it is, so an Erro set earlier stays on screen.
    if (!comErro) ponte_.alteraStatus(StatusArquivo::Concluido);
}

void DocumentoExecucao::salva(const std::string& tipoEscritor)
{
    // Unlike `SalvaDocumento`, this lets ErroArquivo through; called from the steps of `gera`, it
    // is reported there and the remaining steps are skipped.
    Escreve(ponte_, documento_, arquivo_, tipoEscritor, autoria_);
}

}  // namespace audesp
