#include "monthly/contacontabil/RotuloTemporario.h"

#include "monthly/TdmMensais.h"

namespace audesp {

RotuloTemporario::RotuloTemporario(TdmMensais& dm) : dm_(dm), anterior_(dm.tela ? dm.tela->label() : std::string()) {}

RotuloTemporario::RotuloTemporario(TdmMensais& dm, const std::string& texto) : RotuloTemporario(dm)
{
    dm_.alteraLabel(texto);
    dm_.ProcessaMensagens();
}

RotuloTemporario::~RotuloTemporario()
{
    try {
        dm_.alteraLabel(anterior_);
    } catch (...) {
        // Only a run without a screen fails here, and it has no label to give back.
    }
}

}  // namespace audesp
