/*
 * Frames the generation of one planning document: gera runs the caller's steps under a guard,
 * etapa and concluiEtapa open and close their rows, and salva writes the file. The steps share the
 * document tree and the index of the first row, which salva uses to find the rows it may
 * downgrade.
 */
#include "planning/DocumentoPlanejamento.h"

#include <utility>

#include "common/ErroArquivo.h"
#include "planning/MensagemDoErro.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp {

DocumentoPlanejamento::DocumentoPlanejamento(const ContextoExecucao& contexto, PonteTela& ponte,
                                             const std::string& nomeArquivo, AutoriaXml autoria)
    : contexto_(contexto), ponte_(ponte), nome_(nomeArquivo),
      arquivo_(std::filesystem::path(contexto.pastaSaida) / nomeArquivo), autoria_(std::move(autoria))
{
}

void DocumentoPlanejamento::gera(const std::function<void()>& etapas)
{
    ponte_.alteraLabel(nome_);
    ponte_.processaEventos();
    // EncerramentoSilencioso is no std::exception, so it passes through both handlers and reaches
    // the run.
    try {
        etapas();
    } catch (const ErroArquivo& erro) {
        ponte_.arquivoNaoGravado(erro);
    } catch (const std::exception& e) {
        const std::string texto = MensagemDoErro(e);
        ponte_.alteraStatus(StatusArquivo::Erro);
        ponte_.adicionaLinhaMemo("ERRO: " + texto);
        ponte_.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
    }
}

void DocumentoPlanejamento::etapa(const std::string& no, int total)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, total, false, false);
    ponte_.insere(no);
    // Set by the first step alone; a later step must not move it, or earlier rows would drop out
    // of the final pass.
    if (primeiraLinha_ < 0) primeiraLinha_ = ponte_.linhaAtual();
    ponte_.alteraStatus(StatusArquivo::EmAndamento);
}

void DocumentoPlanejamento::concluiEtapa(bool comErro)
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, false, true);
    if (!comErro) ponte_.alteraStatus(StatusArquivo::Concluido);
}

void DocumentoPlanejamento::salva(const std::string& tipoDocumento)
{
    for (const std::string& nota : SalvaXmlAudesp(documento_, arquivo_, tipoDocumento, autoria_))
        ponte_.adicionaLinhaMemo(nota);
    ponte_.arquivoGravado(arquivo_.string());
    // Comes after the write: if SalvaXmlAudesp throws, the rows keep their error state.
    avisaEtapasComErro();
}

void DocumentoPlanejamento::avisaEtapasComErro()
{
    // Negative means no step row was opened, so no row belongs to this document.
    if (primeiraLinha_ < 0) return;
    TTela& tela = ponte_.tela();
    for (int i = primeiraLinha_; i < tela.quantidadeLinhas(); ++i)
        if (tela.linha(i).status == StatusArquivo::Erro) tela.alteraStatus(i, StatusArquivo::Aviso);
}

}  // namespace audesp
