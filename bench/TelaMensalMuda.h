#pragma once

// A monthly run's screen and dialogs for the benchmarks: nothing kept, every part box ticked, no
// cancel, every question answered with `resposta`.

#include <string>

#include "monthly/TdmMensais.h"
#include "settings/Dialogos.h"

namespace audesp::bench {

class DialogosMudos : public Dialogos {
public:
    void MostraMensagem(const std::string&, TipoDialogo, Botoes) override {}
    ResultadoModal Pergunta(const std::string&, TipoDialogo, Botoes, Botao) override { return resposta; }
    ResultadoModal resposta = ResultadoModal::mrNo;
};

// A screen that keeps nothing but the last line of its memo or dialogs (what a run that stopped said):
// every part box ticked, no cancel.
class TelaMuda : public TTelaMensal {
public:
    void alteraLabel(const std::string& texto) override { label_ = texto; }
    std::string label() const override { return label_; }
    int adicionaLinha(const LinhaArquivo&) override { return linhas_++; }
    void alteraStatus(int, StatusArquivo) override {}
    void alteraArquivo(int, const std::string&) override {}
    int quantidadeLinhas() const override { return linhas_; }
    LinhaArquivo linha(int) const override { return {}; }
    void limpaLista() override { linhas_ = 0; }
    Progresso progresso(BarraProgresso b) const override { return barras_[b == BarraProgresso::Etapa ? 0 : 1]; }
    void defineProgresso(BarraProgresso b, Progresso p) override { barras_[b == BarraProgresso::Etapa ? 0 : 1] = p; }
    void adicionaLinhaMemo(const std::string& linha) override
    {
        ++linhasDoMemo;
        ultimaDoMemo = linha;
    }
    std::string textoMemo() const override { return {}; }
    void limpaMemo() override {}
    void mostraPagina(int) override {}
    bool parteMarcada(int) const override { return true; }
    void ativaCronometro(bool) override {}
    void mostraBotaoGerar(bool) override {}
    bool cancelamentoPedido() const override { return false; }
    void limpaCancelamento() override {}
    void processaEventos() override {}
    void mensagem(const std::string& texto, const std::string&, TipoDialogo) override { ultimaDoMemo = texto; }
    ResultadoModal pergunta(const std::string& texto, const std::string&, Botoes, Botao) override
    {
        ultimaDoMemo = texto;
        return resposta;
    }
    ResultadoModal resposta = ResultadoModal::mrNo;
    int linhasDoMemo = 0;
    std::string ultimaDoMemo;

private:
    std::string label_;
    int linhas_ = 0;
    Progresso barras_[2];
};

}  // namespace audesp::bench
