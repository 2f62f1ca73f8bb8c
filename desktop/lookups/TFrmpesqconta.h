#pragma once

#include "desktop/lookups/TFrmPesquisa.h"

// The account lookup: on OK the caller reads CONTA of cdsLocDescon.
class TFrmpesqconta : public TFrmPesquisa {
    Q_OBJECT
public:
    explicit TFrmpesqconta(QWidget* parent = nullptr);
    audesp::db::TClientDataSet& cdsLocDescon() { return conjunto(); }
};
