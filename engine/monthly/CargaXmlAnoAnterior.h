#pragma once

#include <functional>
#include <memory>

#include "monthly/EtapasMensais.h"

namespace audesp {

// The monthly run's load of the previous exercise's final closing: the loader window in its
// previous-year mode, shown modally while the run waits. The window is the desktop's: it installs
// how the window is shown (InstalaJanelaAnoAnterior); without it the load does nothing, and the run
// goes on without building the current-account document, as it does after the window closes.
class CargaXmlAnoAnterior : public CargaAnoAnterior {
public:
    std::function<void(TdmMensais& dm)> abreJanela;

    void carrega(TdmMensais& dm) override
    {
        if (abreJanela) abreJanela(dm);
    }
};

// Installs how the window is shown into the previous-year load of the steps, when they have one.
inline void InstalaJanelaAnoAnterior(EtapasMensais& etapas, std::function<void(TdmMensais& dm)> abreJanela)
{
    if (auto carga = std::dynamic_pointer_cast<CargaXmlAnoAnterior>(etapas.cargaAnoAnterior))
        carga->abreJanela = std::move(abreJanela);
}

}  // namespace audesp
