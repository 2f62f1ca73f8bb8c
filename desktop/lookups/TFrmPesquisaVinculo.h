#pragma once

#include "desktop/lookups/TFrmPesquisa.h"

// The resource-link lookup: on OK the caller reads VINGRUPO and VINCODIGO of cdsLocVinculo.
class TFrmPesquisaVinculo : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaVinculo(QWidget* parent = nullptr);
    audesp::db::TClientDataSet& cdsLocVinculo() { return conjunto(); }
};
