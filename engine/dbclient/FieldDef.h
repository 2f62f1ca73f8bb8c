#pragma once

#include <string>

#include "dbclient/Value.h"

namespace audesp::db {

class Dataset;

// How a field gets its value: stored in the row (Data, InternalCalc) or worked out when read
// (Calculated by the dataset's onCalcFields, Lookup through another dataset).
enum class FieldKind { Data, Calculated, InternalCalc, Lookup };

// What ApplyUpdates may do with a field: send it in the SET list (update), use it to find the row
// (where, key). A field with update off is never sent back.
struct ProviderFlags {
    bool update = true;
    bool where = false;
    bool key = false;
};

// The definition of one dataset field.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;           // characters for texts; 0 = no limit
    int precision = 0;      // digits for decimals
    int scale = 0;          // decimals for decimals
    bool required = false;  // post refuses a NULL value
    bool nullable = true;   // false for a NOT NULL column (the database enforces it)
    bool readOnly = false;
    FieldKind kind = FieldKind::Data;
    ProviderFlags flags;
    // The source column of a query field (empty for an expression or an in-memory table).
    std::string origin;    // underlying column name
    std::string relation;  // table or view of the column
    // Lookup fields: keyFields (";"-list of this dataset) matched against lookupKeyFields of
    // lookupDataset; the value is lookupResultField of the first match. The lookup dataset must
    // outlive this one.
    const Dataset* lookupDataset = nullptr;
    std::string keyFields;
    std::string lookupKeyFields;
    std::string lookupResultField;

    static FieldDef text(std::string nome, int tamanho, bool obrigatorio = false)
    {
        FieldDef d;
        d.name = std::move(nome);
        d.size = tamanho;
        d.required = obrigatorio;
        return d;
    }
    static FieldDef of(std::string nome, FieldType tipo, bool obrigatorio = false)
    {
        FieldDef d;
        d.name = std::move(nome);
        d.type = tipo;
        d.required = obrigatorio;
        return d;
    }
    static FieldDef decimal(std::string nome, int precisao, int escala, bool obrigatorio = false)
    {
        FieldDef d = of(std::move(nome), FieldType::Decimal, obrigatorio);
        d.precision = precisao;
        d.scale = escala;
        return d;
    }
    bool stored() const { return kind == FieldKind::Data || kind == FieldKind::InternalCalc; }
};

}  // namespace audesp::db
