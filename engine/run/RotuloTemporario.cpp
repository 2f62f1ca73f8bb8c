#include "run/RotuloTemporario.h"

namespace audesp {

RotuloTemporario::RotuloTemporario(PonteTela& ponte) : ponte_(ponte), anterior_(ponte.tela().label()) {}

RotuloTemporario::RotuloTemporario(PonteTela& ponte, const std::string& texto) : RotuloTemporario(ponte)
{
    ponte_.alteraLabel(texto);
    ponte_.processaEventos();
}

RotuloTemporario::~RotuloTemporario()
{
    try {
        ponte_.alteraLabel(anterior_);
    } catch (...) {
        // A screen whose widgets are gone has no label to give back.
    }
}

}  // namespace audesp
