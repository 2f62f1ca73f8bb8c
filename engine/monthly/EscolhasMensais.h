#pragma once

#include <array>
#include <optional>
#include <string>

#include "monthly/EtapasMensais.h"

namespace audesp {

// The choices of the window "Movimentos Contábeis" and their enabling rules, without a screen: the
// month (1..14, 0 none), the package (-1 none, 0 isolated, 1 consolidated), the exercise year, which
// document items are enabled and ticked, the final closing's pair of the trial balance and the
// current accounts (`Marcado`), whether the conciliation button and the pension boxes show, and the
// ticks of the pension boxes. The window applies the model to its widgets after every event.
// Kinds the program does not build are never ticked. Throws nothing.
class EscolhasMensais {
public:
    EscolhasMensais(const std::array<bool, QuantidadeDocumentosMensais>& disponiveis, int exercicio);

    void defineExercicio(int exercicio) { exercicio_ = exercicio; }

    // The package chosen: every item unticked, then the package's and the month's rules.
    void escolhePacote(int pacote);
    // The month chosen.
    void escolheMes(int mes);
    // The user ticked or unticked an item. Without a package the items 0 to 3 are unticked and the
    // message to show is returned ("Informe primeiramente o Tipo de Pacote a ser gerado!!!").
    std::optional<std::string> mudaItem(DocumentoMensal documento, bool marcado);
    // The user ticked or unticked a pension box; a box outside its period is unticked again and the
    // message to show is returned.
    std::optional<std::string> mudaCaixa(DocumentoPrevidencia documento, bool marcado);

    int mes() const { return mes_; }
    int pacote() const { return pacote_; }
    bool habilitado(DocumentoMensal d) const { return habilitados_[indice(d)]; }
    bool marcado(DocumentoMensal d) const { return marcados_[indice(d)]; }
    bool marcada(DocumentoPrevidencia d) const { return caixas_[static_cast<std::size_t>(d)]; }
    // In month 14, True while the trial balance and the current accounts are ticked as a pair.
    bool Marcado() const { return par_; }
    bool mostraConciliacao() const { return marcado(DocumentoMensal::Conciliacao); }
    bool mostraPrevidencia() const { return previdenciaVisivel_; }

private:
    static std::size_t indice(DocumentoMensal d) { return static_cast<std::size_t>(d); }
    bool mesComum() const { return mes_ >= 1 && mes_ <= 12; }
    bool apos2023() const { return exercicio_ >= 2023; }
    void habilita(DocumentoMensal d, bool sim) { habilitados_[indice(d)] = sim; }
    void marca(DocumentoMensal d, bool sim) { marcados_[indice(d)] = sim && disponiveis_[indice(d)]; }
    void desligaEDesmarca(DocumentoMensal d);
    void desmarcaCaixas() { caixas_ = {}; }
    void atualizaPar();

    std::array<bool, QuantidadeDocumentosMensais> disponiveis_;
    std::array<bool, QuantidadeDocumentosMensais> habilitados_;
    std::array<bool, QuantidadeDocumentosMensais> marcados_{};
    std::array<bool, QuantidadeDocumentosPrevidencia> caixas_{};
    int exercicio_;
    int mes_ = 0;
    int pacote_ = -1;
    bool par_ = false;
    bool previdenciaVisivel_ = false;
};

}  // namespace audesp
