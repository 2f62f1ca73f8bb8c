/*
 * Turns what a run and its generators report into calls on the screen, and keeps only four things
 * itself: the index of the current row, the cancel flag, and the lists of written and of not built
 * documents. Labels, progress and the memo live in the screen and are read back from it when
 * needed. A step sets the label and the step bar's total first, then adds its row with `insere`,
 * and only then changes that row's state. A press of "Cancelar" stays with the screen until a
 * cancel point or an event pass takes it over.
 */
#include "run/PonteTela.h"

#include <cerrno>
#include <utility>

#include "common/Texto.h"
#include "dbclient/DbError.h"
#include "services/TrataErro.h"

namespace audesp {

namespace {

// Why the file could not be written or deleted, in Portuguese: a file another program holds open (the
// court's collector reads the files of the output folder), a condition the error translator knows,
// the writer's own text when it carries no system error (it is Portuguese), else a hint at the folder.
std::string motivoDaFalhaDeGravacao(const ErroArquivo& erro)
{
    const int codigo = erro.codigo().value();
    // Tested before the translator, so that these two codes get the collector's text even if the
    // translator knows them too.
    if (erro.codigo() && (codigo == EBUSY || codigo == ETXTBSY))
        return "Verifique se o coletor audesp esteja sendo executado! Feche-o e tente novamente!";
    if (auto traduzido = TraduzErro(erro)) return *traduzido;
    if (!erro.codigo()) return erro.what();
    return "Verifique se a pasta de destino existe e se o sistema pode gravar nela!";
}

}  // namespace

std::string MensagemDoErro(const std::exception& e)
{
    // The pointer form of the cast gives null for an error that is not a database one, instead of
    // throwing.
    const auto* db = dynamic_cast<const db::DbError*>(&e);
    if (!db) return e.what();
    if (auto traduzido = TraduzErro(e)) return *traduzido;
    return db->serverText().empty() ? std::string(e.what()) : db->serverText();
}

void PonteTela::alteraLabel(const std::string& texto) { tela_->alteraLabel(texto); }

void PonteTela::alteraStatus(StatusArquivo status) { tela_->alteraStatus(linha_, status); }

void PonteTela::alteraRegistros(int quantidade) { tela_->alteraRegistros(linha_, std::to_string(quantidade)); }

void PonteTela::alteraArquivo(const std::string& arquivo) { tela_->alteraArquivo(linha_, arquivo); }

void PonteTela::atualizaProgresso(BarraProgresso barra, int posicao, int total, bool incrementa, bool completa)
{
    // The whole bar is read, changed and written back, so a part given as -1 keeps its value: a
    // bar at 3 of 10 called with -1 and 25 becomes 3 of 25. Nothing holds the position within the
    // total.
    Progresso p = tela_->progresso(barra);
    if (incrementa) {
        ++p.posicao;
    } else if (completa) {
        p.posicao = p.total;
    } else {
        if (total != -1) p.total = total;
        if (posicao != -1) p.posicao = posicao;
    }
    tela_->defineProgresso(barra, p);
}

void PonteTela::somaAoTotal(BarraProgresso barra, int quantidade)
{
    Progresso p = tela_->progresso(barra);
    p.total += quantidade;
    tela_->defineProgresso(barra, p);
}

void PonteTela::adicionaLinhaMemo(const std::string& texto) { tela_->adicionaLinhaMemo(texto); }

bool PonteTela::memoVazio() const { return tela_->textoMemo().empty(); }

void PonteTela::avisaErro(const std::string& texto)
{
    const std::string linha = "ERRO: " + texto;
    // The line breaks around both texts make only whole lines match: "ERRO: A" is not found in a
    // memo that holds just "ERRO: AB".
    if (('\n' + tela_->textoMemo() + '\n').find('\n' + linha + '\n') != std::string::npos) return;
    adicionaLinhaMemo(linha);
    mensagem(texto, "Atenção", TipoDialogo::mtWarning);
}

void PonteTela::mostraPagina(int indice) { tela_->mostraPagina(indice); }

void PonteTela::limpa()
{
    tela_->limpaMemo();
    tela_->limpaLista();
}

void PonteTela::insere(const std::string& descricao)
{
    Progresso etapa = tela_->progresso(BarraProgresso::Etapa);
    // "Regs." is the step bar's total at this moment, so callers set that total before they call.
    const int nova = tela_->adicionaLinha(
        LinhaArquivo{tela_->label(), std::to_string(etapa.total), descricao, StatusArquivo::EmAndamento});
    etapa.posicao = 0;
    tela_->defineProgresso(BarraProgresso::Etapa, etapa);
    linha_ = nova;
    processaEventos();
    // Read only after the events were processed, so that a change made to this bar meanwhile is
    // not overwritten.
    Progresso total = tela_->progresso(BarraProgresso::Total);
    ++total.posicao;
    tela_->defineProgresso(BarraProgresso::Total, total);
}

void PonteTela::abreConsulta(const std::string& no, db::TClientDataSet& consulta, const std::string& sql,
                             const db::Params& parametros)
{
    try {
        consulta.close();
        consulta.setCommandText(sql);
        consulta.params() = parametros;
        processaEventos();
        consulta.open();
        // Must come before `insere`: a query of 40 records sets the total to 40, and the new row
        // then shows "40".
        atualizaProgresso(BarraProgresso::Etapa, -1, consulta.recordCount(), false, false);
        insere(no);
        alteraStatus(StatusArquivo::EmAndamento);
    } catch (const std::exception& e) {
        // When the query itself fails, `insere` has not run yet, so the current row is still the
        // one added before this step.
        alteraStatus(StatusArquivo::Erro);
        avisaErro(MensagemDoErro(e));
    }
}

void PonteTela::mensagem(const std::string& texto, const std::string& titulo, TipoDialogo tipo)
{
    tela_->mensagem(texto, titulo, tipo);
}

ResultadoModal PonteTela::pergunta(const std::string& texto, const std::string& titulo)
{
    return tela_->pergunta(texto, titulo, Botoes::SimNao(), Botao::mbNo);
}

void PonteTela::absorveCancelamento()
{
    // A press of "Cancelar" becomes the run's flag once; the screen's request is cleared with it.
    if (tela_->cancelamentoPedido()) {
        cancelado_ = true;
        tela_->limpaCancelamento();
    }
}

void PonteTela::processaEventos()
{
    tela_->processaEventos();
    absorveCancelamento();
}

bool PonteTela::continua()
{
    absorveCancelamento();
    if (!cancelado_) return true;
    if (tela_->encerramentoPedido()) return false;
    // A Yes leaves the flag up: `cancela` goes on reporting it, and another call here would ask
    // again.
    if (pergunta("Cancelar?", "Atenção") == ResultadoModal::mrYes) return false;
    if (tela_->encerramentoPedido()) return false;  // the program began to end while it asked
    cancelado_ = false;
    return true;
}

bool PonteTela::cancela()
{
    absorveCancelamento();
    return cancelado_;
}

void PonteTela::defineCancelamento(bool cancelado)
{
    cancelado_ = cancelado;
    // Without this, a press not yet taken over would raise the flag again at the next cancel
    // point.
    if (!cancelado) tela_->limpaCancelamento();
}

void PonteTela::arquivoNaoGravado(const ErroArquivo& erro, const std::string& aviso)
{
    alteraStatus(StatusArquivo::Erro);
    // With a warning from the family, the cause is not worked out: the writer's own text follows
    // the warning in both memo and box.
    if (!aviso.empty()) {
        adicionaLinhaMemo("ERRO: " + aviso + " " + erro.what());
        tela_->mensagemComDetalhe(aviso + QuebraLinha() + QuebraLinha() + erro.what(), TextoTecnico(erro), "Atenção",
                                  TipoDialogo::mtWarning);
        return;
    }
    const std::string& arquivo = erro.falha();
    const std::string motivo = motivoDaFalhaDeGravacao(erro);
    adicionaLinhaMemo("ERRO: " + arquivo + ": " + motivo);
    tela_->mensagemComDetalhe(arquivo + "!" + QuebraLinha() + QuebraLinha() + motivo, TextoTecnico(erro), "Atenção",
                              TipoDialogo::mtWarning);
}

void PonteTela::registroRecusado(const std::exception& erro) { adicionaLinhaMemo("ERRO: " + TextoDoErro(erro)); }

// The exchange leaves an empty list behind, so a file is handed out once and is not counted again
// for the next kind.
std::vector<std::string> PonteTela::retiraArquivosGravados() { return std::exchange(gravados_, {}); }

void PonteTela::naoGerado(const std::string& titulo, const DocumentoPulado& pulado)
{
    alteraLabel(titulo);
    // Label and total are set first because `insere` copies them: the row reads `titulo`, "0" and
    // "Não gerado". The state follows `insere`, or it would mark the row before. As `insere` also
    // advances the overall bar, a document left out counts there like a step.
    atualizaProgresso(BarraProgresso::Etapa, 0, 0, false, false);
    insere("Não gerado");
    alteraStatus(pulado.estado);
    adicionaLinhaMemo(pulado.motivo);
    naoGerados_.push_back(titulo);
}

std::vector<std::string> PonteTela::retiraNaoGerados() { return std::exchange(naoGerados_, {}); }

}  // namespace audesp
