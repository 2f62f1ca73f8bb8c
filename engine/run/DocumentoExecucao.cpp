/*
 * Runs one document of a run from its label and step rows to its file on disk, and turns failures
 * into row states and messages. The member `gera` guards the steps, which add rows, build the tree
 * in `documento_` and end in `salva` or `nadaADeclarar`. Two members carry the outcome between
 * them: `gravado_`, set only by `salva`, and `primeiraLinha_`, which marks where this document's
 * rows begin. `SalvaRegistrando` works apart from the class and must write, book and rename in
 * that order.
 */
#include "run/DocumentoExecucao.h"

#include <system_error>
#include <utility>

#include "common/ErroArquivo.h"
#include "common/OperacoesArquivo.h"
#include "dbclient/DbError.h"
#include "run/RotuloTemporario.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp {

void RelataErro(PonteTela& ponte, const std::string& texto)
{
    ponte.alteraStatus(StatusArquivo::Erro);
    ponte.avisaErro(texto);
}

std::optional<DocumentoRegistrado> SalvaRegistrando(PonteTela& ponte, const TXMLDocument& documento,
                                                    ArquivoProvisorio& temporario, std::string_view tipoEscritor,
                                                    const AutoriaXml& autoria, const RegistroPorDocumento& registro)
{
    bool comNotas = false;
    try {
        const RotuloTemporario aguarde(ponte, TextoSalvando);
        for (const std::string& nota : GravaXmlAudesp(documento, temporario.caminho(), tipoEscritor, autoria)) {
            ponte.adicionaLinhaMemo(nota);
            comNotas = true;
        }
    } catch (const ErroArquivo& e) {
        // Nothing has been booked yet and `mantem` was not called, so the family still disposes of
        // the temporary file.
        ponte.arquivoNaoGravado(e);
        return std::nullopt;
    }
    temporario.gravado();
    const std::optional<std::string> nome = registro.registra();
    if (!nome) return std::nullopt;

    // The booked name replaces only the last part of the path: out/t1.tmp booked as A.xml becomes
    // out/A.xml. `caminho` is read after `registra` because the booking may have renamed the file.
    const std::filesystem::path final = temporario.caminho().parent_path() / *nome;
    std::error_code erro;
    std::filesystem::rename(temporario.caminho(), final, erro);
    if (erro) {
        const std::string registrado = temporario.caminho().string();
        // The booking already stands, so the file must outlive this failure under the name it has.
        temporario.mantem();
        ponte.alteraStatus(StatusArquivo::Erro);
        ponte.adicionaLinhaMemo(registro.semNome(registrado, *nome, MotivoDoErro(erro)));
        return std::nullopt;
    }
    temporario.mantem();
    // The file is named and booked by now, so a failure to list it among the recent files must not
    // turn the result into an error.
    try {
        autoria.registra(final.string());
    } catch (...) {
    }
    ponte.alteraArquivo(*nome);
    ponte.alteraStatus(StatusArquivo::Concluido);
    ponte.arquivoGravado(final.string());
    return DocumentoRegistrado{final, comNotas};
}

DocumentoExecucao::DocumentoExecucao(const ContextoExecucao& contexto, PonteTela& ponte, const std::string& nomeArquivo,
                                     AutoriaXml autoria, ArquivoAnterior anterior)
    : contexto_(contexto), ponte_(ponte), arquivo_(std::filesystem::path(contexto.pastaSaida) / nomeArquivo),
      rotulo_(nomeArquivo), autoria_(std::move(autoria)), anterior_(anterior)
{
}

void DocumentoExecucao::gera(const std::function<void()>& etapas)
{
    ponte_.alteraLabel(rotulo_);
    ponte_.processaEventos();
    // With 4 rows in the grid (0 to 3) this becomes 4, so later status changes leave the rows of
    // earlier documents alone.
    if (primeiraLinha_ < 0) primeiraLinha_ = ponte_.tela().quantidadeLinhas();
    try {
        guarda(etapas);
    } catch (...) {
        // What gets past the guard, such as EncerramentoSilencioso, still has to leave the rows
        // correct before it goes on.
        terminaSemArquivo();
        throw;
    }
    terminaSemArquivo();
}

void DocumentoExecucao::guarda(const std::function<void()>& etapas)
{
    try {
        // Deleting inside the guard lets an ErroArquivo from it be reported like a failed save,
        // before any step runs.
        if (anterior_ == ArquivoAnterior::ApagadoAoIniciar) apagaAnterior();
        etapas();
    } catch (const ErroArquivo& erro) {
        ponte_.arquivoNaoGravado(erro, avisoDeGravacao_);
    } catch (const std::exception& e) {
        if (relato_)
            relato_(e);
        else
            RelataErro(ponte_, MensagemDoErro(e));
    }
}

void DocumentoExecucao::terminaSemArquivo()
{
    // Rows already moved to NadaADeclarar no longer match Concluido, so they keep their state
    // although no file was written.
    if (!gravado_) trocaStatusDasEtapas(StatusArquivo::Concluido, StatusArquivo::Erro);
}

void DocumentoExecucao::apagaAnterior() { ApagaArquivo(arquivo_); }

void DocumentoExecucao::etapa(const std::string& no, int total)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, total, false, false);
    ponte_.insere(no);
    if (primeiraLinha_ < 0) primeiraLinha_ = ponte_.linhaAtual();
    ponte_.alteraStatus(StatusArquivo::EmAndamento);
}

void DocumentoExecucao::concluiEtapa(bool comErro)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, false, true);
    if (!comErro) ponte_.alteraStatus(StatusArquivo::Concluido);
}

void DocumentoExecucao::gravaAoProduzir(XmlRef<TXMLNode> dono, const std::string& tipoEscritor, std::size_t pedaco)
{
    SalvaXmlAudespAoProduzir(documento_, dono, arquivo_, tipoEscritor, autoria_, pedaco);
}

void DocumentoExecucao::salva(const std::string& tipoEscritor)
{
    {
        const RotuloTemporario aguarde(ponte_, TextoSalvando);
        for (const std::string& nota : SalvaXmlAudesp(documento_, arquivo_, tipoEscritor, autoria_))
            ponte_.adicionaLinhaMemo(nota);
    }
    ponte_.arquivoGravado(arquivo_.string());
    // Reached only when the writer did not throw; otherwise `gravado_` stays false and
    // `terminaSemArquivo` takes back the done rows.
    gravado_ = true;
    avisaEtapasComErro();
}

void DocumentoExecucao::nadaADeclarar()
{
    trocaStatusDasEtapas(StatusArquivo::Concluido, StatusArquivo::NadaADeclarar);
}

void DocumentoExecucao::avisaEtapasComErro()
{
    if (etapasComErroViramAviso_) trocaStatusDasEtapas(StatusArquivo::Erro, StatusArquivo::Aviso);
}

void DocumentoExecucao::trocaStatusDasEtapas(StatusArquivo de, StatusArquivo para)
{
    if (primeiraLinha_ < 0) return;
    TTela& tela = ponte_.tela();
    // The range runs to the end of the grid, which relies on documents running one after another.
    for (int i = primeiraLinha_; i < tela.quantidadeLinhas(); ++i)
        if (tela.linha(i).status == de) tela.alteraStatus(i, para);
}

}  // namespace audesp
