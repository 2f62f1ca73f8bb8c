/*
 * Holds the longer bodies of the recording screen: changes go into plain containers and questions
 * are answered from a queue filled beforehand.
 */
#include "support/TelaGravada.h"

#include <gtest/gtest.h>

namespace audesp::teste {

int TelaGravada::adicionaLinha(const LinhaArquivo& linha)
{
    // The index returned counts from zero, so the first line added gives 0.
    linhas_.push_back(linha);
    return static_cast<int>(linhas_.size()) - 1;
}

void TelaGravada::alteraStatus(int indice, StatusArquivo status)
{
    if (indice >= 0 && indice < quantidadeLinhas()) linhas_[static_cast<size_t>(indice)].status = status;
}

std::string TelaGravada::textoMemo() const
{
    std::string texto;
    for (size_t i = 0; i < memo_.size(); ++i) {
        if (i) texto += '\n';
        texto += memo_[i];
    }
    return texto;
}

// Parts are numbered 1 to 7 and kept at 0 to 6; any other number reads as unmarked.
bool TelaGravada::parteMarcada(int numero) const { return numero >= 1 && numero <= 7 && partes_[numero - 1]; }

void TelaGravada::marcaParte(int numero, bool marcada)
{
    if (numero >= 1 && numero <= 7) partes_[numero - 1] = marcada;
}

void TelaGravada::mostraBotaoGerar(bool mostrar)
{
    botaoGerarVisivel = mostrar;
    // Showing the button drops a pending cancel request; hiding it leaves the request standing.
    if (mostrar) cancelar_ = false;
}

void TelaGravada::processaEventos()
{
    // Counted before the callback, which therefore sees 1 during the first call.
    ++eventosProcessados;
    if (aoProcessarEventos) aoProcessarEventos();
}

void TelaGravada::mensagem(const std::string& texto, const std::string& titulo, TipoDialogo tipo)
{
    dialogos.push_back({false, texto, titulo, tipo});
}

ResultadoModal TelaGravada::pergunta(const std::string& texto, const std::string& titulo, Botoes, Botao)
{
    // Recorded before the answer is sought, so an unanswered question still shows in dialogos.
    dialogos.push_back({true, texto, titulo, TipoDialogo::mtConfirmation});
    if (respostas_.empty()) {
        ADD_FAILURE() << "pergunta sem resposta preparada: " << texto;
        return ResultadoModal::mrNo;
    }
    const auto resposta = respostas_.front();
    respostas_.pop_front();
    return resposta;
}

std::vector<std::string> TelaGravada::textosDosDialogos() const
{
    std::vector<std::string> textos;
    for (const auto& d : dialogos) textos.push_back(d.texto);
    return textos;
}

}  // namespace audesp::teste
