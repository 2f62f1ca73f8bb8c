#pragma once

#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"

namespace audesp::previdencia {

// The monthly step of a pension generator G (a Gerador built on the monthly module): the run's
// context and the module's bridge handed to it.
template <class G>
GeradorMensal Etapa()
{
    return [](TdmMensais& dm, const ContextoExecucao& contexto) { G(dm).gera(contexto, dm.ponte()); };
}

}  // namespace audesp::previdencia
