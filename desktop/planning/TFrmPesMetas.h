#pragma once

#include "desktop/planning/PesquisaReenvio.h"

// The lookup of the plan's indicators for the resend selection ("Indicadores").
class TFrmPesMetas : public TFrmPesquisaReenvio {
public:
    explicit TFrmPesMetas(audesp::TdmInicial& dm, QWidget* parent = nullptr);
};
