#pragma once

#include <string>

#include "run/PonteTela.h"

namespace audesp {

// The text every document shows as the step label while its file is saved.
inline constexpr const char* TextoSalvando = "Salvando Arquivo...";

// Gives the run's step label its present text back when the scope ends, however it ends, so that
// a wait text shown in between (the calculation's steps, "Salvando Arquivo...") does not become the
// caption of the next file-list row.
class RotuloTemporario {
public:
    explicit RotuloTemporario(PonteTela& ponte);
    // Shows `texto` at once and lets the screen repaint.
    RotuloTemporario(PonteTela& ponte, const std::string& texto);
    ~RotuloTemporario();
    RotuloTemporario(const RotuloTemporario&) = delete;
    RotuloTemporario& operator=(const RotuloTemporario&) = delete;

private:
    PonteTela& ponte_;
    std::string anterior_;
};

}  // namespace audesp
