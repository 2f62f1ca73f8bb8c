#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "db/Dataset.h"
#include "support/ErroEsperado.h"

namespace audesp::db::testing_ds {

using audesp::test::erroDe;


// CODIGO int, NOME text(10), SALDO decimal(18,2), DATA date, ATIVO boolean, TOTAL float.
inline void defineContas(Dataset& ds)
{
    ds.setFieldDefs({FieldDef::of("CODIGO", FieldType::Int32, true), FieldDef::text("NOME", 10),
                     FieldDef::decimal("SALDO", 18, 2), FieldDef::of("DATA", FieldType::Date),
                     FieldDef::of("ATIVO", FieldType::Boolean), FieldDef::of("TOTAL", FieldType::Float)});
    ds.createDataSet();
}

inline void addConta(Dataset& ds, int codigo, const std::string& nome, const char* saldo = nullptr)
{
    ds.append();
    ds.field("CODIGO").setInteger(codigo);
    ds.field("NOME").setText(nome);
    if (saldo) ds.field("SALDO").setText(saldo);
    ds.post();
}

// The values of one field along the visible rows, joined by ','.
inline std::string walk(Dataset& ds, const char* campo)
{
    std::string r;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (!r.empty()) r += ',';
        r += ds.field(campo).asText();
    }
    return r;
}

} // namespace audesp::db::testing_ds
