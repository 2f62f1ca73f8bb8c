#pragma once

#include <string>

namespace audesp {

class TdmMensais;

// Gives the run's status label its present text back when the scope ends, however it ends, so that
// a wait text shown in between (the calculation's steps, "Salvando Arquivo...") does not become the
// caption of the next file-list row.
class RotuloTemporario {
public:
    explicit RotuloTemporario(TdmMensais& dm);
    // Shows `texto` at once and lets the screen repaint.
    RotuloTemporario(TdmMensais& dm, const std::string& texto);
    ~RotuloTemporario();
    RotuloTemporario(const RotuloTemporario&) = delete;
    RotuloTemporario& operator=(const RotuloTemporario&) = delete;

private:
    TdmMensais& dm_;
    std::string anterior_;
};

}  // namespace audesp
