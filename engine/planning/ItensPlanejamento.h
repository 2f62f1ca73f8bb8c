#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "run/Gerador.h"

namespace audesp {

class PonteTela;
class TdmInicial;

// The package of a planning item: the initial pieces of the exercise or the update of a period.
enum class PacotePlanejamento { Inicial, Atualizado };

// A piece of the suite an item needs beside the program and did not find: the warning the run shows
// once, and the text of the "Log Erros" line of the item and of each later item the missing piece
// leaves without its file ("<caption>: <motivo>").
struct RequisitoAusente {
    std::string aviso;
    std::string motivo;
};

// One item of the planning window's check list, declared once: its index in the list, its caption,
// how a missing package kind counts, its checks before its generator and its generator, per
// package. A new planning document is one more declaration; the run is the same for every item.
struct ItemPlanejamento {
    int indice = 0;                   // the item's index in the window's list (0 to 4)
    std::string titulo;               // the caption in the list ("PPA")
    bool semPacoteEhInicial = false;  // no package kind chosen counts as the initial package
    // Its court documents of the initial and of the updated package.
    const DocumentoTribunal* documentoInicial = nullptr;
    const DocumentoTribunal* documentoAtualizado = nullptr;
    // The item's own checks before its generator (the package and the period are checked by the
    // run); false when one failed: it showed its warning and the run ends. Empty: none.
    std::function<bool(TdmInicial&, PacotePlanejamento, PonteTela&)> verifica;
    // The generator of the package.
    std::function<std::shared_ptr<Gerador>(TdmInicial&, PacotePlanejamento)> gerador;
    // What the item needs installed, asked before its checks: nothing when it is there; a missing
    // piece ends the run. Empty: nothing needed.
    std::function<std::optional<RequisitoAusente>(TdmInicial&)> requisito = {};
};

// The items the planning window offers, in their run order: the registry (0), its resend (4), the
// PPA (1), the LDO (2) and the LOA (3). An item not declared is not in the list.
const std::vector<ItemPlanejamento>& ItensPlanejamento();

// The declarations with one per index, in the run order of the program's items: a later declaration
// of an index stands in for an earlier one (a test double for a real item) at that item's place; an
// index the program does not declare comes after them, in the order given.
std::vector<ItemPlanejamento> UmPorIndice(std::vector<ItemPlanejamento> itens);

}  // namespace audesp
