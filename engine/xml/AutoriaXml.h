#pragma once

#include <functional>
#include <string>

#include "settings/Fabricante.h"

namespace audesp {

// What the writer of the court's documents takes from its caller beside the document: the maker its
// banner names, and the recorder that lists each saved file among the recent ones (empty: nothing is
// recorded). The start-up fills the main data module's once from the session (ClienteNaSessao); the
// families hand that one on, tests and benchmarks their own.
struct AutoriaXml {
    Fabricante fabricante = FabricantePadrao();
    std::function<void(const std::string& arquivo)> registraRecente;

    // Lists `arquivo` among the recent files; nothing without a recorder. Throws what the recorder
    // throws.
    void registra(const std::string& arquivo) const
    {
        if (registraRecente) registraRecente(arquivo);
    }
};

}  // namespace audesp
