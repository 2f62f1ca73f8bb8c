#pragma once

#include "desktop/planning/PesquisaReenvio.h"

// The lookup of the plan's programs for the resend selection ("Programas").
class TFrmPesqPrograma : public TFrmPesquisaReenvio {
public:
    explicit TFrmPesqPrograma(audesp::TdmInicial& dm, QWidget* parent = nullptr);
};
