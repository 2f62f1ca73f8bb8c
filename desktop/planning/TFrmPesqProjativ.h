#pragma once

#include "desktop/planning/PesquisaReenvio.h"

// The lookup of the plan's actions for the resend selection ("Ações").
class TFrmPesqProjativ : public TFrmPesquisaReenvio {
public:
    explicit TFrmPesqProjativ(audesp::TdmInicial& dm, QWidget* parent = nullptr);
};
