#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dbclient/Dataset.h"
#include "support/ErroEsperado.h"

namespace audesp::teste {

// CODIGO int, NOME text(10), SALDO decimal(18,2), DATA date, ATIVO boolean, TOTAL float.
inline void defineContas(db::Dataset& ds)
{
    ds.setFieldDefs({db::FieldDef::of("CODIGO", db::FieldType::Int32, true), db::FieldDef::text("NOME", 10),
                     db::FieldDef::decimal("SALDO", 18, 2), db::FieldDef::of("DATA", db::FieldType::Date),
                     db::FieldDef::of("ATIVO", db::FieldType::Boolean),
                     db::FieldDef::of("TOTAL", db::FieldType::Float)});
    ds.createDataSet();
}

inline void addConta(db::Dataset& ds, int codigo, const std::string& nome, const char* saldo = nullptr)
{
    ds.append();
    ds.field("CODIGO").setInteger(codigo);
    ds.field("NOME").setText(nome);
    if (saldo) ds.field("SALDO").setText(saldo);
    ds.post();
}

// The values of one field along the visible rows, joined by ','.
inline std::string walk(db::Dataset& ds, const char* campo)
{
    std::string r;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (!r.empty()) r += ',';
        r += ds.field(campo).asText();
    }
    return r;
}

}  // namespace audesp::teste
